/*
 * Registers the currency and reward services of the root scope.
 */
#include "framework/Currency/Logic/CurrencyHandlers.h"
#include "framework/Currency/Logic/CurrencyService.h"
#include "framework/Rewards/Commands/GiveRewardHandler.h"
#include "game/Bootstrap/RootRegistrations.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

// The service is registered without any currencies. GameLoader::InitializeCurrencies adds the
// definitions during the start-up, so prices can't be looked up before that step.
void ConfigureCurrency(ScopeBuilder& builder)
{
    builder.Singleton<AddCurrencyHandler>();
    builder.Singleton<RemoveCurrencyHandler>();
    builder.Singleton<ExchangeCurrencyHandler>();
    builder.Singleton<CurrencyService, ICurrencyService>();
}

void ConfigureRewards(ScopeBuilder& builder)
{
    builder.Singleton<GiveRewardHandler>();
}

} // namespace Tamberlo
