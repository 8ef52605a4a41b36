#pragma once
// The dependency-injection container: bindings from contract types to the way
// their object is made, resolved on demand, owned and disposed by the container.
//
//   c.Bind<IStorage>().To<FileStorage>().AsSingle();
//   c.BindInterfacesAndSelfTo<Session>().NonLazy();
//   c.BindFactory<LoadDataCommand::Factory>();
//   c.Build();                       // non-lazy objects, then IInitializable::Initialize
//   IStorage& storage = c.Resolve<IStorage>();
//
// Not thread-safe: bind and resolve from the main thread. The container owns
// every object it made for a binding (transients included) until it is disposed,
// so it must outlive whatever holds references it handed out.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/common/disposable.h"
#include "platform/di/errors.h"
#include "platform/di/factory.h"
#include "platform/di/initializable.h"
#include "platform/di/inject.h"
#include "platform/di/type_name.h"

namespace platform::di {

// AsTransient: a new object per resolve (the default). AsCached: one per binding
// statement. AsSingle: one per concrete type in the container, shared by every
// binding that names that type with To<T>() (and by self bindings of it).
enum class Scope { Transient, Cached, Single };

namespace detail {

// A freshly made object and the lifetime hooks found on it.
struct Made {
    std::shared_ptr<void> Object;  // get() is the address of the concrete object
    IDisposable* Disposable = nullptr;
    IInitializable* Initializable = nullptr;
};

template <class T>
Made MakeMade(std::shared_ptr<T> object) {
    Made made;
    if constexpr (std::is_polymorphic_v<T>) {
        made.Disposable = dynamic_cast<IDisposable*>(object.get());
        made.Initializable = dynamic_cast<IInitializable*>(object.get());
    }
    made.Object = std::move(object);
    return made;
}

using Caster = void* (*)(void*);

template <class Contract, class Concrete>
void* Upcast(void* object) {
    return static_cast<Contract*>(static_cast<Concrete*>(object));
}

// One bind statement; it may serve several contracts.
struct Binding {
    size_t Index = 0;
    const std::string* Name = nullptr;  // first contract, for messages
    std::function<Made(Container&)> Create;
    std::optional<std::type_index> SingleKey;  // set by To<T>(): AsSingle shares per concrete type
    Scope Lifetime = Scope::Transient;
    bool NonLazy = false;
    std::optional<int> Order;
    bool HasInstance = false;
    std::shared_ptr<void> Instance;  // FromInstance / FromUnownedInstance
    void* Cached = nullptr;
    size_t Contracts = 0;
};

struct ContractSlot {
    const std::string* Name = nullptr;
    std::string Id;
    std::shared_ptr<Binding> Owner;
    Caster Cast = nullptr;
};

// Objects made while resolving go to the innermost product being instantiated
// (so they live exactly as long as it) or, when null, to the container.
using OwnedList = std::vector<std::shared_ptr<void>>;

class SinkScope {
public:
    explicit SinkScope(OwnedList* sink);
    ~SinkScope();
    SinkScope(const SinkScope&) = delete;
    SinkScope& operator=(const SinkScope&) = delete;

private:
    OwnedList* m_previous;
};

// One step of the chain being resolved; a repeated key is a cycle.
class FrameScope {
public:
    FrameScope(const void* key, const std::string* name, std::string_view id);
    ~FrameScope();
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
};

// "A -> B -> C" for the chain being resolved, plus an optional last step.
std::string ChainText(const std::string* last = nullptr, std::string_view lastId = {});

// A product made by Instantiate and the transients made for it. The transients
// go last, in reverse order of making, so nothing outlives what it depends on.

template <class D>
struct Dep;

template <class... Deps, class Make>
decltype(auto) ResolveAndCall(Container& c, Inject<Deps...>*, Make& make) {
    // Braced initialisation resolves left to right, so creation order is the list order.
    std::tuple<typename Arg<Deps>::Type...> deps{Dep<Deps>::Get(c)...};
    return std::apply(make, std::move(deps));
}

// Resolves T's Inject list from c and hands it to make(deps...).
template <class T, class Make>
decltype(auto) Construct(Container& c, Make&& make) {
    if constexpr (HasInject<T>) {
        return ResolveAndCall(c, static_cast<typename T::Inject*>(nullptr), make);
    } else {
        return make();
    }
}

template <class T>
Made CreateBound(Container& c) {
    return MakeMade(Construct<T>(c, [](auto&&... deps) {
        return std::make_shared<T>(std::forward<decltype(deps)>(deps)...);
    }));
}

template <class List, class... Extra>
struct BuilderFor;

}  // namespace detail

template <class... Contracts>
class BindBuilder;
template <class F>
class FactoryBuilder;

class Container {
public:
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // --- binding ---------------------------------------------------------------

