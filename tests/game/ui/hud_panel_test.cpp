/*
 * Drives HudPanel through a working UI manager in frames of a tenth of a second and checks what it
 * puts on screen. A test shows the panel with a HudPanelData record, may send it further records
 * with UpdatePanel, and steps the engine before it looks, since a record reaches the panel a frame
 * later. The stored key counts fill the slots when the panel is shown, so they have to be set
 * before Show; a collected part arrives later as a record that holds a handle to its object. Other
 * records carry the colouring state and reward, which drive the hint and the completed effect.
 */
#include "game/ui/hud_panel.h"

#include <set>

#include <gtest/gtest.h>

#include "game/camera/camera_manager.h"
#include "game/coloring/coloring_manager.h"
#include "game/ui/coloring_completed_fx.h"
#include "platform/camera/mixing_camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/game/ui/level_panels_fixture.h"

namespace game::panels_test {
namespace {

using State = HudPanelData::SecondPhaseStateType;

class HudPanelTest : public LevelPanelsFixture {
protected:
    // Names the level, unlike KeyPartCollected below, so a record from here can open the panel as
    // well as update it.
    std::shared_ptr<HudPanelData> Data(bool instant = false) {
        auto data = std::make_shared<HudPanelData>();
        data->IsInstantStart = instant;
        data->LevelInfo = m_level;
        return data;
    }
    HudPanel* Show(bool instant = false) { return ShowAndWait<HudPanel>(Data(instant)); }
    // One frame has already passed when this returns, so tests that time an animation must count
    // it: Update and then Frame(4) makes half a second.
    void Update(std::shared_ptr<HudPanelData> data) {
        m_manager->UpdatePanel<HudPanel>(std::move(data));
        Frame();
    }
    // An empty slot reference counts as not shown, so the result keeps one entry for each slot, in
    // slot order.
    std::vector<bool> Slots(HudPanel& hud) {
        std::vector<bool> shown;
        for (const auto& slot : hud.m_keyViewParts) shown.push_back(slot.Get() && slot.Get()->ActiveSelf());
        return shown;
    }
    // Changes the stored counts only. A HUD already on screen does not refill its slots from them:
    // with 2 parts set after Show, a landing lights slot 1 and leaves slot 0 dark.
    void SetKeys(int parts, int keys) {
        GameData().Data().KeyPartsCount.SetValue(parts);
        GameData().Data().KeysCount = keys;
    }
    // A key part lying in the level, collected: the HUD flies it into its slots.
    std::shared_ptr<HudPanelData> KeyPartCollected(platform::GameObject& part) {
        auto data = std::make_shared<HudPanelData>();
        data->CollectedKeyPart = part.GetHandle();
        return data;
    }
};

TEST_F(HudPanelTest, InstantStartStartsTheSquadAtOnceAndNeverShowsThePlayButton) {
    bool playShownAtInitialize = true;
    // The handler looks at the button while the panel is being shown, earlier than the polling
    // below can. The flag starts as true, so the test also fails if the event never comes.
    auto token = m_manager->EventPanelShow += [&](core::UIPanel& panel) {
        playShownAtInitialize = IsActive(panel, "PlayButton");
    };
    m_manager->ShowPanel<HudPanel>(Data(true));
    HudPanel* hud = nullptr;
    // Stops at the first frame in which the panel is registered, so the checks below see it as it
    // comes up.
    for (int i = 0; i < 10 && !hud; ++i) {
        Frame();
        hud = m_manager->TryGetPanel<HudPanel>();
    }
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(m_player->IsMoving());
    EXPECT_FALSE(playShownAtInitialize);
    EXPECT_FALSE(IsActive(*hud, "PlayButton"));
    EXPECT_FALSE(Click(*hud, "PlayButton"));
    // The handler writes to a local variable, and the manager outlives this scope, so it must be
    // taken off before the test returns.
    m_manager->EventPanelShow -= token;
}

TEST_F(HudPanelTest, ThePlayButtonStartsTheSquadAndGoesAway) {
    HudPanel* hud = Show();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(IsActive(*hud, "PlayButton"));
    EXPECT_FALSE(IsActive(*hud, "TapToPlay"));
    // Three frames without a press show that the squad waits for the button and does not set off
    // by itself.
    Frame(3);
    EXPECT_FALSE(m_player->IsMoving());
    ASSERT_TRUE(Click(*hud, "PlayButton"));
    EXPECT_TRUE(m_player->IsMoving());
    EXPECT_FALSE(IsActive(*hud, "PlayButton"));
}

TEST_F(HudPanelTest, SlotsShowTheStoredKeyParts) {
    for (int parts : {0, 1, 2}) {
        SCOPED_TRACE(parts);
        SetKeys(parts, 0);
        HudPanel* hud = Show();
        ASSERT_NE(hud, nullptr);
        ASSERT_EQ(hud->m_keyViewParts.size(), 3u);
        // The slots fill from the left: 0 parts give none, 1 gives the first and 2 give the first
        // two. The third stays dark here.
        EXPECT_EQ(Slots(*hud), (std::vector<bool>{parts > 0, parts > 1, false}));
        EXPECT_FALSE(IsActive(*hud, "KeyCollectedBackground"));
        // The HUD has to be gone before the next count, or the next Show would find this one still
        // loaded with its old slots.
        ASSERT_TRUE(HideAndWait<HudPanel>());
    }
}

TEST_F(HudPanelTest, CompletingAKeyLandsInTheLastSlotWithTheBackground) {
    SetKeys(2, 0);
    HudPanel* hud = Show();
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(Slots(*hud), (std::vector<bool>{true, true, false}));
    // The level has already turned the third part into a key.
    SetKeys(0, 1);
    auto& part = m_engine.CreateGameObject("key_part");
    // The HUD destroys the part when it lands, which leaves the reference dangling; the handle can
    // still be asked and then gives null.
    const auto handle = part.GetHandle();
    Update(KeyPartCollected(part));
    EXPECT_TRUE(handle.Get());  // flying for a second
    EXPECT_FALSE(hud->m_keyViewParts[2].Get()->ActiveSelf());
    // With the frame inside Update this makes 1.1 s: the flight is over and the part destroyed,
    // but the slot has only begun to grow.
    Frame(10);
    EXPECT_FALSE(handle.Get());
    platform::GameObject* slot = hud->m_keyViewParts[2].Get();
    EXPECT_TRUE(slot->ActiveSelf());
    EXPECT_TRUE(IsActive(*hud, "KeyCollectedBackground"));
    EXPECT_LT(slot->GetTransform().LocalScale().x, 1.0f);  // popping in
    Frame(4);
    EXPECT_FLOAT_EQ(slot->GetTransform().LocalScale().x, 1.0f);
    // Updating with a collected part keeps the level the HUD was shown for.
    EXPECT_EQ(hud->LevelInfo(), m_level);
}

// The colouring tells nobody but its event; the HUD shown for the level follows it while
// it is initialised, one frame later as every panel update.
TEST_F(HudPanelTest, TheHudFollowsTheColouringOfItsLevelWhileShown) {
    auto& coloring = m_engine.CreateGameObject("coloring", &m_level->GetTransform()).AddComponent<ColoringManager>();
    // The colouring has to be attached before Show, because the HUD subscribes to it while it is
    // being initialised.
    m_level->SetColoringManager(&coloring);
    HudPanel* hud = Show();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(coloring.EventHudUpdated.Count(), 1u);

    // No level is set on this record, yet the panel's data names m_level below, so the HUD adds
    // its own level on the way.
    HudPanelData record;
    record.SecondPhaseState = State::Active;
    coloring.EventHudUpdated.Raise(record);
    EXPECT_FALSE(IsActive(*hud, "TapToPlay"));
    Frame();
    EXPECT_TRUE(IsActive(*hud, "TapToPlay"));
    ASSERT_NE(hud->Data(), nullptr);
    EXPECT_EQ(hud->Data()->LevelInfo.Get(), m_level) << "the record names the HUD's level";
    EXPECT_EQ(hud->LevelInfo(), m_level);

    ASSERT_TRUE(HideAndWait<HudPanel>());
    // A handler left behind after the hide would be called for a panel that is gone the next time
    // the colouring raises its event.
    EXPECT_EQ(coloring.EventHudUpdated.Count(), 0u);
}

TEST_F(HudPanelTest, APartCountBeyondTheSlotsLandsOnTheLastSlot) {
    // The last number is the slot expected for the landing, with -1 for none.
    struct Case {
        int maxKeyParts, parts, keys, slot;
    };
    // Remote part counts larger than the three authored slots, and the plain cases.
    const Case cases[] = {{3, 1, 0, 0}, {3, 2, 0, 1}, {3, 0, 2, 2}, {5, 0, 1, 2}, {7, 6, 0, 2}, {3, 0, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.maxKeyParts << " " << c.parts << " " << c.keys);
        m_common.maxKeyParts = c.maxKeyParts;
        // The HUD opens with both counts at zero, so every slot starts dark and a lit one can only
        // come from the landing.
        SetKeys(0, 0);
        HudPanel* hud = Show();
        ASSERT_NE(hud, nullptr);
        SetKeys(c.parts, c.keys);
        // The index follows the counts as they are now, not as they were at Show. With parts left
        // it is parts - 1, held to the last slot: 2 parts give 1, and 6 parts give 2 instead of 5.
        // With no parts but a key, the part has just completed that key and takes the last slot,
        // even when five parts make one. With neither it is -1.
        EXPECT_EQ(hud->LandingSlotIndex(), c.slot);
        auto& part = m_engine.CreateGameObject("key_part");
        Update(KeyPartCollected(part));
        Frame(12);
        std::vector<bool> expected(3, false);
        // For -1 the list stays all false; without the test the cast would turn -1 into a huge
        // index.
        if (c.slot >= 0) expected[static_cast<size_t>(c.slot)] = true;
        EXPECT_EQ(Slots(*hud), expected);
        ASSERT_TRUE(HideAndWait<HudPanel>());
    }
}

TEST_F(HudPanelTest, TheKeyPartFliesTowardsTheKeyTagAndShrinks) {
    // A camera rig at the origin looking along +z.
    auto& rig = m_engine.CreateGameObject("rig");
    auto& mixerObject = m_engine.CreateGameObject("mixer", &rig.GetTransform());
    auto& mixer = mixerObject.AddComponent<platform::camera::MixingCamera>();
    auto& virtualCamera = m_engine.CreateGameObject("default", &mixerObject.GetTransform())
                              .AddComponent<platform::camera::VirtualCamera>();
    auto& camera = m_engine.CreateGameObject("camera", &rig.GetTransform()).AddComponent<platform::Camera>();
    rig.AddComponent<CameraManager>().SetParts(mixer, camera, virtualCamera);

    SetKeys(1, 0);
    HudPanel* hud = Show();
    ASSERT_NE(hud, nullptr);
    auto& part = m_engine.CreateGameObject("key_part");
    // The depth of 10 in front of the camera is used again for the target below, so the part keeps
    // its z during the flight.
    const glm::vec3 start{1.0f, 0.0f, 10.0f};
    part.GetTransform().SetPosition(start);
    const auto handle = part.GetHandle();
    Update(KeyPartCollected(part));  // the first tenth of the flight
    Frame(4);                        // half way
    ASSERT_TRUE(handle.Get());
    // The key tag's place on the screen, from its rectangle in the canvas.
    auto* tag = hud->m_keyTag.Get()->GetComponent<platform::ui::RectTransform>();
    const platform::Rect area = hud->m_keyTag.Get()->GetComponentInParent<platform::ui::Canvas>()->RootCanvas().GetRect();
    // Turns the tag's centre into a share of the canvas, 0 to 1 from the bottom left. On a canvas
    // of 1000 by 500 with its corner at zero, a centre at (100, 450) gives (0.1, 0.9).
    const glm::vec2 viewport = (tag->GetWorldRect().Center() - area.Min()) / glm::vec2(area.Width, area.Height);
    EXPECT_LT(viewport.x, 0.5f);  // top-left of the screen
    EXPECT_GT(viewport.y, 0.5f);
    const glm::vec3 target = camera.ViewportToWorldPoint(glm::vec3(viewport, 10.0f));
    // Five frames of the one-second flight have passed, so the part should be at the midpoint
    // between start and target, with its scale down from 1 to 0.5.
    const glm::vec3 expected = glm::mix(start, target, 0.5f);
    EXPECT_NEAR(part.GetTransform().Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(part.GetTransform().Position().y, expected.y, 1e-3f);
    EXPECT_NEAR(part.GetTransform().Position().z, expected.z, 1e-3f);
    EXPECT_NEAR(part.GetTransform().LocalScale().y, 0.5f, 1e-4f);
    Frame(6);
    EXPECT_FALSE(handle.Get());
    EXPECT_TRUE(hud->m_keyViewParts[0].Get()->ActiveSelf());
}

TEST_F(HudPanelTest, AKeyPartTakenAwayMidFlightStillPopsItsSlot) {
    SetKeys(1, 0);
    HudPanel* hud = Show();
    ASSERT_NE(hud, nullptr);
    auto& part = m_engine.CreateGameObject("key_part");
    Update(KeyPartCollected(part));
    // The part goes one frame into its flight. The HUD was given only a handle, which now gives
    // null, and it has to finish the landing without logging an error.
    m_engine.Destroy(part);
    platform::ScopedLogCapture capture;
    Frame(3);
    EXPECT_TRUE(hud->m_keyViewParts[0].Get()->ActiveSelf());
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error), 0u);
}

TEST_F(HudPanelTest, SecondPhaseStatesDriveTheHintAndTheEffect) {
    struct Case {
        State state;
        bool effect, hint;
        float movedX;
    };
    // The rows run in this order on one HUD, so each starts from what the row before left:
    // Completing has to clear the hint, and None has to switch the effect off.
    const Case cases[] = {{State::Active, false, true, 0.0f},
                          {State::Completing, true, false, 0.0f},
                          {State::Changing, true, false, 4.0f},
                          {State::None, false, false, 0.0f}};
    HudPanel* hud = Show();
    ASSERT_NE(hud, nullptr);
    ColoringCompletedFx* fx = hud->m_completedFx.Get();
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(fx->GetGameObject().ActiveSelf());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Measured anew for each row, because the shift made by Changing stays: None hides the
        // effect but does not move it back.
        const float x = fx->GetTransform().Position().x;
        auto data = Data();
        data->SecondPhaseState = c.state;
        data->ColoringReward = 120;
        Update(data);
        // Waits for the HUD's own move time plus two spare frames. The cast rounds down, so a time
        // of 0.55 s would give 5 + 2 = 7 frames, or 0.7 s.
        Frame(static_cast<int>(hud->m_moveItemsTime / kFrame) + 2);
        EXPECT_EQ(fx->GetGameObject().ActiveSelf(), c.effect);
        EXPECT_EQ(IsActive(*hud, "TapToPlay"), c.hint);
        EXPECT_NEAR(fx->GetTransform().Position().x - x, c.movedX, 1e-4f);
    }
}

