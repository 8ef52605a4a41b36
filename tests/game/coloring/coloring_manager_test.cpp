// The colouring phase: the picture placed with its progress, the saved record, the
// completion with and without pencils left, and the paths without any picture.
#include "game/coloring/coloring_manager.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/game/coloring/coloring_fixture.h"

namespace game::test {
namespace {

using State = HudPanelData::SecondPhaseStateType;

// Shared steps for the manager tests. Each test sets the stored record or the config first and
// calls Start afterwards, because Start initialises the manager and the picture is chosen and
// placed at that moment.
class ColoringManagerTest : public ColoringFixture {
protected:
    // Builds a record that fits the test picture: one list per region with 4, 2 and 1 entries,
    // where -1 marks a blank slot. The id is not checked here, so tests can pass -3 or 7 to get a
    // record whose parts fit while its index does not.
    static GameData::ColoringProgress Blank(int id) {
        GameData::ColoringProgress progress;
        progress.Id = id;
        for (int n : kSlots) progress.Parts.push_back({std::vector<int>(static_cast<size_t>(n), -1)});
        return progress;
    }
    // Every slot of the current picture coloured, as the last landing leaves it.
    void ColourAll() {
        // A count of 1 reserves slot k alone, so the 4 + 2 + 1 = 7 slots are taken one by one and
        // each is reserved before it is coloured. No pencil is thrown, which is why the tests call
        // Finish themselves afterwards.
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < kSlots[r]; ++k) {
                Part(r).ReservePart(k, 1);
                Part(r).UnlockPart(k);
            }
        coloringManager->SaveProgress();
    }
};

TEST_F(ColoringManagerTest, FirstLaunchPlacesTheFirstPictureAndSavesEverySlotBlank) {
    ASSERT_FALSE(gameData().Data().Progress.has_value());
    ColoringManager& manager = Start({ColorType::Red});
    ASSERT_NE(Controller(), nullptr);
    EXPECT_FALSE(Controller()->IsActive()) << "placed, waiting for the finish";
    // The picture hangs under the manager's object, so destroying that object takes the picture
    // with it, and counting its children tells how many pictures exist.
    EXPECT_EQ(&Controller()->GetTransform().Parent()->GetGameObject(), managerObject.Get());

    const auto& stored = gameData().Data().Progress;
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->Id, 0);
    ASSERT_EQ(stored->Parts.size(), 3u);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(SavedSlots(r), std::vector<int>(static_cast<size_t>(kSlots[r]), -1));
    EXPECT_TRUE(prefs.HasKey(gameData().FullName())) << "saved, not only changed";
    EXPECT_EQ(manager.ColoringIndex(), 0);

    // The regions with their anchors, in the order of the picture data.
    EXPECT_EQ(Part(0).GetColorType(), ColorType::Red);
    EXPECT_EQ(Part(1).GetColorType(), ColorType::Green);
    EXPECT_EQ(Part(1).PointsCount(), 2u);
    // Anchors are numbered within their region. Counted over the whole picture, this one would be
    // 4 + 1 = 5.
    EXPECT_EQ(Part(1).PointPosition(1)->GetGameObject().Name(), "part_1");
}

