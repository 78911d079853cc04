/*
 * Splits a text asset into lines when the component starts, and shows one of them, picked at
 * random, as the nickname.
 */
#include "game/Bots/NickNameManger.h"

#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Linker.h"

namespace Tamberlo
{
using namespace Engine;

void NickNameManger::Describe(Fields& fields)
{
    fields.Required("nicknameText", _nicknameText).Required("botNames", _botNames);
}

void NickNameManger::ReadBotNamesToList()
{
    const std::string_view text = _botNames->text;
    _namesList.clear();
    // The names are views into the asset's text, not copies. For "Al", a newline and "Bo", the
    // starts are 0 and 3, and 6 ends the loop; an empty text gives one empty name.
    for (std::size_t start = 0; start <= text.size(); start += _namesList.back().size() + 1)
        _namesList.push_back(text.substr(start, text.find('\n', start) - start));
}

void NickNameManger::ApplyNickname()
{
    _nicknameText->SetText(GetRandomName());
}

void NickNameManger::OnStart()
{
    ReadBotNamesToList();
    ApplyNickname();
}

} // namespace Tamberlo
