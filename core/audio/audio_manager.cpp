/*
 * Runs each play as a command that moves through two lists: Start puts it in m_pending and
 * executes it, OnStarted turns it into a SoundInfo in m_soundsInfo, and OnCompleted takes it out
 * of whichever list holds it and returns its source to the pool. Lookups by name or group search
 * m_soundsInfo only, so they do not find a play that is still pending. Music is also held in
 * m_currentMusicCommand, and comparing with that pointer is what tells music from sounds. Fades
 * are tracked per source, and a single cooldown is shared by all sounds.
 */
#include "core/audio/audio_manager.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace core {

using platform::audio::AudioSource;

AudioManager::AudioManager(IAudioDatabase& database, AssetsProvider& assets, platform::prefs::IPreferences& preferences,
                           platform::audio::IAudioBackend& backend, platform::rx::FrameScheduler* frames)
    : m_database(database), m_preferences(preferences), m_pool(backend), m_context{&assets, frames} {
    m_tick.Start(frames, [this](double dt) {
        if (m_cooldown <= 0.0f) return;
        // A cooldown of 0.5 with frames of 0.2 goes to 0.3, then 0.1, then below zero, which is
        // set to 0.
        m_cooldown -= static_cast<float>(dt);
        // Frame deltas rarely add up exactly: what is left below a microsecond has run out.
        if (m_cooldown < 1e-6f) m_cooldown = 0.0f;
    });
    if (platform::Engine* engine = platform::Engine::Current())
        m_pause = engine->OnApplicationPause.Connect([this](bool paused) { OnApplicationPause(paused); });
    ApplySwitches(IsSoundActive(), IsMusicActive());
}

AudioManager::~AudioManager() {
    // Fades hold raw pointers to pooled sources, so they are cancelled while the pool still
    // exists.
    for (auto& [source, fade] : m_fades) fade->Cancel();
    // Commands outlive nothing they point at: stop their watches before the pool goes.
    auto live = m_soundsInfo;
    // With the watches cleared, StopPlaying below cannot reach OnCompleted, which would erase from
    // m_pending during the loop over it. It also means that plays cut off here do not run their
    // onStop.
    for (auto& info : live) info->Command()->Completed().Clear();
    for (auto& pending : m_pending) pending.Command->Completed().Clear();
    for (auto& info : live) info->Command()->StopPlaying();
    for (auto& pending : m_pending) pending.Command->StopPlaying();
}

void AudioManager::PlaySound(const std::string& soundName, float pitch, float cooldown, const std::string& groupName,
                             StopCallback onStop, StartedCallback onStarted) {
    // A refused play still answers through onStarted, with null, so a caller waiting for it is not
    // left hanging; onStop is not called.
    auto refuse = [&](const std::string& warning) {
        platform::Log::Warning(warning);
        if (onStarted) onStarted(nullptr);
    };
    // The cooldown belongs to the manager, not to a name: after a sound played with cooldown 0.5,
    // a sound of any other name is refused too until it runs out. Music ignores it.
    if (m_cooldown > 0.0f) return refuse("Can't play sound because cooldown in progress");
    if (soundName.empty()) return refuse("Can't play sound with empty name");
    AudioConfig* config = m_database.GetSoundByName(soundName);
    if (!config) return refuse("Can't find audio config with sound name " + soundName);

    // The source is taken only after every check has passed, because a refusal returns without
    // releasing one.
    AudioSource& source = m_pool.Get();
    source.SetMute(!IsSoundActive());
    auto command = std::make_shared<PlaySoundCommand>(&source, config, pitch, m_context);
    // Set before Start, so a PlaySound made from a callback that runs inside Start already meets
    // it. It stays set if the clip then fails to load.
    if (cooldown > 0.0f) m_cooldown = cooldown;
    Start(std::move(command), soundName, groupName, std::move(onStop), std::move(onStarted));
}

void AudioManager::PlayMusic(const std::string& musicName, float fadeTime, const std::string& groupName,
                             StopCallback onStop, StartedCallback onStarted) {
    auto refuse = [&](const std::string& warning) {
        platform::Log::Warning(warning);
        if (onStarted) onStarted(nullptr);
    };
    if (musicName.empty()) return refuse("Can't play music with empty name");
    // A playing track blocks any new one, whatever its name. A current track that is not playing
    // yet, such as one still loading its clip, does not block and is stopped below.
    if (m_currentMusicCommand && m_currentMusicCommand->Source()->IsPlaying()) {
        const AudioConfig* playing = m_currentMusicCommand->Config();
        return refuse("Can't start play music because music with clip name " +
                      (playing ? playing->AudioClipName : std::string()) + " already playing");
    }
    // The old command is told to stop before the lookup, so this happens even when the new name
    // turns out to be unknown.
    if (m_currentMusicCommand) m_currentMusicCommand->StopPlaying();
    AudioConfig* config = m_database.GetSoundByName(musicName);
    if (!config) return refuse("Can't find audio config with music name " + musicName);

    AudioSource& source = m_pool.Get();
    source.SetMute(!IsMusicActive());
    auto command = std::make_shared<PlayMusicCommand>(&source, config, fadeTime, m_context);
    // Must be set before Start: if the command ends inside Execute, OnCompleted has to recognise
    // it as music to reset this pointer, and setting it afterwards would keep a finished command
    // as the current track.
    m_currentMusicCommand = command;
    Start(std::move(command), musicName, groupName, std::move(onStop), std::move(onStarted));
}

