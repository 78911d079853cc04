/*
 * Turns text into `Json` values and back, leaving the lexing, the string escaping and the
 * formatting of doubles to nlohmann's library. `Parse` feeds a `Reader`, which builds the tree
 * from the parser's events on a stack of open containers. `Dump` and `DumpIndented` run a
 * `Writer`, which walks the tree recursively and appends to one string. Each reader or writer
 * serves one document, since its result is moved out at the end.
 */
#include "engine/Core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine
{
namespace
{

/// Values are copied and freed by recursion, so a hostile document must not choose the depth.
constexpr std::size_t MaxDepth = 64;

// For `{"a":[1]}` the object is opened, `key` adds "a" with a null placeholder, the list is opened
// and takes 1, closing the list moves it into the placeholder, and closing the object moves it to
// `_root`.
class Reader final : public nlohmann::json_sax<nlohmann::json>
{
public:
    Json Take() { return std::move(_root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override
    {
        // 9223372036854775807 is the largest value kept whole; one more becomes a double and may
        // lose digits.
        const bool fits = value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return fits ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object{}); }
    bool start_array(std::size_t) override { return Open(Json(Json::Array{})); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override
    {
        // The null holds the place until `Add` overwrites it, so the newest member is the one
        // whose value is awaited.
        _open.back().AsObject().emplace_back(std::move(name), nullptr);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        // The line and column say where; the text itself may be a secret, and errors end up in the log.
        std::string_view text = error.what();
        // Cuts the quoted input off the end and then the bracketed error id off the front. If
        // either mark is absent, that cut leaves the message whole, as `npos` + 1 wraps round to
        // 0.
        text = text.substr(0, text.find("; last read"));
        throw JsonError(std::string(text.substr(text.find(' ') + 1)));
    }

private:
    bool Add(Json value)
    {
        // With no container open, the value is the whole document.
        if (_open.empty())
            _root = std::move(value);
        else if (_open.back().IsArray())
            _open.back().AsArray().push_back(std::move(value));
        else
            _open.back().AsObject().back().second = std::move(value);
        return true;
    }

    bool Open(Json container)
    {
        // Checked before pushing, so 64 nested containers pass and the 65th throws.
        if (_open.size() == MaxDepth)
            throw JsonError("nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close()
    {
        // Taken off the stack before `Add`, which must see the parent on top rather than the
        // container itself.
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    Json _root;
    std::vector<Json> _open;
};

class Writer
{
public:
    explicit Writer(bool indented) : _indented(indented) {}

    // Callable only on an expiring writer, because it gives its text away.
    std::string Text(const Json& value) &&
    {
        Write(value);
        return std::move(_text);
    }

private:
    void Write(const Json& value)
    {
        // Integers are tested before numbers because `IsNumber` holds for both, and 3 would
        // otherwise be written as 3.0. Infinity and NaN have no JSON form and fall through to
        // null.
        if (value.IsObject())
            WriteAll('{', value.AsObject(), '}');
        else if (value.IsArray())
            WriteAll('[', value.AsArray(), ']');
        else if (value.IsString())
            WriteString(value.AsString());
        else if (value.IsInteger())
            _text += fmt::format("{}", value.AsInteger());
        else if (value.IsNumber() && std::isfinite(value.AsNumber()))
            _text += nlohmann::json(value.AsNumber()).dump();
        else if (value.IsBool())
            _text += value.AsBool() ? "true" : "false";
        else
            _text += "null";
    }

    void Write(const std::pair<std::string, Json>& member)
    {
        WriteString(member.first);
        _text += _indented ? ": " : ":";
        Write(member.second);
    }

    void WriteString(const std::string& text)
    {
        // Invalid UTF-8 is replaced by U+FFFD, where the default handler would throw. Other
        // non-ASCII text is written unescaped.
        _text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    // Serves lists and objects alike: the item's type selects the `Write` overload. Indented, [1,
    // 2] puts each element on its own line, while an empty container stays `[]` or `{}`.
    template <class Items>
    void WriteAll(char open, const Items& items, char close)
    {
        _text += open;
        ++_depth;
        for (const auto& item : items)
        {
            if (&item != &items.front())
                _text += ',';
            BreakLine();
            Write(item);
        }
        // Lowered before the last break, so that the closing bracket lines up with the line that
        // opened it.
        --_depth;
        if (!items.empty())
            BreakLine();
        _text += close;
    }

    void BreakLine()
    {
        if (_indented)
            _text.append("\n").append(_depth * 2, ' ');
    }

    std::string _text;
    bool _indented;
    std::size_t _depth = 0;
};

} // namespace

Json Json::Parse(std::string_view text)
{
    Reader reader;
    // Broken text, including anything left after the value, leaves as an exception from
    // `parse_error`, so the result is not checked.
    nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    return reader.Take();
}

std::string Json::Dump() const
{
    return Writer(false).Text(*this);
}

std::string Json::DumpIndented() const
{
    return Writer(true).Text(*this);
}

} // namespace Engine
