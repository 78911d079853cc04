/*
 * Turns the run's messages into analytics events. Init subscribes to the channels, and the
 * handlers open and close phases for the part, its current element, the showroom and the glide. A
 * phase keeps its start time on the play clock and its own pickup counts, which go out when it
 * closes. Most numbers come from counters that the level manager raises while handling the same
 * message, so its handlers have to run first.
 */
#include "game/Level/ParkourLevelAnalyticHandler.h"

#include "framework/Player/PlayerEvents.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Level/LevelElement.h"
#include "game/Level/ParkourLevelModel.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

namespace
{

/// "Jump Pad 2 (1)" is reported as "JumpPad2".
std::string ReportedName(const LevelElement& element)
{
    std::string name(element.GetObject().Name());
    // Without a bracket, find returns npos and substr keeps the whole name. The space before the
    // bracket goes with the others below, so numbered copies of an element share one name.
    name = name.substr(0, name.find('('));
    std::erase(name, ' ');
    return name;
}

int Even(int seconds)
{
    // Integer division drops the odd second: 7 becomes 6, 6 stays 6 and 1 becomes 0.
    return seconds / 2 * 2;
}

} // namespace

ParkourLevelAnalyticHandler::ParkourLevelAnalyticHandler(Scope& scope, IAnalyticService& analyticService,
                                                         const ParkourLevelModel& levelModel,
                                                         const IUIService& uiService, const Device& device,
                                                         const Time& time)
    : _scope(scope), _analyticService(analyticService), _levelModel(levelModel), _clock(uiService, device, time)
{
}

void ParkourLevelAnalyticHandler::Init()
{
    On<ParkourStartedEvent>([this] { OnParkourStarted(); });
    On<PlayerFailedEvent>([this] { OnPlayerFailed(); });
    On<PlayerFinishedEvent>([this] { OnPlayerFinished(); });
    On<CheckpointActivatedEvent>([this] { OnCheckpointActivated(); });
    On<ReturnOnHubEvent>([this] { OnReturnOnHub(); });
    On<LevelElementSkippedEvent>([this](const LevelElementSkippedEvent& event) { OnElementSkipped(event); });
    // Only noted here. OnCheckpointActivated starts it, once the element in progress has been
    // ended.
    On<LevelElementActivatedEvent>([this](const LevelElementActivatedEvent& event) { _nextElement = event.Element; });
    On<GliderMiniGameStartedEvent>([this] { OnGliderStarted(); });
    On<GliderMiniGameEndedEvent>([this] { OnGliderEnded(); });

    // A phase counts from zero when it begins, so what comes outside it is never reported.
    On<CoinCollectedEvent>(
        [this]
        {
            for (Phase* phase : {&_parkour, &_showroom, &_glider})
                ++phase->coins;
        });
    On<GiftCollectedEvent>(
        [this]
        {
            for (Phase* phase : {&_parkour, &_showroom})
                ++phase->gifts;
        });
    // These flags may go up at any time, but OnPlayerFinished clears them and they are sent only
    // when a showroom phase closes.
    On<ShowroomMainGiftCollectedEvent>([this] { _triggers.mainGift = true; });
    On<ShowroomFanTriggeredEvent>([this] { _triggers.fan = true; });
    On<ShowroomJumpPadTriggeredEvent>([this] { _triggers.jumpPad = true; });
}

void ParkourLevelAnalyticHandler::OnParkourStarted()
{
    // A new phase replaces the old one whole, so pickups from before the start are dropped.
    _parkour = Begin();
    _parkourElementsSkipped = 0;
    _parkourFailsCount = 0;
    // The part under way is one more than those completed. With 3 completed it starts as "4", and
    // as the finish raises the counter to 4, it also ends as "4".
    const std::int64_t level = std::int64_t{1} + _levelModel.LevelCompletedCount.Value();
    SendProgression("Level Progression", std::to_string(level), {{"Started", nullptr}});

    // No message announces the first element of a part.
    if (!_element.isRunning)
        StartElement(_levelModel.CurrentCheckpoints.front()->nextElement);
}

void ParkourLevelAnalyticHandler::OnPlayerFailed()
{
    // Counts the fails of this part, while the event below carries the model's running total.
    ++_parkourFailsCount;
    if (_element.isRunning)
        _analyticService.SendDesignEvent(
            "Element Failed",
            AnalyticParameters{{"Element name", _elementName}, {"Count", _levelModel.PlayerFailCount.Value()}});
}

