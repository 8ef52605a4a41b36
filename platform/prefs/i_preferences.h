#pragma once
// The device's key-value preference store: strings, ints and floats by key. Writes
// change memory at once; Save() makes them durable. RequestSave() asks for a save at
// the end of the frame: PreferencesAutoSave writes once per frame that asked (and on
// pause, on quit and when the game closes).

#include <string>
#include <string_view>

namespace platform::prefs {

enum class PreferenceKind { None, String, Int, Float };

class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    // What the key holds (None when it is absent).
    virtual PreferenceKind KindOf(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // A missing key (or one holding another kind) gives the default.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    // Writes the store durably; false (and an error logged) when it could not.
    virtual bool Save() = 0;

    // Asks for a save at the end of the current frame; any number of requests in one
    // frame give one write.
    virtual void RequestSave() = 0;
    // The frame end's part: writes the store when a save was requested since the last
    // write. A store may hand the write to a background writer so the frame does not
    // wait for the disk (Save() still returns only once the store is durable).
    virtual void FlushRequestedSave() = 0;
};

}  // namespace platform::prefs
