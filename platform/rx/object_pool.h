#pragma once
// Keeps finished objects (effects, pencils, labels) for reuse instead of creating
// them again. Rent hands out an idle object or makes a new one; Return puts it back.
// The hooks switch an object on and off as it leaves and enters the pool.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/log/log.h"

namespace platform::rx {

template <class T>
class ObjectPool {
public:
    using Ptr = std::shared_ptr<T>;
    using Factory = std::function<Ptr()>;
    using Hook = std::function<void(T&)>;

    struct Hooks {
        Hook OnRent;    // before an object is handed out (new or reused)
        Hook OnReturn;  // when an object comes back
        Hook OnClear;   // when the pool lets go of an idle object (Clear, Shrink)
    };

    explicit ObjectPool(Factory factory, Hooks hooks = {})
        : m_factory(std::move(factory)), m_hooks(std::move(hooks)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    // The most recently returned idle object, or a new one; null only if the factory
    // gives null.
    Ptr Rent() {
        Ptr item;
        if (!m_idle.empty()) {
            item = std::move(m_idle.back());
            m_idle.pop_back();
        } else {
            item = m_factory ? m_factory() : nullptr;
            if (!item) return nullptr;
        }
        if (m_hooks.OnRent) m_hooks.OnRent(*item);
        return item;
    }

    // Returning null is ignored; returning an object twice is a bug in the caller
    // and is refused, since renting it twice would hand one object to two owners.
    void Return(Ptr item) {
        if (!item) return;
        if (std::find(m_idle.begin(), m_idle.end(), item) != m_idle.end()) {
            Log::Error("ObjectPool: an object was returned twice");
            return;
        }
        if (m_hooks.OnReturn) m_hooks.OnReturn(*item);
        m_idle.push_back(std::move(item));
    }

    // Creates idle objects until `count` are waiting (e.g. during a loading screen).
    void Preload(size_t count) {
        while (m_idle.size() < count) {
            Ptr item = m_factory ? m_factory() : nullptr;
            if (!item) return;
            if (m_hooks.OnReturn) m_hooks.OnReturn(*item);
            m_idle.push_back(std::move(item));
        }
    }

    // Lets go of idle objects until at most `keep` remain (the oldest go first).
    void Shrink(size_t keep) {
        while (m_idle.size() > keep) {
            Ptr item = std::move(m_idle.front());
            m_idle.erase(m_idle.begin());
            if (m_hooks.OnClear) m_hooks.OnClear(*item);
        }
    }
    void Clear() { Shrink(0); }

    // Idle objects waiting in the pool.
    size_t Count() const { return m_idle.size(); }

private:
    Factory m_factory;
    Hooks m_hooks;
    std::vector<Ptr> m_idle;
};

}  // namespace platform::rx