TEST_F(ColoringManagerTest, StoredProgressIsUsedWhenItFitsThePicture) {
    GameData::ColoringProgress progress = Blank(1);
    // A coloured slot stores its own index, so this record has slots 0 and 2 coloured.
    // Reservations are not stored: they are derived from the coloured slots, which gives {1, 0, 1,
    // 0} below.
    progress.Parts[0].UnlockParts = {0, -1, 2, -1};
    gameData().Data().Progress = progress;
    ColoringManager& manager = Start({ColorType::Red});
    EXPECT_EQ(manager.ColoringIndex(), 1);
    EXPECT_EQ(Part(0).UnlockParts(), (std::vector<int>{0, -1, 2, -1}));
    EXPECT_EQ(Part(0).ReservedParts(), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(Controller()->GetGameObject().Name(), "ColoringPicture/1");
}

TEST_F(ColoringManagerTest, ProgressThatDoesNotFitIsDroppedAndTheIndexKept) {
    struct Case {
        const char* Name;
        void (*Damage)(GameData::ColoringProgress&);
    };
    const Case cases[] = {
        {"one region fewer", [](GameData::ColoringProgress& p) { p.Parts.pop_back(); }},
        {"a slot more", [](GameData::ColoringProgress& p) { p.Parts[1].UnlockParts.push_back(-1); }},
        {"no parts (a picture completed with no pencils left)", [](GameData::ColoringProgress& p) { p.Parts.clear(); }},
    };
    for (const Case& c : cases) {
        GameData::ColoringProgress progress = Blank(2);
        // Two coloured slots make the drop visible. With a blank region 0, a record wrongly kept
        // would look the same as one reset.
        progress.Parts[0].UnlockParts = {0, 1, -1, -1};
        c.Damage(progress);
        gameData().Data().Progress = progress;
        // Start is called once per case on the same object, so the manager of the previous case
        // has to go at once; the null check covers the pass where there is none yet.
        if (auto* old = managerObject.Get()->GetComponent<ColoringManager>()) engine.DestroyImmediate(*old);
        ColoringManager& manager = Start({ColorType::Red});
        EXPECT_EQ(manager.ColoringIndex(), 2) << c.Name;
        // One misfit drops the whole record. In the second case only region 1 has the wrong size,
        // yet the colours of region 0 are lost as well.
        EXPECT_EQ(Part(0).UnlockParts(), std::vector<int>(4, -1)) << c.Name;
        EXPECT_EQ(gameData().Data().Progress->Id, 2) << c.Name;
        EXPECT_EQ(SavedSlots(0), std::vector<int>(4, -1)) << c.Name << ": saved blank at once";
        EXPECT_EQ(gameData().Data().Progress->Parts.size(), 3u) << c.Name;
    }
}

// A damaged record with a negative picture index colours picture 0; when its parts do
// not fit that picture they are dropped, and the log says so.
TEST_F(ColoringManagerTest, ANegativePictureIndexColoursTheFirstPictureAndIsLogged) {
    for (const bool fits : {true, false}) {
        SCOPED_TRACE(fits ? "parts that fit" : "parts that do not fit");
        GameData::ColoringProgress progress = Blank(-3);
        progress.Parts[0].UnlockParts = {0, 1, -1, -1};
        // Two lists against three regions: the parts fail the fit test on top of the bad index.
        if (!fits) progress.Parts.pop_back();
        gameData().Data().Progress = progress;
        if (auto* old = managerObject.Get()->GetComponent<ColoringManager>()) engine.DestroyImmediate(*old);
        // Opened after the old manager is gone and before Start, so the exact counts below cover
        // the messages of this pass alone.
        platform::ScopedLogCapture capture;
        ColoringManager& manager = Start({ColorType::Red});
        EXPECT_EQ(manager.ColoringIndex(), 0);
        // A bad index does not cost the player the colours: as long as the parts fit picture 0,
        // slots 0 and 1 stay coloured.
        EXPECT_EQ(Part(0).UnlockParts(), fits ? (std::vector<int>{0, 1, -1, -1}) : std::vector<int>(4, -1));
        EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "picture index -3 is below 0"), 1u);
        EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "do not fit picture 0 and are dropped"), fits ? 0u : 1u);
        if (!fits) {
            EXPECT_EQ(gameData().Data().Progress->Id, 0) << "saved blank at once, under picture 0";
        }
    }
}

