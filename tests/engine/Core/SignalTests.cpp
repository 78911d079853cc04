/*
 * Checks what a Signal does when its listeners change, throw or destroy things in the middle of an
 * emission.
 */
#include "engine/Core/Signal.h"

#include <gtest/gtest.h>

namespace Engine
{

TEST(Signal, AnEmissionSkipsListenersThatDiedAndThoseThatJoinedMeanwhile)
{
    Signal<int> signal;
    std::string calls;
    Subscription doomed, late;
    const Subscription first = signal.Subscribe(
        [&](int round)
        {
            calls += 'a';
            // Round one calls 'a', which ends 'b' before its turn and adds 'c' too late to be
            // heard. Round two calls 'a' and 'c', which makes "aac".
            doomed.Reset();
            if (round == 1)
                late = signal.Subscribe([&] { calls += 'c'; });
        });
    doomed = signal.Subscribe([&] { calls += 'b'; });

    signal.Emit(1);
    signal.Emit(2);

    EXPECT_EQ(calls, "aac");
}

TEST(Signal, AListenerThatThrowsKeepsNoOtherFromItsCallAndTheEmitterHearsOfIt)
{
    Signal<> signal;
    std::string calls;
    const Subscription first = signal.Subscribe([&] { calls += 'a'; });
    const Subscription broken = signal.Subscribe([] { throw std::runtime_error("broken"); });
    const Subscription last = signal.Subscribe([&] { calls += 'c'; });

    EXPECT_THROW(signal.Emit(), std::runtime_error);
    // A second emission shows that throwing does not unsubscribe the listener.
    EXPECT_THROW(signal.Emit(), std::runtime_error);
    EXPECT_EQ(calls, "acac");
}

TEST(Signal, AListenerMayEndItselfAndDestroyTheSignal)
{
    auto signal = std::make_unique<Signal<>>();
    Subscription own;
    std::string seen;
    own = signal->Subscribe(
        [&, captured = std::string(40, 'x')]
        {
            own.Reset();
            signal.reset();
            // Reads a capture after both the subscription and the signal are gone, so the callable
            // has to outlive its own call.
            seen = captured;
        });
    const Subscription outliving = signal->Subscribe([] {});

    signal->Emit();

    EXPECT_EQ(seen.size(), 40u);
}

} // namespace Engine
