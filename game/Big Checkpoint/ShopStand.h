#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/LocalizedText.h"
#include "engine/Canvas/Graphics/Text.h"
#include "framework/Currency/Logic/ICurrencyService.h"
#include "game/Big Checkpoint/SkinStand.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/props/PlayerTrigger.h"

namespace Tamberlo
{

/// Offers a locked skin of one rarity, through the HUD's buy frame, to a player who steps up to it.
class ShopStand final : public SkinStand, public PlayerContacts
{
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(Korvane::ICommandProcessor& commandProcessor, Engine::Channel<Korvane::SkinUnlockedEvent>& unlocked,
                   ParkourLevelModel& levelModel, Korvane::ICurrencyService& currencyService);

    /// Draws the skin; with none left to offer the stand removes itself.
    void Init();
    const Korvane::CurrencyDefinition& PriceDefinition() const
    {
        return _currencyService->GetCurrencyDefinition(OfferedSkin()->currencyId);
    }
    std::int64_t Price() const { return OfferedSkin()->currencyAmount; }

private:
    void OnPlayerEnter(Engine::Object& player) override;
    void OnPlayerExit(Engine::Object&) override { DismissCustomer(); }
    void OnDeactivate() override { DismissCustomer(); }
    void Remove() override;
    void DismissCustomer();
    /// The buy frame tells the customer at the stand all that its sign does, so the sign makes way for its
    /// neighbours', which it would cover from so close.
    void ShowSign(bool shown);

    Korvane::Rarity _rarity = Korvane::Rarity::COMMON;
    Engine::Handle<Engine::Image> _currencyIcon;
    Engine::Handle<Engine::Text> _currencyMesh;
    Engine::Handle<Engine::LocalizedText> _rarityLocalize;
    Engine::Handle<Engine::LocalizedText> _typeLocalize;
    Engine::Handle<Engine::Object> _sign;
    ParkourLevelModel* _levelModel = nullptr;
    Korvane::ICurrencyService* _currencyService = nullptr;
};

} // namespace Tamberlo
