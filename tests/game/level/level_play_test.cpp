// Levels played for real: physics meets the squad, the items act on it, the root reports.
#include <gtest/gtest.h>

#include "game/camera/camera_manager.h"
#include "game/items/coin_level_item.h"
#include "game/items/key_level_item.h"
#include "game/items/pencil_case_item.h"
#include "game/level/game_templates.h"
#include "game/pencil/pencil.h"
#include "game/pencil/pencil_layers.h"
#include "game/player/pencils_layout.h"
#include "gamecore/states/session_args.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/primitive_colliders.h"
#include "tests/game/level/level_fixture.h"

namespace game::test {
namespace {

using pencil::Pencil;
using State = Pencil::State;

std::string Doc(const std::string& items, const std::string& extra = "", float length = 30.0f) {
    return R"({"id": "test", "trackLength": )" + std::to_string(length) +
           R"(, "trackWidth": 9, "startPencils": ["Red", "Green", "Blue"], "coloring": true)" + extra +
           R"(, "items": [)" + items + "]}";
}

int CountInState(QuelmoLevelInfo& level, State state) {
    int n = 0;
    for (Pencil* p : level.GetGameObject().GetComponentsInChildren<Pencil>(true)) n += p->CurrentState() == state;
    return n;
}

class LevelPlayTest : public LevelFixture {};

TEST_F(LevelPlayTest, AStraightLevelRunsToTheFinishAndCompletesThroughTheColouring) {
    QuelmoLevelInfo& level = Load(Doc(R"({"type": "pencils", "at": [0, 6], "color": "Red", "count": 3, "step": [0.6, 0]},
                                        {"type": "pencils", "at": [-0.6, 12], "color": "Blue", "count": 3, "step": [0.6, 0]})",
                                      "", 16.0f));
    ASSERT_NE(level.Player(), nullptr);
    EXPECT_EQ(Player().Pencils().TotalCount(), 3u);
    level.StartMoving();
    StepUntil([&] { return result.Completes + result.Fails > 0; });
    EXPECT_EQ(result.Completes, 1);
    EXPECT_EQ(result.Fails, 0);
    EXPECT_TRUE(level.IsLevelCompleted());
    EXPECT_TRUE(Player().IsFinished());
    EXPECT_GT(Player().Pencils().TotalCount(), 0u);
    EXPECT_LE(CountInState(level, State::LevelItem), 2);  // the loose pencils in its way joined
}

// A rig destroyed before the level starts must not count: the squad waits for a live one.
TEST_F(LevelPlayTest, TheSquadWaitsForALiveCameraRig) {
    // The level's own rig goes before the level starts looking for one.
    QuelmoLevelInfo& level = Load(Doc(""), 0, [&](QuelmoLevelInfo& root) {
        platform::Transform* own = root.GetTransform().Find(GameTemplateKeys::CameraRig);
        ASSERT_NE(own, nullptr);
        engine.DestroyImmediate(own->GetGameObject());
    });
    Steps(5);
    EXPECT_EQ(level.Player(), nullptr);
    core::InstantiateInjected(c, engine, GameTemplateKeys::CameraRig, nullptr);
    Steps(2);
    ASSERT_NE(level.Player(), nullptr);
    EXPECT_EQ(level.Player()->Pencils().TotalCount(), 3u);
}

// A rig that another scene brings (the gallery's, made by its own container) is not the
// level's: the level waits for a rig of its own scope, and its squad follows that one.
TEST_F(LevelPlayTest, TheLevelWaitsForTheRigOfItsOwnSceneNotAnothers) {
    std::shared_ptr<platform::di::Container> gallery = c.CreateSubContainer();
    engine.GetScenes().RegisterScene("Gallery", 7, [&](platform::Scene&) {
        core::InstantiateInjected(*gallery, engine, GameTemplateKeys::CameraRig, nullptr);
    });
    QuelmoLevelInfo& level = Load(Doc(""), 0, [&](QuelmoLevelInfo& root) {
        platform::Transform* own = root.GetTransform().Find(GameTemplateKeys::CameraRig);
        ASSERT_NE(own, nullptr);
        engine.DestroyImmediate(own->GetGameObject());
    });
    ASSERT_NE(engine.GetScenes().LoadScene("Gallery", platform::LoadSceneMode::Additive), nullptr);
    Steps(5);
    CameraManager* galleryRig = CameraManager::Instance(gallery.get());
    ASSERT_NE(galleryRig, nullptr);
    EXPECT_EQ(level.Player(), nullptr);
    EXPECT_EQ(CameraManager::Instance(), nullptr);  // the level's scope is the one in play

    auto own = core::InstantiateInjected(c, engine, GameTemplateKeys::CameraRig, nullptr);
    Steps(2);
    ASSERT_NE(level.Player(), nullptr);
    CameraManager* rig = CameraManager::Instance();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(&rig->GetGameObject(), own.Get());
    EXPECT_EQ(CameraManager::Instance(gallery.get()), galleryRig);
    EXPECT_NE(rig->CurrentVirtualCamera()->Follow().Get(), nullptr);
    EXPECT_EQ(galleryRig->CurrentVirtualCamera()->Follow().Get(), nullptr);
}

// Each level brings its own rig: after a level that ended on the colouring camera the
// next level's squad is followed by the default camera again.
TEST_F(LevelPlayTest, EveryLevelStartsOnItsRigsFirstCamera) {
    QuelmoLevelInfo& first = Load(Doc(""));
    ASSERT_NE(CameraManager::Instance(), nullptr);
    CameraManager::Instance()->SetCurrentCamera(CameraNames::Coloring, 0.0f);
    ASSERT_EQ(CameraManager::Instance()->CurrentVirtualCamera()->GetGameObject().Name(), CameraNames::Coloring);
    engine.DestroyImmediate(first.GetGameObject());
    EXPECT_EQ(CameraManager::Instance(), nullptr);

    QuelmoLevelInfo& second = Load(Doc(""));
    ASSERT_NE(second.Player(), nullptr);
    CameraManager* rig = CameraManager::Instance();
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(rig->GetTransform().IsChildOf(second.GetTransform()));
    platform::camera::VirtualCamera* current = rig->CurrentVirtualCamera();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetGameObject().Name(), CameraNames::Default);
    EXPECT_NE(current->Follow().Get(), nullptr);
}

