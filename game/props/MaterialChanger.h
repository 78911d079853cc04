#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Random.h"
#include "engine/Physics/TriggerListener.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"

namespace Engine
{
struct Material;
}

namespace Tamberlo
{

/// A zone that recolours what enters it, makes it bob, and after a while swaps it for an effect.
class MaterialChanger final : public Engine::Component, public Engine::TriggerListener
{
public:
    struct TagSettings
    {
        std::string tagName;
        Engine::Asset<Engine::Material> newMaterial;
        float amplitude = 1;
        float speed = 1; ///< Radians a second.
        float destroyDelay = 2;
        Engine::Asset<Engine::Template> spawnPrefab;

        void Describe(Engine::Fields& fields);
    };

    void Construct(Engine::Random& random) { _random = &random; }
    void Describe(Engine::Fields& fields) override { fields("tagSettingsList", _tagSettingsList); }

    const TagSettings* GetSettingsForTag(std::string_view tag) const;

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    // Each entry starts a pair of these, and another pair may destroy the object first.
    Engine::Routine MoveObjectUpDown(Engine::Handle<Engine::Object> object, const TagSettings& settings);
    Engine::Routine DestroyAndSpawn(Engine::Handle<Engine::Object> object, const TagSettings& settings);

    Engine::Random* _random = nullptr;
    std::vector<TagSettings> _tagSettingsList;
};

} // namespace Tamberlo
