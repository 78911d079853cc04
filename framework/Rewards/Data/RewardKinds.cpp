/*
 * Reads and writes rewards by their kind and carries out the giving for each. The Transfer
 * overloads fix which classes a document may name, and TransferReward builds the object and lets
 * it describe itself. The OnGive methods find their services through the scope that Ready stored,
 * so a reward must be made ready before it is given.
 */
#include "framework/Rewards/Data/RewardKinds.h"

#include "engine/Container/Scope.h"
#include "framework/Ads/Data/AdsModel.h"
#include "framework/AssetManagement/ResourcesUtils.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Skins/Commands/UnlockCommands.h"
#include "framework/Skins/Data/SkinsConfiguration.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"

namespace Korvane
{
using namespace Engine;

namespace
{

// Kind is virtual, so a temporary of each class is made to ask its name. No match leaves null, and
// every class listed must be default-constructible.
template <class Base, class... Kinds>
std::unique_ptr<Base> Create(std::string_view kind)
{
    std::unique_ptr<Base> match;
    ((Kinds().Kind() == kind ? void(match = std::make_unique<Kinds>()) : void()), ...);
    return match;
}

template <class Base, class... Kinds>
void TransferReward(const Field& field, std::unique_ptr<Base>& reward, std::string kind)
{
    Fields fields(field);
    if (!field.IsReading())
        kind = reward->Kind();
    fields("kind", kind);
    if (field.IsReading())
        reward = Create<Base, Kinds...>(kind);
    // An unknown kind, or a skin in a currency list, has left null here and must be refused before
    // Describe is called through it.
    fields.Require("kind", reward != nullptr, "is not a kind of reward that can stand here");
    reward->Describe(fields);
    fields.Finish();
}

} // namespace

void Transfer(const Field& field, std::unique_ptr<Reward>& reward)
{
    // A new reward class can be read only once it is listed here.
    TransferReward<Reward, CurrencyReward, SkinReward, RandomSkinReward, NoAdsReward>(field, reward, "");
}

void Transfer(const Field& field, std::unique_ptr<CurrencyReward>& reward)
{
    TransferReward<CurrencyReward, CurrencyReward>(field, reward, "CurrencyReward");
}

void CurrencyReward::Describe(Fields& fields)
{
    Reward::Describe(fields);
    fields("currencyId", currencyId)("amount", amount).Require("amount", amount >= 0, "must not be negative");
    ResourcesUtils::RequireCurrency(fields, "currencyId", currencyId);
}

bool CurrencyReward::OnGive()
{
    // The command's result is passed on, so a refused command does not mark a replaceable reward
    // as given.
    return ObjectResolver().Resolve<ICommandProcessor>().Process(AddCurrencyCommand{currencyId, amount, id});
}

void SkinReward::Describe(Fields& fields)
{
    Reward::Describe(fields);
    fields.Required("SkinGuid", SkinGuid);
}

bool SkinReward::HasAnythingToGive() const
{
    const Skin* skin = ObjectResolver().Resolve<ISkinsRegistry>().IdSkinMap().Get(SkinGuid);
    return skin && !skin->Unlocked;
}

void SkinReward::OnReady()
{
    const Skin* skin = ObjectResolver().Resolve<ISkinsRegistry>().IdSkinMap().Get(SkinGuid);
    if (skin && !icon.asset)
        icon.asset = skin->Icon;
}

bool SkinReward::OnGive()
{
    return ObjectResolver().Resolve<ICommandProcessor>().Process(UnlockSkinCommand{SkinGuid, true, id});
}

void RandomSkinReward::Describe(Fields& fields)
{
    Reward::Describe(fields);
    fields("Rarity", Rarity)("Amount", Amount).Require("Amount", Amount >= 0 && Amount <= 1000, "must be 0 to 1000");
}

bool RandomSkinReward::HasAnythingToGive() const
{
    const auto& skins = ObjectResolver().Resolve<ISkinsRegistry>().RarityMap().Get(Rarity);
    return std::any_of(skins.begin(), skins.end(), [](const Skin* skin) { return !skin->Unlocked; });
}

bool RandomSkinReward::OnGive()
{
    // The results are not looked at: with an amount of 0, or nothing left to unlock, a replaceable
    // reward is still marked as given.
    for (int i = 0; i < Amount; ++i)
        ObjectResolver().Resolve<ICommandProcessor>().Process(UnlockRandomSkinCommand{Rarity});
    return true;
}

bool NoAdsReward::OnGive()
{
    ObjectResolver().Resolve<AdsModel>().IsInterDisabled.Set(true);
    return true;
}

} // namespace Korvane
