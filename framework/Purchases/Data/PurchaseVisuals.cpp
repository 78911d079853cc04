/*
 * Reads and writes the looks of an offer and prepares their asset links for the cloud. The looks
 * share AllLoad and Prepare, which take any number of links, while the base look has its own check
 * because its links may be unset. A help command is held by its interface, so Transfer finds its
 * record type by trying each known one in turn.
 */
#include "framework/Purchases/Data/PurchaseVisuals.h"

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Core/Fields.h"
#include "framework/Chances/Commands/ChanceCommands.h"

namespace Korvane
{
using namespace Engine;

namespace
{

template <class... Links>
bool AllLoad(Assets& assets, Links&... links)
{
    (links.Validate(), ...);
    // The validation above runs for every link, but this stops at the first one that does not
    // load.
    return (links.Loads(assets) && ...);
}

template <class... Links>
void Prepare(Links&... links)
{
    (links.PrepareForCloud(), ...);
}

/// Reads or writes the command if it is a `T`, and tells whether it was.
template <class T>
bool TransferAs(Fields& fields, const std::string& name, std::unique_ptr<ICommand>& command)
{
    // When writing, the kind is the record's own name; when reading, it comes from the document.
    std::string kind = fields.IsReading() ? "" : name;
    // A command of another type is turned down before anything is written, so the next candidate
    // starts clean.
    if (!fields.IsReading() && command->Type() != TypeOf<T>())
        return false;
    fields("kind", kind);
    if (kind != name)
        return false;
    // Reading replaces whatever the command held with a default record, which Describe then fills.
    if (fields.IsReading())
        command = std::make_unique<TypedCommand<T>>(T());
    // The cast holds because a written command has had its type compared and a read one was just
    // made for T.
    static_cast<TypedCommand<T>&>(*command).record.Describe(fields);
    return true;
}

} // namespace

void Transfer(const Field& field, std::unique_ptr<ICommand>& helpCommand)
{
    Fields fields(field);
    // Stops at the first match. For a document of kind "ShowParkourSkinChancesCommand" the first
    // call reads the kind and gives up, then the second reads it again and builds the record.
    const bool known = TransferAs<ShowRouletteChancesCommand>(fields, "ShowRouletteChancesCommand", helpCommand) ||
                       TransferAs<ShowParkourSkinChancesCommand>(fields, "ShowParkourSkinChancesCommand", helpCommand);
    fields.Require("kind", known, "is not a help command");
    fields.Finish();
}

void BasePurchaseVisual::Describe(Fields& fields)
{
    fields("titleTerm", titleTerm)("amountText", amountText);
    icon.Describe(fields, "icon");
    prefab.Describe(fields, "prefab");
    // An empty path is allowed, since PurchaseGroup::CheckLayout asks for a prefab only in groups
    // that are not framed.
    fields.Require("prefabPath", prefab.asset || prefab.path.empty(), "names no template");
    fields("bestDeal", bestDeal)("benefit", benefit)("benefitPercentage", benefitPercentage);
    fields("discount", discount)("discountPercentage", discountPercentage)("defaultPrices", defaultPrices);
    // PriceTexts::OldPrice divides by 1 minus this share, which 100 would make zero.
    fields.Require("discountPercentage", discountPercentage >= 0 && discountPercentage < 100, "must be 0 to 99");
    // Without a discount the map gets no entries. If a currency code is listed twice, the later
    // price wins.
    if (discount)
        for (const DefaultPrice& price : defaultPrices)
            basePriceMap[price.currencyCode] = price.priceWithoutDiscount;
}

bool BasePurchaseVisual::ValidateForCloud(Assets& assets)
{
    icon.Validate();
    prefab.Validate();
    // Accepts an unset icon or prefab, where the other looks need each of their links to load.
    return icon.LoadsOrIsUnset(assets) && prefab.LoadsOrIsUnset(assets);
}

void BasePurchaseVisual::PrepareForCloud()
{
    Prepare(icon, prefab);
}

void HudPurchaseVisual::Describe(Fields& fields)
{
    icon.Describe(fields, "icon");
    background.Describe(fields, "background");
}

bool HudPurchaseVisual::ValidateForCloud(Assets& assets)
{
    return AllLoad(assets, icon, background);
}

void HudPurchaseVisual::PrepareForCloud()
{
    Prepare(icon, background);
}

void FramedPurchaseVisual::Describe(Fields& fields)
{
    fields("HelpCommand", HelpCommand)("titleTerm", titleTerm)("showSkinsOnPlayer", showSkinsOnPlayer);
    littleFrameIcon.Describe(fields, "littleFrameIcon");
    littleFrameBackground.Describe(fields, "littleFrameBackground");
    bigFrameImage.Describe(fields, "bigFrameImage");
    bigFrameBackground.Describe(fields, "bigFrameBackground");
}

bool FramedPurchaseVisual::ValidateForCloud(Assets& assets)
{
    return AllLoad(assets, littleFrameIcon, littleFrameBackground, bigFrameImage, bigFrameBackground);
}

void FramedPurchaseVisual::PrepareForCloud()
{
    Prepare(littleFrameIcon, littleFrameBackground, bigFrameImage, bigFrameBackground);
}

void DefaultPrice::Describe(Engine::Fields& fields)
{
    fields("currencyCode", currencyCode)("priceWithoutDiscount", priceWithoutDiscount);
}

} // namespace Korvane
