/*
 * Checks that building an application without its storage, web or calendar throws an error with
 * the exact message naming that member; each case clears one setting through the rig's hook.
 */
#include "engine/Application.h"
#include "engine/Device/Calendar.h"
#include "tests/support/Rig.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace
{

TEST(ApplicationSettings, EachMemberThatMustBeGivenIsNamedWhenItIsMissing)
{
    // Lambdas without captures convert to plain function pointers, so one table can hold them.
    const std::pair<void (*)(ApplicationSettings&), const char*> cases[] = {
        {[](ApplicationSettings& settings) { settings.storage = nullptr; },
         "ApplicationSettings::storage must be given"},
        {[](ApplicationSettings& settings) { settings.web = nullptr; }, "ApplicationSettings::web must be given"},
        {[](ApplicationSettings& settings) { settings.calendar = nullptr; },
         "ApplicationSettings::calendar must be given"},
    };
    for (const auto& [leaveOut, message] : cases)
        EXPECT_THAT([&] { Testing::Rig rig(leaveOut); }, testing::ThrowsMessage<std::invalid_argument>(message));
}

} // namespace
