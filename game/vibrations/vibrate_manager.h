#pragma once
// Plays short haptic effects, one at a time, unless the player switched vibration off
// (preference int "IsVibroEnabled", default 1). While an effect runs (its type's
// milliseconds of frame time) an unforced request is dropped and a forced one
// replaces it.

#include "core/ui/injectable_component.h"
#include "game/vibrations/vibrate_type.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/haptics/i_haptics.h"
#include "platform/prefs/i_preferences.h"

namespace game {

class VibrateManager final : public platform::Component, public core::IInjectableComponent {
public:
    static constexpr const char* EnabledKey = "IsVibroEnabled";

    // The manager of the current engine's game (the one created last there); null once
    // it is destroyed, and never one of another engine.
    static VibrateManager* Instance();
    static VibrateManager* Of(platform::Engine& engine);

    void Construct(platform::di::Container& container) override;
    void Init(platform::prefs::IPreferences& preferences, platform::haptics::IHaptics& haptics);

    bool IsVibroEnabled() const;
    void SetIsVibroEnabled(bool value);
    void EnableVibration(bool value) { SetIsVibroEnabled(value); }

    void Vibrate(VibrateType type, bool isForce = false);
    bool IsRunning() const { return m_running; }

    static platform::haptics::HapticType HapticFor(VibrateType type);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Routine PlayEffect(VibrateType type);

    platform::prefs::IPreferences* m_preferences = nullptr;
    platform::haptics::IHaptics* m_haptics = nullptr;
    platform::RoutineHandle m_routine{};
    bool m_running = false;
};

}  // namespace game