void AudioManager::Start(std::shared_ptr<AudioCommand> command, std::string name, std::string group,
                         StopCallback onStop, StartedCallback onStarted) {
    // The handlers capture the raw pointer because a shared one stored inside the command would
    // make it own itself and never be freed.
    AudioCommand* raw = command.get();
    raw->StartedPlay = [this, raw] { OnStarted(raw); };
    raw->Completed() += [this, raw](ICommand&, bool) { OnCompleted(raw); };
    m_pending.push_back({command, std::move(name), std::move(group), std::move(onStop), std::move(onStarted)});
    // Execute comes last since the command may report at once, and OnStarted and OnCompleted find
    // it only through its m_pending entry.
    command->Execute();
}

void AudioManager::OnStarted(AudioCommand* command) {
    auto it = std::find_if(m_pending.begin(), m_pending.end(), [&](const Pending& p) { return p.Command.get() == command; });
    if (it == m_pending.end()) return;  // a replay of a live sound
    // The entry is moved out and erased before any callback runs, as onStarted may start another
    // play and so change m_pending.
    Pending pending = std::move(*it);
    m_pending.erase(it);
    auto info = std::make_shared<SoundInfo>(pending.Command, pending.Name, pending.Group);
    if (pending.OnStop) info->Completed = [onStop = std::move(pending.OnStop)](SoundInfo&) { onStop(); };
    // Listed before onStarted is called, so the callback can already find the sound by name or
    // group.
    m_soundsInfo.push_back(info);
    if (pending.OnStarted) pending.OnStarted(info);
}

void AudioManager::OnCompleted(AudioCommand* command) {
    // Keeps the command alive to the end of this handler.
    std::shared_ptr<AudioCommand> keep;
    std::shared_ptr<SoundInfo> info;
    StartedCallback notStarted;
    if (auto it = std::find_if(m_soundsInfo.begin(), m_soundsInfo.end(),
                               [&](const auto& s) { return s->Command().get() == command; });
        it != m_soundsInfo.end()) {
        info = *it;
        keep = info->Command();
        m_soundsInfo.erase(it);
    } else if (auto p = std::find_if(m_pending.begin(), m_pending.end(),
                                     [&](const Pending& x) { return x.Command.get() == command; });
               p != m_pending.end()) {
        keep = p->Command;
        notStarted = std::move(p->OnStarted);
        m_pending.erase(p);
    } else {
        // In neither list means the end was already handled, so the source is not released twice.
        return;
    }
    keep->Completed().Clear();
    keep->StartedPlay = nullptr;
    AudioSource* source = keep->Source();
    // A fade left running would go on changing the volume of the next play that gets this source.
    std::erase_if(m_fades, [&](auto& f) {
        if (f.first != source) return false;
        f.second->Cancel();
        return true;
    });
    m_pool.Release(*source);
    // The pointer comparison means that the end of a replaced track does not clear a newer one.
    if (IsMusic(command)) m_currentMusicCommand.reset();
    // Callbacks run after all the bookkeeping, so an onStop that calls PlayMusic finds no current
    // track and can start the next one.
    if (info) info->OnCompleted();
    // A play that ended while pending has no SoundInfo: its onStarted gets null and its onStop is
    // dropped.
    if (notStarted) notStarted(nullptr);
}

std::shared_ptr<SoundInfo> AudioManager::FindSound(const std::string& soundName) const {
    for (const auto& info : m_soundsInfo) {
        const AudioConfig* config = info->Command()->Config();
        // Compares the clip name from the database entry, not the SoundName kept in the SoundInfo.
        // When several live plays match, the one that began first is returned.
        if (config && config->AudioClipName == soundName) return info;
    }
    return nullptr;
}

std::vector<std::shared_ptr<SoundInfo>> AudioManager::GroupOf(const std::string& groupName) const {
    // Returns a copy, which StopGroup depends on: stopping a play can erase it from m_soundsInfo
    // while the group is still being walked.
    std::vector<std::shared_ptr<SoundInfo>> group;
    for (const auto& info : m_soundsInfo)
        if (info->Group() == groupName) group.push_back(info);
    return group;
}

void AudioManager::StopSound(const std::string& soundName) {
    if (auto info = FindSound(soundName)) info->Command()->StopPlaying();
}

void AudioManager::StopMusic() {
    if (m_currentMusicCommand) m_currentMusicCommand->StopPlaying();
}

