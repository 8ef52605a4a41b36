#pragma once
// A cactus that grows in stages: each stage is a renderer whose blend shape 0 morphs it
// from bud to grown. One activation shows the first stage and grows it at its speed (blend
// weight per second, up to 100); a grown stage gives way to the next, which grows on in the
// same activation, and the last one stays at full weight. Activations while it grows are
// ignored. A stage without a listed speed grows at the last listed one.

#include <vector>

#include "game/props/base_object_with_animation.h"

namespace platform {
class SkinnedMeshRenderer;
}

namespace game::props {

struct CactusBlendshapesAnimationDesc : BaseObjectWithAnimationDesc {
    std::vector<float> SpeedList;  // blend weight per second, per stage
};

class CactusBlendshapesAnimation final : public BaseObjectWithAnimation {
public:
    static constexpr float kFullWeight = 100.0f;
    static constexpr float kDefaultSpeed = 100.0f;  // when no speed is listed at all

    explicit CactusBlendshapesAnimation(CactusBlendshapesAnimationDesc desc = {})
        : BaseObjectWithAnimation(desc), m_desc(std::move(desc)) {}
    const CactusBlendshapesAnimationDesc& Desc() const { return m_desc; }

    // The stage renderers, in the order they grow.
    void SetStages(const std::vector<platform::SkinnedMeshRenderer*>& stages);

    void PlayAnim() override;

    bool IsPlaying() const { return m_isPlaying; }
    int Index() const { return m_index; }
    float CurrentWeight() const { return m_currentWeight; }

protected:
    void Awake() override;
    void Update() override;

private:
    platform::SkinnedMeshRenderer* Stage(int index) const;
    float SpeedOf(int index) const;
    // Shows stage `index` at weight 0 and grows it from now on.
    void ActivateStage(int index);

    CactusBlendshapesAnimationDesc m_desc;
    std::vector<platform::Ref<platform::SkinnedMeshRenderer>> m_stages;
    platform::Ref<platform::SkinnedMeshRenderer> m_currentRend;
    float m_currentSpeed = 0.0f;
    int m_index = 0;
    float m_currentWeight = 0.0f;
    bool m_isPlaying = false;
};

}  // namespace game::props
