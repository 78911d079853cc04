/*
 * Builds small scopes out of throwaway services and checks the order of their callbacks, which
 * instances are shared, and how a failed resolve is worded. The services write into one Journal,
 * so a single string comparison covers a whole lifecycle. The sharing test compares addresses
 * instead, since identity is what tells a shared instance from a scoped one.
 */
#include "engine/Container/ScopeBuilder.h"
#include "engine/Container/ScopeStack.h"
#include "engine/Core/Log.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

struct Journal
{
    std::string text;
};

struct IGreeter
{
    virtual ~IGreeter() = default;
};

// The unnamed Needed& parameter stores nothing; it exists to give the container a dependency to
// resolve first. Each callback adds its letter, Name and a space, so "Iu " is Upper being
// initialized.
template <char Name, class Needed>
struct Service : IGreeter, IInitializable, IStartable, ITickable, IDisposable
{
    Service(Journal& journal, Needed&) : journal(journal) {}
    void Initialize() override { journal.text += {'I', Name, ' '}; }
    void Start() override { journal.text += {'S', Name, ' '}; }
    void Tick() override { journal.text += {'T', Name, ' '}; }
    void Dispose() override { journal.text += {'D', Name, ' '}; }
    Journal& journal;
};

using Lower = Service<'l', Journal>;
using Upper = Service<'u', IGreeter>;

struct Factory
{
    Factory(Scope& scope, const IGreeter* optional) : scope(scope), optional(optional) {}
    Scope& scope;
    const IGreeter* optional;
};

struct Egg;
struct Hen
{
    explicit Hen(Egg&) {}
};
struct Egg
{
    explicit Egg(Hen&) {}
};

} // namespace

TEST(Scope, LifecycleFollowsRegistrationOrderAndDisposalFollowsDependency)
{
    Journal journal;
    const Log log;
    ScopeStack scopes(log);
    Scope& scope = scopes.Push(
        [&](ScopeBuilder& builder)
        {
            builder.Instance(journal);
            // Upper is registered first although it needs the IGreeter that Lower provides.
            // Disposal in plain reverse of registration would therefore give "Dl Du", not the
            // expected "Du Dl".
            builder.Singleton<Upper>();
            builder.Singleton<Lower, Lower, IGreeter>();
        });
    EXPECT_EQ(&scope.Resolve<IGreeter>(), &scope.Resolve<Lower>());

    // Leaves no trace in the journal, as the scope has not started yet; the second Start adds
    // nothing either.
    scopes.Tick();
    scopes.Start();
    scopes.Start();
    scopes.Tick();
    scopes.Pop();

    EXPECT_EQ(journal.text, "Iu Il Su Sl Tu Tl Du Dl ");
}

TEST(Scope, AChildSharesSingletonsAndGetsItsOwnScopedServices)
{
    const Log log;
    ScopeStack scopes(log);
    Scope& root = scopes.Push(
        [](ScopeBuilder& builder)
        {
            builder.Singleton<Journal>();
            builder.Scoped<Factory>();
        });
    Scope& child = scopes.Push([](ScopeBuilder& builder) { builder.Singleton<Lower, IGreeter>(); });

    EXPECT_EQ(&child.Resolve<Journal>(), &root.Resolve<Journal>());
    EXPECT_EQ(&child.Resolve<Factory>().scope, &child);
    // Both pointers come from the one registration in the root, but only the child has an IGreeter
    // to fill the optional dependency.
    EXPECT_NE(child.Resolve<Factory>().optional, nullptr);
    EXPECT_EQ(root.Resolve<Factory>().optional, nullptr);
}

TEST(Scope, AMissingOrCircularDependencyIsNamed)
{
    const Log log;
    ScopeStack scopes(log);
    Scope& scope = scopes.Push(
        [](ScopeBuilder& builder)
        {
            builder.Singleton<Hen>();
            builder.Singleton<Egg>();
        });
    using testing::EndsWith, testing::ThrowsMessage;
    EXPECT_THAT([&] { scope.Resolve<Hen>(); }, ThrowsMessage<std::logic_error>(EndsWith("Hen depends on itself")));
    EXPECT_THAT([&] { scope.Resolve<Journal>(); },
                ThrowsMessage<std::logic_error>(EndsWith("Journal is not registered")));
}

} // namespace Engine
