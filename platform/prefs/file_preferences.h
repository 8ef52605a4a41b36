#pragma once
// Preferences kept in one readable JSON file, <directory>/prefs.json (format in
// README.md). Loaded once on construction; Set/Delete change memory only; Save()
// replaces the file atomically (temporary file, fsync, rename, fsync of the folder),
// so a crash at any point leaves either the old or the new file. Main thread only.
//
// Usual set-up: FilePreferences prefs(engine.GetApplication().DataPath());

#include <string>
#include <string_view>

#include "platform/prefs/i_preferences.h"
#include "platform/prefs/preference_values.h"

namespace platform::prefs {

class FilePreferences final : public IPreferences {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    // Creates `directory` if missing. A prefs.json that cannot be read or is not a JSON
    // object is renamed to prefs.json.corrupt-<n> (lowest free n), an error is logged
    // and the store starts empty.
    explicit FilePreferences(std::string directory);

    bool HasKey(std::string_view key) const override { return m_values.Has(key); }
    void DeleteKey(std::string_view key) override { m_values.Delete(key); }
    void DeleteAll() override { m_values.Clear(); }

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return m_values.GetString(key, defaultValue);
    }
    int GetInt(std::string_view key, int defaultValue = 0) const override { return m_values.GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return m_values.GetFloat(key, defaultValue);
    }

    void SetString(std::string_view key, std::string_view value) override { m_values.SetString(key, value); }
    void SetInt(std::string_view key, int value) override { m_values.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { m_values.SetFloat(key, value); }

    bool Save() override;

    const std::string& Directory() const { return m_directory; }
    std::string FilePath() const;
    // Where an unreadable file was moved on load (empty when the load was clean).
    const std::string& KeptAsidePath() const { return m_keptAside; }
    const PreferenceValues& Values() const { return m_values; }

private:
    void Load();
    void KeepAside(const std::string& why);

    std::string m_directory;
    std::string m_keptAside;
    PreferenceValues m_values;
};

}  // namespace platform::prefs
