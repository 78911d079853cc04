/*
 * Shows one purchase or one additional object as a small carousel frame, and passes taps on
 * through a signal. The Init overload that is called decides which of two borrowed pointers is
 * set, and Mode, Id and the price button all follow from that. Construct must come before Init for
 * a purchase, whose labels need the store prices.
 */
#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/LocalizedText.h"
#include "engine/Scene/Linker.h"
#include "framework/Purchases/Data/PurchaseConfiguration.h"
#include "framework/Purchases/UI/OfferLabels.h"
#include "framework/UI/ButtonAction.h"

namespace Korvane
{

enum class SelectableFrameMode
{
    PURCHASE,
    ADDITIONAL_OBJECT
};

/// A small frame of a framed group, for an offer or an additional object.
class UISelectableShopFrame final : public ButtonAction
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("background", _background)("image", _image)("titleLocalize", _titleLocalize)("selectedGlow",
                                                                                            _selectedGlow);
        fields("priceButton", _priceButton)("priceMesh", _labels.priceMesh)("oldPriceMesh", _labels.oldPriceMesh);
        fields("discountBadge", _labels.discountBadge)("discountMesh", _labels.discountMesh);
        fields("benefitBadge", _labels.benefitBadge)("benefitMesh", _labels.benefitMesh);
    }
    void Construct(Services::IStorePrices& prices) { _prices = &prices; }

    // Keeps a pointer to the purchase, which must therefore outlive the frame. Its framed visual
    // must be set.
    void Init(const Purchase& purchase)
    {
        // Set before ShowLook, which asks Mode whether to show the price button.
        _purchase = &purchase;
        ShowLook(*purchase.framedVisual);
        _labels.Show(purchase, *_prices);
    }

    void Init(const PurchaseGroupAdditionalObject& object)
    {
        _additionalObject = &object;
        ShowLook(*object.framedPurchaseVisual);
        _labels.HideBadges();
    }

    void Select() { _selectedGlow->SetActive(true); }
    void Deselect() { _selectedGlow->SetActive(false); }

    // A set purchase decides the mode, so a frame that has had no Init also reports
    // ADDITIONAL_OBJECT.
    SelectableFrameMode Mode() const
    {
        return _purchase ? SelectableFrameMode::PURCHASE : SelectableFrameMode::ADDITIONAL_OBJECT;
    }
    // Needs an earlier Init, as one of the two pointers is dereferenced.
    const std::string& Id() const { return _purchase ? _purchase->id : _additionalObject->id; }
    // Valid only in PURCHASE mode; AdditionalObject below is its counterpart for the other mode.
    // Check Mode before calling either.
    const Purchase& GetPurchase() const { return *_purchase; }
    const PurchaseGroupAdditionalObject& AdditionalObject() const { return *_additionalObject; }

    Engine::Signal<> OnFrameClicked;

private:
    void OnClick() override { OnFrameClicked.Emit(); }

    void ShowLook(const FramedPurchaseVisual& visual)
    {
        _titleLocalize->SetTerm(visual.titleTerm);
        _background->SetSprite(visual.littleFrameBackground);
        _image->SetSprite(visual.littleFrameIcon);
        _priceButton->SetActive(Mode() == SelectableFrameMode::PURCHASE);
        // A new frame starts without its glow, and the group turns it on when the frame is
        // selected.
        Deselect();
    }

    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Image> _image;
    Engine::Handle<Engine::LocalizedText> _titleLocalize;
    Engine::Handle<Engine::Object> _selectedGlow;
    Engine::Handle<Engine::Object> _priceButton;
    OfferLabels _labels;
    Services::IStorePrices* _prices = nullptr;
    const Purchase* _purchase = nullptr;
    const PurchaseGroupAdditionalObject* _additionalObject = nullptr;
};

} // namespace Korvane
