/*
 * Shows the confirm, dialogue and notification panels through the manager and checks their texts,
 * their button actions and the moment they hide. Each panel gets its content from a data record
 * handed over on show, and an update with a new record takes effect on the next frame. A button
 * runs its action first and then hides the panel, which leaves the registry at once but is
 * unloaded some frames later. The notification has a countdown in place of a button, and tests
 * without a manager cover the records themselves.
 */
#include "core/ui/panels/message_boards.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "tests/support/core/stock_test_support.h"

namespace uitest {
namespace {

using core::UiMessageBoardButton;
using Type = core::UiMessageBoardButtonType;

class MessageBoardTest : public StockFixture {
protected:
    MessageBoardTest() { Build(); }
};

TEST_F(MessageBoardTest, ConfirmButtonLabelNamesTheTypeOrKeepsTheTemplateText) {
    struct Case {
        Type type;
        std::string label;
    };
    // None follows Exit on purpose: the panel must then show the template's own text, not a label
    // left from the case before.
    const Case cases[] = {{Type::Exit, "Exit"}, {Type::None, core::StockPanelTemplates::ConfirmButtonText},
                          {Type::Ok, "Ok"},     {Type::No, "No"},
                          {Type::Confirm, "Confirm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* panel = ShowAndWait<core::ConfirmPopupPanel>(
            std::make_shared<core::ConfirmPopupPanelData>("Quit?", UiMessageBoardButton(c.type, nullptr)));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_message->GetText(), "Quit?");
        EXPECT_EQ(panel->m_buttonName->GetText(), c.label);
        m_manager->HidePanel<core::ConfirmPopupPanel>();
        // Hiding takes a few frames to unload the panel. Showing it while it is still registered
        // would only update it, so the next case needs it gone.
        Frame(3);
        ASSERT_EQ(m_manager->TryGetPanel<core::ConfirmPopupPanel>(), nullptr);
    }
}

TEST_F(MessageBoardTest, ConfirmClickRunsTheActionThenHides) {
    std::vector<std::string> events;
    auto* panel = ShowAndWait<core::ConfirmPopupPanel>(std::make_shared<core::ConfirmPopupPanelData>(
        "m", UiMessageBoardButton(Type::Ok, [&] {
            // The action itself looks whether the panel is still registered, which fixes the
            // order: had the hide come first, the entry would read "action:hidden".
            events.push_back(m_manager->IsShow<core::ConfirmPopupPanel>() ? "action:shown" : "action:hidden");
        })));
    ASSERT_NE(panel, nullptr);
    // Through the template's button, as a player would.
    auto* button = panel->m_buttonName->GetTransform().Parent()->GetGameObject().GetComponent<platform::ui::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(events, (std::vector<std::string>{"action:shown"}));
    // No frame is needed in between, since a hide takes the panel out of the registry immediately.
    EXPECT_FALSE(m_manager->IsShow<core::ConfirmPopupPanel>());
}

TEST_F(MessageBoardTest, ConfirmWithoutActionStillHides) {
    // A record built without arguments carries no action; the click must cope with that and still
    // close the panel.
    auto* panel = ShowAndWait<core::ConfirmPopupPanel>(std::make_shared<core::ConfirmPopupPanelData>());
    ASSERT_NE(panel, nullptr);
    panel->OnClick();
    EXPECT_FALSE(m_manager->IsShow<core::ConfirmPopupPanel>());
}

TEST_F(MessageBoardTest, DialogueUpdateChangesTheMessageOnly) {
    auto* panel = ShowAndWait<core::DialoguePopupPanel>(std::make_shared<core::DialoguePopupPanelData>(
        "first", UiMessageBoardButton(Type::Confirm, nullptr), UiMessageBoardButton(Type::None, nullptr)));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_confirmButtonName->GetText(), "Confirm");
    EXPECT_EQ(panel->m_declineButtonName->GetText(), core::StockPanelTemplates::DialogueDeclineText);

    // The types are chosen to reveal any relabelling: None would bring another text to the first
    // button and Exit would rename the second. Only the message may change.
    m_manager->UpdatePanel<core::DialoguePopupPanel>(std::make_shared<core::DialoguePopupPanelData>(
        "second", UiMessageBoardButton(Type::None, nullptr), UiMessageBoardButton(Type::Exit, nullptr)));
    Frame();
    EXPECT_EQ(panel->m_message->GetText(), "second");
    EXPECT_EQ(panel->m_confirmButtonName->GetText(), "Confirm");
    EXPECT_EQ(panel->m_declineButtonName->GetText(), core::StockPanelTemplates::DialogueDeclineText);
}

TEST_F(MessageBoardTest, DialogueButtonsRunTheirOwnAction) {
    // Each button gets a panel of its own, because either click closes the one it belongs to.
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        int confirmed = 0, declined = 0;
        auto* panel = ShowAndWait<core::DialoguePopupPanel>(std::make_shared<core::DialoguePopupPanelData>(
            "?", UiMessageBoardButton(Type::Ok, [&] { ++confirmed; }), UiMessageBoardButton(Type::No, [&] { ++declined; })));
        ASSERT_NE(panel, nullptr);
        confirm ? panel->OnConfirmButtonClick() : panel->OnDeclineButtonClick();
        EXPECT_EQ(confirmed, confirm ? 1 : 0);
        EXPECT_EQ(declined, confirm ? 0 : 1);
        EXPECT_FALSE(m_manager->IsShow<core::DialoguePopupPanel>());
        // Lets the closed panel unload before the next pass shows a new one.
        Frame(3);
    }
}

