#include "core/storage/storage.h"

#include <charconv>

#include "platform/log/log.h"
#include "platform/prefs/preference_values.h"

namespace core {

namespace {

// A number where a document belongs, as its text, so it can be kept aside.
std::string NumberText(const platform::prefs::IPreferences& preferences, const std::string& key) {
    if (preferences.KindOf(key) == platform::prefs::PreferenceKind::Int) return std::to_string(preferences.GetInt(key));
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, preferences.GetFloat(key));
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace

platform::rx::Stream<bool> Storage::HasProperty(const std::string& propertyName) {
    // A number under the key is a document that cannot be read, not a missing one: the
    // load keeps it aside rather than a first-run save overwriting it.
    const bool present = m_preferences.KindOf(propertyName) == platform::prefs::PreferenceKind::String
                             ? !m_preferences.GetString(propertyName).empty()
                             : m_preferences.HasKey(propertyName);
    return platform::rx::Observable::Return(present);
}

void Storage::ReportKeptAside(const std::string& keyName) {
    if (!m_reported.insert(keyName).second) return;
    for (int n = 1;; ++n) {
        const std::string aside = platform::prefs::KeptAsideName(keyName, n);
        if (!m_preferences.HasKey(aside)) return;
        platform::Log::Warning(platform::Str("A kept-aside document of '", keyName, "' is under '", aside, "' (",
                                             m_preferences.GetString(aside).size(),
                                             " bytes); it is not read, and stays for recovery"));
    }
}

std::string Storage::KeepAside(const std::string& keyName, const std::string& text) {
    const std::string aside = platform::prefs::KeptAsideName(keyName, text, [this](const std::string& name) {
        return m_preferences.HasKey(name) ? std::optional<std::string>(m_preferences.GetString(name)) : std::nullopt;
    });
    m_preferences.SetString(aside, text);
    return aside;
}

platform::rx::Stream<bool> Storage::Load(IPersistence& loadingObject, const std::string& keyName) {
    ReportKeptAside(keyName);
    // A number under the key is read as the document it spells, which is no record.
    const platform::prefs::PreferenceKind kind = m_preferences.KindOf(keyName);
    const bool isNumber = kind == platform::prefs::PreferenceKind::Int || kind == platform::prefs::PreferenceKind::Float;
    const std::string text = isNumber ? NumberText(m_preferences, keyName) : m_preferences.GetString(keyName);
    std::string error;
    std::vector<LeftOutPart> leftOut;
    if (loadingObject.ReadDocument(text, error, leftOut)) {
        // The rest of the record is in use; what it left out is kept for recovery, written
        // with the frame's other saves (the old document stays on disk until then).
        for (const LeftOutPart& part : leftOut) {
            const std::string aside = KeepAside(keyName, part.Text);
            platform::Log::Error(platform::Str("Load of ", loadingObject.FullName(), " by key '", keyName,
                                               "' left out ", part.What, "; its text is kept under '", aside, "'"));
        }
        if (!leftOut.empty()) m_preferences.RequestSave();
        return platform::rx::Observable::Return(true);
    }

    platform::Log::Error(platform::Str("Error on load ", loadingObject.FullName(), " by key '", keyName, "': ", error,
                                       isNumber ? " (the key holds a number, not a string)" : "", "\r\n",
                                       "at Storage.Load(", keyName, ")"));
    if (!text.empty()) {
        // Kept aside first; then the defaults the model keeps take the key, as a fresh
        // model's do, so the next start reads them instead of failing again. Both reach
        // the disk in one write.
        const std::string aside = KeepAside(keyName, text);
        m_preferences.SetString(keyName, loadingObject.WriteDocument());
        m_preferences.Save();
        platform::Log::Warning(platform::Str("The unreadable document of '", keyName, "' is kept under '", aside,
                                             "'; the key holds the defaults now"));
    }
    return platform::rx::Observable::Return(false);
}

void Storage::Save(const IPersistence& savingObject, const std::string& keyName) {
    m_preferences.SetString(keyName, savingObject.WriteDocument());
    m_preferences.RequestSave();
}

}  // namespace core
