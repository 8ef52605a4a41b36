// The epic pencil on the track: offered only to a player who does not own its skin,
// picked up once, and then the level's pencils of its colour wear the epic look: the
// ones still lying on the track, the squad's, and those the pencil case hands out.
#include "game/items/bonus_pencil_level_item.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/modules/user/user.h"
#include "game/items/pencil_case_item.h"
#include "game/level/game_templates.h"
#include "game/pencil/pencil.h"
#include "game/pencil/pencil_assets.h"
#include "game/pencil/pencil_model.h"
#include "game/progress/temporary_reward.h"
#include "platform/render/renderer.h"
#include "tests/game/level/level_fixture.h"
#include "tests/game/player/squad_fixture.h"

namespace game::test {
namespace {

using pencil::Pencil;
using pencil::PencilModel;
using State = Pencil::State;

constexpr const char* kEpicId = "crayon_red_epic";
constexpr const char* kEpicModel = "epic_model";
constexpr const char* kTemporaryKey = "Zantor.Meta.TemporaryReward.DataModel";
const glm::vec4 kEpicFront{1.0f, 0.8f, 0.1f, 1.0f};

// The two kinds of epic look: materials for the plain model, or a model of its own.
struct LookCase {
    const char* Name;
    std::optional<std::string> Model;
};
const LookCase kLooks[] = {{"epic materials", std::nullopt}, {"epic model", std::string(kEpicModel)}};

// Built before the engine and destroyed after it: its shutdown still reaches them.
struct EpicFakes {
    FakeAudio audio;
};

class BonusPencilTest : public EpicFakes, public LevelFixture {
protected:
    BonusPencilTest() {
        core::DataModelBinding::BindData<core::User>(c);
        c.Bind<core::IAudioManager>().FromUnownedInstance(audio);
        c.Resolve<core::User>().Load();
        upgrades.m_parameters[1].List[0].Value = 100.0f;  // no pencil wears out during these runs
        engine.GetTemplates().Register(kEpicModel, [](platform::GameObject& root) { BuildPencilModel(root); });
        auto epic = std::make_shared<PencilRewardConfig>();
        epic->SetId(kEpicId);
        epic->ColorType = ColorType::Red;
        PencilMaterial material;
        material.FrontColor = kEpicFront;
        epic->Materials = {material, material};
        epics.Items.push_back({ColorType::Red, epic, 300});
    }

    PencilRewardConfig& Epic() { return *epics.Items.front().Config; }
    core::User& User() { return c.Resolve<core::User>(); }
    TemporaryReward::DataModel& Temporary() { return c.Resolve<TemporaryReward::DataModel>(); }

    // Start pencils Red, Green, Blue; the epic pencil of `color` straight ahead; loose
    // pencils far ahead on both sides, out of the squad's way.
    QuelmoLevelInfo& LoadLevel(const std::string& color = "Red", const std::string& extra = "") {
        return Load(R"({"id": "epic", "trackLength": 40, "trackWidth": 9, "startPencils": ["Red", "Green", "Blue"],
                        "coloring": true)" +
                    extra + R"(, "items": [
            {"type": "epic", "at": [0, 4], "color": ")" +
                    color + R"("},
            {"type": "pencils", "at": [3, 30], "color": "Red", "count": 2},
            {"type": "pencils", "at": [-3, 30], "color": "Green"}]})");
    }
    BonusPencilLevelItem& Item(QuelmoLevelInfo& level) {
        return *level.GetGameObject().GetComponentInChildren<BonusPencilLevelItem>(true);
    }
    // The model the item shows, under its model root.
    PencilModel* ShownModel(BonusPencilLevelItem& item) {
        platform::Transform* root = item.GetTransform().Find("model_root");
        return root ? root->GetGameObject().GetComponentInChildren<PencilModel>(true) : nullptr;
    }

    bool WearsEpic(const PencilModel* model) const {
        if (!model) return false;
        if (model->GetGameObject().Name() == kEpicModel) return true;
        const auto& applied = model->AppliedMaterials();
        return !applied.empty() && applied.front().FrontColor == kEpicFront;
    }
    bool WearsEpic(const Pencil& p) const { return WearsEpic(p.GetPencilModel()); }

    void Unload(QuelmoLevelInfo& level) {
        level.DeInitialize();
        engine.Destroy(level.GetGameObject());
        Steps(1);
    }
};

