/*
 * Plays one haptic effect at a time and keeps a routine running for the effect's length, which is
 * what blocks further requests. The manager in play is stored per engine: Awake puts it there and
 * OnDestroy takes it out. Construct or Init must supply the preferences and haptics first; until
 * then Vibrate does nothing.
 */
#include "game/vibrations/vibrate_manager.h"

#include "platform/di/container.h"
#include "platform/engine/time.h"
#include "platform/log/log.h"

namespace game {

namespace {
// The engine's manager in play: a game (an engine) has one, whichever scene holds it.
struct EngineVibrations {
    explicit EngineVibrations(platform::Engine&) {}
    VibrateManager* Current = nullptr;
};
}  // namespace

VibrateManager* VibrateManager::Of(platform::Engine& engine) { return engine.GetExtension<EngineVibrations>().Current; }

VibrateManager* VibrateManager::Instance() {
    platform::Engine* engine = platform::Engine::Current();
    return engine ? Of(*engine) : nullptr;
}

// A later manager replaces an earlier one without a check.
void VibrateManager::Awake() { GetEngine().GetExtension<EngineVibrations>().Current = this; }

// Routines end with the object's activity; the effect ends with them.
void VibrateManager::OnDisable() { m_running = false; }

void VibrateManager::OnDestroy() {
    // Callers reach the manager through Instance(): a destroyed one must not stay there.
    auto& vibrations = GetEngine().GetExtension<EngineVibrations>();
    // If a newer manager has already taken the place, destroying the older one must leave it
    // alone.
    if (vibrations.Current == this) vibrations.Current = nullptr;
}

void VibrateManager::Construct(platform::di::Container& container) {
    Init(container.Resolve<platform::prefs::IPreferences>(), container.Resolve<platform::haptics::IHaptics>());
}

void VibrateManager::Init(platform::prefs::IPreferences& preferences, platform::haptics::IHaptics& haptics) {
    // Bare pointers are kept, so both services must outlive their use here.
    m_preferences = &preferences;
    m_haptics = &haptics;
}

// Without preferences this is off; with them but nothing stored it is on. A stored value other
// than 1 counts as off.
bool VibrateManager::IsVibroEnabled() const { return m_preferences && m_preferences->GetInt(EnabledKey, 1) == 1; }

void VibrateManager::SetIsVibroEnabled(bool value) {
    if (m_preferences) m_preferences->SetInt(EnabledKey, value ? 1 : 0);
}

platform::haptics::HapticType VibrateManager::HapticFor(VibrateType type) {
    using platform::haptics::HapticType;
    switch (type) {
        case VibrateType::LightImpact: return HapticType::LightImpact;
        case VibrateType::MediumImpact: return HapticType::MediumImpact;
        case VibrateType::HeavyImpact: return HapticType::HeavyImpact;
        case VibrateType::Light: return HapticType::Success;
        case VibrateType::Medium: return HapticType::Warning;
        case VibrateType::Heavy: return HapticType::Failure;
    }
    // Reached only by a value cast from outside the enumerators.
    return HapticType::LightImpact;
}

void VibrateManager::Vibrate(VibrateType type, bool isForce) {
    if (!m_haptics || !IsVibroEnabled()) return;
    if (m_running) {
        if (!isForce) return;
        // A stopped routine does not get to its own reset of the flag, so it is cleared here.
        StopRoutine(m_routine);
        m_running = false;
    }
    // Set before the start, so that a reset made while the routine starts is not overwritten.
    m_running = true;
    m_routine = StartRoutine(PlayEffect(type));
    if (!m_routine) m_running = false;  // inactive object: logged by the engine
}

platform::Routine VibrateManager::PlayEffect(VibrateType type) {
    m_haptics->Play(HapticFor(type));
    // The enum value doubles as the length: Heavy is 240, so 0.24 s, about 15 frames at 60 per
    // second. Adding or changing an enumerator changes timing as well as kind.
    const float duration = static_cast<float>(static_cast<int>(type)) / 1000.0f;
    for (float elapsed = 0.0f; elapsed < duration;) {
        co_await platform::NextFrame{};
        elapsed += GetTime().DeltaTime();
    }
    m_running = false;
}

}  // namespace game