// What one level colours is in the stored record, and the next level's picture starts
// from it (the record read back from the preference store, not the one in memory).
TEST_F(ColoringManagerTest, ColouredSlotsCarryOverToTheNextLevelThroughTheStoredRecord) {
    ColoringManager& manager = Start({ColorType::Red, ColorType::Green});
    manager.Activate(player->Pencils(), nullptr);
    TapTexel(1, 5);  // region 0, slot 2
    TapTexel(5, 1);  // region 1, slot 0
    // A tap only launches a pencil and the slot is coloured when it lands, so the level must not
    // end before both have arrived.
    FramesUntil([&] { return Controller()->InFlightCount() == 0; });
    manager.DeInitialize();
    engine.DestroyImmediate(*managerObject.Get());

    // The data in memory is dropped before Load, so the expectations below depend on what had
    // really been written.
    gameData().SetData(nullptr);
    gameData().Load();
    managerObject = engine.CreateGameObject("coloring").GetHandle();
    ColoringManager& next = Start({ColorType::Red});
    EXPECT_EQ(next.ColoringIndex(), 0);
    // Texel (1, 5) lies in slot 5 / 2 = 2 of region 0, and texel (5, 1) in slot (5 - 4) / 2 = 0 of
    // region 1. Region 2 is Red too and stays blank, so a landing colours nothing outside the
    // region that was tapped.
    EXPECT_EQ(Part(0).UnlockParts(), (std::vector<int>{-1, -1, 2, -1}));
    EXPECT_EQ(Part(0).ReservedParts(), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(Part(1).UnlockParts(), (std::vector<int>{0, -1}));
    EXPECT_EQ(Part(2).UnlockParts(), (std::vector<int>{-1}));
}

TEST_F(ColoringManagerTest, ACompletionWithPencilsLeftBringsTheNextPictureIn) {
    ColoringManager& manager = Start({ColorType::Red, ColorType::Green});
    manager.Activate(player->Pencils(), nullptr);
    // Kept for comparison with the next controller. The old picture lives until the move is over,
    // so the two addresses can be told apart when the change begins.
    auto* first = Controller();
    ColourAll();

    manager.Finish(true);
    // Finish does its bookkeeping within the call: the HUD state, the reveal record, the reward
    // and the switching off of the picture are all checked before any frame has run.
    EXPECT_EQ(hudStates, (std::vector<State>{State::Active, State::Completing}));
    EXPECT_EQ(gameData().Data().LastUnlockPictureId, 0);
    EXPECT_EQ(Money().SoftMoneyProfit, 50.0);
    EXPECT_FALSE(first->IsActive());

    // 4 s of the completion, then the change.
    Frames(4 * 64 - 1);
    // 255 frames of 1/64 s make 3.984375 s, still short of the 4 s, so nothing may have been
    // reported yet.
    EXPECT_EQ(hudStates.size(), 2u);
    // The first of these frames reaches 4 s exactly, as 1/64 has no rounding error in a float; the
    // second leaves room for the change to start one frame later.
    Frames(2);
    ASSERT_EQ(hudStates, (std::vector<State>{State::Active, State::Completing, State::Changing}));
    auto* second = Controller();
    ASSERT_NE(second, first);
    EXPECT_EQ(manager.ColoringIndex(), 1);
    EXPECT_EQ(gameData().Data().Progress->Id, 1);
    EXPECT_EQ(SavedSlots(0), std::vector<int>(4, -1)) << "the new picture saved blank";
    EXPECT_FALSE(second->IsActive());

    // The old picture goes right by 4 while the new one comes in from 4 on the left.
    Frames(64);
    EXPECT_EQ(hudStates.back(), State::Active);
    EXPECT_NEAR(second->GetTransform().LocalPosition().x, 0.0f, 1e-4f);
    EXPECT_TRUE(second->IsActive());
    // The old picture's removal is checked one frame after the new one has become active.
    Frames(1);
    EXPECT_EQ(managerObject.Get()->GetTransform().ChildCount(), 1u) << "the old picture is gone";
    EXPECT_EQ(Money().SoftMoneyProfit, 50.0) << "one full reward";
    EXPECT_EQ(finishedReports, 0) << "the colouring goes on";
}

TEST_F(ColoringManagerTest, ThePicturesMoveByTheOffsetOverTheMoveTime) {
    ColoringManager& manager = Start({ColorType::Red});
    auto* first = Controller();
    // A handle instead of a pointer, because the object is destroyed during the test: Get then
    // returns null where a plain pointer would dangle.
    const platform::Handle<platform::GameObject> firstObject = first->GetGameObject().GetHandle();
    ColourAll();
    manager.Finish(true);
    Frames(4 * 64 + 1);
    ASSERT_EQ(hudStates.back(), State::Changing);
    auto* second = Controller();
    // The new picture starts at x = -4 and may have moved by one frame already. At an even speed
    // that is 4 / 64 = 0.0625, well within the 0.2 allowed.
    EXPECT_NEAR(second->GetTransform().Position().x, -4.0f, 0.2f) << "one frame into the move";
    EXPECT_NEAR(firstObject.Get()->GetTransform().Position().x, 0.0f, 0.2f);
    Frames(31);
    // Half way through, the bounds only ask that both pictures have left their start and have not
    // arrived, so they do not tie the test to a straight or an eased motion.
    EXPECT_GT(firstObject.Get()->GetTransform().Position().x, 0.5f);
    EXPECT_LT(second->GetTransform().Position().x, -0.5f);
    Frames(30);
    EXPECT_GT(firstObject.Get()->GetTransform().Position().x, 3.5f);
    EXPECT_GT(second->GetTransform().Position().x, -0.5f);
    // 257 + 31 + 30 + 2 = 320 frames have now run, 64 more than the 4 s of the completion, so the
    // move lasts one second at most.
    Frames(2);
    EXPECT_NEAR(second->GetTransform().Position().x, 0.0f, 1e-4f);
    EXPECT_EQ(firstObject.Get(), nullptr) << "destroyed once the move is over";
}

TEST_F(ColoringManagerTest, ACompletionWithAnEmptySquadWaitsForTheNextPicture) {
    ColoringManager& manager = Start({});
    manager.Activate(player->Pencils(), nullptr);
    ColourAll();
    manager.Finish(true);
    Frames(4 * 64 + 1);
    // With no pencils left the wait ends in a report to the level root, and no Changing state
    // follows.
    EXPECT_EQ(hudStates, (std::vector<State>{State::Active, State::Completing}));
    EXPECT_EQ(finishedReports, 1) << "the level root offers the pencil case or completes";
    EXPECT_TRUE(manager.NeedNewPicture());
    ASSERT_TRUE(gameData().Data().Progress.has_value());
    // The record runs ahead of the manager here: it names picture 1 with no parts while
    // ColoringIndex is still 0. If the level ends now, the next one finds a parts list that does
    // not fit and opens picture 1 blank.
    EXPECT_EQ(gameData().Data().Progress->Id, 1);
    EXPECT_TRUE(gameData().Data().Progress->Parts.empty());
    EXPECT_EQ(manager.ColoringIndex(), 0);

    // Accepting the pencil case: the next picture comes in, without a second reward.
    manager.ContinueColoring();
    EXPECT_FALSE(manager.NeedNewPicture());
    Frames(1);
    EXPECT_EQ(hudStates.back(), State::Changing);
    EXPECT_EQ(manager.ColoringIndex(), 1);
    EXPECT_EQ(gameData().Data().Progress->Id, 1);
    // Once the picture has been brought in, the placeholder without parts is replaced by a full
    // blank record.
    EXPECT_EQ(gameData().Data().Progress->Parts.size(), 3u);
    Frames(64);
    EXPECT_EQ(hudStates, (std::vector<State>{State::Active, State::Completing, State::Changing, State::Active}));
    // The reward was paid by Finish, so bringing the next picture in later must leave the sum
    // alone.
    EXPECT_EQ(Money().SoftMoneyProfit, 50.0);
    EXPECT_TRUE(Controller()->IsActive());
}

TEST_F(ColoringManagerTest, DecliningAfterAnEmptySquadOpensTheNextPictureBlankNextLevel) {
    ColoringManager& manager = Start({});
    ColourAll();
    manager.Finish(true);
    Frames(4 * 64 + 1);
    ASSERT_TRUE(manager.NeedNewPicture());
    // The level is left with the next picture still owed and without ContinueColoring, so the
    // stored record is the only thing that carries the step to picture 1.
    manager.DeInitialize();
    engine.DestroyImmediate(*managerObject.Get());

    managerObject = engine.CreateGameObject("coloring").GetHandle();
    ColoringManager& next = Start({ColorType::Red});
    EXPECT_EQ(next.ColoringIndex(), 1);
    EXPECT_EQ(Controller()->GetGameObject().Name(), "ColoringPicture/1");
    EXPECT_EQ(SavedSlots(0), std::vector<int>(4, -1));
}

TEST_F(ColoringManagerTest, TheRevealRecordIsNoneForAnIndexPastTheItems) {
    // The config has three items, indices 0 to 2: 2 is the last valid index, 3 the first one past
    // the end, and 7 lies well beyond it.
    for (int index : {2, 3, 7}) {
        gameData().Data().Progress = Blank(index);
        // A value neither outcome produces, so the check fails if Finish leaves the field
        // untouched.
        gameData().Data().LastUnlockPictureId = 99;
        if (auto* old = managerObject.Get()->GetComponent<ColoringManager>()) engine.DestroyImmediate(*old);
        ColoringManager& manager = Start({ColorType::Red});
        manager.Finish(true);
        EXPECT_EQ(gameData().Data().LastUnlockPictureId, index < 3 ? index : -1) << "index " << index;
    }
}

TEST_F(ColoringManagerTest, TheFinishTellsTheHudThePhaseIsOnBeforeTheCallerGoesOn) {
    ColoringManager& manager = Start({ColorType::Red});
    std::vector<State> atCallback;
    // The list is copied inside the callback, which freezes what the HUD had been told by then.
    // Comparing hudStates after Activate would say nothing about the order.
    manager.Activate(player->Pencils(), [&] { atCallback = hudStates; });
    EXPECT_EQ(atCallback, (std::vector<State>{State::Active}));
    EXPECT_TRUE(manager.IsControllerActive());
}

TEST_F(ColoringManagerTest, ALossEndsThePhaseAndLeavesThePictureAsItIs) {
    ColoringManager& manager = Start({ColorType::Red});
    manager.Activate(player->Pencils(), nullptr);
    manager.Finish(false);
    // A loss is reported within the call, without the 4 s wait of a completion, and no Completing
    // state is sent.
    EXPECT_EQ(finishedReports, 1);
    EXPECT_FALSE(manager.IsControllerActive());
    EXPECT_EQ(hudStates, (std::vector<State>{State::Active})) << "only the activation";
    // Extra pencils resume the same picture.
    manager.ContinueColoring();
    // After a loss no new picture is owed, so the current one is switched on again at once,
    // without a frame in between.
    EXPECT_TRUE(manager.IsControllerActive());
    EXPECT_EQ(manager.ColoringIndex(), 0);
}

TEST_F(ColoringManagerTest, WithoutPicturesTheColouringIsSkippedWithAnError) {
    // The items have to go before Start, since the manager looks for its picture while it is
    // initialised.
    config.Items().clear();
    platform::ScopedLogCapture capture;
    ColoringManager& manager = Start({ColorType::Red});
    EXPECT_EQ(manager.ColoringController(), nullptr);
    EXPECT_FALSE(gameData().Data().Progress.has_value());
    bool errorLogged = false;
    for (const auto& line : capture.Lines()) errorLogged |= line.Level == platform::LogLevel::Error;
    EXPECT_TRUE(errorLogged);

    bool activated = false;
    // The callback still runs when there is no picture; without it the caller would never enter
    // the phase. The finished report is held back to the next frame.
    manager.Activate(player->Pencils(), [&] { activated = true; });
    EXPECT_TRUE(activated);
    EXPECT_EQ(finishedReports, 0) << "after the caller has entered the phase";
    Frames(1);
    EXPECT_EQ(finishedReports, 1);
    // These calls have no controller to work on. They must pass without effect, and the last
    // expectation checks that none of them creates a record.
    manager.SaveProgress();
    manager.SetPause(true);
    manager.SetPictureById(1);
    manager.ContinueColoring();
    // Here the report comes within the call, unlike the one after Activate: the count is 2 with no
    // further frame.
    EXPECT_EQ(finishedReports, 2);
    EXPECT_FALSE(gameData().Data().Progress.has_value());
}

TEST_F(ColoringManagerTest, AnEmptyPlayOrderPlaysThePicturesInTheirOrder) {
    common.coloringPictures.clear();
    gameData().Data().Progress = Blank(1);
    Start({ColorType::Red});
    EXPECT_EQ(Controller()->GetGameObject().Name(), "ColoringPicture/1");
    // The entries are picture ids, not positions. Index 5 is past the two entries and falls back
    // to the last, id 0; a fallback to the last picture of the config would give 2 instead.
    common.coloringPictures = {2, 0};
    gameData().Data().Progress = Blank(5);
    engine.DestroyImmediate(*managerObject.Get()->GetComponent<ColoringManager>());
    Start({ColorType::Red});
    EXPECT_EQ(Controller()->GetGameObject().Name(), "ColoringPicture/0") << "past the list: its last id";
}

TEST_F(ColoringManagerTest, PauseDebugPictureAndDeInitialize) {
    ColoringManager& manager = Start({ColorType::Red});
    manager.SetPause(true);
    EXPECT_TRUE(Controller()->IsPause);
    manager.SetPause(false);
    EXPECT_FALSE(Controller()->IsPause);

    // One slot is coloured and saved first, so that the blank record after the switch proves a
    // reset.
    Part(0).ReservePart(0, 1);
    Part(0).UnlockPart(0);
    manager.SaveProgress();
    auto* before = Controller();
    // The switch is immediate: the new controller, index and blank record are in place without a
    // frame or any move.
    manager.SetPictureById(2);
    EXPECT_NE(Controller(), before);
    EXPECT_EQ(manager.ColoringIndex(), 2);
    EXPECT_EQ(gameData().Data().Progress->Id, 2);
    EXPECT_EQ(SavedSlots(0), std::vector<int>(4, -1));

    manager.DeInitialize();
    EXPECT_FALSE(manager.IsInited());
    EXPECT_EQ(manager.Player(), nullptr);
    manager.DeInitialize();  // harmless
    EXPECT_NE(Controller(), nullptr) << "the picture stays";
}

}  // namespace
}  // namespace game::test
