/*
 * Builds the crowd's objects in code: figures, reactions, standing points and the shared animator
 * controller. RegisterVisitorTemplates stores builders under the template keys, and these run when
 * a figure or reaction is instantiated. BuildRoomVisitors works out the walkable floor and the
 * points before each picture, then hands them to BuildVisitorsController, which creates the
 * objects. On a finished figure, Visitor triggers animator states, and VisitorMotion reads the
 * current state's name each frame to move the body. Register the templates before anything
 * instantiates them.
 */
#include "meta/gallery/visitors/visitor_templates.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "meta/gallery/slots/picture_item.h"
#include "meta/gallery/visitors/visitor.h"
#include "meta/gallery/visitors/visitor_point.h"
#include "meta/gallery/visitors/visitor_reactions.h"
#include "meta/gallery/visitors/visitors_controller.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_surface.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace meta::gallery {

namespace {

std::shared_ptr<platform::Material> Colored(const std::string& name, glm::vec4 color) {
    auto material = std::make_shared<platform::Material>("Standard", name);
    material->SetColor(color);
    return material;
}

// The position is local to the parent, so parts put under Body move along when VisitorMotion moves
// it.
platform::GameObject& Part(platform::GameObject& parent, const char* name, platform::MeshPtr mesh,
                           const std::shared_ptr<platform::Material>& material, glm::vec3 at) {
    platform::GameObject& part = parent.GetEngine().CreateGameObject(name, &parent.GetTransform());
    part.GetTransform().SetLocalPosition(at);
    part.AddComponent<platform::MeshFilter>(std::move(mesh));
    part.AddComponent<platform::MeshRenderer>(material);
    return part;
}

}  // namespace

