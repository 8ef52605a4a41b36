/*
 * Caches a flat, ordered picture of the scene tree and answers the bot's searches from it. Each
 * public search goes through Refresh, which rebuilds the lists when the engine's tree version
 * differs. The level's parts and finish form a second cache, filled on demand from the first and
 * dropped with it. The stored pointers are not owned, so they must not be used without that
 * refresh.
 */
#include "app/bot_scene.h"

#include "game/items/coin_level_item.h"
#include "game/items/finish_trigger.h"
#include "game/level/quelmo_level_info.h"
#include "game/pencil/pencil.h"
#include "meta/gallery/scene_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/physics/collider.h"

namespace app {

bool BotScene::IsActive(const platform::GameObject& object) { return object.ActiveInHierarchy(); }

// Adds an object before its children, depth first, so the whole tree below any object lies in one
// unbroken run of m_objects. LevelParts depends on this.
void BotScene::Collect(platform::GameObject& object) {
    m_objects.push_back(&object);
    m_byName[object.Name()].push_back(&object);
    if (auto* level = object.GetComponent<game::QuelmoLevelInfo>()) m_levels.push_back(level);
    if (auto* gallery = object.GetComponent<meta::gallery::SceneController>()) m_galleries.push_back(gallery);
    for (platform::Transform* child : object.GetTransform().Children()) Collect(child->GetGameObject());
}

void BotScene::Refresh() {
    const uint64_t version = m_engine.TreeVersion();
    // m_known forces the first build even when the engine's version equals the initial 0.
    if (m_known && version == m_version) return;
    m_known = true;
    m_version = version;
    m_objects.clear();
    // The names stay as keys with empty lists, so a name that has left the scene finds nothing.
    for (auto& [name, list] : m_byName) list.clear();
    m_levels.clear();
    m_galleries.clear();
    // These three are reset together. LevelParts compares only the level's pointer, so an
    // unchanged level in a changed tree would otherwise keep its old parts.
    m_partsOf = nullptr;
    m_finish = nullptr;
    m_parts.clear();
    platform::SceneManager& scenes = m_engine.GetScenes();
    auto collectScene = [this](const platform::Scene& scene) {
        for (platform::GameObject* root : scene.GetRootGameObjects()) Collect(*root);
    };
    collectScene(scenes.DontDestroyOnLoadScene());
    for (int i = 0; i < scenes.SceneCount(); ++i) collectScene(scenes.GetSceneAt(i));
}

const std::vector<platform::GameObject*>& BotScene::Named(std::string_view name) {
    Refresh();
    auto it = m_byName.find(std::string(name));
    // The caller gets a reference into the cache, whose contents change at the next rebuild.
    return it == m_byName.end() ? m_none : it->second;
}

platform::GameObject* BotScene::FindNamed(std::string_view name) {
    return FindNamed(name, [](const platform::GameObject&) { return true; });
}

game::QuelmoLevelInfo* BotScene::Level() {
    Refresh();
    for (game::QuelmoLevelInfo* level : m_levels)
        if (IsActive(level->GetGameObject())) return level;
    return nullptr;
}

meta::gallery::SceneController* BotScene::Gallery() {
    Refresh();
    for (meta::gallery::SceneController* gallery : m_galleries)
        if (IsActive(gallery->GetGameObject())) return gallery;
    return nullptr;
}

const std::vector<BotScene::LevelPart>& BotScene::LevelParts() {
    game::QuelmoLevelInfo* level = Level();
    // With no level both sides can be null, and the list returned is then the empty one left by
    // the last clear.
    if (level == m_partsOf) return m_parts;
    m_partsOf = level;
    m_parts.clear();
    m_finish = nullptr;
    if (!level) return m_parts;
    m_finish = level->GetGameObject().GetComponentInChildren<game::FinishTrigger>(true);
    // The level's tree is one stretch of the scene order, starting at the level.
    const platform::Transform& top = level->GetTransform();
    bool inside = false;
    for (platform::GameObject* go : m_objects) {
        // For the order Camera, Level, Pencil, Coin, Light the walk skips Camera, starts at Level
        // and stops at Light. The first object outside the level proves that no later one is
        // inside.
        if (!inside) {
            if (go != &level->GetGameObject()) continue;
            inside = true;
        } else if (!go->GetTransform().IsChildOf(top)) {
            break;
        }
        LevelPart part{go, go->GetComponent<platform::physics::Collider>(), go->GetComponent<game::pencil::Pencil>(),
                       go->GetComponent<game::CoinLevelItem>()};
        if (part.Collider || part.Pencil || part.Coin) m_parts.push_back(part);
    }
    return m_parts;
}

game::FinishTrigger* BotScene::Finish() {
    // Called for its side effect: it refreshes the scene and sets m_finish for the current level,
    // or null when there is none.
    LevelParts();
    return m_finish;
}

}  // namespace app
