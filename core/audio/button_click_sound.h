/*
 * Connects to the button in Awake and asks the audio manager for the sound on each click. The name
 * and the manager are read at click time, so both may be set after Awake, and a click without a
 * manager does nothing.
 */
#pragma once
// Plays a configured sound on every click of the button on its object.

#include <string>

#include "core/contracts/i_audio_manager.h"
#include "core/ui/injectable_component.h"
#include "platform/common/subscription.h"
#include "platform/di/container.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"

namespace core {

class ButtonClickSound : public platform::Component, public IInjectableComponent {
public:
    std::string soundName;

    void Construct(platform::di::Container& container) override { m_audioManager = container.TryResolve<IAudioManager>(); }
    void SetAudioManager(IAudioManager* audioManager) { m_audioManager = audioManager; }

protected:
    void Awake() override {
        // An object without a button gets no connection and stays silent.
        if (auto* button = GetComponent<platform::ui::Button>()) {
            m_listener = button->OnClick.Connect([this] {
                if (m_audioManager) m_audioManager->PlaySound(soundName, 1.0f, 0.0f, std::string(), nullptr);
            });
        }
    }

private:
    IAudioManager* m_audioManager = nullptr;
    platform::Subscription m_listener;
};

}  // namespace core
