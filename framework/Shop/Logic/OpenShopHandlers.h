/*
 * Holds the handlers that open the shop at a given place. The base class opens the screen and
 * passes it to Show, which each derived handler overrides to find its target through the
 * registry's indexes and ask the screen to go there.
 */
#pragma once

#include "framework/Commands/CommandHandler.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/Shop/Logic/ShopRegistry.h"
#include "framework/Shop/UI/UIShopScreen.h"
#include "framework/UI/IUIService.h"

namespace Korvane
{

/// Opens the shop, and then goes to the command's target. True when that was found.
template <class T>
class OpenShopHandler : public CommandHandler<T>
{
public:
    OpenShopHandler(ICommandProcessor& commandProcessor, IUIService& uiService, const ShopRegistry& shopRegistry)
        : CommandHandler<T>(commandProcessor), _shopRegistry(shopRegistry), _uiService(uiService)
    {
    }

    bool Handle(const T& command) final
    {
        // The screen is opened before the target is looked up, so a target that is not found still
        // leaves the player in the shop. The cast throws if the screen under this id is not a
        // UIShopScreen.
        _uiService.OpenScreen(ScreenIds::Shop);
        return Show(command, dynamic_cast<UIShopScreen&>(_uiService.GetScreen(ScreenIds::Shop)));
    }

protected:
    // False if the registry knows no group for the purchase, or if the screen does not show it
    // there. Shared by the handlers that end up with a purchase id.
    bool ShowPurchase(const std::string& id, UIShopScreen& shop) const
    {
        const auto group = _shopRegistry.PurchaseIdGroupIdMap.find(id);
        return group != _shopRegistry.PurchaseIdGroupIdMap.end() && shop.ShowPurchaseInGroup(id, group->second);
    }

    const ShopRegistry& _shopRegistry;

private:
    virtual bool Show(const T& command, UIShopScreen& shop) = 0;

    IUIService& _uiService;
};

class OpenPurchaseHandler final : public OpenShopHandler<OpenPurchaseCommand>
{
    using OpenShopHandler::OpenShopHandler;

    bool Show(const OpenPurchaseCommand& command, UIShopScreen& shop) override
    {
        return ShowPurchase(command.PurchaseId, shop);
    }
};

class OpenShopAdditionalObjectHandler final : public OpenShopHandler<OpenShopAdditionalObjectCommand>
{
    using OpenShopHandler::OpenShopHandler;

    bool Show(const OpenShopAdditionalObjectCommand& command, UIShopScreen& shop) override
    {
        // Additional objects have an index of their own, so an id that is also a purchase's does
        // not clash.
        const auto group = _shopRegistry.AdditionalObjectIdGroupIdMap.find(command.Id);
        return group != _shopRegistry.AdditionalObjectIdGroupIdMap.end() &&
               shop.ShowAdditionalObjectInGroup(command.Id, group->second);
    }
};

class OpenShopGroupHandler final : public OpenShopHandler<OpenShopGroupCommand>
{
    using OpenShopHandler::OpenShopHandler;

    bool Show(const OpenShopGroupCommand& command, UIShopScreen& shop) override
    {
        shop.ShowGroup(command.GroupId);
        return true;
    }
};

class OpenShopWithSearchHandler final : public OpenShopHandler<OpenShopWithSearchCommand>
{
    using OpenShopHandler::OpenShopHandler;

    bool Show(const OpenShopWithSearchCommand& command, UIShopScreen& shop) override
    {
        // The command must carry at least two tags, kind first and value second; `at` throws when
        // one is absent.
        const Purchase* offer =
            _shopRegistry.Search(command.SearchTags.at(0), command.SearchTags.at(1), command.MinAmount);
        // No matching offer gives false; otherwise the search ends like a direct request for that
        // purchase.
        return offer && ShowPurchase(offer->id, shop);
    }
};

} // namespace Korvane
