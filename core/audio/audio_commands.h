#pragma once
// The commands behind every play: load the clip through its asset reference, play it on
// a pooled source, watch for its end each frame, and fade volumes linearly.
//
// A play whose clip cannot be loaded completes with failure without ever starting; a
// play stopped while its clip loads completes at once and ignores the late clip.

#include <functional>
#include <memory>

#include "core/audio/audio_database.h"
#include "core/audio/frame_tick.h"
#include "core/contracts/abstract_command.h"
#include "platform/audio/audio_source.h"

namespace core {

class AssetsProvider;

struct AudioCommandContext {
    AssetsProvider* Assets = nullptr;  // null: every clip is absent
    platform::rx::FrameScheduler* Frames = nullptr;
};

class ChangeVolumeCommand : public AbstractCommand {
public:
    ChangeVolumeCommand(platform::audio::AudioSource* source, float targetVolume, float fadeTime,
                        platform::rx::FrameScheduler* frames);
    void Execute() override;
    // Stops the fade where it is, without completing.
    void Cancel() { m_tick.Stop(); }

private:
    platform::audio::AudioSource* m_source;
    float m_target;
    float m_fadeTime;
    platform::rx::FrameScheduler* m_frames;
    FrameTick m_tick;
};

class AudioCommand : public AbstractCommand {
public:
    AudioCommand(platform::audio::AudioSource* source, AudioConfig* config, AudioCommandContext context);

    platform::audio::AudioSource* Source() const { return m_source; }
    AudioConfig* Config() const { return m_config; }
    bool IsStartPlay() const { return m_isStartPlay; }
    // Runs each time playback begins (again after a re-execute).
    std::function<void()> StartedPlay;

    void Execute() override;
    virtual void Pause();
    virtual void Resume();
    virtual void StopPlaying();

protected:
    // Whether playback began.
    virtual bool Play(std::shared_ptr<const platform::audio::AudioClip> clip) = 0;
    void MarkStarted();

    platform::audio::AudioSource* m_source;
    AudioConfig* m_config;
    AudioCommandContext m_context;

private:
    void OnClip(std::shared_ptr<const platform::audio::AudioClip> clip);

    bool m_isStartPlay = false;
    FrameTick m_endWatch;
};

class PlaySoundCommand : public AudioCommand {
public:
    PlaySoundCommand(platform::audio::AudioSource* source, AudioConfig* config, float pitch, AudioCommandContext context);

protected:
    bool Play(std::shared_ptr<const platform::audio::AudioClip> clip) override;

private:
    float m_pitch;
};

class PlayMusicCommand : public AudioCommand {
public:
    PlayMusicCommand(platform::audio::AudioSource* source, AudioConfig* config, float fadeTime, AudioCommandContext context);
    void StopPlaying() override;
    // Another fade takes over the source's volume.
    void CancelFade();

protected:
    bool Play(std::shared_ptr<const platform::audio::AudioClip> clip) override;

private:
    void FadeTo(float volume, std::function<void()> then);

    float m_fadeTime;
    std::shared_ptr<ChangeVolumeCommand> m_fade;
};

}  // namespace core
