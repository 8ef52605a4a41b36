#pragma once
// A cup of pencils that tips over when the squad passes: the cup takes its force at a
// point above itself (so it turns), then its pencils rise out of it and, released a
// moment after they began to rise, fall out. Every play starts from the saved poses, the pencils kinematic and out of every
// contact until they are released.

#include <vector>

#include "game/props/falling_object.h"

namespace game::props {

struct CupWithPencilsDesc : FallingObjectDesc {
    float ForceVerticalOffset = 1.0f;
    float PencilsMoveOffset = 0.5f;    // the pencils' local height when they are pushed out
    float PencilsPunchDelay = 1.0f;    // seconds
    float PencilsMoveDuration = 0.5f;  // seconds
    float PencilsMoveDelay = 0.3f;     // seconds from the start of the rise to their release
};

class CupWithPencils final : public FallingObject {
public:
    explicit CupWithPencils(CupWithPencilsDesc desc = {}) : FallingObject(desc), m_desc(std::move(desc)) {}
    const CupWithPencilsDesc& CupDesc() const { return m_desc; }

    void SetPencils(const std::vector<platform::physics::Rigidbody*>& pencils);

    void PlayAnim() override;

protected:
    void Awake() override;

private:
    struct Pose {
        glm::vec3 Position{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    void ResetPencils();
    void ReleasePencils();

    CupWithPencilsDesc m_desc;
    std::vector<platform::Ref<platform::physics::Rigidbody>> m_pencils;
    std::vector<Pose> m_pencilsStart;
};

}  // namespace game::props