TEST_F(HudPanelTest, TheCompletedEffectShowsTheRewardWithOneOfItsClips) {
    HudPanel* hud = Show();
    ASSERT_NE(hud, nullptr);
    ColoringCompletedFx* fx = hud->m_completedFx.Get();
    ASSERT_NE(fx, nullptr);
    std::set<std::string> played;
    // Thirty rounds leave ample room for all three clips to come up. If the pick were an even
    // draw, a given clip would be missing with a chance of (2/3)^30, about five in a million.
    for (int i = 0; i < 30; ++i) {
        auto data = Data();
        data->SecondPhaseState = State::Completing;
        // The reward differs in each round, from 40 to 69, so a label still showing the previous
        // record is caught.
        data->ColoringReward = 40 + i;
        Update(data);
        Frame();  // the animator enters the chosen clip
        for (const auto& label : fx->m_counts) EXPECT_EQ(label.Get()->GetText(), std::to_string(40 + i));
        played.insert(fx->LastPlayed());
        EXPECT_EQ(fx->m_animation.Get()->GetCurrentStateName(), fx->LastPlayed());
    }
    EXPECT_EQ(fx->Names(), (std::vector<std::string>{"completed_pop", "completed_swing", "completed_spin"}));
    EXPECT_EQ(played, std::set<std::string>(fx->Names().begin(), fx->Names().end()));
}

TEST_F(HudPanelTest, TheSettingsButtonOpensSettingsForThisLevel) {
    HudPanel* hud = Show();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Click(*hud, "SettingsButton"));
    // The click only starts loading the settings panel; by the end of these frames it has opened
    // and paused the level the HUD passed to it.
    Frame(4);
    auto* settings = m_manager->TryGetPanel<SettingsPanel>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->PausedLevel(), m_level);
    EXPECT_TRUE(m_player->IsPaused());
}

}  // namespace
}  // namespace game::panels_test
