/*
 * Looks up what enters the trigger by its tag, changes its material and starts two routines on it.
 * One moves it up and down on a sine until it is gone; the other waits out the delay, spawns the
 * template in its place and destroys it, which also ends the first.
 */
#include "game/props/MaterialChanger.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Spawner.h"
#include "engine/Scene/World.h"

namespace Tamberlo
{
using namespace Engine;

void MaterialChanger::TagSettings::Describe(Fields& fields)
{
    fields("tagName", tagName)("newMaterial", newMaterial)("amplitude", amplitude)("speed", speed);
    fields("destroyDelay", destroyDelay)("spawnPrefab", spawnPrefab);
}

const MaterialChanger::TagSettings* MaterialChanger::GetSettingsForTag(std::string_view tag) const
{
    // The first entry with the tag wins, so a later duplicate has no effect.
    for (const TagSettings& settings : _tagSettingsList)
        if (settings.tagName == tag)
            return &settings;
    return nullptr;
}

void MaterialChanger::OnTriggerEnter(Collider& other)
{
    Object& object = other.GetObject();
    const TagSettings* settings = GetSettingsForTag(object.Tag());
    if (!settings)
        return;
    if (auto* renderer = object.Get<MeshRenderer>(); renderer && settings->newMaterial)
        renderer->material = settings->newMaterial;
    // Both routines hold a reference into _tagSettingsList across frames, so the list must not
    // change while they run.
    StartRoutine(MoveObjectUpDown(&object, *settings));
    StartRoutine(DestroyAndSpawn(&object, *settings));
}

Routine MaterialChanger::MoveObjectUpDown(Handle<Object> object, const TagSettings& settings)
{
    const float startHeight = object->Position().y;
    const float offset = _random->Range(0, 2);
    while (object)
    {
        const auto bob = static_cast<float>(std::sin((GetWorld().GetTime().now + offset) * settings.speed));
        // Read anew each frame, so sideways movement from elsewhere is kept; the height alone is
        // set from startHeight.
        const Vec3 position = object->Position();
        object->SetPosition({position.x, startHeight + bob * settings.amplitude, position.z});
        co_await NextFrame();
    }
}

Routine MaterialChanger::DestroyAndSpawn(Handle<Object> object, const TagSettings& settings)
{
    co_await Seconds(settings.destroyDelay);
    if (!object)
        co_return;
    // The pose is read from the living object, so this has to come before DestroyNow.
    if (settings.spawnPrefab)
        GetSpawner().Spawn(settings.spawnPrefab, {nullptr, object->Position(), object->Rotation()});
    object->DestroyNow();
}

} // namespace Tamberlo
