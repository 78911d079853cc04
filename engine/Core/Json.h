#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine
{

/// A text that is not JSON, or a value read as a kind it does not have.
struct JsonError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in the order written.
class Json
{
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Kept as the shortest number that reads back as the same float.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    explicit Json(Array elements);
    Json(Object members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `JsonError` for broken or absurdly nested text. A leading byte-order mark is skipped.
    static Json Parse(std::string_view text);
    std::string Dump() const;
    std::string DumpIndented() const;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    /// Each throws `JsonError` when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// The member of that name; none when there is none or this is not an object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);

    /// The member of that name, added when missing. A null value first becomes an object.
    Json& operator[](std::string_view name);
    void Erase(std::string_view name);

    bool operator==(const Json& other) const;

private:
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> _value;
};

} // namespace Engine
