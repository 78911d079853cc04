/*
 * Draws one day of the daily bonus week. The rewards, title, colour and marks all follow from the
 * bonus, state and day number handed to Init, which sets each of them again, so the same tile can
 * be filled anew whenever the screen opens. Construct must come before Init, since the title needs
 * the localization.
 */
#pragma once

#include "engine/Localization/Localization.h"
#include "framework/DailyBonus/Data/DailyBonusConfiguration.h"
#include "framework/Rewards/UI/UIRewardFrame.h"

#include <fmt/format.h>

namespace Korvane
{

enum class UIDailyBonusVisualType
{
    /// Claimed already.
    ACTIVATED,
    // The current day, while its bonus can still be claimed.
    TODAY,
    // The day right after the current one.
    TOMMOROW,
    // Two or more days after the current one.
    NOT_ACTIVATED
};

// A new value needs a name here, and also a colour in the map that Init reads.
constexpr auto EnumNames(UIDailyBonusVisualType)
{
    using Type = UIDailyBonusVisualType;
    return std::to_array<Engine::EnumName<Type>>({{Type::ACTIVATED, "ACTIVATED"},
                                                  {Type::TODAY, "TODAY"},
                                                  {Type::TOMMOROW, "TOMMOROW"},
                                                  {Type::NOT_ACTIVATED, "NOT_ACTIVATED"}});
}

/// One day of the week.
class UIDailyBonusFrame final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("background", _background)("titleMesh", _titleMesh)("visualColorMap", _visualColorMap);
        fields("dimedObject", _dimedObject)("claimedIcon", _claimedIcon)("availableLight", _availableLight);
        fields("rewardFrames", _rewardFrames)("todayTerm", _todayTerm)("tommorowTerm", _tommorowTerm)("dayTerm",
                                                                                                      _dayTerm);
    }
    void Construct(Engine::Localization& localization) { _localization = &localization; }

    void Init(const DailyBonus& bonus, UIDailyBonusVisualType type, int day)
    {
        // The tile has a fixed set of reward frames. With three frames and two rewards the third
        // frame is hidden; rewards beyond the number of frames are not drawn.
        for (std::size_t i = 0; i < _rewardFrames.size(); ++i)
        {
            _rewardFrames[i]->GetObject().SetActive(i < bonus.Rewards.size());
            if (i < bonus.Rewards.size())
                _rewardFrames[i]->Init(*bonus.Rewards[i]);
        }
        // A claimed day is dimmed and ticked, and the waiting one is lit. The two kinds of coming
        // day show none of these marks and differ in title and colour alone.
        _claimedIcon->SetActive(type == UIDailyBonusVisualType::ACTIVATED);
        _dimedObject->SetActive(type == UIDailyBonusVisualType::ACTIVATED);
        _availableLight->SetActive(type == UIDailyBonusVisualType::TODAY);
        _titleMesh->SetText(Title(type, day));
        // Throws std::out_of_range for a type with no entry, so the map must hold a colour for all
        // four types.
        _background->SetColor(_visualColorMap.at(type));
    }

private:
    std::string Title(UIDailyBonusVisualType type, int day) const
    {
        if (type == UIDailyBonusVisualType::TODAY)
            return _localization->Translate(_todayTerm);
        if (type == UIDailyBonusVisualType::TOMMOROW)
            return _localization->Translate(_tommorowTerm);
        // Claimed and later days get a number: if the term translates to "Day", the fourth reads
        // "Day 4".
        return fmt::format("{0} {1}", _localization->Translate(_dayTerm), day);
    }

    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Text> _titleMesh;
    std::map<UIDailyBonusVisualType, Engine::Color> _visualColorMap;
    Engine::Handle<Engine::Object> _dimedObject;
    Engine::Handle<Engine::Object> _claimedIcon;
    Engine::Handle<Engine::Object> _availableLight;
    std::vector<Engine::Handle<UIRewardFrame>> _rewardFrames;
    // These three are localization terms and not finished texts. They are translated during Init,
    // so a title keeps the language of that moment until the next Init.
    std::string _todayTerm;
    std::string _tommorowTerm;
    std::string _dayTerm;
    Engine::Localization* _localization = nullptr;
};

} // namespace Korvane
