/*
 * Keeps one course and one bot alive for watching. StartSpawn clears the object and builds the
 * course, then RespawnBot puts a bot on it and aims the focus at that bot; OnUpdate calls them for
 * the keys, and again when the bot's handle has gone empty.
 */
#include "tools/Bots/AITest.h"

#include "engine/Assets/Assets.h"
#include "engine/Scene/Template.h"
#include "game/Bots/ParkourFollowBot.h"

namespace Tamberlo
{
using namespace Engine;

void AITest::Describe(Fields& fields)
{
    fields("elementOffset", _elementOffset)("checkpointOffset", _checkpointOffset);
    fields("maxDistanceToConnectPoints", _maxDistanceToConnectPoints)("levelElementTemplate", levelElementTemplate);
    fields.Required("checkpointTemplate", _checkpointTemplate)
        .Required("botTemplate", _botTemplate)
        .Required("focus", _focus);
}

void AITest::StartSpawn()
{
    // The bot is a child of this object too, so it goes with the old pieces.
    DestroyChildren(GetObject());
    _course.emplace(GetSpawner(), GetObject(),
                    TrialCourse::Plan{_checkpointTemplate, levelElementTemplate, Axis::Forward * _elementOffset,
                                      _checkpointOffset, _maxDistanceToConnectPoints});
    RespawnBot();
}

void AITest::RespawnBot()
{
    if (_bot)
        _bot->GetObject().DestroyNow();
    // Before the first StartSpawn there is no course to put a bot on.
    if (!_course)
        return;
    _bot = &_course->SpawnBot(GetSpawner(), _botTemplate);
    _focus->targetTransform = &_bot->GetObject();
}

void AITest::OnUpdate(float)
{
    if (_input->GetKeyDown(Key::Enter))
        StartSpawn();
    else if (_input->GetKeyDown(Key::Space) || (_course && !_bot))
        RespawnBot();
}

} // namespace Tamberlo
