#pragma once

#include "engine/Canvas/Layout/RectPlacement.h"
#include "engine/Canvas/Widget.h"
#include "engine/Core/EnumName.h"

#include <optional>

namespace Engine
{

/// How a layout lines its children up: left to right, top to bottom, or both in reading order.
struct LayoutRules
{
    enum class Kind
    {
        Row,
        Column,
        Grid
    };

    Kind kind = Kind::Row;
    Vec2 spacing{0};
    Insets padding;
    /// Where the children sit when there is room to spare.
    Anchor align = Anchor::Point(Vec2(0.5f));
    /// A grid gives every child this size. It has `columns`, or `rows`, or else as many columns as fit.
    Vec2 cell{100};
    int columns = 0;
    int rows = 0;
    /// Widens the cells until they fill the row, so that a grid suits a screen of any shape.
    bool widen = false;

    void Describe(Fields& fields);
};

/// Places its object's active children. In a row or a column a child keeps its size; one that stretches takes the
/// room that is left, and those that fit their content give way when there is too little.
class Layout final : public Widget
{
public:
    void Describe(Fields& fields) override;

    /// The rules of the canvas's form, if it has them.
    const LayoutRules& Rules(Form form) const;

private:
    LayoutRules _rules;
    std::optional<LayoutRules> _uprightRules;
    std::optional<LayoutRules> _shortRules;
};

constexpr auto EnumNames(LayoutRules::Kind)
{
    using Kind = LayoutRules::Kind;
    return std::to_array<EnumName<Kind>>({{Kind::Row, "row"}, {Kind::Column, "column"}, {Kind::Grid, "grid"}});
}

} // namespace Engine
