/*
 * Declares the received skin screen and the colours it takes for a rarity. The screen keeps no
 * list of its own: it draws from the queue in the skins model, which UnlockSkinHandler fills.
 * Construct has to run before the first opening, since the service pointers start as null.
 */
#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/LocalizedText.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Skins/Data/SkinsModel.h"
#include "framework/Skins/UI/SkinShowcase.h"
#include "framework/UI/IUIService.h"

namespace Korvane
{

struct RandomSkinScreenColorData
{
    void Describe(Engine::Fields& fields)
    {
        fields("backgroundColor", backgroundColor)("receivedFrameColor", receivedFrameColor)("rarityBackgroundColor",
                                                                                             rarityBackgroundColor);
    }

    Engine::Color backgroundColor;
    Engine::Color receivedFrameColor;
    Engine::Color rarityBackgroundColor;
};

/// Presents the skins that wait in the queue, one at each opening.
class UIReceivedSkinScreen final : public UIScreen
{
public:
    UIReceivedSkinScreen() { HideFog = true; }

    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override;
    void Construct(SkinsModel& skinsModel, IUIService& uiService, ICommandProcessor& commandProcessor);

    void Open(const IUIArguments* arguments) override;
    void Close() override;

    /// Puts the skin on, drops those still waiting, and goes to the skins screen.
    void OnEquipButtonPressed();
    void OnOKButtonPressed();
    // The skins dropped from the queue stay unlocked and marked as new, as both were done before
    // they were queued.
    void OnCloseButtonPressed();

private:
    // Refers to the model's own queue, so a pop or an assignment through it changes the shared
    // state, in spite of the const.
    std::queue<Skin*>& Waiting() const { return _skinsModel->UnlockedSkinsQueue.Contents(); }

    std::vector<ApplicatorMapItem> _applicators;
    std::map<Rarity, RandomSkinScreenColorData> _colorDataMap;
    Engine::Handle<Engine::Image> _rarityBackground;
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Image> _receivedFrame;
    Engine::Handle<Engine::LocalizedText> _rarityLocalize;
    Engine::Handle<Engine::LocalizedText> _typeLocalize;
    SkinsModel* _skinsModel = nullptr;
    IUIService* _uiService = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
    // The skin taken out at the latest opening. It outlives Close, because the equip button reads
    // it afterwards.
    Skin* _unlockedSkin = nullptr;
    // Set only once a skin has been taken from the queue, so an opening that finds nothing leaves
    // it false.
    bool _isOpened = false;
};

} // namespace Korvane
