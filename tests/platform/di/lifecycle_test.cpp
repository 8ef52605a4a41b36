// Build (non-lazy, Initialize), Dispose order, child containers and installers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/container.h"
#include "platform/di/installer.h"
#include "platform/log/log.h"

namespace platform::di {
namespace {

class LifecycleTest : public ::testing::Test {
public:
    // Static and public, so that objects made by the container can write to it without knowing the
    // fixture.
    static inline std::vector<std::string> Events;

protected:
    // The log outlives each test, so it has to be emptied before the next.
    void SetUp() override { Events.clear(); }
};

class ISaveable {
public:
    virtual ~ISaveable() = default;
};

// Records its Initialize and Dispose calls under its name.
template <FixedString Name>
class Tracked : public IInitializable, public IDisposable {
public:
    void Initialize() override { LifecycleTest::Events.push_back(Str("init ", Name.View())); }
    void Dispose() override { LifecycleTest::Events.push_back(Str("dispose ", Name.View())); }
};

// The extra base lets a test give it an execution order through ISaveable.
class Saver final : public Tracked<"saver">, public ISaveable {};

template <FixedString Name, class Dep>
class TrackedWith : public Tracked<Name> {
public:
    using Inject = di::Inject<Dep>;
    // Ignores the dependency; naming it is enough to force its creation first.
    explicit TrackedWith(Dep&) {}
};

using Strings = std::vector<std::string>;

TEST_F(LifecycleTest, BuildMakesNonLazyThenInitialisesInBindingOrder) {
    Container c;
    // "b" needs "dep", bound after it: initialise order still follows the bindings.
    c.Bind<TrackedWith<"b", Tracked<"dep">>>().AsSingle().NonLazy();
    c.Bind<Tracked<"a">>().AsSingle().NonLazy();
    // Not marked NonLazy, but Build still makes it because "b" needs it.
    c.Bind<Tracked<"dep">>().AsSingle();
    // Nothing needs this one, so Build leaves it unmade.
    c.Bind<Tracked<"lazy">>().AsSingle();
    c.Bind<Tracked<"early">>().AsSingle().NonLazy().WithExecutionOrder(-1);
    EXPECT_TRUE(Events.empty());

    c.Build();
    // "early" leads with order -1 and the rest follow in binding order at the default. "dep" is
    // initialised last although it had to be constructed before "b".
    EXPECT_EQ(Events, (Strings{"init early", "init b", "init a", "init dep"}));
    // A second Build must not initialise anything again.
    c.Build();
    EXPECT_EQ(Events.size(), 4u);

    c.Resolve<Tracked<"lazy">>();  // made after Build: initialised at once
    EXPECT_EQ(Events.back(), "init lazy");
}

TEST_F(LifecycleTest, TypeExecutionOrderMatchesBasesAndBindOrderWins) {
    Container c;
    // An order set for a base type applies to bound types derived from it, here Saver.
    c.BindExecutionOrder<ISaveable>(-5);
    c.BindExecutionOrder<Tracked<"late">>(5);
    c.Bind<Tracked<"late">>().AsSingle().NonLazy();
    c.Bind<Tracked<"plain">>().AsSingle().NonLazy();
    c.Bind<Saver>().AsSingle().NonLazy();
    c.Bind<Tracked<"pinned">>().AsSingle().NonLazy().WithExecutionOrder(10);
    c.BindExecutionOrder<Tracked<"pinned">>(-100);  // the bind-time order wins
    c.Build();
    // Ascending by order: -5 for saver, the default for plain, 5 for late and 10 for pinned.
    EXPECT_EQ(Events, (Strings{"init saver", "init plain", "init late", "init pinned"}));

    Events.clear();
    c.Dispose();
    // Dispose uses the same ascending order as Initialize, not its reverse.
    EXPECT_EQ(Events, (Strings{"dispose saver", "dispose plain", "dispose late", "dispose pinned"}));
}

TEST_F(LifecycleTest, DisposeIsReverseCreationOnceAndSkipsInstances) {
    auto given = std::make_shared<Tracked<"given">>();
    {
        Container c;
        c.Bind<Tracked<"x">>().AsSingle();
        c.Bind<Tracked<"y">>().AsTransient();
        c.Bind<Tracked<"z">>().AsCached();
        c.Bind<Tracked<"given">>().FromInstance(given);
        c.Resolve<Tracked<"x">>();
        c.Resolve<Tracked<"y">>();
        c.Resolve<Tracked<"z">>();
        c.Resolve<Tracked<"y">>();
        c.Resolve<Tracked<"given">>();
        c.Dispose();
        // Creation ran x, y, z, y, so disposal runs backwards through it, with both transients
        // included. The given instance is skipped because the container did not make it. No "init"
        // entries appear, since Build was never called.
        EXPECT_EQ(Events, (Strings{"dispose y", "dispose z", "dispose y", "dispose x"}));
        EXPECT_TRUE(c.IsDisposed());
        EXPECT_THROW(c.Resolve<Tracked<"x">>(), ResolveError);
    }  // the destructor does not dispose again
    EXPECT_EQ(Events.size(), 4u);
}

struct Base {
    ~Base() { LifecycleTest::Events.push_back("~base"); }
};
struct User {
    using Inject = di::Inject<Base>;
    explicit User(Base& base) : BaseRef(base) {}
    ~User() { LifecycleTest::Events.push_back("~user"); }
    Base& BaseRef;
};

// A dependent must die before what it holds a reference to.
TEST_F(LifecycleTest, ObjectsAreReleasedNewestFirst) {
    {
        Container c;
        c.Bind<Base>().AsSingle();
        c.Bind<User>().AsTransient();
        // Base is made first, as the constructor argument of User. The container keeps the
        // transient User too, so both are released with it.
        c.Resolve<User>();
    }
    EXPECT_EQ(Events, (Strings{"~user", "~base"}));
}

TEST_F(LifecycleTest, DisposeThatThrowsIsLoggedAndTheRestStillRun) {
    struct Faulty final : IDisposable {
        void Dispose() override { throw std::runtime_error("boom"); }
    };
    // Captures the log while in scope, so the expected error can be counted.
    ScopedLogCapture log;
    Container c;
    c.Bind<Tracked<"first">>().AsSingle().NonLazy();
    c.Bind<Faulty>().AsSingle().NonLazy();
    c.Build();
    // Faulty was made last and is disposed first, so its exception comes before "first" has had
    // its turn.
    c.Dispose();
    EXPECT_EQ(log.Sink().Count(LogLevel::Error, "boom"), 1u);
    EXPECT_EQ(Events.back(), "dispose first");
}

// --- child containers ---

class IStorage {
public:
    virtual ~IStorage() = default;
};
class ParentStorage final : public IStorage {};
class ChildStorage final : public IStorage {};

TEST_F(LifecycleTest, ChildSeesParentButNotTheOtherWayRound) {
    Container parent;
    parent.Bind<IStorage>().To<ParentStorage>().AsSingle();
    auto child = parent.CreateSubContainer();
    child->Bind<Tracked<"child only">>().AsSingle();

    // The child has no storage of its own yet and falls back to its parent.
    EXPECT_EQ(&child->Resolve<IStorage>(), &parent.Resolve<IStorage>());
    EXPECT_TRUE(child->HasBinding<Tracked<"child only">>());
    EXPECT_FALSE(parent.HasBinding<Tracked<"child only">>());
    EXPECT_THROW(parent.Resolve<Tracked<"child only">>(), ResolveError);

    // Bound after a resolve that already reached the parent, and still takes effect on the next
    // one.
    child->Bind<IStorage>().To<ChildStorage>().AsSingle();  // shadows the parent's in the child
    EXPECT_NE(dynamic_cast<ChildStorage*>(&child->Resolve<IStorage>()), nullptr);
    EXPECT_NE(dynamic_cast<ParentStorage*>(&parent.Resolve<IStorage>()), nullptr);
    EXPECT_EQ(child->ResolveAll<IStorage>().size(), 2u);  // own, then the parent's
    EXPECT_EQ(child->Parent(), &parent);
}

TEST_F(LifecycleTest, ParentBindingsResolveTheirDependenciesInTheParent) {
    using Consumer = TrackedWith<"consumer", IStorage>;
    Container parent;
    parent.Bind<IStorage>().To<ParentStorage>().AsSingle();
    parent.Bind<Consumer>().AsSingle();
    auto child = parent.CreateSubContainer();
    child->Bind<IStorage>().To<ChildStorage>().AsSingle();
    child->Resolve<Consumer>();  // made by the parent, from the parent's storage
    // Were the consumer built from the child's storage, an object owned by the parent would refer
    // to one that can die earlier with the child.
    EXPECT_EQ(&child->Resolve<Consumer>(), &parent.Resolve<Consumer>());
}

TEST_F(LifecycleTest, DisposingAChildDisposesOnlyWhatItMade) {
    Container parent;
    parent.Bind<Tracked<"parent">>().AsSingle();
    auto child = parent.CreateSubContainer();
    child->Bind<Tracked<"child">>().AsSingle();
    // Resolved through the child, but made and owned by the parent, so disposing the child leaves
    // it alone.
    child->Resolve<Tracked<"parent">>();
    child->Resolve<Tracked<"child">>();

    child->Dispose();
    EXPECT_EQ(Events, (Strings{"dispose child"}));
    EXPECT_NO_THROW(parent.Resolve<Tracked<"parent">>());
    parent.Dispose();
    EXPECT_EQ(Events, (Strings{"dispose child", "dispose parent"}));
}

TEST_F(LifecycleTest, DisposingTheParentDisposesLiveChildrenFirst) {
    // Held by pointer so the test can destroy the parent while the children still exist.
    auto parent = std::make_unique<Container>();
    parent->Bind<Tracked<"parent">>().AsSingle().NonLazy();
    parent->Build();
    auto first = parent->CreateSubContainer();
    auto second = parent->CreateSubContainer();
    first->Bind<Tracked<"first">>().AsSingle().NonLazy();
    second->Bind<Tracked<"second">>().AsSingle().NonLazy();
    first->Build();
    second->Build();
    // Drops the "init" entries from the three Build calls.
    Events.clear();

    parent.reset();
    // Children go newest first, and before the parent's own objects, which they may still be
    // using.
    EXPECT_EQ(Events, (Strings{"dispose second", "dispose first", "dispose parent"}));
    EXPECT_TRUE(first->IsDisposed());
    // The link must be cleared, as the child outlives its parent here and would otherwise hold a
    // dangling pointer.
    EXPECT_EQ(first->Parent(), nullptr);
}

// --- installers ---

class RecordingInstaller final : public Installer {
public:
    RecordingInstaller(std::string name, int order) : m_name(std::move(name)), m_order(order) {}
    // Binds nothing; only the moment of the call matters.
    void InstallBindings(Container&) override { LifecycleTest::Events.push_back(m_name); }
    int Order() const override { return m_order; }

private:
    std::string m_name;
    int m_order;
};

TEST_F(LifecycleTest, InstallersRunByAscendingOrderKeepingListOrderOnTies) {
    RecordingInstaller late("late", 10), a("a", 0), early("early", -3), b("b", 0);
    Container c;
    InstallAll(c, {&late, &a, &early, &b});
    // Orders -3, 0, 0 and 10. The tie between "a" and "b" keeps their order in the list, so the
    // sort has to be stable.
    EXPECT_EQ(Events, (Strings{"early", "a", "b", "late"}));

    Events.clear();
    std::vector<std::unique_ptr<Installer>> owned;
    owned.push_back(std::make_unique<RecordingInstaller>("second", 1));
    owned.push_back(std::make_unique<RecordingInstaller>("first", 0));
    // The same rule applies to a list that owns its installers.
    InstallAll(c, owned);
    EXPECT_EQ(Events, (Strings{"first", "second"}));
}

}  // namespace
}  // namespace platform::di