    // Binds the contracts to one way of making an object. A single concrete
    // contract binds to itself unless To/From... says otherwise.
    template <class... Contracts>
    BindBuilder<Contracts...> Bind();
    // Drops every binding of these contracts in this container (any id), then binds.
    template <class... Contracts>
    BindBuilder<Contracts...> Rebind();
    // Every contract in T::Interfaces (and T itself) to one T, AsSingle unless changed.
    template <class T>
    typename detail::BuilderFor<typename T::Interfaces>::Type BindInterfacesTo();
    template <class T>
    typename detail::BuilderFor<typename T::Interfaces, T>::Type BindInterfacesAndSelfTo();
    // F is di::Factory<T, Args...> or derives from it; one F per binding.
    template <class F>
    FactoryBuilder<F> BindFactory();

    // Removes the bindings of T in this container: all ids, or one. Returns how many.
    template <class T>
    size_t Unbind() { return RemoveContracts(typeid(T), std::nullopt); }
    template <class T>
    size_t UnbindId(std::string_view id) { return RemoveContracts(typeid(T), id); }

    // Initialise and dispose order for objects that are a T (dynamic_cast). Lower
    // runs first; default 0; an order given at bind time wins.
    template <class T>
    void BindExecutionOrder(int order);

    // --- resolving -------------------------------------------------------------

    // Throw ResolveError when nothing (or more than one binding) matches.
    template <class T>
    T& Resolve() { return ResolveId<T>({}); }
    template <class T>
    T& ResolveId(std::string_view id);
    // Null when nothing matches.
    template <class T>
    T* TryResolve() { return TryResolveId<T>({}); }
    template <class T>
    T* TryResolveId(std::string_view id);
    // Every binding of T with this id: this container's in binding order, then the parents'.
    template <class T>
    std::vector<T*> ResolveAll(std::string_view id = {});
    template <class T>
    bool HasBinding(std::string_view id = {}) const {
        return HasContract(typeid(T), id);
    }
    // Makes an unbound T: run-time arguments first, then its Inject list. The
    // caller owns it; transients made for it live as long as it does.
    template <class T, class... Args>
    std::shared_ptr<T> Instantiate(Args&&... args);

    // --- lifetime --------------------------------------------------------------

    // Makes the NonLazy bindings in binding order, then calls Initialize on every
    // IInitializable made so far (execution order, then binding order). Later
    // ones are initialised as soon as they are made. A second call does nothing.
    void Build();
    bool IsBuilt() const { return m_built; }

    // Resolves from itself first, then from this container. Bindings made in the
    // child stay there. Disposed (first) when this container is disposed.
    std::shared_ptr<Container> CreateSubContainer();
    Container* Parent() const { return m_parent; }

    // Disposes child containers, then every IDisposable this container made
    // (execution order ascending; equal orders newest first), then releases the
    // objects, newest first. Also run by the destructor. Idempotent.
    void Dispose();
    bool IsDisposed() const { return m_disposed; }

private:
    template <class... Contracts>
    friend class BindBuilder;
    template <class F>
    friend class FactoryBuilder;

    struct TrackedDisposable {
        std::weak_ptr<IDisposable> Object;
        std::optional<int> Order;
        uint64_t Seq;
    };
    struct PendingInit {
        std::weak_ptr<IInitializable> Object;
        std::optional<int> Order;
        size_t BindingIndex;
        uint64_t Seq;
    };
    struct TypeOrder {
        std::function<bool(IDisposable*, IInitializable*)> Matches;
        int Order;
    };

    explicit Container(Container* parent);

    void ThrowIfDisposed() const;
    std::shared_ptr<detail::Binding> NewBinding(const std::string* name);
    std::shared_ptr<detail::ContractSlot> AddContract(const std::shared_ptr<detail::Binding>& binding,
                                                      std::type_index type, const std::string* name);
    size_t RemoveContracts(std::type_index type, std::optional<std::string_view> id);
    bool HasContract(std::type_index type, std::string_view id) const;

    void* ResolveOne(std::type_index type, const std::string& name, std::string_view id, bool optional);
    std::vector<void*> ResolveMany(std::type_index type, std::string_view id);
    void* Provide(detail::ContractSlot& slot);
    void* ProvideConcrete(detail::Binding& binding, const std::string* name, std::string_view id);
    void Adopt(detail::Made& made, const detail::Binding& binding);
    void TrackProduct(const detail::Made& made);
    int OrderOf(std::optional<int> bound, IDisposable* d, IInitializable* i) const;