TEST_F(LevelPlayTest, ThePencilsStateDecidesWhatAColliderDoesToIt) {
    // A blade across the track breaks the squad; loose pencils before it join first.
    QuelmoLevelInfo& level = Load(Doc(R"({"type": "pencils", "at": [0, 3], "color": "Green"},
                                        {"type": "obstacle", "at": [0, 8], "size": [9, 1, 0.4]})"));
    Pencil* loose = nullptr;
    for (Pencil* p : level.ScenePencils()) loose = p;
    ASSERT_NE(loose, nullptr);
    ASSERT_EQ(loose->CurrentState(), State::LevelItem);
    Steps(30);  // not moving: nothing touches anything
    EXPECT_EQ(loose->CurrentState(), State::LevelItem);
    level.StartMoving();
    StepUntil([&] { return loose->CurrentState() != State::LevelItem; });
    EXPECT_NE(loose->CurrentState(), State::LevelItem);  // picked up: flying or in a row
    EXPECT_EQ(Player().Pencils().TotalCount(), 4u);
    StepUntil([&] { return result.Fails > 0; });
    EXPECT_GE(CountInState(level, State::Broken), 4);
    EXPECT_EQ(result.Fails, 1);
}

TEST_F(LevelPlayTest, APencilTouchingABorderFallsToTheBordersSide) {
    QuelmoLevelInfo& level = Load(Doc(""));
    level.StartMoving();
    Player().SetTargetX(20.0f);  // hard right
    Pencil* fallen = nullptr;
    StepUntil([&] {
        for (Pencil* p : level.GetGameObject().GetComponentsInChildren<Pencil>(true))
            if (p->CurrentState() == State::Broken) fallen = p;
        return fallen != nullptr;
    });
    ASSERT_NE(fallen, nullptr);
    EXPECT_TRUE(fallen->IsCollidedWithBorder());
    EXPECT_GT(fallen->BrokenVector().x, 0.0f);  // towards the right border
    EXPECT_FALSE(fallen->RecordedEffects().BodyKinematic);
    EXPECT_FALSE(fallen->RecordedEffects().IgnoredColliders.empty());
}

TEST_F(LevelPlayTest, TheLastPencilLostReportsTheFailureOnceAndThenOnlyTheGuardMessage) {
    QuelmoLevelInfo& level = Load(Doc(""));  // no pencils on the way: the start pencils wear out
    level.StartMoving();
    platform::ScopedLogCapture capture;
    StepUntil([&] { return result.Fails > 0; });
    Steps(120);
    EXPECT_EQ(result.Fails, 1);
    EXPECT_EQ(result.Completes, 0);
    ASSERT_NE(level.Session(), nullptr);
    EXPECT_FALSE(level.Session()->IsWin);
    level.CompleteLevel();
    level.OnHasNoPencils();
    EXPECT_EQ(result.Completes, 0);
    EXPECT_EQ(result.Fails, 1);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "Something try to complete level again. "), 2u);
}

