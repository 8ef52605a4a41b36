// The pencil case beside the picture: a tap offers it only while the colouring runs and
// before it was opened; the level root's answers resume the colouring, complete the
// level, or hand out the case's pencils and colour on. A level played to its picture
// with the shipped pictures.
#include "game/items/pencil_case_item.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/coloring/coloring_config.h"
#include "game/coloring/coloring_manager.h"
#include "game/gun/pencil_gun.h"
#include "platform/assets/asset_store.h"
#include "platform/render/particle_system.h"
#include "platform/resources/content_directory.h"
#include "tests/game/level/level_fixture.h"

namespace game::test {
namespace {

// Built before the engine and destroyed after it: its shutdown still reaches them.
struct PictureFakes {
    platform::assets::AssetStore store{{platform::resources::ContentDirectory(), nullptr}};
    coloring::ColoringConfig pictures;
};

class PencilCaseTest : public PictureFakes, public LevelFixture {
protected:
    PencilCaseTest() {
        EXPECT_TRUE(store.LoadCatalogue());
        const auto* entry = store.Find("coloring_config");
        EXPECT_NE(entry, nullptr);
        if (entry) {
            std::ifstream in(entry->ResolvedPath);
            EXPECT_TRUE(coloring::LoadColoringConfig(nlohmann::json::parse(in), pictures).empty());
        }
        c.Bind<platform::assets::AssetStore>().FromUnownedInstance(store);
        c.Bind<coloring::ColoringConfig>().FromUnownedInstance(pictures);
        upgrades.m_parameters[1].List[0].Value = 100.0f;  // no pencil wears out on the way
    }

    // A short track to the picture; returns once the colouring runs.
    QuelmoLevelInfo& PlayToThePicture(bool gun = false) {
        QuelmoLevelInfo& level = Load(std::string(R"({"id": "case", "trackLength": 8, "trackWidth": 9,
            "startPencils": ["Red", "Green", "Blue"], "coloring": true, "pencilCase": true, "items": [], "pencilGun": )") +
                                      (gun ? "true}" : "false}"));
        level.StartMoving();
        StepUntil([&] { return level.IsColoring(); }, 600);
        EXPECT_TRUE(level.IsColoring());
        EXPECT_TRUE(Coloring().IsControllerActive());
        return level;
    }
    ColoringManager& Coloring() { return *level.Get()->GetColoringManager(); }
    PencilCaseItem& Case() { return *level.Get()->PencilCase(); }
    // The case offers itself: its idle effect plays while it waits for the answer.
    bool Offered() {
        platform::Transform* fx = Case().GetTransform().Find("fx_idle");
        return fx && fx->GetGameObject().GetComponent<platform::ParticleSystem>()->IsPlaying();
    }
    void Tap() { Case().OnPointerClick({}); }
};

TEST_F(PencilCaseTest, ATapOffersTheCaseOnlyDuringTheColouringBeforeItIsOpened) {
    QuelmoLevelInfo& track = Load(R"({"id": "case", "trackLength": 8, "trackWidth": 9,
        "startPencils": ["Red"], "coloring": true, "pencilCase": true, "items": []})");
    Coloring().SetControllerActive(true);
    Tap();  // on the track: no colouring yet
    EXPECT_FALSE(Offered());
    track.DeInitialize();
    engine.Destroy(track.GetGameObject());
    Steps(1);

    PlayToThePicture();
    Coloring().SetControllerActive(false);  // e.g. while the pictures change
    Tap();
    EXPECT_FALSE(Offered());
    Coloring().SetControllerActive(true);

    Tap();
    EXPECT_TRUE(Offered());
    EXPECT_FALSE(Coloring().IsControllerActive()) << "no throws while the offer shows";

    // Declining an offer made by a tap resumes the colouring.
    level.Get()->OnPlayerDismissAdditionalPencils();
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(Coloring().IsControllerActive());
    EXPECT_EQ(result.Completes, 0);

    // Accepted: opened for the rest of the level, so later taps do nothing.
    Tap();
    level.Get()->OnPlayerGetAdditionalPencils();
    EXPECT_TRUE(Case().IsOpened());
    StepUntil([&] { return !Case().IsHandingOut(); }, 120);
    EXPECT_TRUE(Coloring().IsControllerActive());
    Tap();
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(Coloring().IsControllerActive());
}

TEST_F(PencilCaseTest, AtTheEndDecliningCompletesTheLevelAndAcceptingColoursOnWithTwentyMore) {
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "declined");
        result.Completes = 0;
        QuelmoLevelInfo& level = PlayToThePicture();
        const size_t squad = Player().Pencils().TotalCount();
        Coloring().Finish(false);  // no throw possible any more
        EXPECT_FALSE(level.IsColoring());
        EXPECT_TRUE(Offered());
        EXPECT_EQ(result.Completes, 0);

        if (!accept) {
            level.OnPlayerDismissAdditionalPencils();
            EXPECT_EQ(result.Completes, 1);
            EXPECT_TRUE(level.IsLevelCompleted());
        } else {
            level.OnPlayerGetAdditionalPencils();
            StepUntil([&] { return !Case().IsHandingOut(); }, 120);
            EXPECT_EQ(Player().Pencils().TotalCount(), squad + 20);
            EXPECT_TRUE(level.IsColoring());
            EXPECT_TRUE(Coloring().IsControllerActive());
            EXPECT_EQ(result.Completes, 0);

            // The next end of the colouring completes at once: the case is open.
            Coloring().Finish(false);
            EXPECT_FALSE(Offered());
            EXPECT_EQ(result.Completes, 1);
        }
        level.DeInitialize();
        engine.Destroy(level.GetGameObject());
        Steps(1);
    }
}

TEST_F(PencilCaseTest, InAGunFinaleTheCasesPencilsGoIntoTheCannon) {
    QuelmoLevelInfo& level = PlayToThePicture(true);
    gun::PencilGun* cannon = Coloring().Gun();
    ASSERT_NE(cannon, nullptr) << "the level asked for the gun finale";
    EXPECT_EQ(cannon->PencilsCount(), 3);
    EXPECT_EQ(Player().Pencils().TotalCount(), 0u) << "the squad's pencils are the cannon's now";
    Coloring().Finish(false);
    ASSERT_TRUE(Offered());
    level.OnPlayerGetAdditionalPencils();
    StepUntil([&] { return !Case().IsHandingOut(); }, 120);
    EXPECT_EQ(cannon->PencilsCount() + cannon->PendingCount(), 23);
    EXPECT_EQ(Player().Pencils().TotalCount(), 0u) << "none went to the squad";
    EXPECT_TRUE(level.IsColoring());
    StepUntil([&] { return cannon->PendingCount() == 0; }, 200);
    EXPECT_EQ(cannon->PencilsCount(), 23);
}

}  // namespace
}  // namespace game::test
