/*
 * Builds the level flow's animator graph, the table that gives each of its states a behaviour, and
 * the object tree that holds both level loaders. BuildGameCoreContents joins them: it puts the
 * animator on the root, attaches the behaviours by state name, creates the loaders with their
 * level objects inactive, and stores the handles the module reads when it binds. State names are
 * the link between graph and table, so a state added to one needs its entry in the other.
 */
#include "gamecore/module/game_core_template.h"

#include "gamecore/states/game_states.h"
#include "platform/engine/engine.h"

namespace gamecore {

namespace {

using platform::anim::Condition;
using platform::anim::ConditionMode;
using platform::anim::Transition;

// Makes a transition that fires on a single trigger; OnWithSubLevels extends it with a second
// condition.
Transition On(const char* from, const char* trigger, const char* to) {
    Transition t;
    t.From = from;
    t.To = to;
    t.Conditions.push_back(Condition{ConditionMode::Trigger, trigger});
    return t;
}

// Both conditions must hold: the OnNext trigger and the comparison on the SubLevels parameter. The
// two uses below split the integers between them, greater than 0 and less than 1, so one OnNext
// has exactly one way out of SubLevelComplete. With SubLevels at 2 the flow goes to SubLevelStart,
// and with 0 it goes to LevelComplete.
Transition OnWithSubLevels(const char* from, const char* to, ConditionMode mode, int value) {
    Transition t = On(from, GameState::OnNext, to);
    Condition c;
    c.Mode = mode;
    c.Parameter = GameState::Parameters::SubLevels;
    c.IntValue = value;
    t.Conditions.push_back(c);
    return t;
}

}  // namespace

std::shared_ptr<const platform::anim::AnimatorController> GameCoreAnimatorController() {
    // Built once on the first call and then shared by every animator that asks for it; it is
    // const, so no animator can alter the graph for the others.
    static const auto controller = [] {
        using S = GameCoreStates;
        platform::anim::AnimatorController c;
        c.Name = "GameCore";
        // Parameters are declared before the transitions that name them; a new trigger used in the
        // list below has to be added here as well.
        for (const char* trigger :
             {GameState::OnNext, GameState::ToMenu, GameState::OnLevelFail, GameState::OnLevelRestart, GameState::OnLevelComplete})
            c.Parameters.push_back({trigger, platform::anim::ParameterType::Trigger});
        c.Parameters.push_back({GameState::Parameters::SubLevels, platform::anim::ParameterType::Int});
        c.Parameters.push_back({GameState::Parameters::Restarts, platform::anim::ParameterType::Int});
        platform::anim::Layer layer;
        // The flow begins in Loading, which no transition below leads back to; a finished or
        // abandoned level returns to Menu.
        layer.DefaultState = S::Loading;
        for (const char* state : {S::Loading, S::Menu, S::LevelStart, S::SubLevelStart, S::SubLevelComplete,
                                  S::LevelComplete, S::LevelFail, S::ShowInterstitial}) {
            platform::anim::State s;
            s.Name = state;
            layer.States.push_back(std::move(s));
        }
        // A won sub-level goes through SubLevelComplete, which either starts the next one or ends
        // the level. A lost one can return straight to SubLevelStart by OnLevelRestart, without
        // passing LevelStart again. ShowInterstitial has one exit, to Menu, so its behaviour has
        // to raise OnNext or the flow stops there.
        layer.Transitions = {
            On(S::Loading, GameState::OnNext, S::Menu),
            On(S::Menu, GameState::OnNext, S::LevelStart),
            On(S::LevelStart, GameState::OnNext, S::SubLevelStart),
            On(S::SubLevelStart, GameState::OnLevelComplete, S::SubLevelComplete),
            On(S::SubLevelStart, GameState::OnLevelFail, S::LevelFail),
            // A sub-level that cannot be shown skips its level, or, when none can, goes back to the menu.
            On(S::SubLevelStart, GameState::OnNext, S::LevelStart),
            On(S::SubLevelStart, GameState::ToMenu, S::Menu),
            OnWithSubLevels(S::SubLevelComplete, S::SubLevelStart, ConditionMode::IntGreater, 0),
            OnWithSubLevels(S::SubLevelComplete, S::LevelComplete, ConditionMode::IntLess, 1),
            On(S::LevelComplete, GameState::OnNext, S::ShowInterstitial),
            On(S::LevelComplete, GameState::ToMenu, S::Menu),
            On(S::LevelFail, GameState::OnNext, S::ShowInterstitial),
            On(S::LevelFail, GameState::ToMenu, S::Menu),
            On(S::LevelFail, GameState::OnLevelRestart, S::SubLevelStart),
            On(S::ShowInterstitial, GameState::OnNext, S::Menu),
        };
        c.Layers.push_back(std::move(layer));
        return std::make_shared<const platform::anim::AnimatorController>(std::move(c));
    }();
    return controller;
}

// Gives each state of the graph above a maker, not a finished object, so each template built from
// the table gets its own behaviour instances. A caller can take this table and replace single rows
// through Set before building.
GameStateTable GameStateTable::Default() {
    using S = GameCoreStates;
    GameStateTable table;
    table.Set(S::Loading, [] { return std::make_shared<LoadingState>(); });
    table.Set(S::Menu, [] { return std::make_shared<MenuState>(); });
    table.Set(S::LevelStart, [] { return std::make_shared<LevelStartState>(); });
    table.Set(S::SubLevelStart, [] { return std::make_shared<SubLevelStartState>(); });
    table.Set(S::SubLevelComplete, [] { return std::make_shared<SubLevelCompleteState>(); });
    table.Set(S::LevelComplete, [] { return std::make_shared<LevelCompleteState>(); });
    table.Set(S::LevelFail, [] { return std::make_shared<LevelFailState>(); });
    table.Set(S::ShowInterstitial, [] { return std::make_shared<PassThroughState>(); });
    return table;
}

// A state has at most one row: setting a known name replaces its maker in place, and a new name is
// appended. BuildGameCoreContents therefore adds one behaviour per state at most.
void GameStateTable::Set(const std::string& state, Maker maker) {
    for (auto& row : m_rows)
        if (row.first == state) {
            row.second = std::move(maker);
            return;
        }
    m_rows.emplace_back(state, std::move(maker));
}

void BuildGameCoreContents(platform::GameObject& root, GameCoreModuleBase& module, const GameStateTable& states) {
    auto& engine = root.GetEngine();
    auto& animator = root.AddComponent<platform::anim::Animator>(GameCoreAnimatorController());
    // An empty maker, or one that returns null, leaves its state without a behaviour.
    for (const auto& [state, make] : states.Rows())
        if (auto behaviour = make ? make() : nullptr) animator.AddBehaviour(state, std::move(behaviour));

    auto& loaderObject = engine.CreateGameObject("LevelLoader", &root.GetTransform());
    auto& loader = loaderObject.AddComponent<LevelLoader>();
    auto& levelRoot = engine.CreateGameObject("LevelRoot", &loaderObject.GetTransform());
    // Level root and fixed level object both start inactive, so nothing of a level shows until the
    // loader switches one of them on.
    levelRoot.SetActive(false);
    auto& levelObject = engine.CreateGameObject("LevelObject", &loaderObject.GetTransform());
    auto& fixedLevel = levelObject.AddComponent<LevelInfo>();
    levelObject.SetActive(false);
    loader.m_levelRoot = levelRoot.GetHandle();
    loader.m_levelObject = platform::Ref<LevelInfo>(fixedLevel);

    // The remote branch is built whatever the mode, because the config is read only later, in
    // OnBindingBase, which then activates one of the two loader objects.
    auto& remoteObject = engine.CreateGameObject("RemoteLevelLoader", &root.GetTransform());
    auto& remote = remoteObject.AddComponent<RemoteLevelLoader>();
    auto& remoteLevelObject = engine.CreateGameObject("RemoteLevel", &remoteObject.GetTransform());
    auto& remoteLevel = remoteLevelObject.AddComponent<RemoteLevelInfo>();
    remoteLevelObject.SetActive(false);
    remote.m_levelObject = platform::Ref<RemoteLevelInfo>(remoteLevel);

    // Both handles have to be set before the module binds; OnBindingBase throws when the one for
    // its mode yields no loader.
    module.m_levelLoader = loaderObject.GetHandle();
    module.m_puzzleLevelLoader = remoteObject.GetHandle();
}

}  // namespace gamecore
