#pragma once
// The hit effect shown where a thrown pencil lands: a few particle systems played in
// the colour of the region.

#include <vector>

#include <glm/vec4.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class ParticleSystem;
class TemplateRegistry;
}

namespace game::coloring {

class ColoringFx final : public platform::Component {
public:
    static constexpr const char* DefaultTemplate = "ColoringFx";

    void SetParticles(const std::vector<platform::ParticleSystem*>& systems);
    // Every system takes the colour as its start colour and plays.
    void SetColor(glm::vec4 color);
    // True while any system plays.
    bool IsPlaying() const;

    // A small burst template under DefaultTemplate, unless one is registered already.
    static void EnsureDefaultTemplate(platform::TemplateRegistry& templates);

private:
    std::vector<platform::Ref<platform::ParticleSystem>> m_fxses;
};

}  // namespace game::coloring
