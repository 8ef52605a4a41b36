#pragma once
// The HUD's effect for a completed picture: it writes the reward into its labels and
// plays one of its animation's clips, picked at random (the seeded global generator).
// The clips are the states of its animator that have a clip length.

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
namespace anim {
class Animator;
}
namespace ui {
class Text;
}
}  // namespace platform

namespace game {

class ColoringCompletedFx final : public platform::Component {
public:
    // Editor data.
    platform::Ref<platform::anim::Animator> m_animation;
    std::vector<platform::Ref<platform::ui::Text>> m_counts;

    // The clip names, collected when the effect is created.
    const std::vector<std::string>& Names() const { return m_names; }
    // The name of the clip the last ShowAnitaion played (empty before any).
    const std::string& LastPlayed() const { return m_lastPlayed; }

    void ShowAnitaion(int count);
    void HideAnimation() {}

protected:
    void Awake() override { CollectNames(); }

private:
    void CollectNames();

    std::vector<std::string> m_names;
    std::string m_lastPlayed;
};

}  // namespace game
