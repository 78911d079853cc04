/*
 * Covers the device services that need no running game: opening web addresses, finding the user
 * folder, calendar arithmetic and drawing SVG pictures. The outside world is replaced where it
 * matters, with a recording browser callback, environment variables and a time zone set for the
 * length of a scope.
 */
#include "engine/Core/Log.h"
#include "engine/Device/Calendar.h"
#include "engine/Device/DateTime.h"
#include "engine/Device/Desktop/Folders.h"
#include "engine/Device/Device.h"
#include "engine/Device/Picture.h"
#include "tests/support/ScopedEnvironment.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Engine
{
namespace
{

TEST(Device, OnlyWebAddressesReachTheBrowser)
{
    std::vector<std::string> opened;
    const Device device({.openBrowser = [&](const std::string& address) { return opened.push_back(address), true; }});

    // The refused ones are an empty address, other schemes, a script that merely contains a web
    // address, something shaped like a command-line option, and an address with a space.
    for (const char* address : {"", "file:///etc/passwd", "javascript:go('https://a')", "--help", "https://a b",
                                "https://example.com/?a=1", "http://example.com"})
        device.OpenWebAddress(address);

    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/?a=1", "http://example.com"));
}

TEST(Folders, WhereNoUserFolderCanBeMadeTheLogSaysWhereTheGameIsSaved)
{
    // Nothing can be created beneath /dev/null, as it is not a folder. Both variables point there,
    // so neither leaves a usable place.
    const Testing::ScopedEnvironment data("XDG_DATA_HOME", "/dev/null/data");
    const Testing::ScopedEnvironment home("HOME", "/dev/null/home");
    std::vector<std::string> warnings;
    const Log log([&](LogLevel, std::string_view message) { warnings.emplace_back(message); });

    const std::filesystem::path folder = UserFolder("Korvane", "Tamberlo", log);
    // Dropping the last part leaves the parent folder, which has to be the one that holds the
    // running executable.
    EXPECT_EQ(std::filesystem::path(folder).remove_filename(),
              std::filesystem::read_symlink("/proc/self/exe").remove_filename());
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("saved beside the program, in " + folder.string())));
}

TEST(Calendar, CountsTheHoursThatReallyPassOnTheDaysThatSummerTimeStartsAndEnds)
{
    const Testing::ScopedZone berlin("Europe/Berlin");
    const auto hours = [](DateTime from, DateTime to) { return SecondsBetweenInZone(from, to) / 3600; };
    EXPECT_EQ(hours(DateTime(2025, 3, 29), DateTime(2025, 3, 30)), 24);
    // Berlin skips an hour on this night, so the day has 23; in October an hour is repeated, which
    // makes 25. From 12:30 the jump is already past, which leaves a plain 11.5.
    EXPECT_EQ(hours(DateTime(2025, 3, 30), DateTime(2025, 3, 31)), 23);
    EXPECT_EQ(hours(DateTime(2025, 10, 26), DateTime(2025, 10, 27)), 25);
    EXPECT_EQ(hours(DateTime(2025, 3, 30, 12, 30), DateTime(2025, 3, 31)), 11.5);
    // A tick is 100 nanoseconds, so 5,000,000 of them are half a second; fractions must survive
    // the zone conversion.
    EXPECT_DOUBLE_EQ(SecondsBetweenInZone(DateTime(DateTime(2025, 3, 30).Ticks() + 5'000'000), DateTime(2025, 3, 31)),
                     23 * 3600 - 0.5);

    const Testing::ScopedZone utc("UTC");
    // The same day in UTC has its full 24 hours, so the result follows the zone in force and not a
    // fixed table of dates.
    EXPECT_EQ(hours(DateTime(2025, 3, 30), DateTime(2025, 3, 31)), 24);
}

TEST(DateTime, CountsTicksFromTheYearOneAndSurvivesAbsurdOnes)
{
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);

    const DateTime evening(2024, 2, 28, 23, 59, 58);
    // 2024 is a leap year: one day after 28 February is the 29th, and two days after is 1 March.
    EXPECT_EQ(evening.AddDays(1).Day(), 29);
    EXPECT_EQ(evening.AddDays(2).ToString(), "2024-03-01 23:59:58");
    EXPECT_EQ(evening.Date(), DateTime(2024, 2, 28));

    // Values beyond the calendar are held at its first and last second, and adding a day to the
    // largest one must not wrap around.
    EXPECT_EQ(DateTime(INT64_MIN).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime(INT64_MAX).AddDays(1).ToString(), "9999-12-31 23:59:59");
}

TEST(Pictures, AreDrawnFromAnSvgInTheirOwnColours)
{
    const Picture picture = Picture::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1"><rect width="1" height="1" fill="#ff8000"/></svg>)",
        2, 1);
    ASSERT_EQ(picture.pixels.size(), 2);
    EXPECT_EQ(picture.At(0, 0), (Pixel{255, 128, 0, 255}));
    // The rectangle covers just the left pixel, so the right one stays fully transparent.
    EXPECT_EQ(picture.At(1, 0).a, 0);
}

TEST(Pictures, AreMeasuredAtTheSizeAtWhichTheyAreDrawn)
{
    // Each root states its size differently: plain numbers, quotes of the other kind with units
    // and fractions beside a misleading stroke-width, a viewBox alone, inches, or a height alone.
    for (const std::string_view root : {R"(width="3" height="2")", R"(stroke-width="9" width='2.5px' height="4.01")",
                                        R"(viewBox="0 0 6 3")", R"(width="1in" height="1in")", R"(height="5")"})
    {
        const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}><rect x="1" y="1" width="4" )"
                                            R"(height="2" fill="#ff8000"/></svg>)",
                                            root);
        // Zero for both sides leaves the size to the picture itself, which is the size that
        // SizeOfSvg has to predict.
        const Picture drawn = Picture::FromSvg(svg, 0, 0);
        EXPECT_EQ(Picture::SizeOfSvg(svg), std::pair(drawn.width, drawn.height)) << root;
    }
    EXPECT_THROW(Picture::SizeOfSvg("<svg"), std::runtime_error);
}

} // namespace
} // namespace Engine
