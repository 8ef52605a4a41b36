/*
 * Drives an opened gallery through taps, button clicks and direct calls to the scene controller,
 * and checks the reveal of a finished picture, room moves, slot selection and closing. Each test
 * sets the progress first, because the opening picks the room and the pending reveal from it.
 * Frames of 0.1 s then carry the camera moves and animations forward. Results are read from the
 * scene, the panel's active buttons and the record, either as loaded or as saved.
 */
#include "meta/gallery/scene_controller.h"

#include <chrono>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "meta/gallery/slots/picture_model.h"
#include "meta/shop/shop_item_config.h"
#include "platform/log/log.h"
#include "tests/meta/gallery/gallery_fixture.h"

namespace meta::gallery::test {
namespace {

constexpr const char* kGameDataKey = "Modules.Core.Modules.Scripts.Model.GameData.GameDataModel";
constexpr int kBlendFrames = 11;  // the 1 s camera move at 0.1 s a frame, and one more

class GallerySceneTest : public GalleryFixture {
protected:
    // Reads the saved text and not the loaded model, so it proves that a change was written.
    nlohmann::json Stored() { return nlohmann::json::parse(m_prefs.GetString(kGameDataKey)); }
    // The fake clock stands still unless a test moves it, so this equals the time a tap recorded
    // earlier.
    game::LocalDateTime Now() const { return game::LocalDateTime::FromLocalTime(m_clock->LocalNow()); }
};

TEST_F(GallerySceneTest, TheFirstCoveredPictureIsPointedAtAndItsTapRevealsItAndStartsTheIncome) {
    // One picture is completed and the same one, picture 0, still waits for its reveal.
    SetProgress(1, 0);
    Open();
    ASSERT_EQ(m_scene->CurrentRoomIndex(), 0);
    PictureItem* picture = Picture(0);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->NeedUnlock());
    EXPECT_TRUE(IsActive("TutorialPointer"));
    ASSERT_TRUE(Cover(0));
    EXPECT_TRUE(Cover(0)->ActiveSelf());
    // While the pointer leads to the picture, the other ways on are hidden, leaving the tap as the
    // next step.
    for (const char* hidden : {"StartGameButton", "EditModeButton", "NextRoomButton", "PrevRoomButton"})
        EXPECT_FALSE(IsActive(hidden)) << hidden;

    Tap(*picture);
    EXPECT_FALSE(picture->NeedUnlock());
    EXPECT_TRUE(picture->IsUnlocking());
    // The reveal is saved when the tap is handled, not when the cover has gone, so closing the
    // game during the animation does not bring it back.
    EXPECT_EQ(Stored()["LastUnlockPictureId"], -1);
    EXPECT_EQ(Stored()["IsIncomeAvailable"], true);
    Frame(2);
    EXPECT_FALSE(IsActive("TutorialPointer"));
    EXPECT_TRUE(IsActive("StartGameButton"));