TEST_F(BonusPencilTest, OfferedOnlyWhileTheSkinIsNotOwned) {
    for (const LookCase& look : kLooks) {
        SCOPED_TRACE(look.Name);
        Epic().PencilModel = look.Model;
        QuelmoLevelInfo& level = LoadLevel();
        BonusPencilLevelItem& item = Item(level);
        EXPECT_TRUE(item.GetGameObject().ActiveSelf());
        EXPECT_EQ(item.ItemConfig(), &Epic());
        PencilModel* shown = ShownModel(item);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->IsInitialized());
        EXPECT_TRUE(WearsEpic(shown));
        if (look.Model) {
            EXPECT_EQ(shown->GetGameObject().Name(), kEpicModel);
        }
        EXPECT_EQ(item.GetTransform().Find("temp_view_model"), nullptr) << "the editing placeholder goes";
        Unload(level);
    }

    // Owned: not placed, and touching it gives nothing.
    User().AddItem(Epic().GetRewardItem(), false);
    QuelmoLevelInfo& level = LoadLevel();
    BonusPencilLevelItem& owned = Item(level);
    EXPECT_FALSE(owned.GetGameObject().ActiveSelf());
    EXPECT_EQ(owned.ItemConfig(), nullptr);
    EXPECT_EQ(ShownModel(owned), nullptr);
    const size_t squad = Player().Pencils().TotalCount();
    owned.Collect();
    EXPECT_FALSE(owned.IsCollected());
    EXPECT_TRUE(Temporary().Data().TemporaryItems.empty());
    EXPECT_EQ(Player().Pencils().TotalCount(), squad);
    EXPECT_EQ(audio.Count("epic_skin"), 0u);
    Unload(level);

    // A colour without an epic skin has nothing to offer.
    QuelmoLevelInfo& green = LoadLevel("Green");
    EXPECT_FALSE(Item(green).GetGameObject().ActiveSelf());
    EXPECT_EQ(Item(green).ItemConfig(), nullptr);
}

// The skin's texture and override material: on the epic shown on the track, and after
// the pick-up on the squad's pencils of its colour.
TEST_F(BonusPencilTest, TheEpicLooksTextureAndMaterialAreDrawnOnTheTrackAndInTheSquad) {
    auto stripes = std::make_shared<platform::Texture2D>(1, 1, platform::Color32{255, 255, 255, 255});
    auto tip = std::make_shared<platform::Material>("Unlit/PencilTip", "tip");
    pencil::PencilAssets assets([&](const std::string& key) { return key == "stripes" ? stripes : nullptr; },
                                [&](const std::string& key) { return key == "tip" ? tip : nullptr; });
    c.Unbind<pencil::PencilAssets>();
    c.Bind<pencil::PencilAssets>().FromUnownedInstance(assets);
    Epic().Materials[0].MainTexture = "stripes";
    Epic().Materials[1].OverrideMaterial = "tip";
    const auto wearsSkin = [&](const PencilModel* model) {
        const auto renderers = model ? model->Renderers() : std::vector<platform::SkinnedMeshRenderer*>{};
        if (renderers.size() != 1 || renderers[0]->GetSharedMaterials().size() != 2) return false;
        platform::MaterialPropertyBlock block;
        renderers[0]->GetPropertyBlock(block, 0);
        return block.GetTexture(platform::Material::kMainTexture) == stripes &&
               renderers[0]->GetSharedMaterials()[1] == tip;
    };

    QuelmoLevelInfo& level = LoadLevel();
    BonusPencilLevelItem& item = Item(level);
    EXPECT_TRUE(wearsSkin(ShownModel(item)));
    for (const auto& ref : *Player().Pencils().Find(ColorType::Red)) EXPECT_FALSE(wearsSkin(ref.Get()->GetPencilModel()));
    level.StartMoving();
    StepUntil([&] { return item.IsCollected(); }, 240);
    ASSERT_TRUE(item.IsCollected());
    const auto* red = Player().Pencils().Find(ColorType::Red);
    ASSERT_NE(red, nullptr);
    ASSERT_EQ(red->size(), 2u);
    for (const auto& ref : *red) EXPECT_TRUE(wearsSkin(ref.Get()->GetPencilModel()));
    for (const auto& ref : *Player().Pencils().Find(ColorType::Green)) EXPECT_FALSE(wearsSkin(ref.Get()->GetPencilModel()));
}

