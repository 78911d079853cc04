/*
 * Lets templates drive the UI service: a click or an entering collider opens the screen called
 * `screenName`, and another button closes the open screens. Each control gets the service through
 * Construct and needs it before its first event.
 */
#pragma once

#include "engine/Physics/TriggerListener.h"
#include "framework/UI/ButtonAction.h"
#include "framework/UI/IUIService.h"

// The controls with which templates open and close screens.
namespace Korvane
{

class UIOpenScreenButton final : public ButtonAction
{
public:
    void Describe(Engine::Fields& fields) override { fields.Required("screenName", _screenName); }
    void Construct(IUIService& uiService) { _uiService = &uiService; }

private:
    // Called through the interface, whose default applies, so the screen's Open receives null
    // arguments.
    void OnClick() override { _uiService->OpenScreen(_screenName); }

    // Has to equal the name given at registration, letter for letter.
    std::string _screenName;
    IUIService* _uiService = nullptr;
};

/// Answers to any collider.
class UIOpenScreenTrigger final : public Engine::Component, public Engine::TriggerListener
{
public:
    void Describe(Engine::Fields& fields) override { fields.Required("screenName", _screenName); }
    void Construct(IUIService& uiService) { _uiService = &uiService; }

private:
    void OnTriggerEnter(Engine::Collider&) override { _uiService->OpenScreen(_screenName); }

    std::string _screenName;
    IUIService* _uiService = nullptr;
};

class UICloseAllScreensButton final : public ButtonAction
{
public:
    void Construct(IUIService& uiService) { _uiService = &uiService; }

private:
    // Screens marked `CantBeClosed` stay open.
    void OnClick() override { _uiService->CloseAllNonHUDScreens(); }

    IUIService* _uiService = nullptr;
};

} // namespace Korvane
