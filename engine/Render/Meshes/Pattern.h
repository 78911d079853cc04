#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/EnumName.h"

namespace Engine
{

class Fields;

/// The mesh shader knows these by number. Those before `Stripes` lie on tops only; the rest wrap the whole shape.
enum class PatternKind
{
    None,
    Checks,
    Dots,
    Arrows,
    Rings,
    Stripes,
    Bands
};

constexpr auto EnumNames(PatternKind)
{
    using enum PatternKind;
    return std::to_array<EnumName<PatternKind>>({{None, "None"},
                                                 {Checks, "Checks"},
                                                 {Dots, "Dots"},
                                                 {Arrows, "Arrows"},
                                                 {Rings, "Rings"},
                                                 {Stripes, "Stripes"},
                                                 {Bands, "Bands"}});
}

/// A soft print on a surface.
struct Pattern
{
    PatternKind kind = PatternKind::None;
    /// Laid over the surface's colour by its alpha.
    Color color{1, 1, 1, 0.2f};
    /// Metres from one repeat to the next.
    float size = 2;

    void Describe(Fields& fields);
};

} // namespace Engine
