#pragma once
// A coloured glass pane on the track. When a squad pencil of the pane's colour enters its
// trigger zone, the squad's first pencil of that colour leaves the squad, flies along a
// curve into the pane's shot point and the pane shatters: it is cut by planes through the
// hit point into pieces that get a body and are pushed away. A dynamic pencil body hitting
// the pane (a broken pencil falling on it) shatters it as well, which is how the large
// strips that stay standing after a cut break later.
//
// The level root initialises every pane it lists and de-initialises them at its end;
// every piece, spent cut and strip pane goes with the level then.
//
// Object layout (game/obstacles/glass_template.h builds it): the Glass component sits on
// the pane's holder; the pane's mesh is a child object of its own (m_pane), so that the
// component outlives the mesh it cuts.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/ui/injectable_component.h"
#include "game/configs/color_type.h"
#include "platform/common/subscription.h"
#include "platform/engine/bounds.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/signal/signal.h"

namespace core {
class IAudioManager;
}
namespace platform {
class Material;
class Renderer;
class Transform;
namespace di {
class Container;
}
namespace physics {
struct Collision;
}
}  // namespace platform

namespace game {

class ColorsConfig;
class ILevelItemsHost;
namespace pencil {
class Pencil;
class PencilHaptics;
class PencilLooks;
}  // namespace pencil

class FxController;
class GlassTrigger;

struct GlassDesc {
    // The pencil's flight into the pane: a lift, then a quadratic curve whose middle point
    // sits above the straight line.
    struct ThrowingSettings {
        float initialHeightDelta = 1.0f;
        float timeToSetFromPosition = 0.1f;  // seconds
        float middlePointOffset = 0.5f;      // 0..1
        float middlePointHeight = 2.0f;
        float flyingTime = 0.2f;             // seconds
    };

    ColorType Color = ColorType::Red;
    float Noize = 0.2f;       // chance that a piece is not cut again
    float Force = 100.0f;     // scale of the pieces' push
    bool PartSlice = false;   // cut into three vertical strips first
    int Iterations = 1;       // rounds of re-cutting
    ThrowingSettings Throwing;
};

// The pane's parts in its template; each optional.
struct GlassParts {
    platform::GameObject* Pane = nullptr;               // the mesh that is cut
    platform::Renderer* GlassRenderer = nullptr;        // gets "_Color" and "_ColorBack"
    platform::Renderer* TriggerRenderer = nullptr;      // gets "_Color"
    GlassTrigger* Trigger = nullptr;
    platform::Transform* ShotPoint = nullptr;           // where the pencil flies to
    std::shared_ptr<platform::Material> CrossSection;   // the cut faces' material
    std::string FxPrefab;                               // optional FxController template
};

// The push a thrown piece gets. Q is the world centre of its mesh bounds, forward and
// right its axes, start the impact point, halfWidth the shattered piece's half width.
glm::vec3 GlassPieceImpulse(glm::vec3 q, glm::vec3 forward, glm::vec3 right, glm::vec3 start, float halfWidth,
                            float force);

class Glass final : public platform::Component, public core::IInjectableComponent {
public:
    // Below this the half width counts as none: the plain force is used.
    static constexpr float kHalfWidthEpsilon = 1e-4f;
    // A strip longer (bounds diagonal) than this stands as a pane of its own.
    static constexpr float kStripPaneDiagonal = 1.7f;
    static constexpr const char* kSound = "glass";

    explicit Glass(GlassDesc desc = {}) : m_desc(desc) {}
    // Whether a strip of these world bounds stays standing as a pane (else it is thrown).
    static bool StandsAsPane(const platform::Bounds& worldBounds) { return glm::length(worldBounds.Size()) > kStripPaneDiagonal; }
    const GlassDesc& Desc() const { return m_desc; }

    void SetParts(GlassParts parts);
    void Construct(platform::di::Container& container) override;

    void Initialize(ILevelItemsHost& level);
    void DeInitialize();

