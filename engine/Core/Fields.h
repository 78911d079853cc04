#pragma once

#include "engine/Core/EnumName.h"
#include "engine/Core/Json.h"
#include "engine/Core/MathTypes.h"

#include <bitset>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A record describes its fields once, and that description reads it, checks it and writes it:
//
//     void Describe(Fields& fields)
//     {
//         fields("speed", speed)("mode", mode);
//         fields.Require("speed", speed > 0, "must be positive");
//     }
//
// A field that a document leaves out keeps its value. Another type joins in by overloading `Transfer`.
namespace Engine
{

struct Color;

class Assets;
class Linker;

/// A mistake in content. The message names the file and the field.
struct ContentError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// The document that is being read.
struct FieldContext
{
    std::string_view file;
    /// Resolves `Asset` fields.
    Assets* assets = nullptr;
    /// Resolves `Handle` and `Event` fields; present only while a template is being created.
    Linker* linker = nullptr;
    /// Documents from outside may carry keys that this version does not know.
    bool ignoreUnknownKeys = false;
};

/// One value's place in a document that is being read or written.
class Field
{
public:
    Field(const FieldContext& context, const Json& source, std::string_view name = {})
        : _context(&context), _source(&source), _name(name)
    {
    }
    explicit Field(Json& target) : _target(&target) {}

    bool IsReading() const { return _source != nullptr; }
    const FieldContext& Context() const { return *_context; }
    const Json& Source() const { return *_source; }
    Json& Target() const { return *_target; }

    /// The list or object being read; fails when it is of another kind. Null reads as empty.
    std::span<const Json> Elements() const;
    std::span<const std::pair<std::string, Json>> Members() const;

    Field Element(std::size_t index) const;
    Field Member(std::string_view name, const Json& source) const;

    [[noreturn]] void Fail(std::string_view message) const;
    std::string Path() const;

private:
    const FieldContext* _context = nullptr;
    const Json* _source = nullptr;
    Json* _target = nullptr;
    const Field* _parent = nullptr;
    std::string_view _name;
    std::optional<std::size_t> _index;
};

/// The members of one record, as its `Describe` sees them.
class Fields
{
public:
    explicit Fields(const Field& record);

    template <class T>
    Fields& operator()(std::string_view name, T& value)
    {
        if (const std::optional<Field> member = Open(name))
            Transfer(*member, value);
        return *this;
    }

    /// The same for a field that the document must have.
    template <class T>
    Fields& Required(std::string_view name, T& value)
    {
        Require(name, Has(name), "is missing");
        return (*this)(name, value);
    }

    /// Refuses the document being read unless `holds`; `complaint` says what is wrong with the field `name`.
    void Require(std::string_view name, bool holds, std::string_view complaint) const;

    bool IsReading() const { return _record.IsReading(); }
    bool Has(std::string_view name) const { return IsReading() && _record.Source().Find(name); }
    const FieldContext& Context() const { return _record.Context(); }

    /// Fails on the first key that nothing has read.
    void Finish() const;

private:
    std::optional<Field> Open(std::string_view name);

    const Field& _record;
    std::bitset<128> _read;
};

template <class T>
concept Described = requires(T& record, Fields& fields)
{
    record.Describe(fields);
};

void Transfer(const Field& field, bool& value);
void Transfer(const Field& field, int& value);
void Transfer(const Field& field, std::int64_t& value);
void Transfer(const Field& field, float& value);
void Transfer(const Field& field, double& value);
void Transfer(const Field& field, std::string& value);
void Transfer(const Field& field, Json& value);
void Transfer(const Field& field, Color& value);
/// A vector is a list of numbers, or one number for all of them.
void Transfer(const Field& field, Vec2& value);
void Transfer(const Field& field, Vec3& value);
void Transfer(const Field& field, Vec4& value);
/// A rotation is its Euler angles.
void Transfer(const Field& field, Quat& value);

template <Described T>
void Transfer(const Field& field, T& record)
{
    Fields fields(field);
    record.Describe(fields);
    fields.Finish();
}

template <class Enum>
    requires std::is_enum_v<Enum>
void Transfer(const Field& field, Enum& value)
{
    if (!field.IsReading())
    {
        field.Target() = NameOf(value);
        return;
    }
    const Json& source = field.Source();
    for (const auto& entry : EnumNames(value))
        if (source.IsString() ? source.AsString() == entry.name : source == Json(static_cast<int>(entry.value)))
        {
            value = entry.value;
            return;
        }
    std::string complaint = "expected one of:";
    for (const auto& entry : EnumNames(value))
        complaint.append(" ").append(entry.name);
    field.Fail(complaint);
}

template <class T>
void Transfer(const Field& field, std::optional<T>& value)
{
    if (field.IsReading() && field.Source().IsNull())
        value.reset();
    else if (field.IsReading() && !value)
        value = T{};
    if (value)
        Transfer(field, *value);
}

template <class T>
void Transfer(const Field& field, std::vector<T>& list)
{
    if (field.IsReading())
        list = std::vector<T>(field.Elements().size());
    else
        field.Target() = Json(Json::Array(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        Transfer(field.Element(i), list[i]);
}

/// A map is an object; its keys are texts or the names of an enumeration.
template <class Key, class T, class Compare>
void Transfer(const Field& field, std::map<Key, T, Compare>& map)
{
    if (field.IsReading())
    {
        map.clear();
        for (const auto& [name, source] : field.Members())
        {
            Key key{};
            Transfer(field.Member(name, Json(name)), key);
            Transfer(field.Member(name, source), map[key]);
        }
        return;
    }
    Json::Object members;
    for (auto& [constantKey, value] : map)
    {
        Key key = constantKey;
        Json name;
        Transfer(Field(name), key);
        Transfer(Field(members.emplace_back(name.AsString(), nullptr).second), value);
    }
    field.Target() = std::move(members);
}

/// Reads a whole document; throws `ContentError`.
template <class T>
T FromJson(const Json& document, const FieldContext& context)
{
    T value{};
    Transfer(Field(context, document), value);
    return value;
}

template <class T>
Json ToJson(const T& value)
{
    Json document;
    // One description serves both directions, and writing changes nothing.
    Transfer(Field(document), const_cast<T&>(value));
    return document;
}

} // namespace Engine
