#pragma once
// A level root kept across frames and read as one of its interfaces. It holds the level's
// engine handle, so Get() is null once the level is destroyed, and also when the level
// does not implement I: a reader needs to know only the interface, not the game's class.
//
//   gamecore::LevelRef<ILevelHandover> level(root);
//   if (ILevelHandover* handover = level.Get()) handover->ReleaseColoring();

#include <cstddef>

#include "gamecore/loader/level_info.h"
#include "platform/engine/ref.h"

namespace gamecore {

template <class I>
class LevelRef {
public:
    LevelRef() = default;
    LevelRef(std::nullptr_t) {}
    LevelRef(LevelInfo* level) : m_level(level) {}
    LevelRef(LevelInfo& level) : m_level(level) {}

    I* Get() const { return dynamic_cast<I*>(m_level.Get()); }
    explicit operator bool() const { return Get() != nullptr; }
    I* operator->() const { return Get(); }

    // The level root itself, whatever it implements.
    const platform::Ref<LevelInfo>& Level() const { return m_level; }
    void Reset() { m_level.Reset(); }
    bool operator==(const LevelRef& other) const { return m_level == other.m_level; }

private:
    platform::Ref<LevelInfo> m_level;
};

}  // namespace gamecore
