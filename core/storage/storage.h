#pragma once

#include "core/storage/i_storage.h"
#include "platform/di/inject.h"
#include "platform/prefs/i_preferences.h"

namespace core {

class Storage final : public IStorage {
public:
    using Inject = platform::di::Inject<platform::prefs::IPreferences>;
    static constexpr const char* CorruptSuffix = ".corrupt";

    explicit Storage(platform::prefs::IPreferences& preferences) : m_preferences(preferences) {}

    platform::rx::Stream<bool> HasProperty(const std::string& propertyName) override;
    // A document that cannot be read is logged, and its text is kept under the key +
    // ".corrupt" before anything can overwrite it, so a player's data is never lost
    // silently.
    platform::rx::Stream<bool> Load(IPersistence& loadingObject, const std::string& keyName) override;
    // Changes the store in memory and requests a save: the store writes itself to disk
    // at the end of the frame (one write for all of a frame's saves), on pause and on quit.
    void Save(const IPersistence& savingObject, const std::string& keyName) override;

private:
    platform::prefs::IPreferences& m_preferences;
};

}  // namespace core
