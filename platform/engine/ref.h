#pragma once
// Weak, generation-checked references to engine objects. Keep these (not raw
// pointers) across frames: Get() returns null once the object has been destroyed.
//
//   Handle<GameObject> enemy = go.GetHandle();
//   Ref<Health> health(go.GetComponent<Health>());
//   if (health) health->Damage(1);

#include <type_traits>

#include "platform/engine/object.h"

namespace platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_id(object ? ToObject(object)->Id() : ObjectId{}) {}
    Ref(T& object) : m_id(ToObject(&object)->Id()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : m_id(other.Id()) {}

    T* Get() const { return static_cast<T*>(detail::LookupObject(m_id)); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    ObjectId Id() const { return m_id; }
    void Reset() { m_id = {}; }
    bool operator==(const Ref& other) const { return m_id == other.m_id; }

private:
    static const Object* ToObject(const T* object) { return object; }
    ObjectId m_id;
};

// The name used for game objects; same type as Ref.
template <class T>
using Handle = Ref<T>;

// Checked downcast of a reference (null when the object is not a T).
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace platform
