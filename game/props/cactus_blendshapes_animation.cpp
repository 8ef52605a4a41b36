/*
 * Grows a list of renderers one after another by raising the weight of blend shape 0 each frame.
 * PlayAnim starts the stage at m_index, Update carries it to full weight and chains to the next
 * through ActivateStage, and m_isPlaying gates both. SetStages has to come before Awake, which
 * hides the stages and zeroes their weights.
 */
#include "game/props/cactus_blendshapes_animation.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"

namespace game::props {

void CactusBlendshapesAnimation::SetStages(const std::vector<platform::SkinnedMeshRenderer*>& stages) {
    m_stages.clear();
    m_stages.reserve(stages.size());
    for (auto* stage : stages) m_stages.emplace_back(stage);
}

// Null means either an index outside the list or a renderer that is gone, so a destroyed stage
// ends the growth just as the end of the list does.
platform::SkinnedMeshRenderer* CactusBlendshapesAnimation::Stage(int index) const {
    if (index < 0 || index >= static_cast<int>(m_stages.size())) return nullptr;
    return m_stages[static_cast<size_t>(index)].Get();
}

float CactusBlendshapesAnimation::SpeedOf(int index) const {
    const auto& speeds = m_desc.SpeedList;
    if (speeds.empty()) return kDefaultSpeed;
    // With speeds {50, 80}, stage 1 and every later stage use 80. The empty check above keeps
    // size() - 1 from wrapping round.
    return speeds[std::min(static_cast<size_t>(index), speeds.size() - 1)];
}

void CactusBlendshapesAnimation::Awake() {
    BaseObjectWithAnimation::Awake();
    m_index = 0;
    m_currentWeight = 0.0f;
    m_isPlaying = false;
    for (const auto& ref : m_stages)
        if (auto* stage = ref.Get()) {
            stage->GetGameObject().SetActive(false);
            if (stage->GetSharedMesh() && stage->GetSharedMesh()->BlendShapeCount() > 0) stage->SetBlendShapeWeight(0, 0.0f);
        }
}

void CactusBlendshapesAnimation::PlayAnim() {
    if (m_isPlaying) return;
    // Every stage has grown (or there are none): nothing more to show.
    if (!Stage(m_index)) {
        if (m_stages.empty()) platform::Log::Warning(platform::Str("Cactus '", GetGameObject().Name(), "' has no stages"));
        return;
    }
    // Played here and not in ActivateStage, so one activation sounds once however many stages it
    // runs through.
    PlaySound();
    ActivateStage(m_index);
}

void CactusBlendshapesAnimation::ActivateStage(int index) {
    platform::SkinnedMeshRenderer* stage = Stage(index);
    if (!stage) {
        m_isPlaying = false;
        return;
    }
    m_currentRend = platform::Ref<platform::SkinnedMeshRenderer>(stage);
    m_currentSpeed = SpeedOf(index);
    m_currentWeight = 0.0f;
    stage->GetGameObject().SetActive(true);
    m_isPlaying = true;
}

void CactusBlendshapesAnimation::Update() {
    if (!m_isPlaying) return;
    platform::SkinnedMeshRenderer* stage = m_currentRend.Get();
    if (!stage) {
        m_isPlaying = false;
        return;
    }
    // At speed 50 a frame of 0.1 s adds 5, and a weight of 98 stops at 100 instead of 103. The
    // clamp lands exactly on full weight, which the test below relies on.
    m_currentWeight = std::min(m_currentWeight + GetTime().DeltaTime() * m_currentSpeed, kFullWeight);
    if (stage->GetSharedMesh() && stage->GetSharedMesh()->BlendShapeCount() > 0) stage->SetBlendShapeWeight(0, m_currentWeight);
    if (m_currentWeight < kFullWeight) return;
    if (!Stage(m_index + 1)) {
        // The last stage stays grown; the index moves past the list so a later call shows nothing.
        ++m_index;
        m_isPlaying = false;
        return;
    }
    // The grown stage is hidden before the next is shown, and ActivateStage restarts the weight at
    // 0.
    stage->GetGameObject().SetActive(false);
    ++m_index;
    ActivateStage(m_index);
}

}  // namespace game::props
