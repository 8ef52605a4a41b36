#pragma once
// The music around a rewarded video offered by a level panel: it stops when the video
// is requested and comes back ("music", 0.5 s fade) once when the video ends, however
// many of the ad's end callbacks arrive (closed, cancelled, failed).

#include <functional>

namespace core {
class IAudioManager;
}

namespace game {

inline constexpr const char* kLevelMusic = "music";
inline constexpr float kLevelMusicFade = 0.5f;

// Stops the music; the returned function resumes it, the first time it is called.
std::function<void()> PauseMusicForVideo(core::IAudioManager* audio);

}  // namespace game
