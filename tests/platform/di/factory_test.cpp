// Factories with run-time arguments and Container::Instantiate.
#include <gtest/gtest.h>

#include <string>

#include "platform/di/container.h"

namespace platform::di {
namespace {

class IStorage {
public:
    virtual ~IStorage() = default;
    virtual std::string Name() const = 0;
};
class NamedStorage final : public IStorage {
public:
    // The default argument lets the container build it without any arguments, while tests can pass
    // a name to tell instances apart.
    explicit NamedStorage(std::string name = "default") : m_name(std::move(name)) {}
    std::string Name() const override { return m_name; }

private:
    std::string m_name;
};

struct DataModel {
    int Loaded = 0;
};

class SaveDataCommand {
public:
    using Inject = di::Inject<IStorage>;
    using Factory = di::Factory<SaveDataCommand, DataModel&>;
    // The order is fixed: first the arguments given to Create, as listed after the product in
    // Factory, then the Inject entries.
    SaveDataCommand(DataModel& model, IStorage& storage) : Model(model), Storage(storage) {}
    DataModel& Model;
    IStorage& Storage;
};

// Gets another command's factory injected, so it can make save commands when needed instead of
// receiving a finished one.
class LoadDataCommand {
public:
    using Inject = di::Inject<IStorage, SaveDataCommand::Factory>;
    using Factory = di::Factory<LoadDataCommand, DataModel&, int>;
    // Create supplies model and slot; the container supplies storage and saves.
    LoadDataCommand(DataModel& model, int slot, IStorage& storage, SaveDataCommand::Factory& saves)
        : Model(model), Slot(slot), Storage(storage), Saves(saves) {}
    DataModel& Model;
    int Slot;
    IStorage& Storage;
    SaveDataCommand::Factory& Saves;
};

TEST(Factory, RunTimeArgumentsFirstThenResolvedOnes) {
    Container c;
    c.Bind<IStorage>().To<NamedStorage>().AsSingle();
    c.BindFactory<SaveDataCommand::Factory>();
    c.BindFactory<LoadDataCommand::Factory>();

    DataModel model;
    auto& loads = c.Resolve<LoadDataCommand::Factory>();
    EXPECT_EQ(&loads, &c.Resolve<LoadDataCommand::Factory>());  // one factory per binding
    std::shared_ptr<LoadDataCommand> load = loads.Create(model, 7);
    // The first product is still held, so different pointers prove that Create makes a new object
    // on each call.
    std::shared_ptr<LoadDataCommand> other = loads.Create(model, 8);
    EXPECT_NE(load, other);
    // The same address shows that the reference was passed through to the constructor without
    // copying the model.
    EXPECT_EQ(&load->Model, &model);
    EXPECT_EQ(load->Slot, 7);
    EXPECT_EQ(&load->Storage, &c.Resolve<IStorage>());

    std::shared_ptr<SaveDataCommand> save = load->Saves.Create(model);
    EXPECT_EQ(&save->Model, &model);
}

class IEnemy {
public:
    virtual ~IEnemy() = default;
    virtual int Health() const = 0;
};
class Grunt final : public IEnemy {
public:
    using Inject = di::Inject<IStorage>;
    // The storage is not used; it is there so that Create has to combine a run-time value with a
    // resolved one.
    Grunt(int health, IStorage&) : m_health(health) {}
    int Health() const override { return m_health; }

private:
    int m_health;
};
// A derived factory type can be forward-declared by users of it.
struct EnemyFactory : di::Factory<IEnemy, int> {};

// A hand-written factory with its own dependencies; it doubles the health.
class DoublingFactory {
public:
    using Inject = di::Inject<IStorage>;
    explicit DoublingFactory(IStorage& storage) : m_storage(storage) {}
    // Builds the product itself, so it has to pass on the storage it was injected with.
    std::shared_ptr<IEnemy> Create(int health) { return std::make_shared<Grunt>(health * 2, m_storage); }

private:
    IStorage& m_storage;
};

TEST(Factory, InterfaceProductsFromConcreteMethodOrCustomFactory) {
    Container c;
    c.Bind<IStorage>().To<NamedStorage>().AsSingle();
    c.BindFactory<EnemyFactory>().To<Grunt>();
    // The method receives the owning container ahead of the run-time arguments and must fetch
    // dependencies itself.
    c.BindFactory<EnemyFactory>().WithId("method").FromMethod([](Container& owner, int health) {
        return std::make_shared<Grunt>(health + 1, owner.Resolve<IStorage>());
    });
    c.BindFactory<EnemyFactory>().WithId("custom").FromFactory<DoublingFactory>();

    // The same input tells the three routes apart: 5 stays 5 through the constructor, becomes 5 +
    // 1 = 6 in the method and 5 * 2 = 10 in the custom factory.
    EXPECT_EQ(c.Resolve<EnemyFactory>().Create(5)->Health(), 5);
    EXPECT_EQ(c.ResolveId<EnemyFactory>("method").Create(5)->Health(), 6);
    EXPECT_EQ(c.ResolveId<EnemyFactory>("custom").Create(5)->Health(), 10);
}

TEST(Factory, AbstractProductWithoutConcreteFailsWhenResolved) {
    Container c;
    c.BindFactory<EnemyFactory>();
    // Resolving the factory already fails, before any Create call could run into the abstract
    // product.
    EXPECT_THROW(c.Resolve<EnemyFactory>(), ResolveError);
    // A factory built by hand has no container behind it, so Create throws rather than returning
    // null.
    EnemyFactory unbound;
    EXPECT_THROW(unbound.Create(1), ResolveError);
}

TEST(Factory, ResolvesFromTheContainerThatBoundIt) {
    Container parent;
    parent.Bind<IStorage>().FromInstance(std::make_shared<NamedStorage>("parent"));
    parent.BindFactory<SaveDataCommand::Factory>();
    auto child = parent.CreateSubContainer();
    child->Bind<IStorage>().FromInstance(std::make_shared<NamedStorage>("child"));

    DataModel model;
    // The child finds the factory in its parent, and the product gets the parent's storage even
    // though the child has its own.
    EXPECT_EQ(child->Resolve<SaveDataCommand::Factory>().Create(model)->Storage.Name(), "parent");
    // Once the child binds the factory itself, products take their storage from the child.
    child->BindFactory<SaveDataCommand::Factory>();
    EXPECT_EQ(child->Resolve<SaveDataCommand::Factory>().Create(model)->Storage.Name(), "child");
}

// --- Instantiate and ownership ---

class Probe : public IDisposable {
public:
    Probe() { ++Alive; }
    ~Probe() override { --Alive; }
    void Dispose() override { ++Disposed; }
    static inline int Alive = 0;
    static inline int Disposed = 0;
};

class Product : public IDisposable {
public:
    using Inject = di::Inject<Probe>;
    Product(std::string name, Probe& probe) : Name(std::move(name)), ProbeRef(probe) {}
    void Dispose() override { ++Disposed; }
    std::string Name;
    Probe& ProbeRef;
    // Counted per object, unlike the static counters of Probe.
    int Disposed = 0;
};

TEST(Factory, InstantiatedProductOwnsItsTransientsAndIsDisposedIfAlive) {
    // The counters are static and keep their values from earlier tests in the same process.
    Probe::Alive = Probe::Disposed = 0;
    Container c;
    // Transient, so each Product gets a Probe of its own.
    c.Bind<Probe>().AsTransient();

    // Product has no binding; Instantiate takes the name as a run-time argument and resolves only
    // the Probe.
    auto kept = c.Instantiate<Product>("kept");
    {
        auto dropped = c.Instantiate<Product>("dropped");
        EXPECT_EQ(dropped->Name, "dropped");
        EXPECT_EQ(Probe::Alive, 2);
    }
    EXPECT_EQ(Probe::Alive, 1);  // the dropped product's probe went with it

    c.Dispose();
    // The container can reach products that are still alive, but does not keep them alive: the
    // dropped one is already gone.
    EXPECT_EQ(kept->Disposed, 1);  // still alive, so the container's Dispose reached it
    // One, not two: the dropped product's probe was destroyed before Dispose ran.
    EXPECT_EQ(Probe::Disposed, 1);
    EXPECT_EQ(Probe::Alive, 1);  // the caller still owns kept and its probe
    kept.reset();
    EXPECT_EQ(Probe::Alive, 0);
}

TEST(Factory, SharedDependenciesOfProductsStayWithTheContainer) {
    Probe::Alive = 0;
    Container c;
    c.Bind<Probe>().AsSingle();
    Probe* shared = nullptr;
    {
        auto product = c.Instantiate<Product>("p");
        // The pointer outlives the product, which is fine because the single Probe belongs to the
        // container.
        shared = &product->ProbeRef;
    }
    EXPECT_EQ(Probe::Alive, 1);
    EXPECT_EQ(&c.Resolve<Probe>(), shared);
}

TEST(Factory, InstantiateNeedsBindingsForItsDependencies) {
    Container c;
    // Product's Probe is not bound here.
    EXPECT_THROW(c.Instantiate<Product>("p"), ResolveError);
    EXPECT_NE(c.Instantiate<NamedStorage>("plain"), nullptr);  // no Inject: run-time args only
}

}  // namespace
}  // namespace platform::di

namespace platform::di {
namespace {

class SelfAware : public std::enable_shared_from_this<SelfAware> {
public:
    using Factory = di::Factory<SelfAware>;
};

TEST(Factory, ProductsCanShareThemselves) {
    Container c;
    c.BindFactory<SelfAware::Factory>();
    auto product = c.Resolve<SelfAware::Factory>().Create();
    // weak_from_this is filled in when a shared_ptr takes ownership of the object itself. A
    // pointer made only by aliasing another owner would leave it empty.
    EXPECT_EQ(product->weak_from_this().lock(), product);
    EXPECT_EQ(c.Instantiate<SelfAware>()->weak_from_this().expired(), false);
}

}  // namespace
}  // namespace platform::di
