/*
 * Launches the developer's character scene and pictures it after two seconds.
 */
#include "tests/shots/Studio.h"
#include "tools/Character/CharacterScene.h"

#include <gtest/gtest.h>

TEST(Developer, CharacterScene)
{
    Testing::Studio studio;
    Tamberlo::LaunchCharacterScene(studio.App());
    studio.Run(2);
    studio.Shoot();
}
