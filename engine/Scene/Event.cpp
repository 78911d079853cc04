/*
 * Turns the operation texts of a template into bindings and calls them when the event is emitted.
 * Read replaces the whole list, with Bind parsing each text and looking up its target once. Call
 * then needs no names: it checks that each target still exists and runs the stored operation.
 */
#include "engine/Scene/Event.h"

#include "engine/Core/Fields.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Operations.h"

#include <fmt/format.h>

#include <optional>
#include <string>

namespace Engine
{
namespace
{

/// Takes what stands before `separator` off the front of the text; nothing when there is no separator.
std::string_view TakePrefix(std::string_view& text, char separator)
{
    // With ':' the text "Door:Lamp.Blink" yields "Door" and keeps "Lamp.Blink". Without a
    // separator the text stays whole.
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {};
    return std::exchange(text, text.substr(at + 1)).substr(0, at);
}

Operation ObjectOperation(Object& object, std::string_view name)
{
    // The lambdas hold a plain reference to the object. It is good only because Call tests the
    // binding's handle to that object first.
    if (name == "Show" || name == "Hide")
        return [&object, active = name == "Show"](const OperationArgument&) { object.SetActive(active); };
    if (name == "Destroy")
        return [&object](const OperationArgument&) { object.Destroy(); };
    return {};
}

} // namespace

struct Bindings::Binding
{
    Handle<Entity> target;
    // Empty while Bind has found no match yet.
    Operation operation;
    // When set, it replaces the event's own argument. "Blink()" sets an empty text, which is still
    // passed in place of the argument.
    std::optional<std::string> text;
};

Bindings::Bindings() = default;
Bindings::Bindings(Bindings&&) noexcept = default;
Bindings& Bindings::operator=(Bindings&&) noexcept = default;
Bindings::~Bindings() = default;

void Bindings::Read(const Field& field)
{
    if (!field.IsReading())
        return;
    _bindings.clear();
    if (field.Source().IsString())
        _bindings.push_back(Bind(field));
    else
        for (std::size_t i = 0; i < field.Elements().size(); ++i)
            _bindings.push_back(Bind(field.Element(i)));
}

void Bindings::Call(const OperationArgument& argument) const
{
    for (const Binding& binding : _bindings)
        if (binding.target)
            binding.operation(binding.text ? OperationArgument(std::string_view(*binding.text)) : argument);
}

Bindings::Binding Bindings::Bind(const Field& field)
{
    std::string written;
    Transfer(field, written);
    Binding binding;
    std::string_view name = written;
    // The text is cut off before the separators are sought, so that it may contain them:
    // "Say(a:b.c)" gives the name "Say" and the text "a:b.c".
    if (const std::size_t open = name.find('('); open != std::string_view::npos && name.back() == ')')
    {
        binding.text = name.substr(open + 1, name.size() - open - 2);
        name = name.substr(0, open);
    }
    // The object must come off before the type, since a reference can itself consist of dots:
    // "..:Hide" gives ".." and "Hide".
    const std::string_view reference = TakePrefix(name, ':');
    const std::string_view type = TakePrefix(name, '.');

    const auto consider = [&](Component& component)
    {
        // The first component with a match wins; once an operation is found, later ones are passed
        // over.
        if (!binding.operation && (type.empty() || component.TypeName() == type))
        {
            binding.operation = Operations::Find(component, name);
            binding.target = &component;
        }
    };
    const auto considerAllOn = [&](const Object& object)
    {
        for (const auto& component : object.Components())
            consider(*component);
    };

    const Linker& linker = *field.Context().linker;
    if (reference.empty())
    {
        // Ends after the template's root has been tried, so that nothing outside the template is
        // bound.
        for (const Object* object = &linker.Owner(); object != linker.Root().Parent(); object = object->Parent())
            considerAllOn(*object);
        if (!binding.operation)
            linker.Root().ForEachComponent(consider);
    }
    else
    {
        Object& object = linker.Resolve(field, reference);
        considerAllOn(object);
        // Components come first, so one that exposes "Show" takes precedence over the object's
        // own. The assignment also drops any text, which these operations ignore.
        if (!binding.operation && type.empty())
            binding = {&object, ObjectOperation(object, name)};
    }
    if (!binding.operation)
        field.Fail(fmt::format("there is no operation \"{}\"", written));
    return binding;
}

} // namespace Engine
