#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Container/Channel.h"
#include "engine/Core/Fields.h"
#include "engine/Physics/TriggerListener.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Template.h"
#include "game/Parkour/ParkourEvents.h"

namespace Tamberlo
{

/// Recolours and stretches the tagged objects that it meets, and puts them back later. It works as a zone that they
/// enter, and as well on a character that enters their triggers.
class InteractiveTriggerMaterialChanger final : public Engine::Component, public Engine::TriggerListener
{
public:
    struct TagSettings
    {
        std::string tag;
        Engine::Asset<Engine::Material> newMaterial;
        /// The object's scale grows by `stretchAxis` times this, in 1 / `stretchSpeed` seconds.
        float stretchAmplitude = 1.5f;
        Engine::Vec3 stretchAxis = Engine::Axis::Right;
        float stretchSpeed = 2;
        /// Seconds until it is put back: from its leaving or, with `returnWhileInside`, from its entering.
        float returnDelay = 2;
        bool returnWhileInside = false;
        Engine::Asset<Engine::Template> prefabToSpawn;
        float prefabLifetime = 5;
        bool changeMaterial = true;
        bool deformObject = true;

        void Describe(Engine::Fields& fields);
    };

    void Construct(Engine::Channel<PlayerFinishedEvent>& finished) { _finished = &finished; }
    void Describe(Engine::Fields& fields) override { fields("tagSettingsList", _tagSettingsList); }

private:
    /// An object as it was when first met.
    struct Original
    {
        Engine::Handle<Engine::Object> object;
        Engine::Asset<Engine::Material> material;
        Engine::Vec3 scale;
        /// Stretched and not yet on its way back; it is left alone meanwhile.
        bool animated = false;
    };

    void OnActivate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnFinished();

    const TagSettings* SettingsFor(const Engine::Object& object) const;
    Original* FindOriginal(const Engine::Object* object);
    Original& Remember(Engine::Object& object);

    Engine::Routine StretchObject(Engine::Handle<Engine::Object> object, Engine::Vec3 target, float speed,
                                  bool originalSize);
    Engine::Routine ReturnToOriginalState(Engine::Handle<Engine::Object> object, const TagSettings& settings);
    static Engine::Routine DestroyTemplateAfterTime(Engine::Handle<Engine::Object> object, float lifetime);

    const Engine::Channel<PlayerFinishedEvent>* _finished = nullptr;
    std::vector<TagSettings> _tagSettingsList;
    std::vector<Original> _originals;
};

} // namespace Tamberlo
