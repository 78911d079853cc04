#pragma once

#include "engine/Scene/Handle.h"
#include "framework/Purchases/Data/PurchaseConfiguration.h"
#include "framework/UI/UIScreen.h"

namespace Korvane
{

class IAnalyticService;
class ShopGroupUIFactory;
class ShopRegistry;
class UIShopGroup;
class UIShopGroupSelectButton;

/// A tab and a view for each group, built once at start-up. Every opening begins on the default group.
class UIShopScreen final : public UIScreen
{
public:
    UIShopScreen() { HideFog = true; }

    void Describe(Engine::Fields& fields) override;
    void Construct(ShopRegistry& shopRegistry, ShopGroupUIFactory& groupFactory, IAnalyticService& analyticService);

    void RegisterGroup(PurchaseGroup& group);
    void Open(const IUIArguments* arguments) override;

    /// Each does nothing, and returns false, for a group that has no view.
    bool ShowGroup(const std::string& id);
    bool ShowPurchaseInGroup(const std::string& purchaseId, const std::string& groupId);
    bool ShowAdditionalObjectInGroup(const std::string& objectId, const std::string& groupId);

private:
    struct Page
    {
        Engine::Handle<UIShopGroup> view;
        Engine::Handle<UIShopGroupSelectButton> tab;
    };

    Engine::Handle<Engine::Object> _groupParent;
    Engine::Handle<Engine::Object> _selectButtonParent;
    Engine::Asset<Engine::Template> _selectButtonTemplate;
    ShopRegistry* _shopRegistry = nullptr;
    ShopGroupUIFactory* _groupFactory = nullptr;
    IAnalyticService* _analyticService = nullptr;
    std::map<std::string, Page> _pages;
};

} // namespace Korvane
