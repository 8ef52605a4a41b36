/*
 * Pins down how the container turns bindings into objects. Each test binds contracts to concrete
 * types, instances or methods, resolves them, and mostly compares addresses to see which requests
 * share an object. Constructor arguments come from a class's Inject list, so resolving one type
 * can pull in a chain of others. The later tests break such chains on purpose and read the text of
 * the ResolveError, which must name the types on the way to the failure.
 */
#include "platform/di/container.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::di {
namespace {

class IStorage {
public:
    virtual ~IStorage() = default;
    virtual std::string Name() const = 0;
};

class MemoryStorage final : public IStorage {
public:
    std::string Name() const override { return "memory"; }
};

class FileStorage final : public IStorage {
public:
    std::string Name() const override { return "file"; }
};

class IReader {
public:
    virtual ~IReader() = default;
};
class IWriter {
public:
    virtual ~IWriter() = default;
};

// Interfaces lists the contracts that the BindInterfaces calls bind it under. The two bases sit at
// different addresses inside one Journal, so tests cast before they compare identities.
class Journal final : public IReader, public IWriter {
public:
    using Interfaces = di::Interfaces<IReader, IWriter>;
};

// Has no Inject list, so the container uses the default constructor.
struct Counter {
    Counter() { ++Made; }
    static inline int Made = 0;
};

class Service {
public:
    using Inject = di::Inject<IStorage, Counter>;
    // The parameters must follow the order of the Inject list.
    Service(IStorage& storage, Counter& counter) : Storage(storage), Count(counter) {}
    IStorage& Storage;
    Counter& Count;
};

class Hud {
public:
    using Inject = di::Inject<di::Optional<IReader>, di::All<IStorage>, di::Id<IStorage, "Cloud">,
                              di::Optional<di::Id<IStorage, "Missing">>>;
    // Shows the parameter form of each kind of entry: Optional arrives as a pointer that is null
    // when unbound, All as a vector of pointers, and Id as a reference like a plain dependency.
    // Optional around Id gives a pointer again.
    Hud(IReader* reader, std::vector<IStorage*> all, IStorage& cloud, IStorage* missing)
        : Reader(reader), AllStorages(std::move(all)), Cloud(cloud), Missing(missing) {}
    IReader* Reader;
    std::vector<IStorage*> AllStorages;
    IStorage& Cloud;
    IStorage* Missing;
};

TEST(Container, ScopesDecideHowManyObjectsAreMade) {
    struct Case {
        const char* Name;
        void (*BindTwice)(Container&);
        // Whether two resolves of the same contract give the same object.
        bool SameFromOneBinding;
        // Whether a second statement that binds the same concrete type shares the object of the
        // first.
        bool SameAcrossBindings;
    };
    const Case cases[] = {
        {"transient",
         [](Container& c) {
             // No scope call, so this also checks that a plain Bind is transient.
             c.Bind<IStorage>().To<MemoryStorage>();
             c.Bind<MemoryStorage>().AsTransient();
         },
         false, false},
        {"cached",
         [](Container& c) {
             // Each cached statement keeps an object of its own, even for the same concrete type.
             c.Bind<IStorage>().To<MemoryStorage>().AsCached();
             c.Bind<MemoryStorage>().AsCached();
         },
         true, false},
        {"single",
         [](Container& c) {
             // Single is shared per concrete type, so both statements lead to one MemoryStorage.
             c.Bind<IStorage>().To<MemoryStorage>().AsSingle();
             c.Bind<MemoryStorage>().AsSingle();
         },
         true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        Container c;
        k.BindTwice(c);
        // Keeping the address of a transient works because the container holds on to the objects
        // it makes. Were the first one freed, the second could land at the same address and the
        // comparison would mean nothing.
        IStorage* a = &c.Resolve<IStorage>();
        IStorage* b = &c.Resolve<IStorage>();
        IStorage* self = &c.Resolve<MemoryStorage>();
        EXPECT_EQ(a == b, k.SameFromOneBinding);
        EXPECT_EQ(a == self, k.SameAcrossBindings);
    }
}

TEST(Container, ResolvesInjectListAndDefaultConstructsTheRest) {
    Container c;
    c.Bind<IStorage>().To<FileStorage>().AsSingle();
    c.Bind<Counter>().AsSingle();
    c.Bind<Service>();
    Service& s = c.Resolve<Service>();
    EXPECT_EQ(s.Storage.Name(), "file");
    // Both dependencies are single, so resolving them again must give the very objects the
    // constructor received.
    EXPECT_EQ(&s.Count, &c.Resolve<Counter>());
    EXPECT_EQ(&s.Storage, &c.Resolve<IStorage>());
}

TEST(Container, IdsOptionalAndListDependencies) {
    Container c;
    c.Bind<IStorage>().To<MemoryStorage>().AsSingle();
    c.Bind<IStorage>().To<FileStorage>().AsSingle();
    c.Bind<IStorage>().WithId("Cloud").To<FileStorage>().AsCached();
    c.Bind<Hud>();

    Hud& hud = c.Resolve<Hud>();
    EXPECT_EQ(hud.Reader, nullptr);
    EXPECT_EQ(hud.Missing, nullptr);
    ASSERT_EQ(hud.AllStorages.size(), 2u);  // the id-less ones, in binding order
    EXPECT_EQ(hud.AllStorages[0]->Name(), "memory");
    EXPECT_EQ(hud.AllStorages[1]->Name(), "file");
    EXPECT_EQ(&hud.Cloud, &c.ResolveId<IStorage>("Cloud"));
    EXPECT_NE(&hud.Cloud, hud.AllStorages[1]);  // AsCached: its own object
    EXPECT_TRUE(c.HasBinding<IStorage>("Cloud"));
    EXPECT_FALSE(c.HasBinding<IStorage>("Other"));
    // The Try form returns null when nothing is bound, where ResolveId throws.
    EXPECT_EQ(c.TryResolveId<IStorage>("Other"), nullptr);
    EXPECT_EQ(c.TryResolve<IReader>(), nullptr);
}

TEST(Container, AmbiguousResolveIsAnError) {
    Container c;
    c.Bind<IStorage>().To<MemoryStorage>();
    c.Bind<IStorage>().To<FileStorage>();
    EXPECT_THROW(c.Resolve<IStorage>(), ResolveError);
    // Null is kept for a missing binding. Two candidates are a mistake in the setup, so the Try
    // form throws as well.
    EXPECT_THROW(c.TryResolve<IStorage>(), ResolveError);
    EXPECT_EQ(c.ResolveAll<IStorage>().size(), 2u);
}

TEST(Container, InterfacesAndSelfShareOneInstance) {
    Container c;
    // No scope is given, yet the contracts share one Journal, so this kind of statement does not
    // default to transient as Bind does.
    c.BindInterfacesAndSelfTo<Journal>();
    Journal& journal = c.Resolve<Journal>();
    EXPECT_EQ(&c.Resolve<IReader>(), static_cast<IReader*>(&journal));
    EXPECT_EQ(&c.Resolve<IWriter>(), static_cast<IWriter*>(&journal));

    Container onlyInterfaces;
    onlyInterfaces.BindInterfacesTo<Journal>();
    EXPECT_FALSE(onlyInterfaces.HasBinding<Journal>());
    // The reader and writer references point at different parts of the object, so both are cast
    // back to Journal before comparing.
    EXPECT_EQ(dynamic_cast<Journal*>(&onlyInterfaces.Resolve<IReader>()),
              dynamic_cast<Journal*>(&onlyInterfaces.Resolve<IWriter>()));
}

TEST(Container, MultiContractBindAndSingleAcrossStatements) {
    Container c;
    // One statement with two contracts has one cached object behind both.
    c.Bind<IReader, IWriter>().To<Journal>().AsCached();
    c.Bind<Journal>().AsSingle();  // a different statement: its own object
    auto* viaReader = dynamic_cast<Journal*>(&c.Resolve<IReader>());
    EXPECT_EQ(viaReader, dynamic_cast<Journal*>(&c.Resolve<IWriter>()));
    EXPECT_NE(viaReader, &c.Resolve<Journal>());
}

TEST(Container, InstancesAndMethods) {
    Container c;
    auto owned = std::make_shared<MemoryStorage>();
    FileStorage external;
    int calls = 0;
    c.Bind<IStorage>().WithId("owned").FromInstance(owned);
    // A stack object goes in unowned, because the container must never delete it.
    c.Bind<IStorage>().WithId("external").FromUnownedInstance(external);
    c.Bind<IStorage>().WithId("method").FromMethod([&](Container&) {
        ++calls;
        return std::make_shared<FileStorage>();
    });
    EXPECT_EQ(&c.ResolveId<IStorage>("owned"), owned.get());
    EXPECT_EQ(&c.ResolveId<IStorage>("external"), &external);
    IStorage& first = c.ResolveId<IStorage>("method");
    IStorage& second = c.ResolveId<IStorage>("method");
    EXPECT_NE(&first, &second);  // transient by default
    EXPECT_EQ(calls, 2);
    // A container resolves to itself without any binding.
    EXPECT_EQ(&c.Resolve<Container>(), &c);
    // A null instance is refused while binding, not later at the first resolve.
    EXPECT_THROW(c.Bind<IStorage>().FromInstance(std::shared_ptr<IStorage>()), ResolveError);
}

// Gets the container that owns its binding, e.g. to make things later.
class Spawner {
public:
    using Inject = di::Inject<Container>;
    explicit Spawner(Container& owner) : Owner(owner) {}
    Container& Owner;
};

TEST(Container, InjectedContainerIsTheBindingsOwner) {
    Container parent;
    parent.Bind<Spawner>().AsSingle();
    auto child = parent.CreateSubContainer();
    // The id keeps this binding from hiding the parent's one without an id, so both can be reached
    // through the child.
    child->Bind<Spawner>().WithId("local").AsSingle();
    EXPECT_EQ(&child->Resolve<Spawner>().Owner, &parent);
    EXPECT_EQ(&child->ResolveId<Spawner>("local").Owner, child.get());
}

TEST(Container, RebindReplacesEveryEarlierBinding) {
    Container c;
    c.Bind<IStorage>().To<MemoryStorage>().AsSingle();
    c.Bind<IStorage>().To<MemoryStorage>().AsCached();
    // Two bindings exist here, which would make Resolve ambiguous. Rebind drops both before it
    // adds its own.
    c.Rebind<IStorage>().To<FileStorage>().AsSingle();
    EXPECT_EQ(c.Resolve<IStorage>().Name(), "file");
    EXPECT_EQ(c.ResolveAll<IStorage>().size(), 1u);

    c.Bind<IStorage>().WithId("x").To<MemoryStorage>();
    // Removes only bindings with this id and returns how many went. The one without an id is still
    // there for the next check.
    EXPECT_EQ(c.UnbindId<IStorage>("x"), 1u);
    EXPECT_TRUE(c.HasBinding<IStorage>());
    EXPECT_EQ(c.Unbind<IStorage>(), 1u);
    EXPECT_FALSE(c.HasBinding<IStorage>());
}

TEST(Container, RebindOfOneContractKeepsTheOthersOfItsStatement) {
    Container c;
    c.BindInterfacesTo<Journal>();
    // Takes IReader away from the statement above, while IWriter still leads to that statement's
    // Journal. The two contracts therefore end in different objects.
    c.Rebind<IReader>().FromMethod([](Container&) { return std::make_shared<Journal>(); }).AsCached();
    EXPECT_NE(dynamic_cast<Journal*>(&c.Resolve<IReader>()), dynamic_cast<Journal*>(&c.Resolve<IWriter>()));
}

// --- errors ---

class NeedsStorage {
public:
    using Inject = di::Inject<IStorage>;
    explicit NeedsStorage(IStorage&) {}
};
class Outer {
public:
    using Inject = di::Inject<NeedsStorage>;
    explicit Outer(NeedsStorage&) {}
};

// CycleA and CycleB name each other, so one must be declared ahead. The Inject list accepts the
// incomplete type.
class CycleB;
class CycleA {
public:
    using Inject = di::Inject<CycleB>;
    explicit CycleA(CycleB&) {}
};
class CycleB {
public:
    using Inject = di::Inject<CycleA>;
    explicit CycleB(CycleA&) {}
};

// Returns the message of a ResolveError. Without a throw it returns a text that holds none of the
// fragments the tests search for, so a missing error fails the check. Other exception types pass
// through and fail the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ResolveError& e) {
        return e.what();
    }
    return "no error";
}