TEST_F(BonusPencilTest, APickUpReskinsTheLevelsPencilsOfItsColourOnce) {
    for (const LookCase& look : kLooks) {
        SCOPED_TRACE(look.Name);
        Epic().PencilModel = look.Model;
        // Stored from an earlier level: the level start empties it in memory only.
        prefs.SetString(kTemporaryKey, R"({"TemporaryItems": ["crayon_blue_epic"]})");
        Temporary().Load();
        audio.Sounds.clear();

        QuelmoLevelInfo& level = LoadLevel();
        EXPECT_TRUE(Temporary().Data().TemporaryItems.empty());
        EXPECT_NE(prefs.GetString(kTemporaryKey).find("crayon_blue_epic"), std::string::npos);

        BonusPencilLevelItem& item = Item(level);
        std::vector<Pencil*> redOnTrack, greenOnTrack;
        for (Pencil* p : level.ScenePencils()) (p->Color() == ColorType::Red ? redOnTrack : greenOnTrack).push_back(p);
        ASSERT_EQ(redOnTrack.size(), 2u);
        ASSERT_EQ(greenOnTrack.size(), 1u);
        Pencil& brokenRed = *redOnTrack.back();
        brokenRed.Broke(0.0f);  // no longer lying on the track
        for (Pencil* p : level.ScenePencils()) EXPECT_FALSE(WearsEpic(*p));

        level.StartMoving();
        StepUntil([&] { return item.IsCollected(); }, 240);
        ASSERT_TRUE(item.IsCollected());
        EXPECT_FALSE(item.GetGameObject().ActiveSelf());
        EXPECT_EQ(audio.Count("epic_skin"), 1u);
        // Compared as canonical text: the same document whatever the spacing.
        EXPECT_EQ(nlohmann::json::parse(prefs.GetString(kTemporaryKey)).dump(),
                  nlohmann::json::parse(std::string(R"({"TemporaryItems": [")") + kEpicId + "\"]}").dump());

        // An epic pencil joined the squad; every red pencil there wears the epic look.
        EXPECT_EQ(Player().Pencils().TotalCount(), 4u);
        const auto* red = Player().Pencils().Find(ColorType::Red);
        ASSERT_NE(red, nullptr);
        ASSERT_EQ(red->size(), 2u);
        int withUpgradeFx = 0;
        for (const auto& ref : *red) {
            ASSERT_NE(ref.Get(), nullptr);
            EXPECT_TRUE(WearsEpic(*ref.Get()));
            platform::Transform* fx = ref.Get()->GetTransform().Find("fx_upgrade");
            withUpgradeFx += fx && fx->GetGameObject().ActiveSelf();
        }
        EXPECT_EQ(withUpgradeFx, 1) << "the new pencil shows its upgrade effect";
        for (ColorType other : {ColorType::Green, ColorType::Blue})
            for (const auto& ref : *Player().Pencils().Find(other)) EXPECT_FALSE(WearsEpic(*ref.Get()));

        // On the track: the red pencil still lying there changes, the broken one and
        // the green one do not.
        EXPECT_EQ(redOnTrack.front()->CurrentState(), State::LevelItem);
        EXPECT_TRUE(WearsEpic(*redOnTrack.front()));
        EXPECT_FALSE(WearsEpic(brokenRed));
        EXPECT_FALSE(WearsEpic(*greenOnTrack.front()));

        // Once per level: more contact, a second pick-up or a new Init give nothing.
        Steps(30);
        item.Collect();
        item.Init(level);
        EXPECT_FALSE(item.GetGameObject().ActiveSelf()) << "already picked up in this level";
        EXPECT_EQ(Player().Pencils().TotalCount(), 4u);
        EXPECT_EQ(audio.Count("epic_skin"), 1u);
        EXPECT_EQ(Temporary().Data().TemporaryItems, std::vector<std::string>{kEpicId});
        Unload(level);
    }
}

TEST_F(BonusPencilTest, ThePencilCaseShowsTheEpicLookOnlyAfterAPickUp) {
    for (bool pickedUp : {false, true}) {
        SCOPED_TRACE(pickedUp ? "picked up" : "not picked up");
        QuelmoLevelInfo& level = LoadLevel("Red", R"(, "pencilCase": true)");
        if (pickedUp) Item(level).Collect();
        PencilCaseItem* pencilCase = level.PencilCase();
        ASSERT_NE(pencilCase, nullptr);
        pencilCase->Open(PencilCaseItem::PencilsReceiver::Player, nullptr);
        Steps(1, 0.0f);
        int reds = 0;
        for (Pencil* p : level.GetGameObject().GetComponentsInChildren<Pencil>(true)) {
            if (p->CurrentState() != State::PencilCase) continue;
            const bool isRed = p->Color() == ColorType::Red;
            reds += isRed;
            EXPECT_EQ(WearsEpic(*p), pickedUp && isRed) << ToString(p->Color());
        }
        EXPECT_GT(reds, 0) << "the case dealt no red pencil to look at";
        Unload(level);
    }
}

}  // namespace
}  // namespace game::test