void ParkourLevelAnalyticHandler::OnPlayerFinished()
{
    // The last element ends here because a final checkpoint publishes a finish and no activation.
    // It comes before the check, so an element is closed even if no part was started.
    EndElement();
    if (!_parkour.isRunning)
        return;
    const std::string level = std::to_string(_levelModel.LevelCompletedCount.Value());
    // The time is in whole minutes, rounded down: 150 seconds give 2, and 59 give 0. End also
    // stops the phase, so a second finish without a new start reports nothing.
    SendProgression("Level Progression", level,
                    {{"Ended", nullptr},
                     {"Coins collected", _parkour.coins},
                     {"Gifts collected", _parkour.gifts},
                     {"Elements Skipped", _parkourElementsSkipped},
                     {"Fails Count", _parkourFailsCount},
                     {"Complete time", End(_parkour) / 60}});

    // The showroom runs from the finish to the return to the hub.
    _showroom = Begin();
    _triggers = {};
    SendProgression("Showroom Progression", level, {{"Started", nullptr}});
}

void ParkourLevelAnalyticHandler::OnCheckpointActivated()
{
    EndElement();
    _analyticService.SendDesignEvent("Checkpoint Activated",
                                     std::to_string(_levelModel.CheckpointActivatedCount.Value()));
    // The exchange empties the note, so an announced element is started once. If none was
    // announced, StartElement gets an empty handle and does nothing.
    StartElement(std::exchange(_nextElement, {}));
}

void ParkourLevelAnalyticHandler::OnElementSkipped(const LevelElementSkippedEvent& event)
{
    ++_parkourElementsSkipped;
    // A skip without an element is still counted and sent, under an empty name.
    const std::string name = event.Element ? ReportedName(*event.Element) : "";
    SendProgression("Element Progression", name, {{"Skipped", nullptr}});
    _analyticService.SendDesignEvent(
        "Element Skipped",
        AnalyticParameters{{"Element Name", name}, {"Count", _levelModel.ElementSkippedCount.Value()}});
}

void ParkourLevelAnalyticHandler::OnReturnOnHub()
{
    // A return without a finish before it has no showroom to report.
    if (!_showroom.isRunning)
        return;
    AnalyticParameters used;
    for (const auto& [name, wasUsed] :
         {std::pair{"Jump pad", _triggers.jumpPad}, {"Fan", _triggers.fan}, {"Main gift", _triggers.mainGift}})
        if (wasUsed)
            used.emplace_back(name, nullptr);
    // Triggers are sent as a list of those used, or as a null value when there were none.
    SendProgression("Showroom Progression", std::to_string(_levelModel.LevelCompletedCount.Value()),
                    {{"Ended", nullptr},
                     {"Triggers", used.empty() ? Json() : Json(used)},
                     {"Coins collected", _showroom.coins},
                     {"Gifts collected", _showroom.gifts},
                     {"Completion time", Even(End(_showroom))}});
}

void ParkourLevelAnalyticHandler::OnGliderStarted()
{
    _glider = Begin();
    // The glide is filed under the number of the fail that will end it. With 4 fails so far it
    // starts as "5", and it ends as "5" if the counter has risen by then.
    const std::int64_t fail = std::int64_t{1} + _levelModel.PlayerFailCount.Value();
    SendProgression("Glider Mini Game Progression", std::to_string(fail), {{"Started", nullptr}});
}

void ParkourLevelAnalyticHandler::OnGliderEnded()
{
    SendProgression("Glider Mini Game Progression", std::to_string(_levelModel.PlayerFailCount.Value()),
                    {{"Ended", nullptr}, {"Coin collected", _glider.coins}});
}

void ParkourLevelAnalyticHandler::StartElement(Handle<LevelElement> element)
{
    // Leaves the phase as it is, so after EndElement nothing is running until a real element
    // comes.
    if (!element)
        return;
    _element = Begin();
    _elementName = ReportedName(*element);
    SendProgression("Element Progression", _elementName, {{"Started", nullptr}});
}

void ParkourLevelAnalyticHandler::EndElement()
{
    // Safe to call with no element running, as at the first checkpoint: nothing is sent.
    if (_element.isRunning)
        SendProgression("Element Progression", _elementName,
                        {{"Ended", nullptr}, {"Complete time", Even(End(_element))}});
}

int ParkourLevelAnalyticHandler::End(Phase& phase) const
{
    phase.isRunning = false;
    // Rounds to the nearest second, and a half goes to the even one by default: 2.5 gives 2 and
    // 3.5 gives 4.
    return static_cast<int>(std::nearbyint(_clock.Now() - phase.startTime));
}

void ParkourLevelAnalyticHandler::SendProgression(const std::string& eventName, const std::string& subject,
                                                  AnalyticParameters entries)
{
    // The copy is made before the subject is added, so it holds the bare entries. For subject "4"
    // and the entry "Started", the event carries "Started" and also "4" with "Started" inside.
    Json repeated(entries);
    entries.emplace_back(subject, std::move(repeated));
    _analyticService.SendDesignEvent(eventName, entries);
}

} // namespace Tamberlo
