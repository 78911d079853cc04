#pragma once

#include "engine/Container/Lifecycle.h"
#include "framework/Saving/SavedVariables.h"

#include <map>

namespace Korvane
{

class PurchaseModel final : public Engine::IStartable
{
public:
    explicit PurchaseModel(ISavingService& savingService) : _saved(savingService) {}

    static std::string CountKey(const std::string& purchaseId) { return purchaseId + "_count"; }

    void Start() override
    {
        _saved.BindCounter("GiftsClaimed", GiftsClaimed);
        _saved.BindCounter("InAppPurchasesCount", InAppPurchasesCount);
        _saved.BindCounter("CurrencyPurchasesCount", CurrencyPurchasesCount);
    }

    /// An offer without a counter was bought in an earlier run, and has left the catalogue.
    bool WasBought(const std::string& purchaseId) const
    {
        const auto count = PurchaseCountMap.find(purchaseId);
        return count == PurchaseCountMap.end() || count->second.Value() > 0;
    }

    /// Times bought, by offer id.
    std::map<std::string, ReactiveVariable<int>> PurchaseCountMap;
    ReactiveVariable<int> GiftsClaimed;
    ReactiveVariable<int> InAppPurchasesCount;
    ReactiveVariable<int> CurrencyPurchasesCount;

private:
    SavedVariables _saved;
};

} // namespace Korvane
