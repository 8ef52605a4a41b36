#pragma once
// The sound database: clip configs by the names callers use.
//
// JSON form (a "Config" asset or resource):
//   {"audioClips": [{"audioClipName": "tap", "audioClip": "<asset key>", "volume": 0.8,
//                    "loop": false, "length": 0.25}]}
// `volume` is from 0 to 1, `length` from 0 to 3600.
// `length` is the clip's length in seconds. The null backend does not decode clip files,
// so a clip loaded from the asset store plays for this length.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

    // The longest clip length an entry may give, in seconds.
    static constexpr float kMaxClipLength = 3600.0f;

    // Bad entries (a member of the wrong kind or out of its range) are logged, naming
    // `source` and the member, and left out.
    static std::shared_ptr<AudioDatabase> FromJson(const nlohmann::json& document,
                                                   std::string_view source = ResourceName);

    // Takes the clip away (logged once, naming the file) from every entry whose clip
    // file in the store's catalogue is not a WAV file the game can play: that sound stays
    // silent. Reads each file once; entries without a file in the catalogue keep theirs.
    void SilenceUnplayableClips(const platform::assets::AssetStore& assets);

    std::vector<AudioConfig> AudioClips;
};

}  // namespace core
