/*
 * Keeps a page for each registered group, made of a view and a tab, and shows one page at a time.
 * Tab taps, openings and requests for a single item all pass through ShowGroup. Groups must be
 * registered before they can be shown.
 */
#include "framework/Shop/UI/UIShopScreen.h"

#include "framework/Analytics/IAnalyticService.h"
#include "framework/Shop/Logic/ShopRegistry.h"
#include "framework/Shop/UI/UIShopGroup.h"
#include "framework/Shop/UI/UIShopGroupSelectButton.h"

namespace Korvane
{
using namespace Engine;

void UIShopScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("groupParent", _groupParent)("selectButtonParent", _selectButtonParent);
    fields("selectButtonTemplate", _selectButtonTemplate);
}

void UIShopScreen::Construct(ShopRegistry& shopRegistry, ShopGroupUIFactory& groupFactory,
                             IAnalyticService& analyticService)
{
    _shopRegistry = &shopRegistry;
    _groupFactory = &groupFactory;
    _analyticService = &analyticService;
}

void UIShopScreen::RegisterGroup(PurchaseGroup& group)
{
    // Pages are keyed by group id, so ids must be unique: a second group with the same id would
    // take over the first one's page.
    Page& page = _pages[group.id];
    page.view = &_groupFactory->Get(group.groupPrefab, *_groupParent);
    page.view->Init(group);
    page.view->GetObject().SetActive(false);

    page.tab =
        &GetSpawner().Spawn<UIShopGroupSelectButton>(_selectButtonTemplate, {.parent = _selectButtonParent.Get()});
    page.tab->Init(group);
    // The id is copied into the listener, so a later tap does not depend on the group reference.
    Listen(page.tab->onClicked, [this, id = group.id] { ShowGroup(id); });
}

void UIShopScreen::Open(const IUIArguments* arguments)
{
    UIScreen::Open(arguments);
    // A caller that wants another group must ask for it after Open, or this line replaces its
    // choice.
    ShowGroup(_shopRegistry->DefaultGroup);
}

bool UIShopScreen::ShowGroup(const std::string& id)
{
    // Checked before anything changes, so an unknown id leaves the current page on screen.
    if (!_pages.contains(id))
        return false;
    for (const auto& [pageId, page] : _pages)
    {
        page.view->GetObject().SetActive(pageId == id);
        page.tab->SetSelected(pageId == id);
    }
    _pages.at(id).view->OnGroupShowed();
    _analyticService->SendDesignEvent("Shop Group Viewed", id);
    return true;
}

bool UIShopScreen::ShowPurchaseInGroup(const std::string& purchaseId, const std::string& groupId)
{
    if (!ShowGroup(groupId))
        return false;
    // Must follow ShowGroup, whose OnGroupShowed puts a framed group back on its first frame and
    // would undo the selection.
    _pages.at(groupId).view->ShowPurchase(purchaseId);
    return true;
}

bool UIShopScreen::ShowAdditionalObjectInGroup(const std::string& objectId, const std::string& groupId)
{
    if (!ShowGroup(groupId))
        return false;
    _pages.at(groupId).view->ShowAdditionalObject(objectId);
    return true;
}

} // namespace Korvane