TEST_F(LevelPlayTest, ACoinGoesOnceToASquadPencilAndNeverToAScenePencil) {
    // A coin on top of a loose pencil: the scene pencil touches it from the start.
    QuelmoLevelInfo& level = Load(Doc(R"({"type": "coin", "at": [0, 4], "money": 7},
                                        {"type": "pencils", "at": [0, 4], "color": "Red"})"));
    CoinLevelItem* coin = level.GetGameObject().GetComponentInChildren<CoinLevelItem>();
    ASSERT_NE(coin, nullptr);
    Steps(30);
    EXPECT_FALSE(coin->IsCollected());
    level.StartMoving();
    StepUntil([&] { return coin->IsCollected(); }, 240);
    EXPECT_TRUE(coin->IsCollected());
    Steps(60);
    ASSERT_NE(level.Session(), nullptr);
    auto money = level.Session()->GetWidgetArgs<gamecore::MoneyProfitData>();
    ASSERT_NE(money, nullptr);
    EXPECT_DOUBLE_EQ(money->SoftMoneyProfit, 7.0);
}

// A squad pencil that meets a coin and an obstacle in the same physics step breaks and
// leaves the coin, whichever of the two the physics reports first.
TEST_F(LevelPlayTest, APencilBrokenInTheStepItMeetsACoinLeavesTheCoin) {
    const std::string coin = R"({"type": "coin", "at": [0, 25]})";
    const std::string obstacle = R"({"type": "obstacle", "at": [0, 28], "size": [0.2, 1, 0.2]})";
    for (const std::string& items : {coin + ", " + obstacle, obstacle + ", " + coin}) {
        SCOPED_TRACE(items);
        QuelmoLevelInfo& level = Load(R"({"id": "test", "trackLength": 40, "trackWidth": 9, "startPencils": ["Red"],
                                          "items": [)" + items + "]}");
        CoinLevelItem* coinItem = level.GetGameObject().GetComponentInChildren<CoinLevelItem>();
        platform::GameObject* block = nullptr;
        for (auto* box : level.GetGameObject().GetComponentsInChildren<platform::physics::BoxCollider>())
            if (box->GetGameObject().Name() == "obstacle") block = &box->GetGameObject();
        ASSERT_NE(coinItem, nullptr);
        ASSERT_NE(block, nullptr);
        level.StartMoving();
        Steps(3);
        Pencil* runner = nullptr;
        for (Pencil* p : level.GetGameObject().GetComponentsInChildren<Pencil>(true))
            if (p->CurrentState() == State::PlayerActive) runner = p;
        ASSERT_NE(runner, nullptr);

        // Both land on the pencil between two steps, so it meets them in one step.
        const glm::vec3 at = runner->GetTransform().Position();
        coinItem->GetTransform().SetPosition(at);
        block->GetTransform().SetPosition(at);
        StepUntil([&] { return runner->CurrentState() == State::Broken || coinItem->IsCollected(); }, 10);
        Steps(5);
        EXPECT_EQ(runner->CurrentState(), State::Broken);
        EXPECT_FALSE(coinItem->IsCollected());
        engine.DestroyImmediate(level.GetGameObject());
    }
}

TEST_F(LevelPlayTest, UpgradeStartPencilsAddTheDifferenceAndLoweringRemovesNone) {
    QuelmoLevelInfo& level = Load(Doc(""));
    EXPECT_EQ(Player().Pencils().TotalCount(), 3u);
    Progress().StartPencilsLevel.SetValue(1);  // 1.5 -> 1
    EXPECT_EQ(Player().Pencils().TotalCount(), 4u);
    Progress().StartPencilsLevel.SetValue(2);  // 3: two more
    EXPECT_EQ(Player().Pencils().TotalCount(), 6u);
    Progress().StartPencilsLevel.SetValue(0);
    EXPECT_EQ(Player().Pencils().TotalCount(), 6u);
    Progress().StartPencilsLevel.SetValue(7);  // past the table: none
    EXPECT_EQ(Player().Pencils().TotalCount(), 6u);
    EXPECT_EQ(level.StartPencilsCount(), 3);
}

