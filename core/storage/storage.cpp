#include "core/storage/storage.h"

#include "platform/log/log.h"

namespace core {

platform::rx::Stream<bool> Storage::HasProperty(const std::string& propertyName) {
    return platform::rx::Observable::Return(!m_preferences.GetString(propertyName).empty());
}

platform::rx::Stream<bool> Storage::Load(IPersistence& loadingObject, const std::string& keyName) {
    const std::string text = m_preferences.GetString(keyName);
    std::string error;
    if (loadingObject.ReadDocument(text, error)) return platform::rx::Observable::Return(true);

    platform::Log::Error(platform::Str("Error on load ", loadingObject.FullName(), " by key '", keyName, "': ", error,
                                       "\r\n", "at Storage.Load(", keyName, ")"));
    if (!text.empty()) {
        const std::string aside = keyName + CorruptSuffix;
        m_preferences.SetString(aside, text);
        m_preferences.Save();
        platform::Log::Warning(platform::Str("The unreadable document of '", keyName, "' is kept under '", aside, "'"));
    }
    return platform::rx::Observable::Return(false);
}

void Storage::Save(const IPersistence& savingObject, const std::string& keyName) {
    m_preferences.SetString(keyName, savingObject.WriteDocument());
    m_preferences.RequestSave();
}

}  // namespace core
