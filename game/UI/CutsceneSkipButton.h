/*
 * Publishes the skip event at every click and keeps no record of it, so listeners have to allow
 * for repeats.
 */
#pragma once

#include "engine/Container/Channel.h"
#include "framework/UI/ButtonAction.h"
#include "game/Parkour/ParkourEvents.h"

namespace Tamberlo
{

class CutsceneSkipButton final : public Korvane::ButtonAction
{
public:
    void Construct(Engine::Channel<CutsceneSkippedEvent>& skipped) { _skippedPublisher = &skipped; }

private:
    void OnClick() override { _skippedPublisher->Publish(); }

    Engine::Channel<CutsceneSkippedEvent>* _skippedPublisher = nullptr;
};

} // namespace Tamberlo
