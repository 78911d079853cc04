/*
 * Matches objects to settings by tag, changes them on entry and starts routines that put them back
 * after a delay. Remember stores an object's material and scale before the first change, and the
 * later routines restore from that record. The animated flag in the record blocks new entries
 * while an object is stretched. Routines outlive the call that starts them, so they hold handles
 * and look records up again after waiting, because objects can vanish and the list of records can
 * move in between.
 */
#include "game/props/InteractiveTriggerMaterialChanger.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Spawner.h"
#include "engine/Scene/World.h"

namespace Tamberlo
{
using namespace Engine;

void InteractiveTriggerMaterialChanger::TagSettings::Describe(Fields& fields)
{
    fields("tag", tag)("newMaterial", newMaterial)("changeMaterial", changeMaterial)("deformObject", deformObject);
    fields("stretchAmplitude", stretchAmplitude)("stretchAxis", stretchAxis)("stretchSpeed", stretchSpeed);
    fields("returnDelay", returnDelay)("returnWhileInside", returnWhileInside);
    fields("prefabToSpawn", prefabToSpawn)("prefabLifetime", prefabLifetime);
    // At zero or below, the progress in StretchObject would never reach 1 and its loop would not
    // end.
    fields.Require("stretchSpeed", stretchSpeed > 0, "must be positive");
}

void InteractiveTriggerMaterialChanger::OnActivate()
{
    ListenWhileActive(*_finished, [this] { OnFinished(); });
}

void InteractiveTriggerMaterialChanger::OnTriggerEnter(Collider& other)
{
    Object& object = other.GetObject();
    const TagSettings* settings = SettingsFor(object);
    // Remember has to run before any change below, or the altered look would be stored as the
    // original. Objects without settings are turned away first and leave no record.
    if (!settings || Remember(object).animated)
        return;

    if (auto* renderer = object.Get<MeshRenderer>(); renderer && settings->changeMaterial)
        renderer->material = settings->newMaterial;
    if (settings->deformObject)
    {
        // With the defaults, a scale of (1, 1, 1) becomes (2.5, 1, 1) in half a second.
        const Vec3 stretched = object.LocalScale() + settings->stretchAxis * settings->stretchAmplitude;
        StartRoutine(StretchObject(&object, stretched, settings->stretchSpeed, false));
    }
    if (settings->prefabToSpawn)
    {
        const BodyBounds bounds = other.Bounds();
        // The point of the other collider's bounding box closest to this object; if this object
        // lies inside the box, its own position.
        const Vec3 nearest = glm::clamp(GetObject().Position(), bounds.min, bounds.max);
        Object& effect = GetSpawner().Spawn(settings->prefabToSpawn, {nullptr, nearest, NoRotation});
        StartRoutine(DestroyTemplateAfterTime(&effect, settings->prefabLifetime));
    }
    // The routine keeps a reference into the settings list, so that list must not be resized while
    // a return is pending.
    if (settings->returnWhileInside)
        StartRoutine(ReturnToOriginalState(&object, *settings));
}

void InteractiveTriggerMaterialChanger::OnTriggerExit(Collider& other)
{
    const TagSettings* settings = SettingsFor(other.GetObject());
    if (settings && !settings->returnWhileInside)
        StartRoutine(ReturnToOriginalState(&other.GetObject(), *settings));
}

void InteractiveTriggerMaterialChanger::OnFinished()
{
    // Lets stretched objects react to a new entry again; their material and scale are not touched
    // here.
    for (Original& original : _originals)
        original.animated = false;
}

auto InteractiveTriggerMaterialChanger::SettingsFor(const Object& object) const -> const TagSettings*
{
    // The first match wins, so a second entry with the same tag has no effect.
    for (const TagSettings& settings : _tagSettingsList)
        if (settings.tag == object.Tag())
            return &settings;
    return nullptr;
}

auto InteractiveTriggerMaterialChanger::FindOriginal(const Object* object) -> Original*
{
    // A record whose object is gone holds a null handle; without the null check, a null argument
    // would match it.
    for (Original& original : _originals)
        if (object && original.object.Get() == object)
            return &original;
    return nullptr;
}

// The reference returned holds only until the list next changes, so it must not be kept across a
// wait.
auto InteractiveTriggerMaterialChanger::Remember(Object& object) -> Original&
{
    if (Original* known = FindOriginal(&object))
        return *known;
    // The course never ends, so what it has left behind is forgotten.
    std::erase_if(_originals, [](const Original& original) { return !original.object; });
    const auto* renderer = object.Get<MeshRenderer>();
    _originals.push_back({&object, renderer ? renderer->material : Asset<Material>(), object.LocalScale()});
    return _originals.back();
}

Routine InteractiveTriggerMaterialChanger::StretchObject(Handle<Object> object, Vec3 target, float speed,
                                                         bool originalSize)
{
    Original& original = Remember(*object);
    // A stretch blocks further entries; a return lifts the block as it begins, not when it ends.
    original.animated = !originalSize;
    const Vec3 start = original.scale;
    // Here elapsed is progress from 0 to 1, not seconds: at a speed of 2, a frame of 0.125 seconds
    // adds 0.25. The handle is tested on each pass because the object can be destroyed between
    // frames.
    for (float elapsed = 0; object && elapsed < 1;)
    {
        object->SetLocalScale(glm::mix(start, target, glm::smoothstep(0.0f, 1.0f, elapsed)));
        elapsed += GetWorld().GetTime().delta * speed;
        co_await NextFrame();
    }
    // The loop ends without writing the target: in steps of 0.25 its last scale, at 0.75, is only
    // about 84% of the way.
    if (object)
        object->SetLocalScale(target);
}

Routine InteractiveTriggerMaterialChanger::ReturnToOriginalState(Handle<Object> object, const TagSettings& settings)
{
    co_await Seconds(settings.returnDelay);
    // Looked up after the wait, not before, as the list may have changed. A destroyed object gives
    // null here and ends the routine before the handle is used.
    const Original* original = FindOriginal(object.Get());
    if (!original)
        co_return;
    if (auto* renderer = object->Get<MeshRenderer>())
        renderer->material = original->material;
    co_await StretchObject(object, original->scale, settings.stretchSpeed, true);
}

Routine InteractiveTriggerMaterialChanger::DestroyTemplateAfterTime(Handle<Object> object, float lifetime)
{
    co_await Seconds(lifetime);
    // The effect may have been destroyed by other means before its lifetime ran out.
    if (object)
        object->Destroy();
}

} // namespace Tamberlo
