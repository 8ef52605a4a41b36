#pragma once
// The epic pencil of one colour on the track: shown while the player does not own that
// epic skin (and has not picked it up in this level). A pencil touching it adds an epic
// pencil to the squad and re-skins the level's pencils of that colour.

#include <string>

#include "core/ui/injectable_component.h"
#include "game/configs/color_type.h"
#include "game/items/level_item.h"
#include "platform/engine/ref.h"

namespace core {
class IAudioManager;
class User;
}  // namespace core
namespace platform::physics {
class Collider;
}

namespace game {

class EpicPencilsConfig;
class PencilRewardConfig;
namespace TemporaryReward {
class DataModel;
}
namespace pencil {
class PencilAssets;
}

class BonusPencilLevelItem final : public LevelItem, public core::IInjectableComponent {
public:
    static constexpr const char* PickUpSound = "epic_skin";
    static constexpr float kPlacementJitter = 0.1f;

    void SetColor(ColorType color) { m_colorType = color; }
    ColorType Color() const { return m_colorType; }
    // Template parts: where the epic model stands, the placeholder shown while editing,
    // the model template (the pencil's model, re-skinned) and the pencil template.
    void SetParts(platform::Transform* pencilModelRoot, platform::GameObject* tempViewModel);
    void SetTemplates(std::string modelTemplate, std::string pencilTemplate);
    void Construct(platform::di::Container& container) override;

    void Init(ILevelItemsHost& levelInfo) override;
    bool IsCollected() const { return m_isCollected; }
    const PencilRewardConfig* ItemConfig() const { return m_itemConfig; }
    void Collect();

protected:
    void OnTriggerEnter(platform::physics::Collider& other) override;

private:
    ColorType m_colorType = ColorType::Red;
    platform::Handle<platform::GameObject> m_pencilModelRoot;
    platform::Handle<platform::GameObject> m_tempViewModel;
    platform::Handle<platform::GameObject> m_model;
    std::string m_modelTemplate = "pencil_model";
    std::string m_pencilTemplate = "pencil";

    core::User* m_user = nullptr;
    platform::di::Container* m_container = nullptr;
    EpicPencilsConfig* m_epics = nullptr;
    TemporaryReward::DataModel* m_temporary = nullptr;
    core::IAudioManager* m_audio = nullptr;
    pencil::PencilAssets* m_assets = nullptr;

    const PencilRewardConfig* m_itemConfig = nullptr;
    bool m_isCollected = false;
};

}  // namespace game
