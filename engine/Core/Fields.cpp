/*
 * Moves values between C++ variables and a JSON document, with one Transfer overload per type
 * serving both directions. A Field is either reading, with a source and a context, or writing,
 * with a target. Fields opens the members of a record by name and notes which were read, so that
 * Finish can refuse the rest. Errors go through Field::Fail, which throws and builds the path by
 * following the parent links.
 */
#include "engine/Core/Fields.h"

#include "engine/Core/Color.h"
#include "engine/Core/Math.h"

#include <fmt/format.h>

#include <limits>

namespace Engine
{
namespace
{

template <class Number>
void TransferNumber(const Field& field, Number& value)
{
    if (!field.IsReading())
    {
        field.Target() = value;
        return;
    }
    using Limits = std::numeric_limits<Number>;
    const Json& source = field.Source();
    if (Limits::is_integer ? !source.IsInteger() : !source.IsNumber())
        field.Fail(Limits::is_integer ? "expected a whole number" : "expected a number");
    // Checked before the cast, which could not represent the value: 3000000000 is a whole number
    // but fails for an int, whose maximum is 2147483647.
    if (source.AsNumber() < static_cast<double>(Limits::lowest()) ||
        source.AsNumber() > static_cast<double>(Limits::max()))
        field.Fail("is out of range");
    value = Limits::is_integer ? static_cast<Number>(source.AsInteger()) : static_cast<Number>(source.AsNumber());
}

template <class Vector>
void TransferVector(const Field& field, Vector& value)
{
    constexpr std::size_t Length = Vector::length();
    // The array gets its full length first, because Element refers to a slot that must already
    // exist.
    if (!field.IsReading())
        field.Target() = Json(Json::Array(Length));
    else if (field.Source().IsNumber())
    {
        // A single number fills every component: 0.5 read into a Vec3 gives 0.5, 0.5, 0.5.
        TransferNumber(field, value.x);
        value = Vector(value.x);
        return;
    }
    else if (!field.Source().IsArray() || field.Elements().size() != Length)
        field.Fail(fmt::format("expected {} numbers", Length));
    for (std::size_t i = 0; i < Length; ++i)
        TransferNumber(field.Element(i), value[static_cast<int>(i)]);
}

} // namespace

std::span<const Json> Field::Elements() const
{
    if (_source->IsNull())
        return {};
    if (!_source->IsArray())
        Fail("expected a list");
    return {_source->AsArray().data(), _source->AsArray().size()};
}

std::span<const std::pair<std::string, Json>> Field::Members() const
{
    if (_source->IsNull())
        return {};
    if (!_source->IsObject())
        Fail("expected an object");
    return {_source->AsObject().data(), _source->AsObject().size()};
}

Field Field::Element(std::size_t index) const
{
    if (!IsReading())
        return Field(_target->AsArray()[index]);
    // An element has an index in place of a name, and Path tells the two apart by that.
    Field element = Member({}, _source->AsArray()[index]);
    element._index = index;
    return element;
}

Field Field::Member(std::string_view name, const Json& source) const
{
    Field member(*_context, source, name);
    // The member keeps a bare pointer to this field, which must therefore outlive it.
    member._parent = this;
    return member;
}

// For reading only, since a field being written has no context. A mistake in the root itself has
// an empty path, and the message then follows the file name directly.
void Field::Fail(std::string_view message) const
{
    const std::string path = Path();
    throw ContentError(fmt::format("{}: {}{}{}", _context->file, path, path.empty() ? "" : ": ", message));
}

// Recurses up to the root, whose empty name adds no dot. A member "speed" in the third element of
// "items" gives items[2].speed.
std::string Field::Path() const
{
    const std::string parent = _parent ? _parent->Path() : "";
    if (_index)
        return fmt::format("{}[{}]", parent, *_index);
    return fmt::format("{}{}{}", parent, parent.empty() || _name.empty() ? "" : ".", _name);
}

Fields::Fields(const Field& record) : _record(record)
{
    // Writing starts from an empty object and drops what the target held. In reading, null is
    // refused here, although Members would take it as empty.
    if (!IsReading())
        _record.Target() = Json::Object{};
    else if (!_record.Source().IsObject())
        _record.Fail("expected an object");
}

void Fields::Require(std::string_view name, bool holds, std::string_view complaint) const
{
    // The member is made only to put the name into the error's path; its source is never looked
    // at.
    if (IsReading() && !holds)
        _record.Member(name, _record.Source()).Fail(complaint);
}

void Fields::Finish() const
{
    // The direction is tested first because a record being written has no context to ask.
    if (!IsReading() || Context().ignoreUnknownKeys)
        return;
    const auto members = _record.Members();
    // Reading is tracked by position and Open stops at the first match, so a repeated key counts
    // as unknown too.
    for (std::size_t i = 0; i < members.size(); ++i)
        Require(members[i].first, i < _read.size() && _read[i], "unknown key");
}

std::optional<Field> Fields::Open(std::string_view name)
{
    if (!IsReading())
        return Field(_record.Target()[name]);
    const auto members = _record.Members();
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].first == name)
        {
            if (i < _read.size())
                _read.set(i);
            // The mark is set before the value is transferred, and a key counts as known once a
            // description has asked for it.
            return _record.Member(name, members[i].second);
        }
    return std::nullopt;
}

void Transfer(const Field& field, bool& value)
{
    if (!field.IsReading())
        field.Target() = value;
    else if (field.Source().IsBool())
        value = field.Source().AsBool();
    else
        field.Fail("expected true or false");
}

void Transfer(const Field& field, int& value)
{
    TransferNumber(field, value);
}

void Transfer(const Field& field, std::int64_t& value)
{
    TransferNumber(field, value);
}

void Transfer(const Field& field, float& value)
{
    TransferNumber(field, value);
}

void Transfer(const Field& field, double& value)
{
    TransferNumber(field, value);
}

void Transfer(const Field& field, std::string& value)
{
    if (!field.IsReading())
        field.Target() = value;
    else if (field.Source().IsString())
        value = field.Source().AsString();
    else if (field.Source().IsNull())
        value.clear();
    else
        field.Fail("expected a text");
}

void Transfer(const Field& field, Json& value)
{
    if (field.IsReading())
        value = field.Source();
    else
        field.Target() = value;
}

void Transfer(const Field& field, Color& value)
{
    if (!field.IsReading())
    {
        field.Target() = value.ToText();
        return;
    }
    // Anything but a text takes the same path as a malformed one, so both get the same complaint.
    const auto color = field.Source().IsString() ? Color::Parse(field.Source().AsString()) : std::nullopt;
    if (!color)
        field.Fail("expected a colour, #rrggbb or #rrggbbaa");
    value = *color;
}

void Transfer(const Field& field, Vec2& value)
{
    TransferVector(field, value);
}

void Transfer(const Field& field, Vec3& value)
{
    TransferVector(field, value);
}

void Transfer(const Field& field, Vec4& value)
{
    TransferVector(field, value);
}

void Transfer(const Field& field, Quat& value)
{
    // The zero angles are a placeholder: TransferVector either replaces all three or throws, so
    // the rotation is assigned only after a complete read.
    Vec3 angles = field.IsReading() ? Vec3{0} : ToEuler(value);
    TransferVector(field, angles);
    if (field.IsReading())
        value = FromEuler(angles);
}

} // namespace Engine