    // Shatters the pane from the given point nearest to the pane (once only; nothing
    // without points).
    void StartSlicing(const std::vector<glm::vec3>& points);

    ColorType Color() const { return m_desc.Color; }
    bool IsTriggered() const { return m_isTriggered; }
    bool IsDestroyed() const { return m_isDestroyed; }
    bool IsInitialized() const { return m_level != nullptr; }
    glm::vec3 StartPoint() const { return m_startPoint; }
    platform::GameObject* Pane() const { return m_pane.Get(); }
    platform::GameObject* Root() const { return m_root.Get(); }
    // The thrown pieces (live ones), the strips standing as panes, and how many pieces
    // the noise kept whole in the last shattering.
    std::vector<platform::GameObject*> Parts() const;
    std::vector<Glass*> StripPanes() const;
    int PiecesKeptWhole() const { return m_keptWhole; }
    int FirstCutPieces() const { return m_firstCut; }
    // The pencil flying into the pane, while it flies.
    pencil::Pencil* FlyingPencil() const;
    // Raised when the pane shatters.
    platform::Signal<Glass&> OnShattered;

protected:
    void OnDestroy() override;

private:
    friend class GlassPaneBody;
    void OnTriggered(platform::GameObject& other);
    platform::Routine Fly(platform::Ref<pencil::Pencil> pencil);
    void ApplyColor();
    glm::vec4 PaneColor() const;

    // Cutting (glass_shatter.cpp).
    struct Cut {
        platform::GameObject* Lower = nullptr;
        platform::GameObject* Upper = nullptr;
    };
    Cut CutObject(platform::GameObject& piece, glm::vec3 point, glm::vec3 normal);
    glm::vec3 VerticalNormal();
    std::vector<platform::GameObject*> Slice(platform::GameObject& piece, glm::vec3 point);
    void RecursiveSlice(platform::GameObject& piece);
    void KeepStrip(platform::GameObject& strip);
    void Throw(float halfWidth);
    void SwitchOff(platform::GameObject& piece);
    void HandleCollision(const platform::physics::Collision& collision);
    // A strip pane takes its parent's root for its pieces.
    void SetRoot(platform::GameObject* root) { m_root = root ? root->GetHandle() : platform::Handle<platform::GameObject>{}; }

    GlassDesc m_desc;
    GlassParts m_parts;
    platform::Handle<platform::GameObject> m_pane;
    platform::Ref<platform::Renderer> m_glassRenderer;
    platform::Ref<platform::Renderer> m_triggerRenderer;
    platform::Ref<GlassTrigger> m_trigger;
    platform::Handle<platform::GameObject> m_shotPoint;

    platform::di::Container* m_container = nullptr;
    core::IAudioManager* m_audio = nullptr;
    pencil::PencilHaptics* m_haptics = nullptr;
    const ColorsConfig* m_colors = nullptr;
    const pencil::PencilLooks* m_looks = nullptr;

    ILevelItemsHost* m_level = nullptr;
    platform::Subscription m_triggerSubscription;
    platform::Handle<platform::GameObject> m_root;
    std::vector<platform::Handle<platform::GameObject>> m_thrown;
    std::vector<platform::Handle<platform::GameObject>> m_switchedOff;
    std::vector<platform::Ref<Glass>> m_strips;
    platform::Ref<pencil::Pencil> m_flying;
    platform::RoutineHandle m_flight{};
    glm::vec3 m_startPoint{0.0f};
    int m_keptWhole = 0;
    int m_firstCut = 0;
    bool m_isTriggered = false;
    bool m_isDestroyed = false;
};

// On the pane's mesh object: hands the pane's collisions to its Glass.
class GlassPaneBody final : public platform::Component {
public:
    void SetGlass(Glass* glass) { m_glass = platform::Ref<Glass>(glass); }

protected:
    void OnCollisionEnter(const platform::physics::Collision& collision) override;

private:
    platform::Ref<Glass> m_glass;
};

}  // namespace game
