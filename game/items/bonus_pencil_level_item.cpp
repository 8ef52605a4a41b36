/*
 * Decides at level start whether the epic pencil of its colour is on offer, builds its display
 * model, and on a pencil's touch turns it into a real pencil. Construct supplies the services,
 * Init picks the config and visibility, and Collect does the pick-up once per Init. The temporary
 * reward data links the two: Collect writes the item's id there and Init reads it to keep a
 * picked-up item hidden. Construct has to run before Init, since without the epic config the item
 * hides itself.
 */
#include "game/items/bonus_pencil_level_item.h"

#include <algorithm>

#include "core/contracts/i_audio_manager.h"
#include "core/modules/user/user.h"
#include "core/ui/injected_template.h"
#include "game/configs/epic_pencils_config.h"
#include "game/configs/pencil_reward_config.h"
#include "game/pencil/config_pencil_looks.h"
#include "game/pencil/pencil.h"
#include "game/pencil/pencil_assets.h"
#include "game/pencil/pencil_layers.h"
#include "game/pencil/pencil_model.h"
#include "game/player/player_controller.h"
#include "game/progress/temporary_reward.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/physics/collider.h"

namespace game {

void BonusPencilLevelItem::SetParts(platform::Transform* pencilModelRoot, platform::GameObject* tempViewModel) {
    m_pencilModelRoot = pencilModelRoot ? pencilModelRoot->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>{};
    m_tempViewModel = tempViewModel ? tempViewModel->GetHandle() : platform::Handle<platform::GameObject>{};
}

void BonusPencilLevelItem::SetTemplates(std::string modelTemplate, std::string pencilTemplate) {
    m_modelTemplate = std::move(modelTemplate);
    m_pencilTemplate = std::move(pencilTemplate);
}

// Each service is optional and may stay null, so every use checks it first. The container is kept
// because Collect makes the new pencil through it.
void BonusPencilLevelItem::Construct(platform::di::Container& container) {
    m_container = &container;
    m_user = container.TryResolve<core::User>();
    m_epics = container.TryResolve<EpicPencilsConfig>();
    m_temporary = container.TryResolve<TemporaryReward::DataModel>();
    m_audio = container.TryResolve<core::IAudioManager>();
    m_assets = container.TryResolve<pencil::PencilAssets>();
}

void BonusPencilLevelItem::Init(ILevelItemsHost& levelInfo) {
    LevelItem::Init(levelInfo);
    m_isCollected = false;
    // The placeholder goes on the first Init; the handle is reset, so a repeated Init finds
    // nothing to destroy.
    if (platform::GameObject* placeholder = m_tempViewModel.Get()) GetEngine().Destroy(*placeholder);
    m_tempViewModel.Reset();
    m_itemConfig = nullptr;

    const EpicPencilsConfig::EpicPencilItem* epic = m_epics ? m_epics->GetEpicItem(m_colorType) : nullptr;
    const bool owned = epic && epic->Config && m_user && m_user->GetItem(epic->Config->Id()) != nullptr;
    // No epic for this colour, an epic without a config, or one the user already has: the item is
    // hidden, and m_itemConfig stays null, which also makes Collect return early.
    if (!epic || !epic->Config || owned) {
        GetGameObject().SetActive(false);
        return;
    }
    m_itemConfig = epic->Config.get();
    // The model is made once and reused by later Init calls for as long as it exists.
    if (!m_model.Get()) {
        // The skin's own model as it is; a skin of materials only dresses the plain model.
        auto skin = ConfigPencilLooks::ToSkin(*m_itemConfig);
        const bool ownModel = !skin->ModelTemplate.empty();
        platform::GameObject* root = m_pencilModelRoot.Get();
        m_model = GetEngine().GetTemplates().Instantiate(ownModel ? skin->ModelTemplate : m_modelTemplate,
                                                         root ? &root->GetTransform() : &GetTransform());
        if (auto* model = m_model.Get() ? m_model.Get()->GetComponentInChildren<pencil::PencilModel>(true) : nullptr) {
            model->Initialize();
            // Only the plain model is dressed in the skin's materials, resolved through the assets
            // when there are any; a skin's own model keeps the look it came with.
            if (!ownModel)
                model->SetColor(m_assets ? m_assets->Resolve(skin->Materials) : skin->Materials, glm::vec4(1.0f));
        }
    }
    bool pickedUp = false;
    if (m_temporary) {
        const auto& items = m_temporary->Data().TemporaryItems;
        // An id already in the temporary rewards means the item was picked up earlier. The item is
        // then hidden, though its config stays set.
        pickedUp = std::find(items.begin(), items.end(), m_itemConfig->Id()) != items.end();
    }
    GetGameObject().SetActive(!pickedUp);
}

void BonusPencilLevelItem::OnTriggerEnter(platform::physics::Collider& other) {
    if (!other.GetGameObject().CompareTag(pencil::PencilLayers::PencilTag)) return;
    Collect();
}

void BonusPencilLevelItem::Collect() {
    // Several pencils can touch the item; only the first gets past this. A null config means Init
    // found nothing to offer.
    if (m_isCollected || !m_levelInfo || !m_itemConfig) return;
    m_isCollected = true;
    if (m_temporary) {
        // Recorded and saved before the pencil is made, so the pick-up is kept even if no pencil
        // can be created from the template.
        m_temporary->Data().TemporaryItems.push_back(m_itemConfig->Id());
        m_temporary->Save();
    }
    ILevelItemsHost& level = *m_levelInfo;
    if (m_container) {
        auto object = core::InstantiateInjected(*m_container, GetEngine(), m_pencilTemplate, &level.RootTransform());
        auto* p = object.Get() ? object.Get()->GetComponent<pencil::Pencil>() : nullptr;
        if (p) {
            platform::GameObject* root = m_pencilModelRoot.Get();
            // The new pencil appears where the displayed model stands, or at the item itself when
            // the model root is gone.
            glm::vec3 at = root ? root->GetTransform().Position() : GetTransform().Position();
            platform::Random& random = platform::Random::Global();
            // Shifts x and z by up to 0.1 either way and leaves y alone: a root at x 2 gives a
            // pencil between 1.9 and 2.1, so pencils placed at one spot do not coincide exactly.
            at.x += random.Range(-kPlacementJitter, kPlacementJitter);
            at.z += random.Range(-kPlacementJitter, kPlacementJitter);
            p->GetTransform().SetPosition(at);
            p->SetColor(m_colorType);
            p->ShowUpgradeFx();
            // Without a squad the pencil stays under the level's root and joins nobody.
            if (player::PlayerController* squad = level.Player()) squad->Add(*p, false);
        }
    }
    // The level is told whether or not a pencil was made, since the skin itself has been
    // collected.
    level.OnBonusPencilCollected(*m_itemConfig);
    if (m_audio) m_audio->PlaySound(PickUpSound);
    // Hidden rather than destroyed, so the object is still there for another Init.
    GetGameObject().SetActive(false);
}

}  // namespace game
