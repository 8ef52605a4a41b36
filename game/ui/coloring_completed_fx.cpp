/*
 * Writes a count into the labels and plays a random animation state that has a clip length. The
 * names are collected once and reused by later calls.
 */
#include "game/ui/coloring_completed_fx.h"

#include <string>

#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/random.h"
#include "platform/ui/text.h"

namespace game {

void ColoringCompletedFx::CollectNames() {
    m_names.clear();
    platform::anim::Animator* animator = m_animation.Get();
    // Only the first layer is searched; without an animator, controller or layer the list stays
    // empty and the next show tries again.
    if (!animator || !animator->Controller() || animator->Controller()->Layers.empty()) return;
    for (const auto& state : animator->Controller()->Layers.front().States)
        if (state.ClipLength) m_names.push_back(state.Name);
}

void ColoringCompletedFx::ShowAnitaion(int count) {
    const std::string text = std::to_string(count);
    for (const auto& label : m_counts)
        if (platform::ui::Text* t = label.Get()) t->SetText(text);
    // A template builds its parts after the component: collect late if Awake found none.
    if (m_names.empty()) CollectNames();
    platform::anim::Animator* animator = m_animation.Get();
    // The labels are already written by now, so the reward shows even when no clip can play.
    if (!animator || m_names.empty()) return;
    m_lastPlayed = m_names[static_cast<size_t>(platform::Random::Global().Range(0, static_cast<int>(m_names.size())))];
    animator->Play(m_lastPlayed);
}

}  // namespace game
