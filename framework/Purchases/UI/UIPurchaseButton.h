#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "framework/Purchases/UI/OfferLabels.h"
#include "framework/UI/ButtonAction.h"

namespace Korvane
{

class ShopRegistry;

/// Shows an offer's price, and buys it.
class UIPurchaseButton final : public ButtonAction
{
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(ShopRegistry& shopRegistry, Services::IStorePrices& prices, ICommandProcessor& commandProcessor);

    /// With an id that names no offer, the texts stay and a click does nothing.
    void Activate(const std::string& id);
    void Deactivate() { _labels.priceMesh->SetText(""); }

private:
    void OnCreate() override;
    void OnClick() override;

    std::string _purchaseId;
    bool _selfActivated = true;
    OfferLabels _labels;
    /// The colour of its object's image, by what the offer is paid with.
    std::map<PurchaseMode, Engine::Color> _modeColors;

    ShopRegistry* _shopRegistry = nullptr;
    Services::IStorePrices* _prices = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
    Purchase* _purchase = nullptr;
};

} // namespace Korvane
