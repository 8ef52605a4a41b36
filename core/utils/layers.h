#pragma once
// The render layers the game names, looked up in the running engine's layer table
// (-1 when the project lacks the name).

#include <string_view>

#include <cstdint>

namespace platform {
class GameObject;
class LayerTable;
}

namespace core {

struct Layers {
    static constexpr std::string_view DEFAULT = "Default";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view UI3D = "UI3D";
    static constexpr std::string_view BOMB = "Bomb";
    static constexpr std::string_view FLY_ITEM = "FlyItem";
    static constexpr std::string_view HOURGLASS = "Hourglass";
    static constexpr std::string_view HOURGLASS_BALL = "HourglassBall";

    static int DEFAULT_INDEX() { return Index(DEFAULT); }
    static int UI_INDEX() { return Index(UI); }
    static int UI3D_INDEX() { return Index(UI3D); }
    static int BOMB_INDEX() { return Index(BOMB); }
    static int FLY_ITEM_INDEX() { return Index(FLY_ITEM); }
    static int HOURGLASS_INDEX() { return Index(HOURGLASS); }
    static int HOURGLASS_BALL_INDEX() { return Index(HOURGLASS_BALL); }

    // The layer number of a name in the current engine; -1 when unknown or no engine runs.
    static int Index(std::string_view name);

    // Names the framework's own layers the project lacks (UI3D), in the highest free
    // slots so that the game's layers keep theirs.
    static void EnsureFrameworkLayers(platform::LayerTable& layers);
    // Every layer but UI3D: what the world cameras see (the UI camera draws UI3D).
    static uint32_t WorldCullingMask(const platform::LayerTable& layers);

    // Sets the layer on the object and every descendant, inactive ones included.
    static void SetLayerOnAll(platform::GameObject& object, int layer);
};

}  // namespace core
