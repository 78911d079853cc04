/*
 * Checks the consent, review, outside and price services without any server, each through its
 * public interface. Storage is a temporary folder, the browser is a lambda that records addresses,
 * and settings come from the shipped build or from a line of JSON.
 */
#include "engine/Core/Fields.h"
#include "engine/Core/Log.h"
#include "engine/Device/Desktop/FileStorage.h"
#include "engine/Device/Device.h"
#include "engine/Device/Preferences.h"
#include "services/Consent/StoredConsent.h"
#include "services/OutsideServices.h"
#include "services/Remote/IRemoteValues.h"
#include "services/Review/StorePageReview.h"
#include "services/Store/PriceList.h"
#include "tests/support/Rig.h"

#include <gmock/gmock.h>

namespace Services
{
namespace
{

TEST(StoredConsent, ARefusalIsAnAnswerAndOutlivesARestart)
{
    const Testing::TemporaryFolder folder;
    Engine::FileStorage storage(folder.Path());
    const Engine::Log log;
    Engine::Preferences preferences(storage, log);
    EXPECT_FALSE(StoredConsent(preferences).HasAnswer());

    // Each StoredConsent is a temporary, so the answer has to live in the preferences rather than
    // in the object.
    StoredConsent(preferences).Store(false);

    // The first Preferences is still alive here, so the answer must have reached the storage
    // without waiting for its destructor.
    Engine::Preferences restarted(storage, log);
    EXPECT_TRUE(StoredConsent(restarted).HasAnswer());
    // The string holds one digit for each purpose, and a leading 0 means that the first is
    // refused.
    EXPECT_THAT(restarted.GetString("IABTCF_PurposeConsents"), testing::StartsWith("0"));
}

TEST(StorePageReview, CompletesWithAStorePageOrWithout)
{
    std::vector<std::string> opened;
    // The comma makes the lambda return true after recording the address, as push_back returns
    // nothing.
    const Engine::Device device({.openBrowser = [&](const std::string& url) { return opened.push_back(url), true; }});
    int finished = 0;
    for (const char* storeUrl : {"", "https://example.com/tamberlo"})
    {
        StorePageReview review({.storeUrl = storeUrl}, device);
        Engine::Subscriptions calls;
        // The launch is nested in the answer to the request, and value() throws if no review info
        // came.
        calls += review.RequestReviewFlow([&](std::optional<ReviewInfo> info)
                                          { calls += review.LaunchReviewFlow(info.value(), [&] { ++finished; }); });
    }

    // Both flows finish, but only the one with an address opens the browser.
    EXPECT_EQ(finished, 2);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/tamberlo"));
}

TEST(OutsideServices, AsShippedNoneOfThemHasAnAddressAndTheFetchFailsAtOnce)
{
    Testing::Rig rig;
    rig.App().Launch([](Engine::ScopeBuilder& builder)
                     { RegisterOutsideServices(builder, RegisterHouseAdsAndAnalytics); });

    EXPECT_THAT(Engine::ToJson(rig.Get<BuildSettings>()).Dump(), testing::Not(testing::HasSubstr("://")));
    bool hasFailed = false;
    // No frame runs between this call and the check, so the error must be reported from within
    // Fetch itself.
    const auto fetch = rig.Get<IRemoteValues>().Fetch([] {}, [&](FetchError) { hasFailed = true; });
    EXPECT_TRUE(hasFailed);
}

TEST(PriceList, ShowsTheBuildsPricesWithTwoDecimals)
{
    const auto settings = Engine::Json::Parse(R"({"storePrices": {"amounts": {"gems": 2.5}}})");
    const PriceList prices(Engine::FromJson<BuildSettings>(settings, {}));

    // 2.5 is exact in binary, so comparing the float for equality holds.
    EXPECT_THAT(prices.Find("gems").value(), testing::FieldsAre("$2.50", 2.5f, "USD"));
    EXPECT_FALSE(prices.Find("coins"));
}

} // namespace
} // namespace Services
