/*
 * Adds the pencil game's parts to the layers beneath it in a single pass. Types, panel rows and
 * the picture shader are registered without naming an engine, while the pencil layers and the
 * templates go to the engine of the given layer. The two installers are only appended to the
 * project's list here; their bindings are made when InstallBindings is called on them.
 */
#include "game/game_layer.h"

#include <memory>

#include "core/installers/project_context.h"
#include "core/ui/ui_panels.h"
#include "game/coloring/coloring_fx.h"
#include "game/coloring/coloring_part.h"
#include "game/coloring/picture_template.h"
#include "game/configs/game_configs_installer.h"
#include "game/configs/game_types.h"
#include "game/level/game_templates.h"
#include "game/level/squad_services.h"
#include "game/obstacles/glass_template.h"
#include "game/pencil/pencil_layers.h"
#include "game/ui/level_panel_templates.h"
#include "game/ui/tutorial/tutorial_widget.h"
#include "platform/di/installer.h"
#include "platform/engine/engine.h"
#include "platform/render/masked_picture_shaders.h"

namespace game {

const core::PanelTable& GamePanelTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const core::PanelTable table{{
        {"PencilCasePanel", "bec4de9cb43b140fe970cfd33efe01f9"},
        {"SettingsPanel", "c73c5af94eaba2e4ca5ed0d75d274163"},
        {"HudPanel", "2bef8575a8ea84986ad42c83e25ef1cc"},
        {"UpgradeParamsPanel", "9f058c8b3e38044d69e2b50115ef1430"},
    }};
    return table;
}

namespace {

// The squad's and pencil's services, read from the game's settings when first used.
class SquadServicesInstaller final : public platform::di::Installer {
public:
    void InstallBindings(platform::di::Container& container) override { BindSquadServices(container); }
};

// The pictures' regions: the window's backend draws them with their slot masks.
void RegisterPictureShader() {
    using coloring::ColoringPart;
    // The shader name comes from a default picture description and most property names from
    // ColoringPart's constants, so renaming one there carries over to this registration. A picture
    // described with a different RegionShader is not covered by it.
    platform::MaskedPictureShaders::Register({
        .Shader = coloring::PictureTemplateDesc{}.RegionShader,
        .MainTexture = ColoringPart::kMainTex,
        .MaskTexture = ColoringPart::kMaskTex,
        .ChannelMask = ColoringPart::kChannelMask,
        .PartCount = ColoringPart::kPartCount,
        .UnlockParts = ColoringPart::kUnlockParts,
        .LineArtTexture = "_LineArtTex",  // none of the game's pictures sets it yet
    });
}

}  // namespace

void RegisterGameLayer(const core::LayerRegistry& layer) {
    RegisterGameTypes();
    core::AddPanelTable(GamePanelTable());
    platform::Engine& engine = layer.Engine;
    pencil::PencilLayers::Ensure(engine.GetLayers());
    RegisterGameTemplates(engine.GetTemplates());
    RegisterGlassTemplates(engine.GetTemplates());
    RegisterLevelPanelTemplates(engine.GetTemplates());
    tutorial::RegisterTemplate(engine.GetTemplates());
    coloring::ColoringFx::EnsureDefaultTemplate(engine.GetTemplates());
    RegisterPictureShader();
    // Settings come ahead of the squad's services, which read them. Nothing checks for earlier
    // entries, so a second call for the same project would append both installers again.
    layer.Project.Installers().push_back(std::make_shared<GameConfigsInstaller>());
    layer.Project.Installers().push_back(std::make_shared<SquadServicesInstaller>());
}

}  // namespace game
