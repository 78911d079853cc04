/*
 * Translates a term into the object's `Text` on creation, when the term is set and when the
 * language changes.
 */
#include "engine/Canvas/Graphics/LocalizedText.h"

#include "engine/Canvas/Graphics/Text.h"
#include "engine/Core/Fields.h"
#include "engine/Localization/Localization.h"
#include "engine/Scene/Object.h"

namespace Engine
{

void LocalizedText::SetTerm(std::string_view term)
{
    _term = term;
    Show();
}

void LocalizedText::OnCreate()
{
    Listen(_localization->onLanguageChanged, [this] { Show(); });
    Show();
}

void LocalizedText::Show()
{
    // Needs `Construct` to have run and a `Text` on the object, but only once there is a term.
    if (!_term.empty())
        GetObject().Require<Text>().SetText(_localization->Translate(_term));
}

void LocalizedText::Describe(Fields& fields)
{
    fields("term", _term);
}

} // namespace Engine
