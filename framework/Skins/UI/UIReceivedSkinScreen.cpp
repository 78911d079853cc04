/*
 * Shows received skins one after another. An opening takes the front skin from the shared queue,
 * colours the screen by its rarity and dresses a model in the defaults and then in the skin. OK
 * goes on to the next skin, while Equip and Close drop those that still wait.
 */
#include "framework/Skins/UI/UIReceivedSkinScreen.h"

#include "engine/Scene/Operations.h"
#include "framework/Skins/Commands/WearingCommands.h"
#include "framework/Skins/UI/UISkinsScreen.h"

namespace Korvane
{
using namespace Engine;

void UIReceivedSkinScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields("applicators", _applicators)("colorDataMap", _colorDataMap);
    fields("rarityBackground", _rarityBackground)("background", _background)("receivedFrame", _receivedFrame);
    fields("rarityLocalize", _rarityLocalize)("typeLocalize", _typeLocalize);
}

void UIReceivedSkinScreen::Expose(Operations& operations)
{
    UIScreen::Expose(operations);
    operations("OnEquipButtonPressed", &UIReceivedSkinScreen::OnEquipButtonPressed);
    operations("OnOKButtonPressed", &UIReceivedSkinScreen::OnOKButtonPressed);
    operations("OnCloseButtonPressed", &UIReceivedSkinScreen::OnCloseButtonPressed);
}

void UIReceivedSkinScreen::Construct(SkinsModel& skinsModel, IUIService& uiService, ICommandProcessor& commandProcessor)
{
    _skinsModel = &skinsModel;
    _uiService = &uiService;
    _commandProcessor = &commandProcessor;
    // Skins unlocked during a hold are queued without a screen, so this opens it when the hold
    // ends. One opening is enough, since OK leads to the rest.
    Listen(skinsModel.ReceivedSkinsHeld,
           [this]
           {
               if (!_skinsModel->ReceivedSkinsHeld.Value() && !_isOpened && !Waiting().empty())
                   _uiService->OpenScreen(ScreenIds::SkinReceived);
           });
}

void UIReceivedSkinScreen::Open(const IUIArguments* arguments)
{
    // An unlock while the screen is open asks for it again. Returning here keeps the skin on show,
    // and the new one waits its turn.
    if (_isOpened)
        return;
    UIScreen::Open(arguments);
    if (Waiting().empty())
        return Close();

    _isOpened = true;
    _unlockedSkin = Waiting().front();
    Waiting().pop();

    // Throws if the map has no entry for the rarity, so it needs one for each rarity that can be
    // received.
    const RandomSkinScreenColorData& colors = _colorDataMap.at(_unlockedSkin->Rarity);
    _background->SetColor(colors.backgroundColor);
    _receivedFrame->SetColor(colors.receivedFrameColor);
    _rarityBackground->SetColor(colors.rarityBackgroundColor);
    _rarityLocalize->SetTerm(NameOf(_unlockedSkin->Rarity));
    _typeLocalize->SetTerm(_unlockedSkin->TypeTerm);

    ISkinApplicator* model = ShowModelFor(_unlockedSkin->Slot, _applicators);
    if (!model)
        return Close();
    // The defaults leave some slots alone, in which the last skin shown would stay on.
    model->ResetApplicator();
    // The defaults go on first, so that the received skin has the last word on its slot.
    _commandProcessor->Process(ApplyDefaultSkinsCommand{model});
    _commandProcessor->Process(ApplySkinCommand{_unlockedSkin, model, false});
}

void UIReceivedSkinScreen::Close()
{
    _isOpened = false;
    UIScreen::Close();
}

void UIReceivedSkinScreen::OnEquipButtonPressed()
{
    // Closing does not reset _unlockedSkin, so the skin can still be put on and its slot chosen
    // below.
    OnCloseButtonPressed();
    _commandProcessor->Process(ApplySkinToPlayerCommand{_unlockedSkin, true});
    const UISkinsScreenArguments arguments(_unlockedSkin->Slot);
    _uiService->OpenScreen(ScreenIds::SkinSelector, &arguments);
}

void UIReceivedSkinScreen::OnOKButtonPressed()
{
    Close();
    // With 3 skins queued, the first opening leaves 2 waiting, two presses of OK show those, and
    // the third press finds the queue empty.
    if (!Waiting().empty())
        _uiService->OpenScreen(ScreenIds::SkinReceived);
}

void UIReceivedSkinScreen::OnCloseButtonPressed()
{
    Close();
    Waiting() = {};
}

} // namespace Korvane
