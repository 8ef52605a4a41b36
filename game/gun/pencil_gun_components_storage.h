#pragma once
// The pencil gun's pieces in a level: the cannon, the aim marker, the shooting trigger,
// the slot highlight's template and where highlights go, and the gesture hint. The
// colouring manager switches the object on only for the gun finale.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class GameObject;
class TemplateRegistry;
class Transform;
}  // namespace platform

namespace game {
class TutorialWidget;
}

namespace game::gun {

class PencilGun;
class PencilsGunAim;
class PencilGunShootingTrigger;

struct PencilGunComponentsParts {
    PencilGun* Gun = nullptr;
    PencilsGunAim* Aim = nullptr;
    PencilGunShootingTrigger* ShootingTrigger = nullptr;
    std::string IlluminationFx;  // template key of a slot highlight
    platform::Transform* IlluminationRoot = nullptr;
};

class PencilGunComponentsStorage final : public platform::Component {
public:
    void SetParts(const PencilGunComponentsParts& parts);

    PencilGun* Gun() const;
    PencilsGunAim* Aim() const;
    PencilGunShootingTrigger* ShootingTrigger() const;
    const std::string& IlluminationFx() const { return m_illuminationFx; }
    platform::Transform* IlluminationRoot() const;
    // The gesture hint, made from its template under this object the first time it is asked for.
    TutorialWidget* Tutorial();

private:
    platform::Ref<PencilGun> m_pencilGun;
    platform::Ref<PencilsGunAim> m_aim;
    platform::Ref<PencilGunShootingTrigger> m_shootingTrigger;
    std::string m_illuminationFx;
    platform::Handle<platform::GameObject> m_illuminationRoot;
    platform::Ref<TutorialWidget> m_tutorial;
};

// The gun's template values and scene, built in code.
struct PencilGunTemplates {
    static constexpr const char* Illumination = "PencilGunIllumination";
    static constexpr float kShootingFrequency = 0.12f;  // s between shots while held
    static constexpr float kAimRadius = 0.45f;
    static constexpr float kSensitivity = 0.006f;       // world units per pixel
};

// Registers the highlight's template (once).
void RegisterPencilGunTemplates(platform::TemplateRegistry& templates);
// The gun's objects under `parent` (the cannon at the picture's right, the marker, the
// label, the highlight root), switched off until the gun finale; returns their storage.
PencilGunComponentsStorage& BuildPencilGunComponents(platform::GameObject& parent, float pictureWidth);

}  // namespace game::gun
