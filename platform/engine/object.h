#pragma once
// Base of everything the engine owns and hands out handles to (game objects and
// components). Each live object holds a slot in one table; the slot's generation
// moves on when the object dies, so stale handles read as null instead of dangling.
// The table is main-thread only, like the rest of the engine.

#include <cstdint>
#include <vector>

namespace platform {

class Object;

struct ObjectId {
    uint32_t Index = 0;
    uint32_t Generation = 0;  // 0 never names a live object
    bool operator==(const ObjectId&) const = default;
};

namespace detail {
struct ObjectSlot {
    Object* Ptr = nullptr;
    uint32_t Generation = 1;
};
inline std::vector<ObjectSlot> g_objectSlots;

inline Object* LookupObject(ObjectId id) {
    if (id.Index >= g_objectSlots.size()) return nullptr;
    const ObjectSlot& slot = g_objectSlots[id.Index];
    return slot.Generation == id.Generation ? slot.Ptr : nullptr;
}
}  // namespace detail

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return m_id; }
    // Counts up with every object made and is never reused (slots are): orders objects by
    // when they were made, so what other objects live or died does not change it.
    uint64_t Serial() const { return m_serial; }
    // True once Destroy was called; the object stays usable until the end of the frame.
    bool IsPendingDestroy() const { return m_pendingDestroy; }

protected:
    Object();

private:
    friend class Engine;
    ObjectId m_id;
    uint64_t m_serial = 0;
    bool m_pendingDestroy = false;
    bool m_destroying = false;  // its OnDisable/OnDestroy are running
};

}  // namespace platform
