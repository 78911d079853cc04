/*
 * Runs the registered views as tests and turns the command line into the request that they read.
 * The rules, the picture pattern and the working directory must all be set before RUN_ALL_TESTS,
 * because the views consult them while they run. Afterwards the faults they gathered are listed.
 * Bad usage exits with 2, and an unusable folder or a filter that matches nothing with 1.
 */
#include "tests/shots/Studio.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

using namespace Testing;

namespace
{

// The {} is filled with RuleNames() when this is printed, so any other brace added here would be
// read as formatting too.
constexpr std::string_view Usage =
    "Usage: tamberlo-shots FOLDER [FILTER] [--check=RULES]\n"
    "Renders the views whose names contain FILTER to PNG files in FOLDER; a FILTER that names no view picks the\n"
    "pictures whose names contain it. FILTER may hold * and ?. The canvases of each picture are held to RULES,\n"
    "any of {} with commas between, or none; to all of them by default.\n";

std::string RuleNames()
{
    std::string names;
    for (const auto& [rule, name] : EnumNames(Rule{}))
        names += fmt::format("{}{}", names.empty() ? "" : ", ", name);
    return names;
}

/// Tells whether every name of the list, or "none", is that of a rule, and puts those rules in `rules`.
bool ReadRules(std::string_view list, std::set<Rule>& rules)
{
    // The list replaces the default of all rules rather than adding to it.
    rules.clear();
    if (list == "none")
        return true;
    while (!list.empty())
    {
        const std::string_view name = list.substr(0, list.find(','));
        // Drops the name and its comma. The last name has no comma, so the minimum keeps the count
        // within the list: "a,b" loses 2 characters, then 1.
        list.remove_prefix(std::min(list.size(), name.size() + 1));
        const auto& names = EnumNames(Rule{});
        const auto entry =
            std::find_if(names.begin(), names.end(), [&](const auto& each) { return each.name == name; });
        // Names read earlier stay in the set, but the caller then stops before any view runs.
        if (entry == names.end())
            return false;
        rules.insert(entry->value);
    }
    // An empty list is refused, so checking nothing has to be asked for as "none".
    return !rules.empty();
}

// Tells whether the pattern matches any registered test as "suite.view", before any of them has
// run.
bool NamesAView(const std::string& pattern)
{
    const testing::UnitTest& views = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < views.total_test_suite_count(); ++suite)
        for (int view = 0; view < views.GetTestSuite(suite)->total_test_count(); ++view)
        {
            const testing::TestInfo& info = *views.GetTestSuite(suite)->GetTestInfo(view);
            const std::string name = fmt::format("{}.{}", info.test_suite_name(), info.name());
            if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
                return true;
        }
    return false;
}

} // namespace

// Every view is written as a test, so that each feature adds a file of its own, and a view whose picture breaks a
// rule, or that logs an error, fails.
int main(int count, char** arguments)
{
    // GoogleTest takes its own flags out of the arguments and lowers the count, so the loop below
    // sees only what is left.
    testing::InitGoogleTest(&count, arguments);
    std::vector<std::string_view> positional;
    ShotRequest& request = Request();
    for (const auto& [rule, name] : EnumNames(Rule{}))
        request.rules.insert(rule);
    bool understood = true;
    for (int index = 1; index < count; ++index)
    {
        const std::string_view argument = arguments[index];
        // Once one argument has failed, later lists are not read and cannot make the command valid
        // again.
        if (argument.starts_with("--check="))
            understood = understood && ReadRules(argument.substr(std::string_view("--check=").size()), request.rules);
        else if (argument.starts_with('-'))
            understood = false;
        else
            positional.push_back(argument);
    }
    if (!understood || positional.empty() || positional.size() > 2)
    {
        fmt::print(stderr, Usage, RuleNames());
        return 2;
    }

    std::error_code error;
    std::filesystem::create_directories(positional[0], error);
    // Pictures are saved under bare file names, so they land in this folder. This call overwrites
    // the error of the one before, but it fails as well if the folder could not be made.
    std::filesystem::current_path(positional[0], error);
    if (error)
    {
        fmt::print(stderr, "Cannot write to {}: {}\n", positional[0], error.message());
        return 1;
    }

    // Without a filter this gives "**", which matches everything.
    request.pictures = fmt::format("*{}*", positional.size() == 2 ? positional[1] : "");
    const bool namesAView = NamesAView(request.pictures);
    // A filter that names no view may still name a picture, and those names are known only while
    // views run. So every view runs, and each shot decides for itself whether it is wanted.
    GTEST_FLAG_SET(filter, namesAView ? request.pictures : "*");
    const int result = RUN_ALL_TESTS();
    if (!request.faults.empty())
    {
        fmt::print("\n{} faults in the pictures:\n", request.faults.size());
        for (const std::string& fault : request.faults)
            fmt::print("{}\n", fault);
    }
    // A view that ran by name may take no picture without this being an error.
    if (!namesAView && request.taken == 0)
    {
        fmt::print(stderr, "No view or picture is named like {}\n", request.pictures);
        return 1;
    }
    return result;
}