TEST_F(LevelPlayTest, KeyPartsMakeAKeyAtTheConfiguredCountClampedToTheAuthoredParts) {
    struct Case {
        int maxParts;
        int partsBefore;
        int keysBefore;
        int shown;
        int partsAfter;
        int keysAfter;
        bool event;
    };
    const Case cases[] = {
        {3, 0, 0, 0, 1, 0, false},  // first part
        {3, 1, 0, 1, 2, 0, false},  // second
        {3, 2, 0, 2, 0, 1, true},   // the third completes a key
        {3, 0, 1, -1, 1, 1, false}, // a key held: no part shows (a touch still counts)
        {5, 2, 0, 2, 0, 1, true},   // "max_key_parts" above the three authored parts: three make a key
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(platform::Str("max ", k.maxParts, " parts ", k.partsBefore, " keys ", k.keysBefore));
        common.maxKeyParts = k.maxParts;
        Progress().KeyPartsCount.SetValue(k.partsBefore);
        Progress().KeysCount = k.keysBefore;
        analytics.Events.clear();
        prefs.DeleteAll();
        QuelmoLevelInfo& level = Load(Doc(R"({"type": "key", "at": [0, 5]})"));
        KeyLevelItem* key = level.GetGameObject().GetComponentInChildren<KeyLevelItem>(true);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->ShownPart(), k.shown);
        key->Collect();
        key->Collect();  // once per level
        EXPECT_EQ(Progress().KeyPartsCount.Value(), k.partsAfter);
        EXPECT_EQ(Progress().KeysCount, k.keysAfter);
        EXPECT_TRUE(prefs.HasKey("Modules.Core.Modules.Scripts.Model.GameData.GameDataModel"));
        ASSERT_EQ(analytics.Events.size(), k.event ? 1u : 0u);
        if (k.event) {
            EXPECT_EQ(analytics.Events[0].Event.Name(), "game_get_item");
            EXPECT_EQ(analytics.Events[0].Type, core::AnalyticsType::Amplitude);
            ASSERT_NE(analytics.Events[0].Event.Find("item_type"), nullptr);
        }
        level.DeInitialize();
        engine.Destroy(level.GetGameObject());
        Steps(1);
    }
}

TEST_F(LevelPlayTest, ThePencilCaseHandsOutItsPencilsOverItsTime) {
    QuelmoLevelInfo& level = Load(Doc("", R"(, "pencilCase": true)"));
    PencilCaseItem* pencilCase = level.PencilCase();
    ASSERT_NE(pencilCase, nullptr);
    const size_t before = Player().Pencils().TotalCount();
    bool done = false;
    pencilCase->Open(PencilCaseItem::PencilsReceiver::Player, [&] { done = true; });
    EXPECT_TRUE(pencilCase->IsOpened());
    EXPECT_EQ(pencilCase->PendingPencils(), 20);
    Steps(1, 0.0f);  // the routine's first frame
    Steps(10, 0.025f);  // 0.25 s: five handed out
    EXPECT_EQ(Player().Pencils().TotalCount() - before, 5u);
    Steps(1, 0.5f);  // one long frame: ten at once
    EXPECT_EQ(Player().Pencils().TotalCount() - before, 15u);
    EXPECT_FALSE(done);
    Steps(1, 0.3f);
    EXPECT_EQ(Player().Pencils().TotalCount() - before, 20u);
    EXPECT_TRUE(done);
}

// A press on the case must be told from a throw at the picture: its body is on the
// case's own layer.
TEST_F(LevelPlayTest, ThePencilCasesBodyIsOnItsOwnLayer) {
    QuelmoLevelInfo& level = Load(Doc("", R"(, "pencilCase": true)"));
    ASSERT_NE(level.PencilCase(), nullptr);
    const int layer = engine.GetLayers().NameToLayer(pencil::PencilLayers::PencilCaseLayer);
    ASSERT_GE(layer, 0);
    auto colliders = level.PencilCase()->GetGameObject().GetComponentsInChildren<platform::physics::Collider>(true);
    ASSERT_FALSE(colliders.empty());
    for (platform::physics::Collider* collider : colliders) EXPECT_EQ(collider->GetGameObject().Layer(), layer);
}

TEST_F(LevelPlayTest, AnEmptyPencilCaseCompletesAtOnce) {
    common.pencilsInCaseCount = 0;
    QuelmoLevelInfo& level = Load(Doc("", R"(, "pencilCase": true)"));
    bool done = false;
    level.PencilCase()->Open(PencilCaseItem::PencilsReceiver::Player, [&] { done = true; });
    Steps(1);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace game::test
