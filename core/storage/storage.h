#pragma once

#include <set>
#include <string>

#include "core/storage/i_storage.h"
#include "platform/di/inject.h"
#include "platform/prefs/i_preferences.h"

namespace core {

class Storage final : public IStorage {
public:
    using Inject = platform::di::Inject<platform::prefs::IPreferences>;
    static constexpr const char* CorruptSuffix = ".corrupt";  // the first kept-aside name

    explicit Storage(platform::prefs::IPreferences& preferences) : m_preferences(preferences) {}

    // A key holding a number counts as present (a document that cannot be read).
    platform::rx::Stream<bool> HasProperty(const std::string& propertyName) override;
    // A document that cannot be read is logged, and its text is kept under the key +
    // ".corrupt" (or ".corrupt-2", "-3" ... when that holds another text) before anything
    // can overwrite it, so a player's data is never lost silently; the key then holds the
    // defaults the model keeps, as a fresh model's would. The first load of a
    // key logs every kept-aside document it already has (name and size), so a person can
    // recover them; nothing deletes them.
    platform::rx::Stream<bool> Load(IPersistence& loadingObject, const std::string& keyName) override;
    // Changes the store in memory and requests a save: the store writes itself to disk
    // at the end of the frame (one write for all of a frame's saves), on pause and on quit.
    void Save(const IPersistence& savingObject, const std::string& keyName) override;

private:
    void ReportKeptAside(const std::string& keyName);
    // Keeps `text` aside for the key; the name it went under.
    std::string KeepAside(const std::string& keyName, const std::string& text);

    platform::prefs::IPreferences& m_preferences;
    std::set<std::string> m_reported;  // keys whose kept-aside documents were logged
};

}  // namespace core
