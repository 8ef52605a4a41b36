#pragma once
// A pool of UI objects cloned from a prototype: Rent hands out an idle clone (or a new
// one, cloned under the prototype's parent) switched on; Return switches it off and keeps
// it for the next Rent. Clones are held by handle, so one destroyed with its panel is
// simply skipped. The prototype itself is never handed out (it usually stays hidden).
//
//   TransformPool icons;  icons.m_proto = iconPrototype.GetHandle();
//   platform::Transform* icon = icons.Rent();  ...  icons.Return(*icon);

#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"

namespace core::pool {

template <class T>
class ComponentPool {
public:
    // Editor data: the object cloned for every new item (its T is what Rent hands out).
    platform::Handle<platform::GameObject> m_proto;

    // Null without a living prototype (or when the clone lacks a T).
    T* Rent() {
        while (!m_idle.empty()) {
            platform::GameObject* object = m_idle.back().Get();
            m_idle.pop_back();
            if (!object) continue;  // destroyed while idle
            object->SetActive(true);
            if (T* item = Of(*object)) return item;
        }
        platform::GameObject* proto = m_proto.Get();
        if (!proto) return nullptr;
        platform::GameObject* clone = proto->GetEngine().Instantiate(*proto, proto->GetTransform().Parent()).Get();
        if (!clone) return nullptr;
        clone->SetActive(true);
        return Of(*clone);
    }

    // Deactivates the item and keeps it; an item already idle is not kept twice.
    void Return(T& item) {
        platform::GameObject& object = ObjectOf(item);
        object.SetActive(false);
        const platform::Handle<platform::GameObject> handle = object.GetHandle();
        if (std::find(m_idle.begin(), m_idle.end(), handle) == m_idle.end()) m_idle.push_back(handle);
    }

    // Idle items still alive.
    size_t IdleCount() const {
        return static_cast<size_t>(
            std::count_if(m_idle.begin(), m_idle.end(), [](const auto& handle) { return handle.Get() != nullptr; }));
    }

private:
    static T* Of(platform::GameObject& object) {
        if constexpr (std::is_same_v<T, platform::Transform>) {
            return &object.GetTransform();
        } else {
            return object.GetComponent<T>();
        }
    }
    static platform::GameObject& ObjectOf(T& item) { return item.GetGameObject(); }

    std::vector<platform::Handle<platform::GameObject>> m_idle;
};

using TransformPool = ComponentPool<platform::Transform>;
using ImagePool = ComponentPool<platform::ui::Image>;

}  // namespace core::pool