    Container* m_parent = nullptr;
    std::vector<std::weak_ptr<Container>> m_children;
    std::unordered_map<std::type_index, std::vector<std::shared_ptr<detail::ContractSlot>>> m_contracts;
    std::vector<std::shared_ptr<detail::Binding>> m_bindings;
    std::unordered_map<std::type_index, void*> m_singles;
    std::vector<TypeOrder> m_typeOrders;
    detail::OwnedList m_owned;  // creation order
    std::vector<TrackedDisposable> m_disposables;
    size_t m_disposablesPruneAt = 64;
    std::vector<PendingInit> m_pendingInit;
    size_t m_nextBindingIndex = 0;
    uint64_t m_nextSeq = 0;
    bool m_built = false;
    bool m_disposing = false;
    bool m_disposed = false;
};

// Returned by Container::Bind; every call may come in any order and returns the builder.
template <class... Contracts>
class BindBuilder {
public:
    BindBuilder(std::shared_ptr<detail::Binding> binding,
                std::array<std::shared_ptr<detail::ContractSlot>, sizeof...(Contracts)> slots)
        : m_binding(std::move(binding)), m_slots(std::move(slots)) {}

    // The container constructs T (its Inject list resolved from this container).
    template <class T>
    BindBuilder& To() {
        CheckImplements<T>();
        static_assert(detail::IsInjectConstructible<T>(),
                      "To<T>(): T cannot be built from its Inject list (check Inject and the constructor)");
        SetConcrete<T>(&detail::CreateBound<T>);
        m_binding->SingleKey = std::type_index(typeid(T));
        return *this;
    }
    // An object made elsewhere; the container shares ownership but neither
    // initialises nor disposes it.
    template <class T>
    BindBuilder& FromInstance(std::shared_ptr<T> instance) {
        if (!instance) throw ResolveError("di: FromInstance(null) for " + *m_binding->Name);
        SetInstance<T>(std::shared_ptr<void>(std::move(instance)));
        return *this;
    }
    // Same, without ownership: the object must outlive the container's use of it.
    template <class T>
    BindBuilder& FromUnownedInstance(T& instance) {
        SetInstance<T>(std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(&instance)));
        return *this;
    }
    // fn(Container&) -> std::shared_ptr<T>, run with the binding's container. The
    // result counts as made by the container (initialised, disposed). AsSingle
    // means one per binding here.
    template <class Fn>
    BindBuilder& FromMethod(Fn fn) {
        using Result = std::invoke_result_t<Fn&, Container&>;
        using T = typename Result::element_type;
        SetConcrete<T>([fn = std::move(fn)](Container& c) mutable { return detail::MakeMade<T>(fn(c)); });
        return *this;
    }

    BindBuilder& AsTransient() { return SetScope(Scope::Transient); }
    BindBuilder& AsCached() { return SetScope(Scope::Cached); }
    BindBuilder& AsSingle() { return SetScope(Scope::Single); }
    BindBuilder& WithId(std::string id) {
        for (auto& slot : m_slots) slot->Id = id;
        return *this;
    }
    // Made by Container::Build() even if nothing asks for it.
    BindBuilder& NonLazy() {
        m_binding->NonLazy = true;
        return *this;
    }
    // Initialise / dispose order of what this binding makes (lower first).
    BindBuilder& WithExecutionOrder(int order) {
        m_binding->Order = order;
        return *this;
    }

private:
    template <class T>
    static void CheckImplements() {
        static_assert((std::is_convertible_v<T*, Contracts*> && ...),
                      "T must derive publicly from every bound contract");
    }
    template <class T, class Create>
    void SetConcrete(Create create) {
        CheckImplements<T>();
        m_binding->Create = std::move(create);
        m_binding->SingleKey.reset();
        m_binding->HasInstance = false;
        m_binding->Instance.reset();
        SetCasts<T>();
    }
    template <class T>
    void SetInstance(std::shared_ptr<void> instance) {
        CheckImplements<T>();
        m_binding->Create = nullptr;
        m_binding->SingleKey.reset();
        m_binding->HasInstance = true;
        m_binding->Instance = std::move(instance);
        SetCasts<T>();
    }
    template <class T>
    void SetCasts() {
        size_t i = 0;
        ((m_slots[i++]->Cast = &detail::Upcast<Contracts, T>), ...);
    }
    BindBuilder& SetScope(Scope scope) {
        m_binding->Lifetime = scope;
        return *this;
    }

