#include "platform/di/container.h"

#include <algorithm>

#include "platform/log/log.h"

namespace platform::di {

namespace detail {

namespace {

struct Frame {
    const void* Key;
    const std::string* Name;
    std::string_view Id;
};

// The chain being resolved and the current owner of transients, shared by every
// container on this thread so chains through parents and factories stay whole.
struct ResolveState {
    std::vector<Frame> Chain;
    OwnedList* Sink = nullptr;
};

ResolveState& State() {
    thread_local ResolveState state;
    return state;
}

std::string Describe(const std::string& name, std::string_view id) {
    if (id.empty()) return name;
    return Str(name, " (id \"", id, "\")");
}

}  // namespace

SinkScope::SinkScope(OwnedList* sink) : m_previous(std::exchange(State().Sink, sink)) {}
SinkScope::~SinkScope() { State().Sink = m_previous; }

FrameScope::FrameScope(const void* key, const std::string* name, std::string_view id) {
    auto& chain = State().Chain;
    if (key) {
        for (const Frame& f : chain) {
            if (f.Key == key) throw ResolveError("di: dependency cycle: " + ChainText(name, id));
        }
    }
    chain.push_back(Frame{key, name, id});
}

FrameScope::~FrameScope() { State().Chain.pop_back(); }

std::string ChainText(const std::string* last, std::string_view lastId) {
    std::string text;
    for (const Frame& f : State().Chain) {
        if (!text.empty()) text += " -> ";
        text += Describe(*f.Name, f.Id);
    }
    if (last) {
        if (!text.empty()) text += " -> ";
        text += Describe(*last, lastId);
    }
    return text.empty() ? text : " [" + text + "]";
}

}  // namespace detail

Container::Container() = default;

Container::Container(Container* parent) : m_parent(parent) {}

Container::~Container() { Dispose(); }

void Container::ThrowIfDisposed() const {
    if (m_disposed) throw ResolveError("di: container used after Dispose()" + detail::ChainText());
}

std::shared_ptr<detail::Binding> Container::NewBinding(const std::string* name) {
    auto binding = std::make_shared<detail::Binding>();
    binding->Index = m_nextBindingIndex++;
    binding->Name = name;
    m_bindings.push_back(binding);
    return binding;
}

std::shared_ptr<detail::ContractSlot> Container::AddContract(const std::shared_ptr<detail::Binding>& binding,
                                                             std::type_index type, const std::string* name) {
    auto slot = std::make_shared<detail::ContractSlot>();
    slot->Name = name;
    slot->Owner = binding;
    ++binding->Contracts;
    m_contracts[type].push_back(slot);
    return slot;
}

size_t Container::RemoveContracts(std::type_index type, std::optional<std::string_view> id) {
    auto it = m_contracts.find(type);
    if (it == m_contracts.end()) return 0;
    auto& slots = it->second;
    size_t removed = 0;
    std::erase_if(slots, [&](const std::shared_ptr<detail::ContractSlot>& slot) {
        if (id && slot->Id != *id) return false;
        --slot->Owner->Contracts;
        ++removed;
        return true;
    });
    if (slots.empty()) m_contracts.erase(it);
    return removed;
}

bool Container::HasContract(std::type_index type, std::string_view id) const {
    for (const Container* c = this; c; c = c->m_parent) {
        auto it = c->m_contracts.find(type);
        if (it == c->m_contracts.end()) continue;
        for (const auto& slot : it->second)
            if (slot->Id == id) return true;
    }
    return false;
}

void* Container::ResolveOne(std::type_index type, const std::string& name, std::string_view id, bool optional) {
    ThrowIfDisposed();
    for (Container* c = this; c; c = c->m_parent) {
        auto it = c->m_contracts.find(type);
        if (it == c->m_contracts.end()) continue;
        std::shared_ptr<detail::ContractSlot> found;
        for (const auto& slot : it->second) {
            if (slot->Id != id) continue;
            if (found) {
                throw ResolveError("di: more than one binding of " + name +
                                   (id.empty() ? std::string() : Str(" (id \"", id, "\")")) +
                                   "; use ResolveAll or ids" + detail::ChainText());
            }
            found = slot;
        }
        if (found) return c->Provide(*found);
    }
    if (optional) return nullptr;
    throw ResolveError(Str("di: no binding for ", name, id.empty() ? "" : " (id \"", id, id.empty() ? "" : "\")",
                           detail::ChainText(&name, id)));
}

std::vector<void*> Container::ResolveMany(std::type_index type, std::string_view id) {
    ThrowIfDisposed();
    std::vector<std::pair<Container*, std::shared_ptr<detail::ContractSlot>>> slots;
    for (Container* c = this; c; c = c->m_parent) {
        auto it = c->m_contracts.find(type);
        if (it == c->m_contracts.end()) continue;
        for (const auto& slot : it->second)
            if (slot->Id == id) slots.emplace_back(c, slot);
    }
    std::vector<void*> result;
    result.reserve(slots.size());
    for (auto& [c, slot] : slots) result.push_back(c->Provide(*slot));
    return result;
}

void* Container::Provide(detail::ContractSlot& slot) {
    detail::Binding& binding = *slot.Owner;
    void* concrete = ProvideConcrete(binding, slot.Name, slot.Id);
    return slot.Cast(concrete);
}

void* Container::ProvideConcrete(detail::Binding& binding, const std::string* name, std::string_view id) {
    if (binding.HasInstance) return binding.Instance.get();
    if (!binding.Create) {
        throw ResolveError("di: binding of " + *name + " has no To<>() or From...()" + detail::ChainText(name, id));
    }
    void** storage = nullptr;
    if (binding.Lifetime == Scope::Single && binding.SingleKey) {
        storage = &m_singles[*binding.SingleKey];
    } else if (binding.Lifetime != Scope::Transient) {
        storage = &binding.Cached;
    }
    if (storage && *storage) return *storage;

    // A shared object is keyed by its storage (bindings of one single share it), a
    // transient by its binding.
    detail::FrameScope frame(storage ? static_cast<const void*>(storage) : &binding, name, id);
    // Shared objects and what they need outlive any product being instantiated.
    std::optional<detail::SinkScope> ownedHere;
    if (storage) ownedHere.emplace(nullptr);

    detail::Made made = binding.Create(*this);
    void* object = made.Object.get();
    if (!object) throw ResolveError("di: FromMethod returned null for " + *name + detail::ChainText());
    if (storage) *storage = object;
    Adopt(made, binding);
    return object;
}

void Container::Adopt(detail::Made& made, const detail::Binding& binding) {
    const uint64_t seq = m_nextSeq++;
    if (made.Disposable) {
        if (m_disposables.size() >= m_disposablesPruneAt) {
            std::erase_if(m_disposables, [](const TrackedDisposable& t) { return t.Object.expired(); });
            m_disposablesPruneAt = std::max<size_t>(64, m_disposables.size() * 2);
        }
        m_disposables.push_back({std::shared_ptr<IDisposable>(made.Object, made.Disposable), binding.Order, seq});
    }
    std::shared_ptr<IInitializable> initializable;
    if (made.Initializable) initializable = std::shared_ptr<IInitializable>(made.Object, made.Initializable);

    if (detail::OwnedList* sink = detail::State().Sink) {
        sink->push_back(std::move(made.Object));
    } else {
        m_owned.push_back(std::move(made.Object));
    }

    if (initializable) {
        if (m_built) {
            initializable->Initialize();
        } else {
            m_pendingInit.push_back({initializable, binding.Order, binding.Index, seq});
        }
    }
}

void Container::TrackProduct(const detail::Made& made) {
    if (!made.Disposable) return;
    if (m_disposables.size() >= m_disposablesPruneAt) {
        std::erase_if(m_disposables, [](const TrackedDisposable& t) { return t.Object.expired(); });
        m_disposablesPruneAt = std::max<size_t>(64, m_disposables.size() * 2);
    }
    m_disposables.push_back({std::shared_ptr<IDisposable>(made.Object, made.Disposable), std::nullopt, m_nextSeq++});
}

int Container::OrderOf(std::optional<int> bound, IDisposable* d, IInitializable* i) const {
    if (bound) return *bound;
    for (const Container* c = this; c; c = c->m_parent) {
        for (auto it = c->m_typeOrders.rbegin(); it != c->m_typeOrders.rend(); ++it)
            if (it->Matches(d, i)) return it->Order;
    }
    return 0;
}

void Container::Build() {
    ThrowIfDisposed();
    if (m_built) return;
    // Copy: making an object may add bindings.
    const std::vector<std::shared_ptr<detail::Binding>> bindings = m_bindings;
    for (const auto& binding : bindings) {
        if (binding->NonLazy && binding->Contracts > 0) ProvideConcrete(*binding, binding->Name, {});
    }
    m_built = true;

    struct Item {
        std::shared_ptr<IInitializable> Object;
        int Order;
        size_t BindingIndex;
        uint64_t Seq;
    };
    std::vector<Item> items;
    for (PendingInit& p : std::exchange(m_pendingInit, {})) {
        if (auto object = p.Object.lock()) {
            const int order = OrderOf(p.Order, nullptr, object.get());
            items.push_back({std::move(object), order, p.BindingIndex, p.Seq});
        }
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.Order != b.Order) return a.Order < b.Order;
        if (a.BindingIndex != b.BindingIndex) return a.BindingIndex < b.BindingIndex;
        return a.Seq < b.Seq;
    });
    for (Item& item : items) item.Object->Initialize();
}

