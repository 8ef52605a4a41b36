/*
 * Gives each object a table slot on construction and recycles it on destruction, most recently
 * freed first.
 */
#include "platform/engine/object.h"

namespace platform {

namespace {
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
}  // namespace

Object::Object() {
    auto& slots = detail::g_objectSlots;
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].Ptr = this;
    m_id = ObjectId{index, slots[index].Generation};
    static uint64_t s_nextSerial = 1;
    m_serial = s_nextSerial++;
}

Object::~Object() {
    auto& slot = detail::g_objectSlots[m_id.Index];
    slot.Ptr = nullptr;
    // Bumping the generation makes old ids fail their lookup. On wrap-around it skips 0, which is
    // reserved for ids that name nothing.
    if (++slot.Generation == 0) slot.Generation = 1;
    FreeSlots().push_back(m_id.Index);
}

}  // namespace platform
