/*
 * Holds one JSON value in a variant and gives typed access to it. The constructors pick the
 * variant's alternative, the `As` readers go through `Expect`, which throws on another kind, and
 * `Find` answers with null instead. Objects are vectors of pairs, so lookup is linear, a name can
 * occur twice, and adding a member can invalidate references to the others.
 */
#include "engine/Core/Json.h"

#include <fmt/format.h>

#include <cstdlib>
#include <limits>

namespace Engine
{
namespace
{

// The constness of `value` carries over to the result, so one template serves both the const and
// the mutable readers. The reference points into the variant and ends when another kind is
// assigned.
template <class Kind, class Variant>
auto& Expect(Variant& value, std::string_view kind)
{
    auto* held = std::get_if<Kind>(&value);
    if (!held)
        throw JsonError(fmt::format("expected {}", kind));
    return *held;
}

double Shortest(float value)
{
    // 0.1f widened directly would become 0.10000000149011612; going through its text "0.1" gives
    // the double 0.1. Infinity and NaN fail the test below and are widened as they are.
    const double shortest = std::strtod(fmt::format("{}", value).c_str(), nullptr);
    // Rounded to its shortest digits, the largest float lies just beyond the range of floats.
    const bool readsBack =
        std::abs(shortest) <= std::numeric_limits<float>::max() && static_cast<float>(shortest) == value;
    return readsBack ? shortest : value;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(Shortest(value)) {}
Json::Json(double value) : _value(value) {}
// Without this overload a string literal would become a bool, as that conversion ranks above
// building a `string_view`. The pointer must not be null.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array elements) : _value(std::move(elements)) {}
Json::Json(Object members) : _value(std::move(members)) {}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::AsBool() const
{
    return Expect<bool>(_value, "true or false");
}

std::int64_t Json::AsInteger() const
{
    return Expect<std::int64_t>(_value, "a whole number");
}

double Json::AsNumber() const
{
    // Whole numbers beyond 2^53 may be rounded here.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(_value, "a number");
}

const std::string& Json::AsString() const
{
    return Expect<std::string>(_value, "a text");
}

const Json::Array& Json::AsArray() const
{
    return Expect<Array>(_value, "a list");
}

Json::Array& Json::AsArray()
{
    return Expect<Array>(_value, "a list");
}

const Json::Object& Json::AsObject() const
{
    return Expect<Object>(_value, "an object");
}

Json::Object& Json::AsObject()
{
    return Expect<Object>(_value, "an object");
}

const Json* Json::Find(std::string_view name) const
{
    // From the back, so that the last of two members of one name holds.
    if (const auto* members = std::get_if<Object>(&_value))
        for (auto member = members->rbegin(); member != members->rend(); ++member)
            if (member->first == name)
                return &member->second;
    return nullptr;
}

Json* Json::Find(std::string_view name)
{
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

Json& Json::operator[](std::string_view name)
{
    if (IsNull())
        _value = Object{};
    Json* member = Find(name);
    // For a value that is neither null nor an object, `Find` gives null and `AsObject` then
    // throws.
    return member ? *member : AsObject().emplace_back(name, nullptr).second;
}

void Json::Erase(std::string_view name)
{
    // Removes every member of the name, as removing just the last would let an earlier duplicate
    // show through `Find`. A null value throws here, unlike in `operator[]`.
    std::erase_if(AsObject(), [name](const auto& member) { return member.first == name; });
}

bool Json::operator==(const Json& other) const
{
    // The variant's own comparison calls different alternatives unequal, so 1 and 1.0 need this
    // case. Elements and members come back through this operator; objects match only with their
    // members in the same order.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsNumber() == other.AsNumber();
    return _value == other._value;
}

} // namespace Engine
