/*
 * Changes settings by dragging and clicking on the screens, then restarts the game and reads them
 * back from the audio source, the sliders, the model and the translated title. A second test
 * starts the game under different device languages to see which language is chosen.
 */
#include "engine/Audio/AudioSource.h"
#include "engine/Canvas/Controls/Slider.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Canvas/Rect.h"
#include "engine/Localization/Localization.h"
#include "engine/Scene/Object.h"
#include "framework/Infrastructure/GameSettingsModel.h"
#include "tests/game/support/Autopilot.h"
#include "tests/game/support/Game.h"
#include "tests/support/Pointing.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;

TEST(Settings, WhatThePlayerSetsTakesEffectAtOnceAndIsThereAfterARestart)
{
    Game game;
    const auto open = [&]
    {
        TakeControl(game);
        game.Click("Settings Button");
        game.Run(0.5f);
    };
    const auto musicVolume = [&] { return game.Find("Music Audio Source").Require<AudioSource>().volume; };
    open();
    // The drop points reach the ends of the sliders: x = 0 turns the music down to 0, and x = 5000
    // leaves the sensitivity at its top value, 1.
    Drag(game, CenterOf(game.Find("Music/Handle")), {0, 300});
    Drag(game, CenterOf(game.Find("Sensitivity/Handle")), {5000, 300});
    EXPECT_EQ(musicVolume(), 0);
    game.Click("UI Settings Screen/Language");
    game.Run(0.5f);
    // Found by its name, so that another language may be added to the list.
    const auto buttons = game.Find("UI Language Screen/Body").Children();
    const auto russian =
        std::find_if(buttons.begin(), buttons.end(),
                     [](const Object* button) { return button->GetInChildren<Text>()->GetText() == "Русский"; });
    // Stops the test when the name is missing, since end() points at no button and must not be
    // dereferenced below.
    ASSERT_NE(russian, buttons.end());
    Click(game, **russian);
    EXPECT_EQ(game.TextOf("UI Settings Screen/Title"), "Настройки");

    game.Restart();
    open();
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(game.Find("Music/Slider").Require<Slider>().Value(), 0);
    // No drag touched the effects, so 0.5 shows that moving the other sliders left this one alone.
    EXPECT_EQ(game.Find("Effects/Slider").Require<Slider>().Value(), 0.5f);
    EXPECT_EQ(game.Get<GameSettingsModel>().Sensitivity.Value(), 1);
    EXPECT_EQ(game.TextOf("UI Settings Screen/Title"), "Настройки");
}

TEST(Settings, TheFirstLanguageIsTheDevicesIfWeHaveIt)
{
    // Spanish is offered and is taken; "fi" has no match, so the game falls back to English.
    for (const auto& row : {std::pair{"es", "Spanish"}, std::pair{"fi", "English"}})
    {
        Game game({.adjust = [&](ApplicationSettings& settings) { settings.device.language = row.first; }});
        EXPECT_EQ(game.Get<Localization>().CurrentLanguage(), row.second);
    }
}
