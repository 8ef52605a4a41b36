#pragma once
// The game's object templates, built in code: the pencil, its model, the player (squad)
// and the scene's camera rig. Each builder is also a plain function, so a bigger template
// (a level) builds its pencils in place: a template instantiated from inside another
// builder would take the injection meant for the outer one.

#include <string>

#include "game/camera/camera_manager.h"
#include "game/pencil/pencil.h"
#include "game/player/player_controller.h"

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

namespace game {

struct GameTemplateKeys {
    static constexpr const char* Pencil = "pencil";
    static constexpr const char* PencilModel = "pencil_model";
    static constexpr const char* Player = "player";
    static constexpr const char* CameraRig = "camera_rig";
    static constexpr const char* Vibrations = "vibrations";
};


// The pencil's editor values: drawing time, the fall off a border.
pencil::PencilDesc DefaultPencilDesc();

// The pencil: Pencil with a kinematic body, a trigger (meets items and obstacles) and a
// solid body collider on layer "Pencil", tagged "Pencil"; its model with the trail; the
// drawing effect, the colour effect and the hidden upgrade effect. The layers must be
// named (PencilLayers::Ensure) before a pencil is built.
void BuildPencil(platform::GameObject& root, const pencil::PencilDesc& desc = DefaultPencilDesc());
// The model alone: the pencil mesh (blend shape 0 "wear") on a skinned renderer with
// two materials, and a trail.
void BuildPencilModel(platform::GameObject& root);
// The squad: PlayerController with its moving child, the hidden template row and the
// camera point.
void BuildPlayer(platform::GameObject& root, const player::PlayerControllerDesc& desc = {});
// The rig: CameraManager over a mixing camera with "default" and "coloring", the rendering
// camera tagged "MainCamera" with its brain and the 3D tap raycaster. Every level
// carries one, so each level starts on the rig's first camera.
void BuildCameraRig(platform::GameObject& root);

// The vibration manager (one per scene, kept across levels).
void BuildVibrations(platform::GameObject& root);

// Registers the four templates above under GameTemplateKeys.
void RegisterGameTemplates(platform::TemplateRegistry& templates);

}  // namespace game