void AudioManager::Fade(AudioSource* source, float volume, float fadeTime) {
    // Finished fades are dropped here, not inside their own completion.
    std::erase_if(m_fades, [&](auto& f) {
        // Keeps one fade per source: an earlier one is cancelled even if unfinished, or both would
        // write the volume each frame.
        if (f.first != source && !f.second->IsCompleted()) return false;
        f.second->Cancel();
        return true;
    });
    auto fade = std::make_shared<ChangeVolumeCommand>(source, volume, fadeTime, m_context.Frames);
    m_fades.emplace_back(source, fade);
    fade->Execute();
}

void AudioManager::ChangeVolumeMusic(float targetVolume, float fadeTime) {
    if (!m_currentMusicCommand) return;
    // The fade that the music command runs itself is not in m_fades, so Fade cannot cancel it.
    if (auto* music = dynamic_cast<PlayMusicCommand*>(m_currentMusicCommand.get())) music->CancelFade();
    Fade(m_currentMusicCommand->Source(), targetVolume, fadeTime);
}

AudioSource* AudioManager::GetSourceSound(const std::string& soundName) {
    auto info = FindSound(soundName);
    return info && !info->Command()->IsCompleted() ? info->Command()->Source() : nullptr;
}

AudioSource* AudioManager::GetSourceMusic() {
    return m_currentMusicCommand && !m_currentMusicCommand->IsCompleted() ? m_currentMusicCommand->Source() : nullptr;
}

bool AudioManager::IsPlayingSound(const std::string& soundName) {
    auto info = FindSound(soundName);
    return info && info->Command()->Source()->IsPlaying();
}

bool AudioManager::IsPlayingMusic() { return m_currentMusicCommand && m_currentMusicCommand->Source()->IsPlaying(); }

// A switch that was never stored counts as on, and a stored value other than 1 counts as off.
bool AudioManager::IsSoundActive() const { return m_preferences.GetInt(SoundActiveKey, 1) == 1; }
bool AudioManager::IsMusicActive() const { return m_preferences.GetInt(MusicActiveKey, 1) == 1; }

void AudioManager::SetIsSoundActive(bool value) {
    m_preferences.SetInt(SoundActiveKey, value ? 1 : 0);
    ApplySwitches(value, IsMusicActive());
}

void AudioManager::SetIsMusicActive(bool value) {
    m_preferences.SetInt(MusicActiveKey, value ? 1 : 0);
    ApplySwitches(IsSoundActive(), value);
}

void AudioManager::ApplySwitches(bool sounds, bool music) {
    auto apply = [&](AudioCommand* command) { command->Source()->SetMute(!(IsMusic(command) ? music : sounds)); };
    for (auto& info : m_soundsInfo) apply(info->Command().get());
    // Pending plays are included because their mute was set when the source was taken, and a
    // switch may change while the clip loads.
    for (auto& pending : m_pending) apply(pending.Command.get());
}

void AudioManager::OnApplicationPause(bool paused) {
    if (!m_muteOnPause) return;
    if (paused) {
        m_beforePauseIsSoundActive = IsSoundActive();
        m_beforePauseIsMusicActive = IsMusicActive();
        // With sounds on and music off, pausing saves true and false and mutes both; resuming
        // applies the saved pair, so sounds return and music stays muted.
        ApplySwitches(false, false);
    } else {
        ApplySwitches(m_beforePauseIsSoundActive, m_beforePauseIsMusicActive);
    }
}

void AudioManager::PauseSound(const std::string& soundName) {
    if (auto info = FindSound(soundName)) info->Command()->Pause();
}
void AudioManager::ResumeSound(const std::string& soundName) {
    if (auto info = FindSound(soundName)) info->Command()->Resume();
}
void AudioManager::PauseMusic() {
    if (m_currentMusicCommand) m_currentMusicCommand->Pause();
}
void AudioManager::ResumeMusic() {
    if (m_currentMusicCommand) m_currentMusicCommand->Resume();
}

void AudioManager::StopGroup(const std::string& groupName) {
    for (auto& info : GroupOf(groupName)) info->Command()->StopPlaying();
}
void AudioManager::PlayGroup(const std::string& groupName) {
    // Runs live commands again. OnStarted finds no pending entry for them, so no second SoundInfo
    // is made and onStarted is not repeated.
    for (auto& info : GroupOf(groupName)) info->Command()->Execute();
}
void AudioManager::PauseGroup(const std::string& groupName) {
    for (auto& info : GroupOf(groupName)) info->Command()->Pause();
}
void AudioManager::ResumePlayGroup(const std::string& groupName) {
    for (auto& info : GroupOf(groupName)) info->Command()->Resume();
}
void AudioManager::ChangeVolumeGroup(const std::string& groupName, float volume, float fadeTime) {
    for (auto& info : GroupOf(groupName)) Fade(info->Command()->Source(), volume, fadeTime);
}

float AudioManager::GetClipLength(const std::string& clipName) { return m_database.GetClipLength(clipName); }

}  // namespace core
