#pragma once

#include "engine/Canvas/Controls/SnapList.h"
#include "framework/Shop/UI/UIShopGroup.h"

namespace Korvane
{

class IAnalyticService;
class UISelectableShopFrame;
class UIShopBigFrame;

/// A carousel of small frames, and one big frame that shows the selected one. It shows no gifts.
class UIFramedShopGroup final : public UIShopGroup
{
public:
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override;
    void Construct(IAnalyticService& analyticService) { _analyticService = &analyticService; }

    void Init(PurchaseGroup& group) override;
    void OnGroupShowed() override;
    void ShowPurchase(const std::string& purchaseId) override;
    void ShowAdditionalObject(const std::string& objectId) override { ShowPurchase(objectId); }

    void GoNext() { SelectAt(SelectedIndex() + 1); }
    void GoPrev() { SelectAt(SelectedIndex() - 1); }

private:
    void RegisterPurchase(Purchase& purchase) override;
    void RegisterAdditionalObject(const PurchaseGroupAdditionalObject& object) override;
    void RegisterGift(const ShopGift&) override {}

    UISelectableShopFrame& AddFrame();
    void RemoveFrame(UISelectableShopFrame& frame);
    void OnFrameClicked(UISelectableShopFrame& frame);
    /// Wraps round at both ends.
    void SelectAt(int index);
    int SelectedIndex() const;

    Engine::Handle<UIShopBigFrame> _bigFrame;
    Engine::Asset<Engine::Template> _frameTemplate;
    Engine::Handle<Engine::SnapList> _scrollSnap;
    IAnalyticService* _analyticService = nullptr;
    /// The frames are the children of `_framesParent`, so an index is always read from there and never goes stale.
    Engine::Handle<UISelectableShopFrame> _selected;
};

} // namespace Korvane
