#pragma once

#include "engine/Assets/TextAsset.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Engine
{
class Text;
}

namespace Tamberlo
{

/// Writes a random nickname on a bot's name plate.
class NickNameManger final : public Engine::Component
{
public:
    void Construct(Engine::Random& random) { _random = &random; }
    void Describe(Engine::Fields& fields) override;

    /// Every line is a name, an empty last one too.
    void ReadBotNamesToList();
    void ApplyNickname();
    std::string_view GetRandomName() { return _random->Pick(_namesList); }

private:
    void OnStart() override;

    Engine::Random* _random = nullptr;
    Engine::Handle<Engine::Text> _nicknameText;
    Engine::Asset<Engine::TextAsset> _botNames;
    std::vector<std::string_view> _namesList;
};

} // namespace Tamberlo
