/*
 * Looks layer names up in an engine's table and builds the world cameras' mask from the slot UI3D
 * holds. EnsureFrameworkLayers has to run before WorldCullingMask in a project without UI3D, or
 * the mask hides nothing.
 */
#include "core/utils/layers.h"

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/layers.h"

namespace core {

int Layers::Index(std::string_view name) {
    platform::Engine* engine = platform::Engine::Current();
    return engine ? engine->GetLayers().NameToLayer(name) : -1;
}

void Layers::EnsureFrameworkLayers(platform::LayerTable& layers) {
    if (layers.NameToLayer(UI3D) >= 0) return;
    // Slots 0 to 7 are left alone even when empty; if every higher one is named, UI3D stays
    // absent.
    for (int i = platform::LayerTable::kCount - 1; i >= 8; --i)
        if (layers.LayerToName(i).empty()) {
            layers.AddLayer(i, std::string(UI3D));
            return;
        }
}

uint32_t Layers::WorldCullingMask(const platform::LayerTable& layers) {
    const int ui3d = layers.NameToLayer(UI3D);
    // UI3D in slot 31 gives 0x7FFFFFFF.
    return ui3d >= 0 ? ~(1u << uint32_t(ui3d)) : 0xFFFFFFFFu;
}

void Layers::SetLayerOnAll(platform::GameObject& object, int layer) {
    object.SetLayer(layer);
    platform::Transform& t = object.GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) SetLayerOnAll(t.GetChild(i)->GetGameObject(), layer);
}

}  // namespace core