    std::shared_ptr<detail::Binding> m_binding;
    std::array<std::shared_ptr<detail::ContractSlot>, sizeof...(Contracts)> m_slots;
};

namespace detail {

template <class... Is, class... Extra>
struct BuilderFor<Interfaces<Is...>, Extra...> {
    using Type = BindBuilder<Is..., Extra...>;
};

template <class Base>
struct FactoryParts;

template <class T, class... Args>
struct FactoryParts<Factory<T, Args...>> {
    using Creator = typename Factory<T, Args...>::Creator;

    template <class Concrete>
    static Creator Instantiating(Container& c) {
        static_assert(std::is_convertible_v<Concrete*, T*>, "the factory's concrete class must derive from its product");
        static_assert(IsInjectConstructible<Concrete, Args...>(),
                      "factory product cannot be built from (run-time args..., Inject list...)");
        Container* owner = &c;
        return [owner](Args... args) -> std::shared_ptr<T> {
            return owner->template Instantiate<Concrete>(std::forward<Args>(args)...);
        };
    }
    template <class Fn>
    static Creator Method(Container& c, Fn fn) {
        Container* owner = &c;
        return [owner, fn](Args... args) -> std::shared_ptr<T> { return fn(*owner, std::forward<Args>(args)...); };
    }
    template <class Custom>
    static Creator Delegating(Container& c) {
        std::shared_ptr<Custom> custom = c.template Instantiate<Custom>();
        return [custom](Args... args) -> std::shared_ptr<T> { return custom->Create(std::forward<Args>(args)...); };
    }
};

}  // namespace detail

// Returned by Container::BindFactory. Without a call the factory makes its own
// product type (which must then be constructible).
template <class F>
class FactoryBuilder {
    using Base = detail::FactoryBaseOf<F>;
    using Parts = detail::FactoryParts<Base>;
    using Product = typename Base::Product;

public:
    FactoryBuilder(std::shared_ptr<detail::Binding> binding, std::shared_ptr<detail::ContractSlot> slot)
        : m_binding(std::move(binding)), m_slot(std::move(slot)) {}

    // Products are Concrete instances made by Container::Instantiate.
    template <class Concrete>
    FactoryBuilder& To() {
        return SetMaker([](Container& c) { return Parts::template Instantiating<Concrete>(c); });
    }
    // fn(Container&, Args...) -> std::shared_ptr<Product or derived>.
    template <class Fn>
    FactoryBuilder& FromMethod(Fn fn) {
        return SetMaker([fn](Container& c) { return Parts::Method(c, fn); });
    }
    // Delegates to a custom factory class with Create(Args...) (instantiated once,
    // its Inject list resolved from the container).
    template <class Custom>
    FactoryBuilder& FromFactory() {
        return SetMaker([](Container& c) { return Parts::template Delegating<Custom>(c); });
    }
    FactoryBuilder& WithId(std::string id) {
        m_slot->Id = std::move(id);
        return *this;
    }

    // Used by Container::BindFactory for the default product.
    template <class Maker>
    FactoryBuilder& SetMaker(Maker maker) {
        static_assert(std::is_default_constructible_v<F>, "factory types must be default-constructible");
        m_binding->Create = [maker = std::move(maker)](Container& c) {
            auto factory = std::make_shared<F>();
            detail::FactoryAccess::Set(static_cast<Base&>(*factory), maker(c));
            return detail::MakeMade(std::move(factory));
        };
        return *this;
    }

private:
    std::shared_ptr<detail::Binding> m_binding;
    std::shared_ptr<detail::ContractSlot> m_slot;
};

// --- dependency entries --------------------------------------------------------

namespace detail {

template <class D>
struct Dep {
    static typename Arg<D>::Type Get(Container& c) {
        using K = Key<D>;
        if constexpr (std::is_same_v<typename K::Type, Container>) {
            return c;  // the container that owns the binding being made
        } else {
            return c.template ResolveId<typename K::Type>(K::Name);
        }
    }
};
template <class D>
struct Dep<Optional<D>> {
    static typename Arg<Optional<D>>::Type Get(Container& c) {
        using K = Key<D>;
        return c.template TryResolveId<typename K::Type>(K::Name);
    }
};
template <class D>
struct Dep<All<D>> {
    static typename Arg<All<D>>::Type Get(Container& c) {
        using K = Key<D>;
        return c.template ResolveAll<typename K::Type>(K::Name);
    }
};

}  // namespace detail

// --- Container templates ---------------------------------------------------------

