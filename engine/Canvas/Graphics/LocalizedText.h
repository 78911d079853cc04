#pragma once

#include "engine/Canvas/Widget.h"

namespace Engine
{

class Localization;

/// Keeps the `Text` of its object showing a term in the current language. Without a term it leaves the text alone.
class LocalizedText final : public Widget
{
public:
    void Construct(Localization& localization) { _localization = &localization; }
    void Describe(Fields& fields) override;

    void SetTerm(std::string_view term);

private:
    void OnCreate() override;
    void Show();

    Localization* _localization = nullptr;
    std::string _term;
};

} // namespace Engine
