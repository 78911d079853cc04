/*
 * Reads the default of each remote record, prepares it for a game to load and writes it as JSON.
 * For one type and key at a time, Exporter has Preparer walk the record down to its items, turns
 * the result into text and parses that text back as a check. A record that fails on the way yields
 * no text, which marks the export incomplete and lets the next one go on. A file that cannot be
 * written throws instead and ends the export.
 */
#include "tools/Export/ConfigurationExport.h"

#include "engine/Core/Log.h"
#include "framework/Ads/Data/AdsConfiguration.h"
#include "framework/ChainOffers/Data/ChainOffersConfiguration.h"
#include "framework/Cloud/CloudKeys.h"
#include "framework/DailyBonus/Data/DailyBonusConfiguration.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "framework/Infrastructure/GameConfiguration.h"
#include "framework/Input/InputConfiguration.h"
#include "framework/Purchases/Data/PurchaseConfiguration.h"
#include "framework/Roulette/Data/RouletteConfiguration.h"
#include "framework/Skins/Data/SkinsConfiguration.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "game/Pickups/PresentConfiguration.h"

#include <fstream>

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

namespace
{

/// Turns a record's assets into paths that a game can load, and tells whether all of them can be.
class Preparer
{
public:
    Preparer(Assets& assets, const Log& log) : _assets(assets), _log(log) {}

    /// A record that holds no assets is ready as it is.
    bool Prepare(IConfiguration&) { return true; }
    // An overload for the exact type beats the IConfiguration one, which needs a conversion to the
    // base. A new record that holds assets needs its own, or it would pass as ready without a
    // look.
    bool Prepare(PurchaseConfiguration& record) { return Prepare(record.purchaseGroups); }
    bool Prepare(DailyBonusConfiguration& record) { return Prepare(record.weeks); }
    bool Prepare(ChainOffersConfiguration& record) { return Prepare(record.Offers); }
    bool Prepare(RouletteConfiguration& record) { return Prepare(record.Pieces); }
    // A failed check is logged as "Skin rent (chances) validation error".
    bool Prepare(SkinRentConfiguration& record) { return Report(record.Validate(), "Skin rent", "chances"); }
    bool Prepare(ParkourConfiguration& record)
    {
        return Prepare(record.stageCompletedRewards) && Prepare(record.checkpointActivatedRewards);
    }

private:
    // An empty list has 0 failures and is ready. If the second of three items fails, the count is
    // 1 and the result false, though the third has been prepared as well.
    template <class T>
    bool Prepare(std::vector<T>& list)
    {
        // Every item gets its turn, so that one run reports all that is wrong.
        return std::count_if(list.begin(), list.end(), [this](T& item) { return !Prepare(item); }) == 0;
    }

    // The pointer must hold a reward.
    template <class Kind>
    bool Prepare(std::unique_ptr<Kind>& reward)
    {
        return ValidateAndPrepare(*reward);
    }

    bool Prepare(Purchase& purchase) { return ValidateAndPrepare(purchase); }
    bool Prepare(DailyBonusWeek& week) { return Prepare(week.Bonuses); }
    bool Prepare(DailyBonus& bonus) { return Prepare(bonus.Rewards); }
    bool Prepare(WheelPiece& piece) { return Prepare(piece.reward); }
    bool Prepare(ShopGift& gift) { return PrepareItem(gift, gift.frame, "Gift") && Prepare(gift.reward); }
    bool Prepare(ChainOffer& offer) { return PrepareItem(offer, offer.art, "Chain offer") && Prepare(offer.rewards); }

    bool Prepare(PurchaseGroupAdditionalObject& object)
    {
        auto& visual = object.framedPurchaseVisual;
        // An object with no framed visual has nothing to check here and counts as valid. Otherwise
        // the check comes before PrepareForCloud changes the visual.
        const bool looksValid = !visual || Report(visual->ValidateForCloud(_assets), "Additional object", object.id);
        if (visual)
            visual->PrepareForCloud();
        return looksValid && PrepareItem(object, object.Prefab, "Additional object");
    }

    bool Prepare(PurchaseGroup& group)
    {
        // Validate adds nothing to the result, which rests on the three lists below.
        group.Validate();
        group.groupPrefab.PrepareForCloud();
        group.icon.PrepareForCloud();
        return Prepare(group.Purchases) && Prepare(group.AdditionalObjects) && Prepare(group.Gifts);
    }

    // For items that are given the log with their check, so no Report is needed here.
    template <class T>
    bool ValidateAndPrepare(T& item)
    {
        // Kept in a variable, because the check must see the item before it is prepared, and
        // preparing follows even a failure.
        const bool valid = item.ValidateForCloud(_assets, _log);
        item.PrepareForCloud();
        return valid;
    }

