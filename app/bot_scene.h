#pragma once
// What the bot looks for in the scene, kept between frames instead of walked for every
// question: every object in scene order (the kept scene first, then the loaded ones,
// roots in order, parents before children), its objects by name, the level with its
// finish, and the level's objects the steering looks at. The lists are made again only
// when the tree of objects changed shape (Engine::TreeVersion); what can change without
// that (active flags, layers, a button's state, positions) is read when asked. Answers
// are those a walk of the active objects would give, in the same order.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
class Engine;
class GameObject;
namespace physics {
class Collider;
}  // namespace physics
}  // namespace platform

namespace game {
class CoinLevelItem;
class FinishTrigger;
class QuelmoLevelInfo;
namespace pencil {
class Pencil;
}  // namespace pencil
}  // namespace game

namespace meta::gallery {
class SceneController;
}  // namespace meta::gallery

namespace app {

class BotScene {
public:
    explicit BotScene(platform::Engine& engine) : m_engine(engine) {}

    // The first active object with this name, in scene order; with `match`, the first
    // of them that it accepts.
    platform::GameObject* FindNamed(std::string_view name);
    template <class Match>
    platform::GameObject* FindNamed(std::string_view name, Match&& match) {
        for (platform::GameObject* go : Named(name))
            if (IsActive(*go) && match(*go)) return go;
        return nullptr;
    }
    // The first active object that matches, in scene order.
    template <class Match>
    platform::GameObject* FindActive(Match&& match) {
        Refresh();
        for (platform::GameObject* go : m_objects)
            if (IsActive(*go) && match(*go)) return go;
        return nullptr;
    }
    // The first active level on the screen, and its finish (inactive ones count).
    game::QuelmoLevelInfo* Level();
    game::FinishTrigger* Finish();
    // The first active gallery.
    meta::gallery::SceneController* Gallery();

    // An object of the level that carries what the steering looks at.
    struct LevelPart {
        platform::GameObject* Object = nullptr;
        platform::physics::Collider* Collider = nullptr;
        game::pencil::Pencil* Pencil = nullptr;
        game::CoinLevelItem* Coin = nullptr;
    };
    // Those parts of the level's tree, in its order, inactive ones included (check
    // IsActive): a walk of the level's active objects meets the active ones in this order.
    const std::vector<LevelPart>& LevelParts();

    static bool IsActive(const platform::GameObject& object);

private:
    void Refresh();
    // The objects of that name, inactive ones included.
    const std::vector<platform::GameObject*>& Named(std::string_view name);
    void Collect(platform::GameObject& object);

    platform::Engine& m_engine;
    bool m_known = false;
    uint64_t m_version = 0;
    std::vector<platform::GameObject*> m_objects;
    std::unordered_map<std::string, std::vector<platform::GameObject*>> m_byName;
    std::vector<game::QuelmoLevelInfo*> m_levels;
    std::vector<meta::gallery::SceneController*> m_galleries;
    // The level the parts and the finish were taken from.
    game::QuelmoLevelInfo* m_partsOf = nullptr;
    game::FinishTrigger* m_finish = nullptr;
    std::vector<LevelPart> m_parts;
    const std::vector<platform::GameObject*> m_none;
};

}  // namespace app
