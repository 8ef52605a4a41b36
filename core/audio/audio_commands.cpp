/*
 * Takes a sound or a piece of music from loading to its end on a source handed in by the caller.
 * AudioCommand::Execute gets the clip, OnClip gives it to the subclass's Play and then checks the
 * source each frame, and StopPlaying clears the source and completes the command. Music changes
 * its volume through a ChangeVolumeCommand, one at a time. Deferred callbacks hold a weak pointer
 * to their command, so a command must be owned by a shared_ptr, and a late callback does nothing
 * once it is gone.
 */
#include "core/audio/audio_commands.h"

#include <algorithm>

#include "core/addressables/assets_provider.h"

namespace core {

using platform::audio::AudioClip;

ChangeVolumeCommand::ChangeVolumeCommand(platform::audio::AudioSource* source, float targetVolume, float fadeTime,
                                         platform::rx::FrameScheduler* frames)
    : m_source(source), m_target(targetVolume), m_fadeTime(fadeTime), m_frames(frames) {}

void ChangeVolumeCommand::Execute() {
    // Starting from the source's present volume lets a new fade take over from a cancelled one
    // without a jump.
    const float start = m_source->Volume();
    // Without a scheduler no step would ever run, so the target is set at once. The same branch
    // keeps a zero fade time out of the division below.
    if (m_fadeTime <= 0.0f || !m_frames) {
        m_source->SetVolume(m_target);
        OnCompleted(true);
        return;
    }
    auto t = std::make_shared<double>(0.0);
    std::weak_ptr<AbstractCommand> weak = weak_from_this();
    m_tick.Start(m_frames, [this, weak, t, start](double dt) {
        auto self = weak.lock();
        if (!self) return;
        *t += dt;
        // From 0.2 to 1.0 over 2 s, 0.5 s gives k = 0.25 and a volume of 0.4. The clamp makes a
        // long last frame land on the target instead of past it.
        const float k = std::clamp(static_cast<float>(*t / m_fadeTime), 0.0f, 1.0f);
        m_source->SetVolume(start + k * (m_target - start));
        if (*t >= m_fadeTime) {
            m_tick.Stop();
            OnCompleted(true);
        }
    });
}

AudioCommand::AudioCommand(platform::audio::AudioSource* source, AudioConfig* config, AudioCommandContext context)
    : m_source(source), m_config(config), m_context(context) {}

void AudioCommand::Execute() {
    if (IsCompleted()) return;
    // A missing config, provider or key takes the same path as a failed load: Play gets null,
    // returns false, and the command completes with failure.
    if (!m_config || !m_context.Assets || !m_config->AudioClip.RuntimeKeyIsValid()) {
        OnClip(nullptr);
        return;
    }
    std::weak_ptr<AbstractCommand> weak = weak_from_this();
    m_config->AudioClip.TryLoadOrCallback(*m_context.Assets, [this, weak](platform::assets::AssetHandle& handle) {
        auto self = weak.lock();
        // StopPlaying may have completed the command while the clip was loading; playing now would
        // occupy a source that was already given up.
        if (!self || IsCompleted()) return;
        if (!handle.Succeeded() || !handle.Get()) {
            OnClip(nullptr);
            return;
        }
        // The null backend does not decode: the database's length stands for the file's.
        auto clip = std::make_shared<AudioClip>();
        clip->Name = m_config->AudioClipName;
        clip->Length = m_config->Length;
        OnClip(std::move(clip));
    });
}

void AudioCommand::OnClip(std::shared_ptr<const AudioClip> clip) {
    // Counted before the clip is moved into Play, because the pointer is empty afterwards.
    const int64_t samples = clip ? clip->SampleCount() : 0;
    if (!Play(std::move(clip))) {
        m_endWatch.Stop();
        OnCompleted(false);
        return;
    }
    std::weak_ptr<AbstractCommand> weak = weak_from_this();
    m_endWatch.Start(m_context.Frames, [this, weak, samples](double) {
        auto self = weak.lock();
        if (!self) return;
        // The end: stopped without being paused (a source may stop or rewind at its end), or
        // the position at or past the clip's last sample.
        if (!m_config || m_config->Loop || m_source->IsPaused()) return;
        if (!m_source->IsPlaying() || m_source->TimeSamples() >= samples) StopPlaying();
    });
}

void AudioCommand::MarkStarted() {
    m_isStartPlay = true;
    if (StartedPlay) StartedPlay();
}

void AudioCommand::Pause() { m_source->Pause(); }
void AudioCommand::Resume() { m_source->UnPause(); }

// Serves both the natural end and an early stop, so both complete with success. With the clip
// cleared, the next PlayMusicCommand on this source finds nothing to fade out.
void AudioCommand::StopPlaying() {
    m_endWatch.Stop();
    m_source->Stop();
    m_source->SetClip(nullptr);
    OnCompleted(true);
}

PlaySoundCommand::PlaySoundCommand(platform::audio::AudioSource* source, AudioConfig* config, float pitch,
                                   AudioCommandContext context)
    : AudioCommand(source, config, context), m_pitch(pitch) {}

bool PlaySoundCommand::Play(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return false;
    m_source->SetPitch(m_pitch);
    m_source->SetClip(std::move(clip));
    m_source->SetVolume(m_config->Volume);
    m_source->SetLoop(m_config->Loop);
    m_source->Play();
    MarkStarted();
    return true;
}

PlayMusicCommand::PlayMusicCommand(platform::audio::AudioSource* source, AudioConfig* config, float fadeTime,
                                   AudioCommandContext context)
    : AudioCommand(source, config, context), m_fadeTime(fadeTime) {}

bool PlayMusicCommand::Play(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return false;
    // When older music is playing, the start is reported as its fade-out begins, one fade time
    // before the new clip is heard.
    MarkStarted();
    const float volume = m_config->Volume;
    const bool loop = m_config->Loop;
    std::weak_ptr<AbstractCommand> weak = weak_from_this();
    auto fadeIn = [this, weak, volume] {
        if (weak.lock() && !IsCompleted()) FadeTo(volume, nullptr);
    };
    // Music still playing is faded to silence first, and the clip is swapped when that fade
    // completes. With a fade time of 1 s this takes 1 s down and 1 s up; a free source starts at
    // volume 0 and needs only the second part.
    if (m_source->Clip() && m_source->IsPlaying()) {
        FadeTo(0.0f, [this, weak, clip, loop, fadeIn] {
            if (!weak.lock() || IsCompleted()) return;
            m_source->SetClip(clip);
            m_source->SetLoop(loop);
            m_source->Play();
            fadeIn();
        });
    } else {
        m_source->SetClip(clip);
        m_source->SetVolume(0.0f);
        m_source->SetLoop(loop);
        m_source->Play();
        fadeIn();
    }
    return true;
}

void PlayMusicCommand::FadeTo(float volume, std::function<void()> then) {
    // Two fades running at once would both write the source's volume each frame.
    CancelFade();
    m_fade = std::make_shared<ChangeVolumeCommand>(m_source, volume, m_fadeTime, m_context.Frames);
    // Runs only when the fade reaches its target: Cancel stops the ticks without completing, so a
    // cancelled fade-out does not swap the clip.
    if (then) m_fade->Completed() += [then](ICommand&, bool) { then(); };
    auto fade = m_fade;  // a finished fade may start the next one and drop this one
    fade->Execute();
}

void PlayMusicCommand::CancelFade() {
    if (m_fade) m_fade->Cancel();
    m_fade.reset();
}

void PlayMusicCommand::StopPlaying() {
    // The fade must stop before the source is released, or it would go on changing the volume of a
    // source that may already serve another sound.
    CancelFade();
    AudioCommand::StopPlaying();
}

}  // namespace core
