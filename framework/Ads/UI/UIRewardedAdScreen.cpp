/*
 * Offers a reward with two ways to get it. Open copies the request into _args and fills in the
 * title, the detail and the skip button. Each button then takes the request out through
 * CloseWithRequest and acts on it with a command: the show button hands both actions on to
 * ShowRewardedCommand, while the skip button pays a token and runs the success action itself.
 */
#include "framework/Ads/UI/UIRewardedAdScreen.h"

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Operations.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Currency/Logic/ICurrencyService.h"
#include "framework/Shop/Commands/ShopCommands.h"

namespace Korvane
{
using namespace Engine;

void UIRewardedAdScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    // Open uses both of these without testing them, whereas the detail parts below are tested in
    // ShowDetail and may be absent.
    fields.Required("skipAdCurrency", _skipAdCurrency)("titleLocalize", _titleLocalize);
    fields("skipButtonBackground", _skipButtonBackground)("skipAvailableBackground", _skipAvailableBackground);
    fields("skipNotAvailableBackground", _skipNotAvailableBackground);
    fields("detailVisual", _detailVisual)("detailIcon", _detailIcon)("detailMesh", _detailMesh);
}

void UIRewardedAdScreen::Expose(Operations& operations)
{
    UIScreen::Expose(operations);
    operations("OnShowButtonPressed", &UIRewardedAdScreen::OnShowButtonPressed);
    operations("OnSkipButtonPressed", &UIRewardedAdScreen::OnSkipButtonPressed);
}

void UIRewardedAdScreen::Construct(ICurrencyService& currencyService, ICommandProcessor& commandProcessor)
{
    _currencyService = &currencyService;
    _commandProcessor = &commandProcessor;
}

void UIRewardedAdScreen::Open(const IUIArguments* arguments)
{
    UIScreen::Open(arguments);
    const auto* request = dynamic_cast<const UIRewardedAdScreenArguments*>(arguments);
    if (!request)
        return Close();
    // Copied, since the buttons need the request after Open has returned.
    _args = *request;

    // Hidden when no term is given, so the title of an earlier offer does not stay on the screen.
    _titleLocalize->GetObject().SetActive(!_args.RewardedTerm.empty());
    if (!_args.RewardedTerm.empty())
        _titleLocalize->SetTerm(_args.RewardedTerm);
    ShowDetail();
    // This only picks the look of the skip button; whether a token can be spent is decided by
    // RemoveCurrencyCommand when the button is pressed.
    const bool hasToken = _currencyService->GetCurrencyAmount(_skipAdCurrency->id) >= 1;
    _skipButtonBackground->SetSprite(hasToken ? _skipAvailableBackground : _skipNotAvailableBackground);
}

void UIRewardedAdScreen::OnShowButtonPressed()
{
    const UIRewardedAdScreenArguments request = CloseWithRequest();
    _commandProcessor->Process(ShowRewardedCommand{request.Id, request.OnSuccessAction, request.OnFailedAction});
}

void UIRewardedAdScreen::OnSkipButtonPressed()
{
    const UIRewardedAdScreenArguments request = CloseWithRequest();
    // The reward follows only when the removal succeeds; otherwise the shop opens and neither
    // action is called. A request with the Id "revive" passes the text "skip_ad_revive" along with
    // the removal.
    if (!_commandProcessor->Process(RemoveCurrencyCommand{_skipAdCurrency->id, 1, "skip_ad_" + request.Id}))
        _commandProcessor->Process(OpenShopWithSearchCommand{{"CURRENCY", _skipAdCurrency->id}, 1});
    else
        request.OnSuccessAction();
}

void UIRewardedAdScreen::ShowDetail()
{
    // A picture or words alone are enough to show the detail. With only a picture the text is
    // still set, to an empty string, which clears the words of an earlier offer.
    const bool told = _args.RewardIcon || !_args.RewardDetail.empty();
    if (_detailVisual)
        _detailVisual->SetActive(told);
    if (!told)
        return;
    if (_detailIcon)
    {
        _detailIcon->GetObject().SetActive(static_cast<bool>(_args.RewardIcon));
        _detailIcon->SetSprite(_args.RewardIcon);
    }
    if (_detailMesh)
        _detailMesh->SetText(_args.RewardDetail);
}

// Returned by value, so the caller can still use the id and the actions once _args is empty and
// the screen is closed.
UIRewardedAdScreenArguments UIRewardedAdScreen::CloseWithRequest()
{
    // Taken out first: the reward may open this screen again.
    UIRewardedAdScreenArguments request = std::exchange(_args, {});
    Close();
    return request;
}

} // namespace Korvane
