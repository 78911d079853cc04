/*
 * Shows itself for a skin and, on a click, closes the screen and tries up to three shop
 * destinations, the most specific first. Refresh has to come before a click, since OnClick reads
 * the skin it stored.
 */
#pragma once

#include "engine/Scene/Linker.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/Shop/Logic/ShopRegistry.h"
#include "framework/Skins/Data/Skin.h"
#include "framework/UI/ButtonAction.h"
#include "framework/UI/UIScreen.h"

namespace Korvane
{

/// Leaves for the place in the shop where a skin without a price may be had.
class UISkinSelectorShopButton final : public ButtonAction
{
public:
    void Describe(Engine::Fields& fields) override { fields.Required("uiScreen", _uiScreen); }

    void Construct(ShopRegistry& shopRegistry, ICommandProcessor& commandProcessor)
    {
        _shopRegistry = &shopRegistry;
        _commandProcessor = &commandProcessor;
    }

    void Refresh(const Skin& skin)
    {
        _skin = &skin;
        GetObject().SetActive(true);
    }

private:
    void OnClick() override
    {
        _uiScreen->Close();
        // The skin's own offer comes first. Without one the shop is searched for the skin's ID,
        // and only if that command returns false is it searched by the skin's rarity.
        if (_shopRegistry->FindPurchase(_skin->purchaseId))
            _commandProcessor->Process(OpenPurchaseCommand{_skin->purchaseId});
        else if (!_commandProcessor->Process(OpenShopWithSearchCommand{{"SKIN", _skin->ID}, 0}))
            _commandProcessor->Process(
                OpenShopWithSearchCommand{{"RANDOM SKIN", std::string(Engine::NameOf(_skin->Rarity))}, 0});
    }

    Engine::Handle<UIScreen> _uiScreen;
    ShopRegistry* _shopRegistry = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
    // Borrowed from the last Refresh, so it has to live until the click.
    const Skin* _skin = nullptr;
};

} // namespace Korvane
