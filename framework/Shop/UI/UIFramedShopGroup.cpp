/*
 * Fills a carousel with small frames and keeps the big frame in step with the selected one. Taps,
 * the next and previous steps and requests by id all end in OnFrameClicked, the one place that
 * sets `_selected`. Init must run first, since it spawns the frames and sets up the snap list that
 * the later calls read.
 */
#include "framework/Shop/UI/UIFramedShopGroup.h"

#include "engine/Scene/Operations.h"
#include "framework/Analytics/IAnalyticService.h"
#include "framework/Shop/UI/UISelectableShopFrame.h"
#include "framework/Shop/UI/UIShopBigFrame.h"

namespace Korvane
{
using namespace Engine;

void UIFramedShopGroup::Describe(Fields& fields)
{
    UIShopGroup::Describe(fields);
    fields("bigFrame", _bigFrame)("frameTemplate", _frameTemplate)("scrollSnap", _scrollSnap);
}

void UIFramedShopGroup::Expose(Operations& operations)
{
    operations("GoNext", &UIFramedShopGroup::GoNext)("GoPrev", &UIFramedShopGroup::GoPrev);
}

void UIFramedShopGroup::Init(PurchaseGroup& group)
{
    UIShopGroup::Init(group);
    _scrollSnap->Setup();
    SelectAt(0);
}

void UIFramedShopGroup::OnGroupShowed()
{
    UIShopGroup::OnGroupShowed();
    SelectAt(0);
}

void UIFramedShopGroup::ShowPurchase(const std::string& purchaseId)
{
    // Additional objects are found here too, since a frame's Id covers both kinds. An unknown id
    // leaves the selection as it was.
    for (UISelectableShopFrame* frame : _framesParent->GetAllInChildren<UISelectableShopFrame>())
        if (frame->Id() == purchaseId)
            return OnFrameClicked(*frame);
}

void UIFramedShopGroup::RegisterPurchase(Purchase& purchase)
{
    const Handle<UISelectableShopFrame> frame = &AddFrame();
    frame->Init(purchase);
    // The listener holds a handle, not a reference, so it can tell whether the frame still exists
    // when the offer ends.
    Listen(purchase.OnBecomeUnavailable,
           [this, frame]
           {
               if (frame)
                   RemoveFrame(*frame);
           });
}

void UIFramedShopGroup::RegisterAdditionalObject(const PurchaseGroupAdditionalObject& object)
{
    // Both the small and the big frame dereference this visual, so an object without one gets no
    // frame.
    if (!object.framedPurchaseVisual)
        return;
    UISelectableShopFrame& frame = AddFrame();
    frame.GetObject().SetSiblingIndex(object.index);
    frame.Init(object);
}

UISelectableShopFrame& UIFramedShopGroup::AddFrame()
{
    auto& frame = GetSpawner().Spawn<UISelectableShopFrame>(_frameTemplate, {.parent = _framesParent.Get()});
    Listen(frame.OnFrameClicked, [this, &frame] { OnFrameClicked(frame); });
    return frame;
}

void UIFramedShopGroup::RemoveFrame(UISelectableShopFrame& frame)
{
    const int index = frame.GetObject().SiblingIndex();
    _scrollSnap->RemovePanel(index);
    // With no selection left, the frame that moved into the gap is chosen. Removing index 2 of 3
    // leaves two, and (2 + 2) % 2 = 0 selects the first.
    if (!_selected)
        SelectAt(index);
}

void UIFramedShopGroup::OnFrameClicked(UISelectableShopFrame& frame)
{
    // Deselecting comes before selecting, so a second tap on the same frame leaves its glow on.
    if (_selected)
        _selected->Deselect();
    _selected = &frame;
    frame.Select();
    if (frame.Mode() == SelectableFrameMode::ADDITIONAL_OBJECT)
        _bigFrame->SetAdditionalObject(frame.AdditionalObject());
    else
    {
        _bigFrame->SetPurchase(frame.GetPurchase());
        _analyticService->SendDesignEvent("Purchase Viewed", frame.Id());
    }
    _scrollSnap->GoToPanel(SelectedIndex());
}

void UIFramedShopGroup::SelectAt(int index)
{
    const int count = _scrollSnap->PanelCount();
    _bigFrame->GetObject().SetActive(count > 0);
    // Adding the count keeps the remainder from going negative: with four frames, -1 gives 3 and 4
    // gives 0. The index must not be below -count.
    if (count > 0)
        OnFrameClicked(_framesParent->Children()[(index + count) % count]->Require<UISelectableShopFrame>());
}

int UIFramedShopGroup::SelectedIndex() const
{
    return _selected ? _selected->GetObject().SiblingIndex() : 0;
}

} // namespace Korvane
