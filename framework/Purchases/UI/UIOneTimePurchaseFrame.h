/*
 * Ties an object's visibility to the purchase count of the offer named in its template.
 */
#pragma once

#include "engine/Scene/Component.h"
#include "framework/Purchases/Data/PurchaseModel.h"

namespace Korvane
{

/// Hides its object once the offer has been bought.
class UIOneTimePurchaseFrame final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields.Required("purchaseId", _purchaseId); }
    void Construct(PurchaseModel& purchaseModel) { _purchaseModel = &purchaseModel; }

private:
    void OnActivate() override
    {
        // Also true for an offer without a counter, so the at() below always finds one and cannot
        // throw.
        if (_purchaseModel->WasBought(_purchaseId))
            return GetObject().SetActive(false);
        // Hides the object as soon as the count rises above 0.
        ListenWhileActive(_purchaseModel->PurchaseCountMap.at(_purchaseId),
                          [this](int count) { GetObject().SetActive(count <= 0); });
    }

    std::string _purchaseId;
    PurchaseModel* _purchaseModel = nullptr;
};

} // namespace Korvane
