/*
 * Builds the sound table from JSON and looks sounds up in it by name. FromJson judges each entry
 * by itself, so a bad one costs only that sound. SilenceUnplayableClips runs on a filled table and
 * clears the clip reference of a sound whose file fails the check, but keeps the entry, so its
 * name, volume and length can still be found.
 */
#include "core/audio/audio_database.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/assets/asset_store.h"
#include "platform/audio/wav_header.h"

#include "platform/json/members.h"
#include "platform/log/log.h"

namespace core {

// A linear search, so the earlier of two equal names hides the later one. The pointer leads into
// AudioClips and may dangle once entries are added or removed.
AudioConfig* AudioDatabase::GetSoundByName(const std::string& soundName) {
    for (auto& config : AudioClips)
        if (config.AudioClipName == soundName) return &config;
    return nullptr;
}

float AudioDatabase::GetClipLength(const std::string& soundName) {
    const AudioConfig* config = GetSoundByName(soundName);
    return config ? config->Length : 0.0f;
}

// The result is never null: a document without the list gives an empty database and a logged
// error.
std::shared_ptr<AudioDatabase> AudioDatabase::FromJson(const nlohmann::json& document, std::string_view source) {
    auto database = std::make_shared<AudioDatabase>();
    const auto* clips = document.is_object() ? &document : nullptr;
    auto it = clips ? document.find("audioClips") : document.end();
    if (!clips || it == document.end() || !it->is_array()) {
        platform::Log::Error(platform::Str("The sound database '", source, "' needs an object with an \"audioClips\" list"));
        return database;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& entry = (*it)[i];
        std::vector<std::string> errors;
        // Problems gather in errors while the remaining members are still read, so one log message
        // can name them all.
        platform::json::Members m(entry, errors);
        AudioConfig config;
        std::string clip;
        // The conditions run in order, so a name that is absent or not a string is not also
        // refused as empty.
        if (!m.IsObject()) errors.push_back("not an object");
        else if (m.Require("audioClipName") && m.String("audioClipName", config.AudioClipName) && config.AudioClipName.empty())
            m.Refuse("audioClipName", "is empty");
        if (m.IsObject()) {
            m.String("audioClip", clip);
            m.Float("volume", config.Volume, 0.0f, 1.0f);
            m.Bool("loop", config.Loop);
            m.Float("length", config.Length, 0.0f, kMaxClipLength);
        }
        if (!errors.empty()) {
            std::string joined;
            for (const std::string& error : errors) joined += (joined.empty() ? "" : "; ") + error;
            platform::Log::Error(platform::Str("The sound database '", source, "', entry ", i,
                                               config.AudioClipName.empty() ? "" : " (" + config.AudioClipName + ")", ": ",
                                               joined, "; the sound is left out"));
            continue;
        }
        // An entry without an asset key is kept with an empty reference: it can be looked up but
        // has no clip to play.
        if (!clip.empty()) config.AudioClip = AssetReference(clip);
        database->AudioClips.push_back(std::move(config));
    }
    return database;
}

void AudioDatabase::SilenceUnplayableClips(const platform::assets::AssetStore& assets) {
    std::map<std::string, std::string, std::less<>> problems;  // by file: why it cannot be played ("" when it can)
    // Returns a reference into the map, which stays valid because std::map does not move its
    // elements when others are inserted.
    const auto problemOf = [&](const platform::assets::CatalogueEntry& entry) -> const std::string& {
        // Sounds may share a file. The second one finds the stored answer, and an empty string
        // counts as an answer too, so good files are not read again either.
        if (auto it = problems.find(entry.ResolvedPath); it != problems.end()) return it->second;
        std::string why;
        std::error_code error;
        const auto size = std::filesystem::file_size(entry.ResolvedPath, error);
        if (error) {
            why = "the file cannot be read";
        } else if (size > platform::audio::kMaxWavFileBytes) {
            why = platform::Str("the file has ", size, " bytes, more than a clip may (", platform::audio::kMaxWavFileBytes, ")");
        } else {
            // One read of the whole file: the header check needs the data's length, and a
            // character-by-character copy of every clip was a visible part of start-up.
            std::ifstream in(entry.ResolvedPath, std::ios::binary);
            std::vector<uint8_t> bytes(static_cast<size_t>(size));
            in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // A file that shrank after its size was taken gives a short read and counts as
            // unreadable.
            if (!in || static_cast<uintmax_t>(in.gcount()) != size) why = "the file cannot be read";
            else platform::audio::ReadWavHeader(bytes, why);
        }
        return problems.emplace(entry.ResolvedPath, std::move(why)).first->second;
    };
    for (AudioConfig& config : AudioClips) {
        const platform::assets::CatalogueEntry* entry = assets.Find(config.AudioClip.Key());
        // An entry of another type or without a resolved path is not judged here and keeps its
        // reference.
        if (!entry || entry->Type != platform::assets::AssetType::AudioClip || entry->ResolvedPath.empty()) continue;
        const std::string& why = problemOf(*entry);
        if (why.empty()) continue;
        // Two sounds that share a bad file give two messages from a single read.
        platform::Log::Error(platform::Str("The sound '", config.AudioClipName, "' cannot be played from '", entry->Path,
                                           "': ", why, "; it stays silent"));
        config.AudioClip = AssetReference();
    }
}

}  // namespace core