// The countdown starts at Initialize; a new message starts it over.
class NotificationTest : public StockFixture {
protected:
    NotificationTest() {
        Build();
        // The signals arrive for every panel, so the cast picks out the notification. The times
        // are taken when the signals are raised, which keeps the unloading that follows out of the
        // measurement.
        Bus().Subscribe<core::ShowPanelSignal>([this](const core::ShowPanelSignal& s) {
            if (dynamic_cast<core::NotificationPopupPanel*>(s.Panel.Get())) m_shownAt = Now();
        });
        Bus().Subscribe<core::StartHidePanelSignal>([this](const core::StartHidePanelSignal& s) {
            if (dynamic_cast<core::NotificationPopupPanel*>(s.Panel.Get())) m_hiddenAt = Now();
        });
    }
    // Steps until the panel asks to be hidden; its time.
    double RunUntilHidden(int limit = 40) {
        // When the limit is reached first, the result is still -1, so callers check for a
        // non-negative time before they use it.
        for (int i = 0; i < limit && m_hiddenAt < 0; ++i) Frame();
        return m_hiddenAt;
    }
    // Negative means that the signal has not come yet.
    double m_shownAt = -1;
    double m_hiddenAt = -1;
};

TEST_F(NotificationTest, HidesItselfAfterItsLifeTime) {
    auto data = std::make_shared<core::NotificationPopupPanelData>("saved");
    // A record made without a config falls back to 2 s.
    EXPECT_FLOAT_EQ(data->LifeTime(), 2.0f);
    m_manager->ShowPanel<core::NotificationPopupPanel>(data);
    const double hiddenAt = RunUntilHidden();
    ASSERT_GE(m_shownAt, 0);
    ASSERT_GE(hiddenAt, 0);
    // The countdown is checked once per frame, so the hide may be off by one frame.
    EXPECT_NEAR(hiddenAt - m_shownAt, 2.0, kFrame + 1e-6);
    Frame(3);
    EXPECT_EQ(m_manager->TryGetPanel<core::NotificationPopupPanel>(), nullptr);
}

TEST_F(NotificationTest, AnUpdateAfterOneAndAHalfSecondsKeepsItTwoSecondsMore) {
    m_manager->ShowPanel<core::NotificationPopupPanel>(std::make_shared<core::NotificationPopupPanelData>("one"));
    while (m_shownAt < 0) Frame();
    while (Now() - m_shownAt < 1.5) Frame();
    auto* panel = m_manager->TryGetPanel<core::NotificationPopupPanel>();
    ASSERT_NE(panel, nullptr);
    // Sent about 1.5 s after the show. An unchanged countdown would end at 2.0 s; started over, it
    // ends near 3.5 s, which is why the last check asks for more than 3.0 s.
    m_manager->UpdatePanel<core::NotificationPopupPanel>(std::make_shared<core::NotificationPopupPanelData>("two"));
    Frame();  // the update runs on this frame
    // Read after the frame in which the update ran, so the hide may seem to come up to one frame
    // early; the lower bound allows for it.
    const double updatedAt = Now();
    EXPECT_EQ(panel->m_message->GetText(), "two");
    const double hiddenAt = RunUntilHidden();
    ASSERT_GE(hiddenAt, 0);
    EXPECT_GE(hiddenAt - updatedAt, 2.0 - kFrame - 1e-6);
    EXPECT_LE(hiddenAt - updatedAt, 2.0 + kFrame + 1e-6);
    EXPECT_GT(hiddenAt - m_shownAt, 3.0);
}

TEST(NotificationData, LifeTimeComesFromTheConfig) {
    platform::di::Container container;
    auto config = std::make_shared<core::CoreUIConfig>();
    config->NotificationLifeTimeSeconds = 3.5f;
    // A container without the config is accepted and gives the default instead of an error.
    EXPECT_FLOAT_EQ(core::NotificationPopupPanelData(container, "m").LifeTime(), 2.0f);  // nothing bound
    container.Bind<core::CoreUIConfig>().FromInstance(config);
    // A record created after the binding finds the config through the container; the next line
    // passes the same config directly and must agree.
    EXPECT_FLOAT_EQ(core::NotificationPopupPanelData(container, "m").LifeTime(), 3.5f);
    EXPECT_FLOAT_EQ(core::NotificationPopupPanelData(*config, "m").LifeTime(), 3.5f);
}

// Records of the wrong type are programming errors at Initialize and UpdatePanel;
// none stays none.
TEST(MessageBoardData, WrongTypeThrows) {
    platform::Engine engine;
    auto& object = engine.CreateGameObject("boards");
    // All three are held by their common base, so the same checks run on each of them.
    std::vector<core::UIPanel*> boards{&object.AddComponent<core::ConfirmPopupPanel>(),
                                       &object.AddComponent<core::DialoguePopupPanel>(),
                                       &object.AddComponent<core::NotificationPopupPanel>()};
    for (core::UIPanel* board : boards) {
        EXPECT_THROW(board->Initialize(std::make_shared<OtherData>()), std::bad_cast);
        EXPECT_THROW(board->UpdatePanel(std::make_shared<OtherData>()), std::bad_cast);
        // A null record is accepted even right after a refused one, so a failed Initialize does
        // not block the next.
        EXPECT_NO_THROW(board->Initialize(nullptr));
        EXPECT_EQ(board->BaseData(), nullptr);
        board->DeInitialize();
    }
    // The cast relies on the confirm panel being the first in the list above.
    auto& confirm = *static_cast<core::ConfirmPopupPanel*>(boards[0]);
    confirm.Initialize(std::make_shared<core::ConfirmPopupPanelData>("x"));
    ASSERT_NE(confirm.Data(), nullptr);
    confirm.DeInitialize();
    // DeInitialize lets go of the record, so a closed panel does not keep old data.
    EXPECT_EQ(confirm.Data(), nullptr);
}

}  // namespace
}  // namespace uitest