    // For items whose check only returns a verdict, which Report logs with their id. The link
    // comes as an argument because its member differs by type: frame, art or Prefab.
    template <class T, class Link>
    bool PrepareItem(T& item, Link& link, std::string_view kind)
    {
        item.Validate();
        const bool valid = Report(item.ValidateForCloud(_assets), kind, item.id);
        link.PrepareForCloud();
        return valid;
    }

    // Passes the verdict through, so that a check can be logged in the middle of an expression.
    // The kind "Gift" and the id "g" log "Gift (g) validation error".
    bool Report(bool valid, std::string_view kind, std::string_view id) const
    {
        if (!valid)
            _log.Error(fmt::format("{} ({}) validation error", kind, id));
        return valid;
    }

    Assets& _assets;
    const Log& _log;
};

// One exporter serves the whole run, since it remembers whether any record went without a file.
class Exporter
{
public:
    Exporter(Assets& assets, const Log& log, std::filesystem::path folder)
        : _assets(assets), _log(log), _folder(std::move(folder))
    {
    }

    template <class T>
    void Export(const std::string& key)
    {
        const std::filesystem::path file = _folder / fmt::format("{}.json", key);
        // Returning here keeps a written file from the removal below, which is for a record
        // without text.
        if (const std::optional<std::string> text = ConvertToJson<T>(key))
            return Write(file, *text);
        // An earlier export's file would pass for this one's.
        std::filesystem::remove(file);
        complete = false;
    }

    // Once false, it stays false for the rest of the run.
    bool complete = true;

private:
    // Gives nothing when the preparer refuses the record or a step throws a runtime_error;
    // exceptions of other kinds pass through.
    template <class T>
    std::optional<std::string> ConvertToJson(const std::string& key)
    {
        // Write is called outside this block, so that its runtime_error ends the export instead of
        // being logged as a JSON error.
        try
        {
            // Held by value, because the preparer changes the record in place.
            T record = DefaultConfiguration<T>(_assets).Read();
            if (!Preparer(_assets, _log).Prepare(record))
                return std::nullopt;
            const std::string text = ToJson(record).DumpIndented();
            // The record read back is dropped: the call is made for the exception it throws when
            // the text cannot be read.
            ConvertFromJson<T>(key, text);
            return text;
        }
        catch (const std::runtime_error& error)
        {
            _log.Error(fmt::format("JSON Validation error: {}", error.what()));
            return std::nullopt;
        }
    }

    template <class T>
    T ConvertFromJson(const std::string& key, const std::string& text)
    {
        return FromJson<T>(Json::Parse(text), {.file = key, .assets = &_assets});
    }

    void Write(const std::filesystem::path& file, const std::string& text) const
    {
        constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
        // Binary mode keeps line ends untranslated. The flush by std::endl makes a late write
        // error show in the stream's state while it can still be tested.
        if (!(std::ofstream(file, std::ios::binary) << ByteOrderMark << text << std::endl))
            throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
        _log.Info(file.string());
    }

    Assets& _assets;
    const Log& _log;
    std::filesystem::path _folder;
};

} // namespace

bool ExportConfiguration(Assets& assets, const Log& log, const std::filesystem::path& folder)
{
    std::error_code error;
    // The function also returns false for a folder that already exists, so the error code is
    // tested, not the result.
    if (std::filesystem::create_directories(folder, error); error)
        throw std::runtime_error(fmt::format("Cannot write to {}: {}", folder.string(), error.message()));

    Exporter exporter(assets, log, folder);
    // Each call pairs a type with its key by hand, and the compiler cannot notice a wrong pair.
    exporter.Export<GameConfiguration>(CloudKeys::GameConfiguration);
    exporter.Export<InputConfiguration>(CloudKeys::InputConfiguration);
    exporter.Export<AdsConfiguration>(CloudKeys::AdsConfiguration);
    exporter.Export<ParkourConfiguration>(ParkourConfiguration::CloudKey);
    exporter.Export<PresentConfiguration>(CloudKeys::PresentConfiguration);
    exporter.Export<SkinPricesConfiguration>(CloudKeys::SkinPricesConfiguration);
    exporter.Export<SkinRentConfiguration>(CloudKeys::SkinRentConfiguration);
    exporter.Export<SkinCollectionsConfiguration>(CloudKeys::SkinCollectionsConfiguration);
    exporter.Export<PurchaseConfiguration>(CloudKeys::PurchaseConfiguration);
    exporter.Export<DailyBonusConfiguration>(CloudKeys::DailyBonusConfiguration);
    exporter.Export<ChainOffersConfiguration>(CloudKeys::ChainOffersConfiguration);
    exporter.Export<RouletteConfiguration>(CloudKeys::RouletteConfiguration);
    return exporter.complete;
}

} // namespace Tamberlo
