/*
 * Records what happens to a component as words like "A.create " in a journal that the test reads
 * back. The fixture registers the probe type and launches the rig with its journal as an instance,
 * which reaches a probe through Construct. Tests then spawn probes, run frames and compare Take
 * with the order they expect.
 */
#pragma once

#include "engine/Container/ScopeBuilder.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentRegistry.h"
#include "engine/Scene/Event.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Operations.h"
#include "tests/support/Rig.h"

#include <gmock/gmock.h>

namespace Engine
{

struct Journal
{
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
};

/// Writes each step of its life into the journal, and then does what the test hooked to that step.
struct Probe : Component
{
    void Describe(Fields& fields) override { fields("other", other)("others", others)("fired", fired); }
    void Expose(Operations& operations) override { operations("Note", &Probe::Note); }
    void Construct(Journal& given)
    {
        journal = &given;
        Note("inject");
    }

    void Note(std::string_view step)
    {
        // The step is written first, so it stays on record when the hook throws. The hook comes
        // last because it may destroy this probe, after which no member may be touched.
        journal->text += GetObject().Name() + "." + std::string(step) + " ";
        if (step == hookedStep)
            hook();
    }
    /// Notes the step whenever the signal is emitted.
    void ListenTo(const Signal<>& signal, std::string step)
    {
        Listen(signal, [this, step = std::move(step)] { Note(step); });
    }
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(float) override { Note("update"); }
    void OnDeactivate() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }

    Handle<Object> other;
    std::vector<Handle<Probe>> others;
    Event<> fired;
    Journal* journal = nullptr;
    std::string hookedStep;
    std::function<void()> hook;
};

struct SceneTest : testing::Test
{
    SceneTest()
    {
        rig.App().Components().Add<Probe>("Probe");
        rig.App().Launch([this](ScopeBuilder& builder) { builder.Instance(journal); });
    }

    // Declared before the rig and so destroyed after it: a probe torn down with the rig still has
    // a journal to write to.
    Journal journal;
    Testing::Rig rig;
};

} // namespace Engine