TEST(Container, MissingBindingNamesTypeAndChain) {
    Container c;
    c.Bind<Outer>();
    c.Bind<NeedsStorage>();
    const std::string text = ErrorOf([&] { c.Resolve<Outer>(); });
    // Type names are expected demangled and fully qualified.
    EXPECT_NE(text.find("no binding for platform::di::(anonymous namespace)::IStorage"), std::string::npos) << text;
    // The chain runs from the requested type to the missing one: Outer needs NeedsStorage, which
    // needs something unbound after the last arrow.
    EXPECT_NE(text.find("Outer -> platform::di::(anonymous namespace)::NeedsStorage -> "), std::string::npos) << text;

    // The failure left nothing half-made: binding the missing piece fixes it.
    c.Bind<IStorage>().To<FileStorage>();
    EXPECT_NO_THROW(c.Resolve<Outer>());
}

TEST(Container, MissingIdIsNamedInTheError) {
    Container c;
    c.Bind<IStorage>().To<FileStorage>();
    const std::string text = ErrorOf([&] { c.ResolveId<IStorage>("Cloud"); });
    EXPECT_NE(text.find("(id \"Cloud\")"), std::string::npos) << text;
}

TEST(Container, CyclesAreDetectedForEveryScope) {
    for (Scope scope : {Scope::Transient, Scope::Cached, Scope::Single}) {
        Container c;
        // The builders are kept so that the scope can be set afterwards. For Transient they are
        // left at their default.
        auto a = c.Bind<CycleA>();
        auto b = c.Bind<CycleB>();
        if (scope == Scope::Cached) {
            a.AsCached();
            b.AsCached();
        }
        if (scope == Scope::Single) {
            a.AsSingle();
            b.AsSingle();
        }
        const std::string text = ErrorOf([&] { c.Resolve<CycleA>(); });
        EXPECT_NE(text.find("cycle"), std::string::npos) << text;
        // The chain ends with the type it began with, which shows where the loop closes.
        EXPECT_NE(text.find("CycleA -> platform::di::(anonymous namespace)::CycleB -> "
                            "platform::di::(anonymous namespace)::CycleA"),
                  std::string::npos)
            << text;
    }
}

// IReader and IWriter share one Looped; making it asks for itself through the other contract.
struct Looped final : IReader, IWriter {
    using Inject = di::Inject<IWriter>;
    explicit Looped(IWriter&) {}
};

TEST(Container, CycleThroughTwoContractsOfOneSingle) {
    Container c;
    // Both statements mean the same single Looped. Resolving IReader starts to make it, its
    // constructor asks for IWriter, and that leads back to the object still being made.
    c.Bind<IReader>().To<Looped>().AsSingle();
    c.Bind<IWriter>().To<Looped>().AsSingle();
    EXPECT_NE(ErrorOf([&] { c.Resolve<IReader>(); }).find("cycle"), std::string::npos);
}

TEST(Container, AbstractContractWithoutConcreteIsAnError) {
    Container c;
    // Binding an abstract type to itself is accepted; the error comes only when it is resolved.
    c.Bind<IStorage>().AsSingle();
    EXPECT_NE(ErrorOf([&] { c.Resolve<IStorage>(); }).find("has no To<>()"), std::string::npos);
}

}  // namespace
}  // namespace platform::di
