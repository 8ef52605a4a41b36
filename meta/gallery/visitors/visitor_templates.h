#pragma once
// The visitors' and reactions' templates (simple figures of primitives) and the pieces a
// room builder needs to place a crowd: a VisitorsController with the room's floor and
// standing points in front of its pictures.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "meta/gallery/visitors/visitors_controller.h"
#include "platform/engine/component.h"

namespace platform {
class Engine;
class GameObject;
namespace anim {
struct AnimatorController;
}
}  // namespace platform

namespace meta {
class PictureItem;
}

namespace meta::gallery {

class VisitorReactionsController;

namespace visitor_templates {
inline constexpr const char* kVisitors[] = {"Visitor_Round", "Visitor_Tall", "Visitor_Block"};
inline constexpr const char* kReactions[] = {"VisitorReaction_Heart", "VisitorReaction_Note", "VisitorReaction_Wow"};
}  // namespace visitor_templates

// The visitors' animator: Idle, Walk and NewPicture, each entered by its trigger.
std::shared_ptr<const platform::anim::AnimatorController> VisitorAnimatorController();

// Registers the visitor and reaction templates with the engine.
void RegisterVisitorTemplates(platform::Engine& engine);

// Bobs (walking) or sways (standing) the figure's body under the visitor, following the
// animator's state in place of skeletal clips.
class VisitorMotion : public platform::Component {
public:
    void SetParts(platform::GameObject* body);

protected:
    void Update() override;

private:
    platform::Handle<platform::GameObject> m_body;
    float m_phase = 0.0f;
};

struct VisitorPointPlacement {
    PictureItem* Picture = nullptr;          // the picture slot the spots face
    std::vector<glm::vec3> Points;           // standing spots, local to the room
};

// A "Visitors" child of the room: the controller (the three visitor templates when the
// desc names none), its walkable floor (polygon in the room's local XZ) and one point
// object per spot.
VisitorsController& BuildVisitorsController(platform::GameObject& room, const std::vector<glm::vec2>& floor,
                                            const std::vector<VisitorPointPlacement>& pictures,
                                            VisitorsControllerDesc desc = {});

// The visitors of a box room centred on the room's origin (size: width, height, depth) whose
// pictures hang on the back wall (+z): the floor inside the walls and a row of points in
// front of each picture, enough that the largest crowd always leaves a point free.
VisitorsController& BuildRoomVisitors(platform::GameObject& room, glm::vec3 roomSize,
                                      const std::vector<PictureItem*>& pictures, VisitorsControllerDesc desc = {});

// The gallery's reactions controller with every reaction template.
VisitorReactionsController& BuildVisitorReactions(platform::GameObject& parent);

}  // namespace meta::gallery
