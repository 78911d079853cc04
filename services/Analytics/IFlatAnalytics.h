#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Services
{

struct FlatParameter
{
    std::string name;
    /// `std::monostate` is a text that has no value.
    std::variant<std::monostate, std::string, std::int64_t, double> value;
};

/// An analytics service whose events carry a flat list of typed parameters, in which a name may repeat.
class IFlatAnalytics
{
public:
    virtual ~IFlatAnalytics() = default;

    virtual void LogEvent(std::string_view name, const std::vector<FlatParameter>& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

} // namespace Services
