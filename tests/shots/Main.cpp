#include <gtest/gtest.h>

// Every view is written as a test, so that each feature adds a file of its own and a view that logs an error fails.
int main(int count, char** arguments)
{
    testing::InitGoogleTest(&count, arguments);
    if (count < 2 || count > 3 || arguments[1][0] == '-')
    {
        fmt::print(stderr, "Usage: tamberlo-shots FOLDER [FILTER]\n"
                           "Renders the views whose names contain FILTER to PNG files in FOLDER.\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(arguments[1], error);
    std::filesystem::current_path(arguments[1], error);
    if (error)
    {
        fmt::print(stderr, "Cannot write to {}: {}\n", arguments[1], error.message());
        return 1;
    }

    GTEST_FLAG_SET(filter, fmt::format("*{}*", count == 3 ? arguments[2] : ""));
    const int result = RUN_ALL_TESTS();
    return testing::UnitTest::GetInstance()->test_to_run_count() > 0 ? result : 1;
}
