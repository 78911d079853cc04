/*
 * Writes two counts into a text, so Show(3, 12) reads "3/12"; the counts are taken as given,
 * without a range check.
 */
#pragma once

#include "engine/Canvas/Graphics/Text.h"

namespace Korvane
{

class UISkinUnlockedCounter final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields.Required("textMesh", _textMesh); }
    void Show(std::ptrdiff_t unlocked, std::ptrdiff_t total)
    {
        _textMesh->SetText(fmt::format("{0}/{1}", unlocked, total));
    }

private:
    Engine::Handle<Engine::Text> _textMesh;
};

} // namespace Korvane
