/*
 * Stops the music and returns a callback; its copies share one heap flag, so the first call
 * restarts the music and later ones return.
 */
#include "game/ui/level_panel_audio.h"

#include <memory>

#include "core/contracts/i_audio_manager.h"

namespace game {

std::function<void()> PauseMusicForVideo(core::IAudioManager* audio) {
    if (audio) audio->StopMusic();
    auto resumed = std::make_shared<bool>(false);
    return [audio, resumed] {
        if (*resumed) return;
        *resumed = true;
        if (audio) audio->PlayMusic(kLevelMusic, kLevelMusicFade);
    };
}

}  // namespace game
