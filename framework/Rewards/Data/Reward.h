#pragma once

#include "engine/Assets/Asset.h"
#include "framework/AssetManagement/AssetLink.h"
#include "framework/Skins/Data/Rarity.h"

namespace Engine
{
struct Sprite;
class Log;
class Scope;
} // namespace Engine

namespace Korvane
{

/// Anything the game hands out. A configuration record owns it; in a document its "kind" names its class.
class Reward
{
public:
    virtual ~Reward() = default;

    virtual std::string_view Kind() const = 0;
    virtual void Describe(Engine::Fields& fields);

    /// The shop finds offers by a kind tag and a value tag. They are this reward's own, replaced or not.
    virtual std::array<std::string, 2> GetSearchTags() const = 0;
    virtual int GetSearchAmount() const { return 0; }

    /// Gives it the services of a scope that outlives it, and loads it. Every reward needs this before it is given.
    void Ready(Engine::Scope& objectResolver);
    /// A replaceable reward that has been given hands over to its replacement here, and not before.
    void Load();
    bool Give();
    /// False when the player owns all that it could give.
    virtual bool HasAnythingToGive() const { return true; }

    /// The end of its chain of replacements, which is what frames show.
    const Reward& Final() const { return _replaced ? (*ReplaceReward)->Final() : *this; }
    /// What `Give` would hand out.
    const Reward& Effective() const { return _replaced ? **ReplaceReward : *this; }
    const std::string& Id() const { return Final().id; }
    Engine::Asset<Engine::Sprite> Icon() const { return Final().icon; }
    const std::string& AmountText() const { return Final().amountText; }
    Rarity GetRarity() const { return Final().rarity.value_or(Rarity::COMMON); }

    // For exporting a remote document.
    void Validate() { icon.Validate(); }
    bool ValidateForCloud(Engine::Assets& assets, const Engine::Log& log);
    void PrepareForCloud();

    std::string id;
    bool replaceable = false;
    bool excludeFromSearch = false;
    std::optional<std::unique_ptr<Reward>> ReplaceReward;
    AssetLink<Engine::Sprite> icon;
    std::string amountText;
    std::optional<Rarity> rarity;

protected:
    Engine::Scope& ObjectResolver() const;

private:
    virtual bool OnGive() = 0;
    virtual void OnReady() {}
    std::string GivenKey() const { return "reward_gived_" + id; }

    Engine::Scope* _objectResolver = nullptr;
    bool _replaced = false;
};

using RewardList = std::vector<std::unique_ptr<Reward>>;

void ReadyRewards(const RewardList& rewards, Engine::Scope& objectResolver);

/// Reads a reward of any kind; null is refused.
void Transfer(const Engine::Field& field, std::unique_ptr<Reward>& reward);

} // namespace Korvane
