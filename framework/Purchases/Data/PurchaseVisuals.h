#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Template.h"
#include "framework/AssetManagement/AssetLink.h"
#include "framework/Commands/ICommandProcessor.h"

namespace Engine
{
struct Sprite;
}

// An offer's looks for the three places in which it can appear.
namespace Korvane
{

struct DefaultPrice
{
    void Describe(Engine::Fields& fields);

    std::string currencyCode;
    float priceWithoutDiscount = 0;
};

/// In list and grid groups. Its badges and title serve the other looks too.
struct BasePurchaseVisual
{
    void Describe(Engine::Fields& fields);
    bool ValidateForCloud(Engine::Assets& assets);
    void PrepareForCloud();

    std::string titleTerm;
    AssetLink<Engine::Sprite> icon;
    std::string amountText;
    AssetLink<Engine::Template> prefab;
    bool bestDeal = false;
    bool benefit = false;
    int benefitPercentage = 0;
    bool discount = false;
    int discountPercentage = 0;
    std::vector<DefaultPrice> defaultPrices;
    /// `defaultPrices` by currency code, for a discounted offer.
    std::map<std::string, float> basePriceMap;
};

/// In the HUD's carousel.
struct HudPurchaseVisual
{
    void Describe(Engine::Fields& fields);
    bool ValidateForCloud(Engine::Assets& assets);
    void PrepareForCloud();

    AssetLink<Engine::Sprite> icon;
    AssetLink<Engine::Sprite> background;
};

/// In a framed group and its big frame.
struct FramedPurchaseVisual
{
    void Describe(Engine::Fields& fields);
    bool ValidateForCloud(Engine::Assets& assets);
    void PrepareForCloud();

    /// What the help button sends; in a document its "kind" names its record.
    std::optional<std::unique_ptr<ICommand>> HelpCommand;
    std::string titleTerm;
    /// The mannequin wears the offer's skins in place of the picture.
    bool showSkinsOnPlayer = false;
    AssetLink<Engine::Sprite> littleFrameIcon;
    AssetLink<Engine::Sprite> littleFrameBackground;
    AssetLink<Engine::Sprite> bigFrameImage;
    AssetLink<Engine::Sprite> bigFrameBackground;
};

void Transfer(const Engine::Field& field, std::unique_ptr<ICommand>& helpCommand);

} // namespace Korvane
