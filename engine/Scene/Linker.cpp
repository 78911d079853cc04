/*
 * Searches outwards from the owner, one ancestor at a time, up to the template's root.
 */
#include "engine/Scene/Linker.h"

#include <fmt/format.h>

namespace Engine
{

Object& Linker::Resolve(const Field& field, std::string_view reference) const
{
    if (reference == ".")
        return _owner;
    if (reference == ".." && &_owner != &_root)
        return *_owner.Parent();
    for (Object* around = &_owner;; around = around->Parent())
    {
        // What lies below is tried before the object itself, so a descendant wins over an ancestor
        // of the same name.
        if (Object* match = around->Find(reference))
            return *match;
        if (around->Name() == reference)
            return *around;
        if (around == &_root)
            field.Fail(fmt::format("there is no object \"{}\"", reference));
    }
}

} // namespace Engine