std::shared_ptr<const platform::anim::AnimatorController> VisitorAnimatorController() {
    using namespace platform::anim;
    // Built at the first call and then shared by the figures; it is const because a change would
    // reach each of them.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->Name = "Visitor";
        c->Parameters = {{Visitor::kWalk, ParameterType::Trigger},
                         {Visitor::kIdle, ParameterType::Trigger},
                         {Visitor::kNewPicture, ParameterType::Trigger},
                         {Visitor::kWalkType, ParameterType::Int},
                         {Visitor::kIdleType, ParameterType::Int}};
        Layer layer;
        layer.DefaultState = "Idle";
        // Each state has the same name as its trigger, and these must equal the strings in Visitor
        // and the names VisitorMotion compares. Renaming one alone would leave a trigger without a
        // state or a state without its motion.
        for (const char* state : {"Idle", "Walk", "NewPicture"}) {
            layer.States.push_back({state, 1.0f, {}, 1.0f, true, {}});
            Transition t;
            // Starting from any state lets a reveal cut into a walk or an idle without a
            // transition for each pair.
            t.From = std::string(kAnyState);
            t.To = state;
            t.Conditions = {{ConditionMode::Trigger, state}};
            // A trigger for the state already playing restarts it, as when Idle begins another
            // round or a second picture is revealed during the surprise.
            t.CanTransitionToSelf = true;
            layer.Transitions.push_back(t);
        }
        c->Layers.push_back(std::move(layer));
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

namespace {

struct FigureLook {
    glm::vec4 Body;
    glm::vec4 Head;
    int Shape;  // 0 round, 1 tall, 2 block
    float Speed;
};

// The agent moves the root, while the body hangs below it as a separate object, so VisitorMotion
// can bob and tilt the body without disturbing navigation. HeadTag is a child of the root rather
// than of the body, so reactions do not bob with the steps.
void BuildVisitor(platform::GameObject& root, const FigureLook& look) {
    platform::Engine& engine = root.GetEngine();
    auto& agent = root.AddComponent<platform::nav::NavAgent>(platform::nav::NavAgentDesc{look.Speed, 540.0f, true});
    auto& animator = root.AddComponent<platform::anim::Animator>(VisitorAnimatorController());
    platform::GameObject& body = engine.CreateGameObject("Body", &root.GetTransform());
    const auto bodyMaterial = Colored(root.Name() + "_body", look.Body);
    const auto headMaterial = Colored(root.Name() + "_head", look.Head);
    // The nose and the head tag are placed from this height. At 1.5 the nose sits at 1.2 and the
    // tag at 1.8; the tall figure's 1.8 gives 1.5 and 2.1.
    float top = 1.5f;
    switch (look.Shape) {
        case 0:
            Part(body, "Torso", platform::meshes::Sphere(0.35f), bodyMaterial, {0, 0.7f, 0});
            Part(body, "Head", platform::meshes::Sphere(0.22f), headMaterial, {0, 1.25f, 0});
            break;
        case 1:
            Part(body, "Torso", platform::meshes::Cylinder(0.22f, 1.3f), bodyMaterial, {0, 0.65f, 0});
            Part(body, "Head", platform::meshes::Sphere(0.2f), headMaterial, {0, 1.5f, 0});
            top = 1.8f;
            break;
        default:
            Part(body, "Torso", platform::meshes::Box({0.5f, 1.0f, 0.35f}), bodyMaterial, {0, 0.5f, 0});
            Part(body, "Head", platform::meshes::Box({0.35f, 0.35f, 0.35f}), headMaterial, {0, 1.2f, 0});
            break;
    }
    // The nose points along +z, the direction that Visitor turns towards a picture.
    Part(body, "Nose", platform::meshes::Box({0.08f, 0.08f, 0.12f}), headMaterial, {0, top - 0.3f, 0.22f});
    platform::GameObject& head = engine.CreateGameObject("HeadTag", &root.GetTransform());
    head.GetTransform().SetLocalPosition({0, top + 0.3f, 0});

    // With these ranges one idle round lasts between 3 and 8 seconds: 1 to 3 before the bubble, 1
    // to 2 for it and 1 to 3 after it.
    VisitorDesc desc;
    desc.IdleTimeBeforeBubble = {1.0f, 3.0f};
    desc.BubbleLifetime = {1.0f, 2.0f};
    desc.IdleTimeAfterBubble = {1.0f, 3.0f};
    desc.PictureUnlockedAnimationTime = {0.8f, 1.2f};
    // A count of 2 makes Visitor pick variant 1 or 2.
    desc.IdleAnimationsCount = 2;
    desc.WalkAnimationsCount = 2;
    auto& visitor = root.AddComponent<Visitor>(desc);
    visitor.SetParts(&animator, &agent, &head);
    root.AddComponent<VisitorMotion>().SetParts(&body);
}

void BuildReaction(platform::GameObject& root, glm::vec4 color, bool forNewPicture) {
    platform::GameObject& effect = root.GetEngine().CreateGameObject("Particles", &root.GetTransform());
    auto& particles = effect.AddComponent<platform::ParticleSystem>();
    platform::ParticleMainModule& main = particles.Main();
    main.Duration = 0.5f;
    main.Loop = false;
    // VisitorReactionView::Show takes its running time from this value, so a longer particle life
    // also keeps the instance out of the pool for longer.
    main.StartLifetime = platform::MinMaxFloat(1.2f);
    main.StartSpeed = platform::MinMaxFloat(0.4f, 0.9f);
    main.StartSize = platform::MinMaxFloat(0.12f, 0.2f);
    main.StartColor = color;
    main.GravityModifier = -0.05f;
    // Instances are switched on before they are shown, so the particles must wait for Show instead
    // of starting on activation.
    main.PlayOnAwake = false;
    particles.Emission().RateOverTime = 0.0f;
    // With no steady rate, the particles come from the burst alone, which is twice as large for a
    // new picture: 12 against 6.
    particles.Emission().Bursts = {{0.0f, forNewPicture ? 12 : 6, 1, 0.01f}};
    particles.SetSharedMaterial(Colored(root.Name(), color));
    root.AddComponent<VisitorReactionView>(VisitorReactionViewDesc{forNewPicture}).SetParts(&particles);
}

}  // namespace

void VisitorMotion::SetParts(platform::GameObject* body) {
    m_body = body ? body->GetHandle() : platform::Handle<platform::GameObject>{};
}

// Each branch writes both position and rotation, so no tilt or height is left over from the state
// before. The phase carries on across states and is wrapped at a full turn to keep it small.
void VisitorMotion::Update() {
    platform::GameObject* body = m_body.Get();
    if (!body) return;
    const auto* animator = GetGameObject().GetComponent<platform::anim::Animator>();
    // A figure without an animator sways as if idle.
    const std::string state = animator ? animator->GetCurrentStateName() : std::string("Idle");
    const float dt = GetTime().DeltaTime();
    const float tau = 2.0f * glm::pi<float>();
    platform::Transform& t = body->GetTransform();
    if (state == "Walk") {
        // The phase makes 2.2 turns a second. The absolute sine rises twice per turn, giving 4.4
        // steps a second, while the tilt swings to one side on one step and to the other on the
        // next.
        m_phase = std::fmod(m_phase + dt * 2.2f * tau, tau);  // steps
        t.SetLocalPosition({0.0f, 0.06f * std::abs(std::sin(m_phase)), 0.0f});
        t.SetLocalRotation(glm::angleAxis(0.08f * std::sin(m_phase), glm::vec3(0, 0, 1)));
    } else if (state == "NewPicture") {
        // Three turns a second make six hops, each up to 0.15 high, with the body held upright.
        m_phase = std::fmod(m_phase + dt * 3.0f * tau, tau);  // little hops of surprise
        t.SetLocalPosition({0.0f, 0.15f * std::abs(std::sin(m_phase)), 0.0f});
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    } else {
        // Half a turn a second makes one full sway every two seconds.
        m_phase = std::fmod(m_phase + dt * 0.5f * tau, tau);  // a slow sway
        t.SetLocalPosition({0.0f, 0.0f, 0.0f});
        t.SetLocalRotation(glm::angleAxis(0.05f * std::sin(m_phase), glm::vec3(0, 0, 1)));
    }
}

// The lambdas build nothing yet; each fills the root it is given when its template is used.
// VisitorReactionsController logs an error for a reaction key that cannot be instantiated, so this
// belongs before its Initialize.
void RegisterVisitorTemplates(platform::Engine& engine) {
    using namespace visitor_templates;
    platform::TemplateRegistry& templates = engine.GetTemplates();
    templates.Register(kVisitors[0], [](platform::GameObject& root) {
        BuildVisitor(root, {{0.9f, 0.45f, 0.35f, 1}, {0.98f, 0.85f, 0.7f, 1}, 0, 1.4f});
    });
    templates.Register(kVisitors[1], [](platform::GameObject& root) {
        BuildVisitor(root, {{0.3f, 0.5f, 0.85f, 1}, {0.9f, 0.75f, 0.6f, 1}, 1, 1.6f});
    });
    templates.Register(kVisitors[2], [](platform::GameObject& root) {
        BuildVisitor(root, {{0.35f, 0.7f, 0.4f, 1}, {0.7f, 0.55f, 0.4f, 1}, 2, 1.2f});
    });
    templates.Register(kReactions[0], [](platform::GameObject& root) { BuildReaction(root, {1.0f, 0.3f, 0.4f, 1}, false); });
    templates.Register(kReactions[1], [](platform::GameObject& root) { BuildReaction(root, {0.4f, 0.6f, 1.0f, 1}, false); });
    templates.Register(kReactions[2], [](platform::GameObject& root) { BuildReaction(root, {1.0f, 0.85f, 0.2f, 1}, true); });
}

// The points are local to the Visitors object, which is created under the room and not moved here,
// so callers give them in room coordinates.
VisitorsController& BuildVisitorsController(platform::GameObject& room, const std::vector<glm::vec2>& floor,
                                            const std::vector<VisitorPointPlacement>& pictures,
                                            VisitorsControllerDesc desc) {
    platform::Engine& engine = room.GetEngine();
    platform::GameObject& visitors = engine.CreateGameObject("Visitors", &room.GetTransform());
    platform::nav::NavSurfaceDesc surface;
    surface.Areas = {floor};
    visitors.AddComponent<platform::nav::NavSurface>(surface);
    // An empty list means the built-in figures; a caller's own list is kept as it is.
    if (desc.VisitorPrefabs.empty())
        desc.VisitorPrefabs.assign(std::begin(visitor_templates::kVisitors), std::end(visitor_templates::kVisitors));
    auto& controller = visitors.AddComponent<VisitorsController>(std::move(desc));
    int index = 0;
    for (const VisitorPointPlacement& placement : pictures) {
        for (const glm::vec3& at : placement.Points) {
            // The index runs on across pictures, so names stay distinct: two pictures with three
            // points each give VisitorPoint_0 to VisitorPoint_5.
            platform::GameObject& point = engine.CreateGameObject("VisitorPoint_" + std::to_string(index++), &visitors.GetTransform());
            point.GetTransform().SetLocalPosition(at);
            point.AddComponent<VisitorPoint>().SetPicture(placement.Picture);
        }
    }
    return controller;
}

VisitorsController& BuildRoomVisitors(platform::GameObject& room, glm::vec3 roomSize,
                                      const std::vector<PictureItem*>& pictures, VisitorsControllerDesc desc) {
    constexpr float kWallMargin = 0.6f;
    constexpr float kFromWall = 1.8f;
    // Half the room less the margin, with a floor of 0.5: a width of 10 gives 4.4, a width of 2
    // gives 0.5 instead of 0.4. The minimum also keeps the lower bound below the upper one in the
    // clamps further down.
    const float hx = std::max(roomSize.x * 0.5f - kWallMargin, 0.5f);
    const float hz = std::max(roomSize.z * 0.5f - kWallMargin, 0.5f);
    const std::vector<glm::vec2> floor{{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}};
    // The crowd is at most the default count plus one per revealed picture beyond the first,
    // and one more point must stay free: n + default points over n pictures.
    const int count = static_cast<int>(pictures.size());
    const int defaults = std::max(desc.DefaultVisitorsCount, 1);
    // Rounds (count + defaults) / count up, with at least two points per picture. Two pictures and
    // three default visitors give (2 + 3 + 1) / 2 = 3, so six points where five are needed. The
    // test for zero avoids dividing by an empty list.
    const int perPicture = count > 0 ? std::max(2, (count + defaults + count - 1) / count) : 0;
    std::vector<VisitorPointPlacement> placements;
    for (PictureItem* picture : pictures) {
        if (!picture) continue;
        // Picture positions are brought into the room's space, because the points and the floor
        // are laid out there.
        const glm::vec3 at = room.GetTransform().InverseTransformPoint(picture->GetTransform().Position());
        VisitorPointPlacement placement{picture, {}};
        for (int i = 0; i < perPicture; ++i) {
            // Spreads the points evenly over 1.8 units centred on the picture: three of them stand
            // at -0.9, 0 and 0.9.
            const float across = perPicture > 1 ? -0.9f + 1.8f * static_cast<float>(i) / static_cast<float>(perPicture - 1) : 0.0f;
            // Odd points stand 0.6 further from the wall, so neighbours do not form a straight
            // row.
            const float back = (i % 2) * 0.6f;
            // A picture close to a side wall would push points off the floor: with hx 4.4 and the
            // picture at 4, the outermost at 4.9 is pulled back to 4.4.
            const float x = std::clamp(at.x + across, -hx, hx);
            // The depth is measured from the +z wall and not from the picture, so the pictures are
            // expected to hang on that wall. In a room 8 deep the points stand at 2.2 and 1.6.
            const float z = std::clamp(roomSize.z * 0.5f - kFromWall - back, -hz, hz);
            placement.Points.push_back({x, 0.0f, z});
        }
        placements.push_back(std::move(placement));
    }
    return BuildVisitorsController(room, floor, placements, std::move(desc));
}

// Initialize is left to the caller; until it runs, PlayReaction finds no candidates and just logs
// an error.
VisitorReactionsController& BuildVisitorReactions(platform::GameObject& parent) {
    platform::GameObject& object = parent.GetEngine().CreateGameObject("VisitorReactions", &parent.GetTransform());
    VisitorReactionsControllerDesc desc;
    desc.Reactions.assign(std::begin(visitor_templates::kReactions), std::end(visitor_templates::kReactions));
    auto& reactions = object.AddComponent<VisitorReactionsController>(std::move(desc));
    reactions.SetParts(&object);
    return reactions;
}

}  // namespace meta::gallery
