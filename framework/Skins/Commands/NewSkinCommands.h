#pragma once

#include "framework/Skins/Data/Skin.h"

namespace Korvane
{

struct MarkSkinAsNewCommand
{
    Korvane::Skin* Skin = nullptr;

    void Describe(Engine::Fields& fields) { fields("Skin", Skin); }
};

/// Only for a skin that is new: the badges go down either way.
struct UnmarkSkinAsNewCommand
{
    Korvane::Skin* Skin = nullptr;

    void Describe(Engine::Fields& fields) { fields("Skin", Skin); }
};

} // namespace Korvane
