#pragma once
// An in-memory preference store for tests: same kinds and defaults as the file store,
// Save() only counts (and can be told to fail). `Saved` holds what the last good Save
// made durable, so a test can tell saved values from merely written ones. A requested
// save is counted in SaveRequests and done by FlushRequestedSave (the frame end).

#include "platform/log/log.h"
#include "platform/prefs/i_preferences.h"
#include "platform/prefs/preference_values.h"

namespace test {

class MemoryPreferences : public platform::prefs::IPreferences {
public:
    bool HasKey(std::string_view key) const override { return Values.Has(key); }
    platform::prefs::PreferenceKind KindOf(std::string_view key) const override { return Values.KindOf(key); }
    void DeleteKey(std::string_view key) override { Values.Delete(key); }
    void DeleteAll() override { Values.Clear(); }

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return Values.GetString(key, defaultValue);
    }
    int GetInt(std::string_view key, int defaultValue = 0) const override { return Values.GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return Values.GetFloat(key, defaultValue);
    }

    void SetString(std::string_view key, std::string_view value) override { Values.SetString(key, value); }
    void SetInt(std::string_view key, int value) override { Values.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { Values.SetFloat(key, value); }

    bool Save() override {
        SaveRequested = false;
        ++SaveCount;
        if (FailSaves) {
            platform::Log::Error("MemoryPreferences: save failed (as the test asked)");
            return false;
        }
        Saved = Values;
        return true;
    }

    void RequestSave() override {
        ++SaveRequests;
        SaveRequested = true;
    }
    void FlushRequestedSave() override {
        if (SaveRequested) Save();
    }

    platform::prefs::PreferenceValues Values;
    platform::prefs::PreferenceValues Saved;
    int SaveCount = 0;
    int SaveRequests = 0;
    bool SaveRequested = false;
    bool FailSaves = false;
};

}  // namespace test
