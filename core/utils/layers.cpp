#include "core/utils/layers.h"

#include "platform/engine/engine.h"

namespace core {

int Layers::Index(std::string_view name) {
    platform::Engine* engine = platform::Engine::Current();
    return engine ? engine->GetLayers().NameToLayer(name) : -1;
}

void Layers::SetLayerOnAll(platform::GameObject& object, int layer) {
    object.SetLayer(layer);
    platform::Transform& t = object.GetTransform();
    for (size_t i = 0; i < t.ChildCount(); ++i) SetLayerOnAll(t.GetChild(i)->GetGameObject(), layer);
}

}  // namespace core