template <class... Contracts>
BindBuilder<Contracts...> Container::Bind() {
    static_assert(sizeof...(Contracts) > 0, "Bind<>() needs a contract");
    ThrowIfDisposed();
    using First = std::tuple_element_t<0, std::tuple<Contracts...>>;
    auto binding = NewBinding(&TypeName<First>());
    BindBuilder<Contracts...> builder(binding, {AddContract(binding, typeid(Contracts), &TypeName<Contracts>())...});
    if constexpr (sizeof...(Contracts) == 1) {
        if constexpr (detail::IsInjectConstructible<First>()) builder.template To<First>();
    }
    return builder;
}

template <class... Contracts>
BindBuilder<Contracts...> Container::Rebind() {
    ThrowIfDisposed();
    (RemoveContracts(typeid(Contracts), std::nullopt), ...);
    return Bind<Contracts...>();
}

template <class T>
typename detail::BuilderFor<typename T::Interfaces>::Type Container::BindInterfacesTo() {
    auto builder = [this]<class... Is>(Interfaces<Is...>*) { return Bind<Is...>(); }(
        static_cast<typename T::Interfaces*>(nullptr));
    builder.template To<T>().AsSingle();
    return builder;
}

template <class T>
typename detail::BuilderFor<typename T::Interfaces, T>::Type Container::BindInterfacesAndSelfTo() {
    auto builder = [this]<class... Is>(Interfaces<Is...>*) { return Bind<Is..., T>(); }(
        static_cast<typename T::Interfaces*>(nullptr));
    builder.template To<T>().AsSingle();
    return builder;
}

template <class F>
FactoryBuilder<F> Container::BindFactory() {
    ThrowIfDisposed();
    using Base = detail::FactoryBaseOf<F>;
    using Product = typename Base::Product;
    auto binding = NewBinding(&TypeName<F>());
    binding->Lifetime = Scope::Cached;
    auto slot = AddContract(binding, typeid(F), &TypeName<F>());
    slot->Cast = &detail::Upcast<F, F>;
    FactoryBuilder<F> builder(binding, slot);
    [&]<class... Args>(Factory<Product, Args...>*) {
        if constexpr (detail::IsInjectConstructible<Product, Args...>()) {
            builder.template To<Product>();
        } else {
            builder.SetMaker([](Container&) -> typename Base::Creator {
                throw ResolveError("di: factory of " + TypeName<Product>() +
                                   " needs To<Concrete>(), FromMethod or FromFactory" + detail::ChainText());
            });
        }
    }(static_cast<Base*>(nullptr));
    return builder;
}

template <class T>
void Container::BindExecutionOrder(int order) {
    m_typeOrders.push_back({[](IDisposable* d, IInitializable* i) {
                                return (d && dynamic_cast<T*>(d)) || (i && dynamic_cast<T*>(i));
                            },
                            order});
}

template <class T>
T& Container::ResolveId(std::string_view id) {
    if constexpr (std::is_same_v<T, Container>) {
        if (id.empty()) return *this;
    }
    return *static_cast<T*>(ResolveOne(typeid(T), TypeName<T>(), id, false));
}

template <class T>
T* Container::TryResolveId(std::string_view id) {
    if constexpr (std::is_same_v<T, Container>) {
        if (id.empty()) return this;
    }
    return static_cast<T*>(ResolveOne(typeid(T), TypeName<T>(), id, true));
}

template <class T>
std::vector<T*> Container::ResolveAll(std::string_view id) {
    std::vector<void*> found = ResolveMany(typeid(T), id);
    std::vector<T*> result;
    result.reserve(found.size());
    for (void* p : found) result.push_back(static_cast<T*>(p));
    return result;
}

template <class T, class... Args>
std::shared_ptr<T> Container::Instantiate(Args&&... args) {
    static_assert(detail::IsInjectConstructible<T, Args&&...>(),
                  "Instantiate<T>(args...): T cannot be built from (args..., Inject list...)");
    ThrowIfDisposed();
    // A plain owning pointer (not an aliasing one) so products that derive from
    // enable_shared_from_this can hand out references to themselves. The transient
    // dependencies made for the product are released right after it.
    auto owned = std::make_shared<detail::OwnedList>();
    T* raw = nullptr;
    {
        detail::SinkScope sink(owned.get());
        detail::FrameScope frame(nullptr, &TypeName<T>(), {});
        detail::Construct<T>(*this, [&](auto&&... deps) {
            raw = new T(std::forward<Args>(args)..., std::forward<decltype(deps)>(deps)...);
        });
    }
    std::shared_ptr<T> product(raw, [owned](T* p) mutable {
        delete p;
        while (!owned->empty()) owned->pop_back();
    });
    TrackProduct(detail::MakeMade(product));
    return product;
}

}  // namespace platform::di