std::shared_ptr<Container> Container::CreateSubContainer() {
    ThrowIfDisposed();
    std::shared_ptr<Container> child(new Container(this));
    std::erase_if(m_children, [](const std::weak_ptr<Container>& c) { return c.expired(); });
    m_children.push_back(child);
    return child;
}

void Container::Dispose() {
    if (m_disposed || m_disposing) return;
    m_disposing = true;

    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        if (auto child = it->lock()) {
            child->Dispose();
            child->m_parent = nullptr;
        }
    }
    m_children.clear();

    {
        struct Item {
            std::shared_ptr<IDisposable> Object;
            int Order;
            uint64_t Seq;
        };
        std::vector<Item> items;
        for (TrackedDisposable& t : m_disposables) {
            if (auto object = t.Object.lock()) {
                const int order = OrderOf(t.Order, object.get(), nullptr);
                items.push_back({std::move(object), order, t.Seq});
            }
        }
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.Order != b.Order) return a.Order < b.Order;
            return a.Seq > b.Seq;
        });
        for (Item& item : items) {
            try {
                item.Object->Dispose();
            } catch (const std::exception& e) {
                Log::Error(Str("di: Dispose threw: ", e.what()));
            }
        }
    }

    m_disposables.clear();
    m_pendingInit.clear();
    m_contracts.clear();
    m_singles.clear();
    m_bindings.clear();
    while (!m_owned.empty()) m_owned.pop_back();
    m_disposed = true;
}

}  // namespace platform::di