    // A tap while it uncovers neither reveals again nor selects it.
    Tap(*picture);
    EXPECT_FALSE(m_scene->IsMoving());
    EXPECT_TRUE(m_scene->IsCanPlay());
    // 2.5 s, enough for the uncovering to finish. The cover object stays in the model and is only
    // switched off.
    Frame(25);
    EXPECT_FALSE(picture->IsUnlocking());
    ASSERT_TRUE(Cover(0));
    EXPECT_FALSE(Cover(0)->ActiveSelf());
}

TEST_F(GallerySceneTest, AnyRevealStartsTheIncomeWhileItIsOffAndNoneRestartsIt) {
    struct Case {
        const char* name;
        int completed, waiting;
        bool running;  // the income was started before
    };
    // The two cases differ in whether the income already runs. If it is off, the reveal starts it
    // and sets the collection time to now. If it runs, the time must stay one hour back, or the
    // player would lose that hour's income.
    const Case cases[] = {
        {"pictures 0 and 1 finished in one level: picture 1 waits", 2, 1, false},
        {"a later picture with the income running", 3, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetProgress(c.completed, c.waiting);
        const game::LocalDateTime earlier = game::LocalDateTime::FromLocalTime(m_clock->LocalNow() - std::chrono::hours{1});
        GameData().Data().IsIncomeAvailable = c.running;
        GameData().Data().LastIncomeCollectedTime = c.running ? earlier : game::LocalDateTime::MinValue();
        Open();
        PictureItem* picture = Picture(c.waiting);
        ASSERT_TRUE(picture && picture->NeedUnlock());
        Tap(*picture);
        EXPECT_EQ(GameData().Data().LastUnlockPictureId, -1);
        EXPECT_TRUE(GameData().Data().IsIncomeAvailable);
        EXPECT_EQ(GameData().Data().LastIncomeCollectedTime, c.running ? earlier : Now());
        // The loop uses one fixture, so the gallery and its panel must be gone before the next
        // case opens a new one.
        Remove();
    }
}

TEST_F(GallerySceneTest, APendingRevealThatNoFrameHoldsIsClearedAtOpening) {
    // Seven completed pictures are numbers 0 to 6, so picture 6 is a valid pending reveal that has
    // no slot to tap. Left in place, it would keep the start button hidden.
    SetProgress(7, 6);  // the small gallery has frames up to picture 5
    platform::ScopedLogCapture log;
    Open();
    EXPECT_EQ(log.Sink().Count(platform::LogLevel::Warning, "no frame for picture 6"), 1u);
    EXPECT_EQ(Stored()["LastUnlockPictureId"], -1);
    EXPECT_EQ(Stored()["IsIncomeAvailable"], true);
    EXPECT_FALSE(IsActive("TutorialPointer"));
    EXPECT_TRUE(IsActive("StartGameButton"));
    EXPECT_TRUE(IsActive("PrevRoomButton"));
}

TEST_F(GallerySceneTest, TheLastRoomWithACompletedPictureIsCurrentAndLaterRoomsAreOutOfReach) {
    SetProgress(4, -1);  // pictures 0..3: room 1 holds picture 3
    Open();
    EXPECT_EQ(m_scene->CurrentRoomIndex(), 1);
    EXPECT_EQ(m_scene->MaxRoomIndex(), 1);
    EXPECT_TRUE(IsActive("PrevRoomButton"));
    EXPECT_FALSE(IsActive("NextRoomButton"));
    // A slot has an edit button only if it is in the current room and, for a frame, its picture is
    // completed. In Column_1_0 the first number is the room and the second the place within it.
    EXPECT_TRUE(IsActive("Edit_Picture_3"));
    EXPECT_FALSE(IsActive("Edit_Picture_4"));  // not completed yet
    EXPECT_FALSE(IsActive("Edit_Picture_0"));  // another room's
    EXPECT_TRUE(IsActive("Edit_Column_1_0"));
}

TEST_F(GallerySceneTest, ASlotChosenDuringARoomMoveOrTheShopIsRefusedAndARefusedShopReturns) {
    SetProgress(5, -1);
    Open();
    ASSERT_EQ(m_scene->CurrentRoomIndex(), 1);
    // Five completed pictures open room 1. The room index changes at the click, while the camera
    // is still on its way.
    ASSERT_TRUE(Click("PrevRoomButton"));
    EXPECT_TRUE(m_scene->IsMoving());
    EXPECT_EQ(m_scene->CurrentRoomIndex(), 0);
    m_scene->OnSelectItem("Picture_0");  // an edit button pressed while the camera moves
    // Neither call may take effect during the move: being able to play shows that no slot was
    // selected, and index 0 that no second move began.
    m_scene->OnChangeRoom(1);
    EXPECT_TRUE(m_scene->IsCanPlay());
    EXPECT_EQ(m_scene->CurrentRoomIndex(), 0);
    Frame(kBlendFrames);
    EXPECT_FALSE(m_scene->IsMoving());

    // A selection, then the shop: there is none, so the camera comes straight back.
    m_scene->OnSelectItem("Picture_0");
    EXPECT_FALSE(m_scene->IsCanPlay());
    Panel()->OnStartGameButtonClick();  // ignored while a slot is selected
    EXPECT_EQ(Panel()->State(), core::UIPanel::PanelState::Show);
    // The camera reaches the slot, the shop is refused and the way back begins within these
    // frames. Shopping still counts as on until the camera is back, so the next selection is
    // refused too.
    Frame(kBlendFrames);
    EXPECT_TRUE(m_scene->IsShopping());  // on the way back
    m_scene->OnSelectItem("Decor_0_0");
    Frame(kBlendFrames);
    EXPECT_FALSE(m_scene->IsShopping());
    EXPECT_FALSE(m_scene->IsMoving());
    EXPECT_TRUE(m_scene->IsCanPlay());
    // Gives the panel 0.8 s to bring its buttons back after the camera has returned.
    Frame(8);
    EXPECT_TRUE(IsActive("StartGameButton"));
    EXPECT_TRUE(Panel()->IsVisible());
}

TEST_F(GallerySceneTest, AnotherFrameTriedOnPopsInAndTheSameOneIsRebuiltWithoutIt) {
    SetProgress(3, -1);
    Open();
    m_scene->OnSelectItem("Picture_1");
    PictureItem* picture = Picture(1);
    ASSERT_TRUE(picture && picture->CurrentConfig());
    ASSERT_EQ(picture->CurrentConfig()->Id(), "frame_default");

    // The slot already wears this skin, so the model is rebuilt at full scale, with no animation.
    m_scene->OnItemChanged(&m_skins.Skin("frame_default"));
    ASSERT_TRUE(picture->CurrentModel());
    EXPECT_EQ(picture->CurrentModel()->GetTransform().LocalScale(), glm::vec3(1.0f));

    // A different skin starts at scale 0 and grows to 1. The scale is read before any frame has
    // run, and then after 0.5 s, when the growth is over.
    m_scene->OnItemChanged(&m_skins.Skin("frame_gold"));
    EXPECT_EQ(picture->CurrentConfig()->Id(), "frame_gold");
    ASSERT_TRUE(picture->CurrentModel());
    EXPECT_EQ(picture->CurrentModel()->GetTransform().LocalScale(), glm::vec3(0.0f));
    Frame(5);  // 0.4 s
    EXPECT_NEAR(picture->CurrentModel()->GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(GallerySceneTest, ARoomIndexOutsideTheRoomsIsIgnored) {
    SetProgress(5, -1);
    Open();
    // The rooms are 0 to 2, so the values are one below the range, one just past it and one far
    // outside. Room 1 stays current.
    for (int index : {-1, 3, 1000}) {
        m_scene->OnChangeRoom(index);
        EXPECT_FALSE(m_scene->IsMoving()) << index;
        EXPECT_EQ(m_scene->CurrentRoomIndex(), 1) << index;
    }
}

TEST_F(GallerySceneTest, APanelUpdateBeforeTheRoomPanelHasShownIsKept) {
    SetProgress(5, -1);
    Build();
    m_controller->Initialize();
    // Five completed pictures would open room 1, so a panel that ends on room 0 proves that this
    // early update was not overwritten by the opening data.
    m_scene->OnChangeRoom(0);  // the same frame as the show request
    ASSERT_TRUE(WaitShown());
    Frame(2);
    ASSERT_TRUE(Panel()->Data());
    EXPECT_EQ(Panel()->Data()->CurrentRoom, 0);
    EXPECT_FALSE(IsActive("PrevRoomButton"));
    EXPECT_TRUE(IsActive("NextRoomButton"));
}

TEST_F(GallerySceneTest, ClosingEndsTheCameraMoveUnderWayAndTheNextOpeningStartsFresh) {
    SetProgress(5, -1);
    Open();
    m_scene->OnChangeRoom(0);
    // Three frames are 0.3 s of a 1 s move, so closing cuts it off with the weight divided between
    // two cameras.
    Frame(3);
    m_controller->DeInitialize();
    EXPECT_FALSE(m_scene->IsMoving());
    m_controller->Initialize();
    Frame(kBlendFrames);
    EXPECT_TRUE(m_scene->IsCanPlay());
    EXPECT_FALSE(m_scene->IsMoving());
    // The new opening picks the room from the progress again, which gives room 1 and not room 0,
    // the target of the cut-off move.
    EXPECT_EQ(m_scene->CurrentRoomIndex(), 1);
    platform::camera::MixingCamera* rooms = m_scene->m_mixingCamera.Get();
    ASSERT_TRUE(rooms);
    // One child camera per room, in room order, so the index below is the room number.
    const auto cameras = rooms->ChildCameras();
    ASSERT_EQ(cameras.size(), 3u);
    // The cut-off move neither finishes nor leaves weight behind.
    EXPECT_EQ(rooms->GetWeight(*cameras[0]), 0.0f);
    // Full weight on room 1 alone means that the view is not a mix of two rooms.
    EXPECT_EQ(rooms->GetWeight(*cameras[1]), 1.0f);
}

}  // namespace
}  // namespace meta::gallery::test
