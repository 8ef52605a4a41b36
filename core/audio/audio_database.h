#pragma once
// The sound database: clip configs by the names callers use.
//
// JSON form (a "Config" asset or resource):
//   {"audioClips": [{"audioClipName": "tap", "audioClip": "<asset key>", "volume": 0.8,
//                    "loop": false, "length": 0.25}]}
// `length` is the clip's length in seconds. The null backend does not decode clip files,
// so a clip loaded from the asset store plays for this length.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/addressables/assets_provider.h"

namespace core {

struct AudioConfig {
    std::string AudioClipName;
    AssetReference AudioClip;  // an "AudioClip" entry of the asset store
    float Volume = 1.0f;
    bool Loop = false;
    float Length = 0.0f;
};

class IAudioDatabase {
public:
    virtual ~IAudioDatabase() = default;
    // The first entry with that exact name, or null.
    virtual AudioConfig* GetSoundByName(const std::string& soundName) = 0;
    // That entry's length, 0 when absent.
    virtual float GetClipLength(const std::string& soundName) = 0;
};

class AudioDatabase : public IAudioDatabase {
public:
    static constexpr const char* ResourceName = "AudioDatabase";

    AudioConfig* GetSoundByName(const std::string& soundName) override;
    float GetClipLength(const std::string& soundName) override;

    // Bad entries are logged and skipped.
    static std::shared_ptr<AudioDatabase> FromJson(const nlohmann::json& document);

    std::vector<AudioConfig> AudioClips;
};

}  // namespace core
