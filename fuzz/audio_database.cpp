// The audio database (resources/AudioDatabase.json), read as the game reads it at start,
// then asked for every clip by name as the audio manager does.
#include <string>

#include <nlohmann/json.hpp>

#include "core/audio/audio_database.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nlohmann::json document = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (!document.is_object()) return 0;
    const auto database = core::AudioDatabase::FromJson(document);
    for (const core::AudioConfig& clip : database->AudioClips) {
        if (database->GetSoundByName(clip.AudioClipName) == nullptr) fuzz::Fail("a clip cannot be found by its name");
        (void)database->GetClipLength(clip.AudioClipName);
    }
    return 0;
}
