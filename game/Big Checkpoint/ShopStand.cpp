/*
 * Offers a locked skin of a given rarity at a price, and records itself in the level model as the
 * current stand when a player enters. Init has to run after Construct and either fills the stand
 * or removes it.
 */
#include "game/Big Checkpoint/ShopStand.h"

#include "framework/Skins/Commands/DrawCommands.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

void ShopStand::Describe(Fields& fields)
{
    SkinStand::Describe(fields);
    fields("rarity", _rarity)("currencyIcon", _currencyIcon)("currencyMesh", _currencyMesh);
    fields("rarityLocalize", _rarityLocalize)("typeLocalize", _typeLocalize)("sign", _sign);
}

void ShopStand::Construct(ICommandProcessor& commandProcessor, Channel<SkinUnlockedEvent>& unlocked,
                          ParkourLevelModel& levelModel, ICurrencyService& currencyService)
{
    SkinStand::Construct(commandProcessor, unlocked);
    _levelModel = &levelModel;
    _currencyService = &currencyService;
}

void ShopStand::Init()
{
    // Leaves early when no skin is found, as the lines below read the offered one.
    if (!_commandProcessor->Process(GenerateParkourLockedMeshSkinCommand{_rarity, [this](Skin& skin) { Offer(skin); }}))
        return Remove();
    _rarityLocalize->SetTerm(NameOf(_rarity));
    _typeLocalize->SetTerm(OfferedSkin()->TypeTerm);
    _currencyMesh->SetText(std::to_string(Price()));
    _currencyIcon->SetSprite(PriceDefinition().icon);
}

void ShopStand::OnPlayerEnter(Object&)
{
    // A stand with no skin, or with one unlocked in the meantime, does not become current and
    // keeps its sign.
    if (OfferedSkin() && !OfferedSkin()->Unlocked)
    {
        _levelModel->CurrentShopStand.Set(this);
        ShowSign(false);
    }
}

void ShopStand::Remove()
{
    // Done before the base removes the stand, so the model is not left pointing at it.
    DismissCustomer();
    SkinStand::Remove();
}

void ShopStand::ShowSign(bool shown)
{
    // The sign is optional.
    if (_sign)
        _sign->SetActive(shown);
}

void ShopStand::DismissCustomer()
{
    ShowSign(true);
    // The player may be at the next stand already; one that is being destroyed reads as none.
    const ShopStand* current = _levelModel->CurrentShopStand.Value().Get();
    // If the player has gone from stand A to stand B, a late dismissal of A finds B current and
    // leaves it in place.
    if (!current || current == this)
        _levelModel->CurrentShopStand.Set(nullptr);
}

} // namespace Tamberlo
