#pragma once
// Lists of a transform's direct children, and filling a container from a template child.

#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/engine/engine.h"

namespace core::ui {

struct TransformExtension {
    // Direct children, active or not, in order.
    static std::vector<platform::Transform*> GetAllChildrenList(const platform::Transform& transform) {
        return transform.Children();
    }
    // The T component of every direct child that has one, in order.
    template <class T>
    static std::vector<T*> GetAllChildrenList(const platform::Transform& transform) {
        std::vector<T*> out;
        for (platform::Transform* child : transform.Children())
            if (T* c = child->GetGameObject().GetComponent<T>()) out.push_back(c);
        return out;
    }
    // The same, keeping only children whose own active flag is set.
    static std::vector<platform::Transform*> GetActiveChildren(const platform::Transform& transform) {
        std::vector<platform::Transform*> out;
        for (platform::Transform* child : transform.Children())
            if (child->GetGameObject().ActiveSelf()) out.push_back(child);
        return out;
    }
    template <class T>
    static std::vector<T*> GetActiveChildren(const platform::Transform& transform) {
        std::vector<T*> out;
        for (platform::Transform* child : transform.Children())
            if (child->GetGameObject().ActiveSelf())
                if (T* c = child->GetGameObject().GetComponent<T>()) out.push_back(c);
        return out;
    }

    // Clones `source` (Engine::Instantiate) under `transform`, gives the clone the source's
    // local position, scale and rotation, activates it and returns it. Null for no source.
    static platform::GameObject* AddChild(platform::Transform& transform, platform::GameObject* source) {
        if (!source) return nullptr;
        platform::GameObject* clone = transform.GetGameObject().GetEngine().Instantiate(*source, &transform).Get();
        if (!clone) return nullptr;
        const platform::Transform& from = source->GetTransform();
        platform::Transform& to = clone->GetTransform();
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalScale(from.LocalScale());
        to.SetLocalRotation(from.LocalRotation());
        clone->SetActive(true);
        return clone;
    }
    // The same for the component's object; returns the clone's matching T (the same
    // one of several), null for no component or when T could not be cloned.
    template <class T>
    static T* AddChild(platform::Transform& transform, T* component) {
        static_assert(std::is_base_of_v<platform::Component, T>, "AddChild<T> needs a component type");
        if (!component) return nullptr;
        platform::GameObject& source = component->GetGameObject();
        platform::GameObject* clone = AddChild(transform, &source);
        if (!clone) return nullptr;
        const std::vector<T*> mine = source.GetComponents<T>();
        const std::vector<T*> theirs = clone->GetComponents<T>();
        const auto at = static_cast<size_t>(std::find(mine.begin(), mine.end(), component) - mine.begin());
        return at < theirs.size() ? theirs[at] : nullptr;
    }

    // Makes children 1..cellsCount the active cells of a list whose first child is the
    // (hidden) template: clones the first child until there are cellsCount + 1 children,
    // activates 1..cellsCount, deactivates the cells beyond that and the template.
    // Nothing happens without a child.
    static void SetChildrenCount(platform::Transform& transform, int cellsCount) {
        if (transform.ChildCount() == 0) return;
        const size_t cells = cellsCount > 0 ? static_cast<size_t>(cellsCount) : 0;
        const size_t existing = transform.ChildCount();
        platform::GameObject* first = &transform.GetChild(0)->GetGameObject();
        while (transform.ChildCount() < cells + 1) {
            const size_t before = transform.ChildCount();
            // Stop rather than spin if a clone could not be placed here.
            if (!AddChild(transform, first) || transform.ChildCount() <= before) break;
        }
        for (size_t i = 1; i <= cells && i < transform.ChildCount(); ++i) transform.GetChild(i)->GetGameObject().SetActive(true);
        for (size_t i = cells + 1; i < existing && i < transform.ChildCount(); ++i)
            transform.GetChild(i)->GetGameObject().SetActive(false);
        if (first->ActiveSelf()) first->SetActive(false);
    }
};

}  // namespace core::ui
