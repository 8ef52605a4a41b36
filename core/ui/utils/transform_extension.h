#pragma once
// Lists of a transform's direct children.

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
};

}  // namespace core::ui
