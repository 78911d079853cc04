/*
 * Reads a layout's rules with their variants and picks the set for a form, falling back on the
 * base rules.
 */
#include "engine/Canvas/Layout/Layout.h"

#include "engine/Canvas/Rect.h"
#include "engine/Core/Fields.h"

namespace Engine
{

void LayoutRules::Describe(Fields& fields)
{
    fields("kind", kind)("spacing", spacing)("padding", padding)("align", align);
    fields("cell", cell)("columns", columns)("rows", rows)("widen", widen);
    // The grid divides by this sum to count its columns.
    fields.Require("cell", cell.x + spacing.x > 0, "must be wider than nothing");
}

void Layout::Describe(Fields& fields)
{
    _rules.Describe(fields);
    // The variant starts as a copy of the rules just read, so they have to be read first.
    if (fields.Has("upright"))
        _uprightRules = _rules;
    fields("upright", _uprightRules);
    if (fields.Has("short"))
        _shortRules = _rules;
    fields("short", _shortRules);
}

const LayoutRules& Layout::Rules(Form form) const
{
    const std::optional<LayoutRules>& variant = form == Form::Upright ? _uprightRules : _shortRules;
    return form != Form::Across && variant ? *variant : _rules;
}

} // namespace Engine
