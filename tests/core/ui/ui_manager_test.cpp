/*
 * Exercises the UI manager with small test panels: showing, updating, hiding, changing and
 * unloading them, and the layers they sit on. A request returns or starts a command that works
 * over the following frames, so the tests advance the engine and check what is true after each
 * frame. A panel enters the registry only when its show has finished and leaves it as soon as its
 * hide is asked for, and lookups by id or type see just that registry. Build comes first in every
 * test, after any start panels have been set.
 */
#include "core/ui/ui_manager.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/support/core/ui_test_support.h"
#include "tests/support/core/test_commands.h"

namespace uitest {
namespace {

using State = core::UIPanel::PanelState;

class UIManagerTest : public UIFixture {
protected:
    // Shows and runs the show to its end; the panel.
    TestPanel& Shown(const std::string& id, core::UIPanelDataPtr data = nullptr) {
        auto command = m_manager->ShowPanel(id, data);
        // RunUntilDone gives the number of frames it took, so a value above zero means that the
        // command came to its end.
        EXPECT_GT(RunUntilDone(*command), 0) << id;
        auto* panel = m_manager->TryGetPanel<TestPanel>(id);
        EXPECT_NE(panel, nullptr) << id;
        return *panel;
    }
    std::vector<std::string> LayerNames() {
        std::vector<std::string> names;
        // A layer that is being destroyed stays a child of the root until the frame is over, so it
        // is left out here.
        for (platform::Transform* child : m_manager->LayersRoot().Children())
            if (child->GetGameObject().GetComponent<core::PanelLayer>() && !child->GetGameObject().IsPendingDestroy())
                names.push_back(child->GetGameObject().Name());
        return names;
    }
};

TEST_F(UIManagerTest, ShowStartsNextFrameAndRegistersOnceThePanelIsShown) {
    Build();
    int showActions = 0;
    std::vector<core::UIPanel*> shownEvents;
    m_manager->EventPanelShow += [&](core::UIPanel& p) { shownEvents.push_back(&p); };
    auto command = m_manager->ShowPanel(kPanelA, std::make_shared<TestData>(3), nullptr, [&] { ++showActions; });
    // The call only queues the work. The first frame starts the load, the second makes the panel
    // and the third registers it, so nothing may be assumed of the panel right after the call.
    EXPECT_FALSE(command->IsStarted());
    Frame();
    EXPECT_TRUE(command->IsStarted());  // the template is loading
    EXPECT_EQ(command->Panel(), nullptr);
    Frame();  // loaded, instantiated, shown (no animators)
    ASSERT_NE(command->Panel(), nullptr);
    auto* panel = static_cast<TestPanel*>(command->Panel());
    EXPECT_EQ(panel->State(), State::Show);
    EXPECT_FALSE(m_manager->IsShow(kPanelA));  // the manager learns at its next check
    Frame();
    EXPECT_TRUE(command->IsCompleted());
    EXPECT_TRUE(m_manager->IsShow(kPanelA));
    EXPECT_TRUE(m_manager->IsShow<TestPanel>());
    EXPECT_EQ(showActions, 1);
    EXPECT_EQ(shownEvents, std::vector<core::UIPanel*>{panel});
    EXPECT_EQ(panel->PanelId(), kPanelA);
    EXPECT_EQ(panel->Data()->Value, 3);
    EXPECT_NE(panel->GetCanvas(), nullptr);
    EXPECT_TRUE(m_manager->CommandsInProgress().empty());
    // A registered panel is ticked once per frame: two frames, two ticks.
    const int ticks = panel->Ticks;
    Frame(2);
    EXPECT_EQ(panel->Ticks, ticks + 2);
}

TEST_F(UIManagerTest, ShowingAShownPanelUpdatesItNextFrameWithoutShowAction) {
    Build();
    TestPanel& panel = Shown(kPanelA, std::make_shared<TestData>(1));
    int showActions = 0;
    int events = 0;
    m_manager->EventPanelShow += [&](core::UIPanel&) { ++events; };
    auto command = m_manager->ShowPanel(kPanelA, std::make_shared<TestData>(2), nullptr, [&] { ++showActions; });
    // The kind of command shows which way was taken: the panel is registered, so the request
    // becomes an update.
    EXPECT_NE(std::dynamic_pointer_cast<core::UpdatePanelCommand>(command), nullptr);
    EXPECT_EQ(panel.Data()->Value, 1);
    Frame();
    EXPECT_EQ(panel.Data()->Value, 2);
    EXPECT_EQ(panel.Updated, 1);
    // Still 1, because the existing panel is given the new data and is not set up again.
    EXPECT_EQ(panel.Initialized, 1);
    // Show action and event belong to a panel that appears, so an update leaves both alone.
    EXPECT_EQ(showActions, 0);
    EXPECT_EQ(events, 0);
}

TEST_F(UIManagerTest, ShowingAPanelMidShowReturnsTheSameCommandAndDropsTheNewArguments) {
    Build();
    auto first = m_manager->ShowPanel(kPanelA, std::make_shared<TestData>(1));
    // After one frame the template is still loading, so the second request meets a show in
    // progress.
    Frame();
    int lateActions = 0;
    auto second = m_manager->ShowPanel(kPanelA, std::make_shared<TestData>(2), nullptr, [&] { ++lateActions; });
    // One id has one show at a time. A caller whose data must arrive has to wait for the first
    // show and then update the panel.
    EXPECT_EQ(first, second);
    RunUntilDone(*first);
    EXPECT_EQ(m_manager->TryGetPanel<TestPanel>(kPanelA)->Data()->Value, 1);
    EXPECT_EQ(lateActions, 0);
}

TEST_F(UIManagerTest, HideUnloadsThePanelThenRunsHideActionAndEvent) {
    Build();
    TestPanel& panel = Shown(kPanelA);
    platform::Ref<core::UIPanel> ref(&panel);
    std::vector<std::string> order;
    m_manager->EventPanelHide += [&](core::UIPanel&) { order.push_back("event"); };
    m_manager->HidePanel(kPanelA, [&] { order.push_back("action"); });
    EXPECT_FALSE(m_manager->IsShow(kPanelA));  // out of the registry at once
    EXPECT_EQ(m_manager->TryGetPanel(kPanelA), nullptr);
    // The first hide has its command still running, so this one is dropped along with its action,
    // and "second" is missing from the order below.
    m_manager->HidePanel(kPanelA, [&] { order.push_back("second"); });  // in progress: nothing
    Frame(6);
    EXPECT_FALSE(ref);
    // The action of the caller runs before the listeners of the event, and both after the panel
    // was unloaded.
    EXPECT_EQ(order, (std::vector<std::string>{"action", "event"}));
    EXPECT_TRUE(m_manager->CommandsInProgress().empty());
}

TEST_F(UIManagerTest, StartHideListenerThatCancelsKeepsThePanel) {
    Build();
    TestPanel& panel = Shown(kPanelA);
    // The signal is raised inside HidePanel, so the cancel takes effect before that call returns.
    Bus().Subscribe<core::StartHidePanelSignal>([](const core::StartHidePanelSignal& s) { s.Command->Cancel(); });
    int actions = 0;
    int events = 0;
    m_manager->EventPanelHide += [&](core::UIPanel&) { ++events; };
    test::CompletionLog log;
    m_manager->HidePanel(kPanelA, [&] { ++actions; });
    EXPECT_TRUE(m_manager->IsShow(kPanelA));  // registered again by the cancel
    Frame(6);
    EXPECT_TRUE(m_manager->IsShow(kPanelA));
    EXPECT_EQ(m_manager->TryGetPanel(kPanelA), &panel);
    EXPECT_EQ(panel.State(), State::Show);
    // The cancel comes before any teardown, so the panel goes on with its data and state as they
    // were.
    EXPECT_EQ(panel.DeInitialized, 0);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(m_manager->CommandsInProgress().empty());
}

TEST_F(UIManagerTest, HidingMidShowCancelsAndQuietlyRemovesAPanelAlreadyMade) {
    Build();
    // A show that has made its panel (animated, so still Showing) when the hide comes.
    auto show = m_manager->ShowPanel(kAnimated);
    test::CompletionLog log;
    log.Attach(*show);
    // The first frame loads the template and the second makes the panel, whose animation keeps it
    // from being registered yet.
    Frame(2);
    ASSERT_NE(show->Panel(), nullptr);
    platform::Ref<core::UIPanel> made(show->Panel());
    int actions = 0;
    int events = 0;
    m_manager->EventPanelHide += [&](core::UIPanel&) { ++events; };
    m_manager->EventPanelShow += [&](core::UIPanel&) { ++events; };
    m_manager->HidePanel(kAnimated, [&] { ++actions; });
    // The hide ends the show command within the call and reports it as not successful.
    EXPECT_EQ(log.Last, false);
    Frame(10);
    EXPECT_FALSE(made);
    EXPECT_EQ(m_manager->TryGetPanel(kAnimated), nullptr);
    // The layer made for the panel has to go as well, or it would stay behind empty.
    EXPECT_EQ(m_manager->LayerCount(), 0u);
    // The panel was not yet registered, so neither its show nor its hide is announced, and the
    // action passed to the hide is dropped.
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(events, 0);

    // Cancelled before the template arrived: the template is not instantiated.
    auto early = m_manager->ShowPanel(kPanelA);
    Frame();
    m_manager->HidePanel(kPanelA);
    // Counted after the cancel; an equal count some frames later shows that the late template was
    // not turned into objects.
    const size_t objects = m_engine.ObjectCount();
    Frame(3);
    EXPECT_EQ(early->Panel(), nullptr);
    EXPECT_EQ(m_engine.ObjectCount(), objects);
}

TEST_F(UIManagerTest, ShowingAPanelWhileItHidesMakesASecondInstance) {
    Build();
    auto first = m_manager->ShowPanel(kAnimated);
    RunUntilDone(*first);
    platform::Ref<core::UIPanel> old(first->Panel());
    m_manager->HidePanel(kAnimated);
    // The hide has taken the old panel out of the registry, so this request finds neither a shown
    // panel nor a running show and starts anew.
    auto second = m_manager->ShowPanel(kAnimated);
    EXPECT_NE(first, second);
    RunUntilDone(*second);
    EXPECT_TRUE(m_manager->IsShow(kAnimated));
    EXPECT_NE(second->Panel(), old.Get());
    Frame(4);
    EXPECT_FALSE(old);  // finished hiding and unloaded
    // Both instances share one id, so the end of the old hide must not remove the entry of the new
    // one.
    EXPECT_TRUE(m_manager->IsShow(kAnimated));
    // The layer stays because the new panel is on it; only an empty layer is removed.
    EXPECT_EQ(m_manager->LayerCount(), 1u);
}

TEST_F(UIManagerTest, LayersPerOrderAreNamedAndGoWhenTheyEmpty) {
    Build();
    TestPanel& a = Shown(kPanelA);
    Shown(kPanelB);
    Shown(kOtherA);
    // Two of the three panels have order 1 and share a layer, so there are two layers, each named
    // after its order.
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"PanelLayer_1", "PanelLayer_5"}));
    ASSERT_NE(m_manager->FindLayer(5), nullptr);
    EXPECT_EQ(m_manager->FindLayer(1)->GetCanvas()->SortOrder(), 1);
    EXPECT_EQ(m_manager->FindLayer(5)->GetCanvas()->SortOrder(), 5);
    // Panels have no canvas of their own here; they report that of their layer, which carries the
    // sort order.
    EXPECT_EQ(a.GetCanvas(), m_manager->FindLayer(1)->GetCanvas());
    // Panels of one layer are its children in the order they were made.
    auto& layer1 = m_manager->FindLayer(1)->GetTransform();
    ASSERT_EQ(layer1.ChildCount(), 2u);
    EXPECT_EQ(layer1.GetChild(0), &a.GetTransform());

    m_manager->HidePanel(kPanelB);
    Frame(4);
    EXPECT_EQ(m_manager->FindLayer(5), nullptr);
    EXPECT_EQ(LayerNames(), std::vector<std::string>{"PanelLayer_1"});
    m_manager->HidePanel(kPanelA);
    Frame(4);
    EXPECT_NE(m_manager->FindLayer(1), nullptr);  // the other order-1 panel keeps it
    // Unloading is the other way to remove a panel, and it must clear the layer just as a hide
    // does.
    m_manager->UnloadPanel(kOtherA);
    Frame(2);
    EXPECT_EQ(m_manager->LayerCount(), 0u);
    EXPECT_TRUE(LayerNames().empty());
}

TEST_F(UIManagerTest, TemplateThatFailsToLoadFailsTheShowAndALaterRequestIsServed) {
    Build();
    platform::ScopedLogCapture capture;
    auto failed = m_manager->ShowPanel(kMissing);
    test::CompletionLog log;
    log.Attach(*failed);
    // The load is started in the first frame and its failure is noticed in the second.
    EXPECT_EQ(RunUntilDone(*failed), 2);
    EXPECT_EQ(log.Last, false);
    EXPECT_TRUE(m_manager->CommandsInProgress().empty());
    EXPECT_GE(capture.Sink().Count(platform::LogLevel::Error, "did not load"), 1u);

    // The missing template is supplied now. The earlier failure must not be remembered, or the id
    // would stay unusable.
    m_engine.GetTemplates().Register("NotRegistered", [](platform::GameObject& root) { root.AddComponent<TestPanel>(); });
    auto again = m_manager->ShowPanel(kMissing);
    EXPECT_NE(again, failed);
    EXPECT_GT(RunUntilDone(*again), 0);
    EXPECT_TRUE(m_manager->IsShow(kMissing));

    // Optional, so a callback that did not run can be told from one that reported false.
    std::optional<bool> loaded;
    m_manager->LoadPanel("ffffffffffffffffffffffffffffffff", [&](bool ok) { loaded = ok; });
    Frame(3);
    EXPECT_EQ(loaded, false);
    m_manager->LoadPanel(kPanelB, [&](bool ok) { loaded = ok; });
    Frame(3);
    EXPECT_EQ(loaded, true);
    // The one layer belongs to the panel shown before; a loaded template waits without objects
    // until it is shown.
    EXPECT_EQ(m_manager->LayerCount(), 1u);  // loading instantiates nothing
}

TEST_F(UIManagerTest, TypedRequestsGoThroughThePanelTable) {
    Build();
    // Typed calls turn the type into an id through the table and then act as the calls by id do.
    EXPECT_EQ(m_manager->GetGuidByPanelType<TestPanel>(), kPanelA);
    // Core's own rows are read after the listed tables (the layers' rows: tests/app).
    EXPECT_EQ(m_manager->PanelGuids().at("Meta.UI.MessageBoards.LoadingPanel"), "6047015e28a30406eb835efa486bfb5d");
    EXPECT_EQ(m_manager->PanelGuids().count("HudPanel"), 0u);
    // Caught by hand because the text of the exception is checked too, which EXPECT_THROW does not
    // do.
    try {
        m_manager->ShowPanel<NamelessPanel>();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Name null for type"), std::string::npos) << e.what();
    }
    // A different exception from the one above, and neither failure may leave a command behind.
    EXPECT_THROW(m_manager->ShowPanel<UnlistedPanel>(), std::out_of_range);
    EXPECT_TRUE(m_manager->CommandsInProgress().empty());

    EXPECT_EQ(m_manager->TryGetPanel<TestPanel>(), nullptr);
    auto show = m_manager->ShowPanel<OtherPanel>();
    Frame(2);
    EXPECT_EQ(m_manager->TryGetPanel<OtherPanel>(), nullptr);  // not registered while showing
    Frame();
    ASSERT_NE(m_manager->TryGetPanel<OtherPanel>(), nullptr);
    // Without an id the lookup goes by the type of the registered panels, and a derived panel
    // answers for its base. With an id, as in the next line, that id itself must be registered.
    EXPECT_EQ(m_manager->TryGetPanel<TestPanel>(), m_manager->TryGetPanel<OtherPanel>());  // a TestPanel too
    EXPECT_EQ(m_manager->TryGetPanel<OtherPanel>(kPanelA), nullptr);

    m_manager->UpdatePanel<OtherPanel>(std::make_shared<TestData>(9));
    m_manager->UpdatePanel<TestPanel>(std::make_shared<TestData>(9));  // not registered: nothing
    Frame();
    EXPECT_EQ(m_manager->TryGetPanel<OtherPanel>()->Data()->Value, 9);
    m_manager->HidePanel<OtherPanel>();
    // Four frames let the hide run through.
    Frame(4);
    EXPECT_FALSE(m_manager->IsShow<OtherPanel>());
}

TEST_F(UIManagerTest, ChangeReplacesThePanelOnceTheNewOneIsShown) {
    Build();
    TestPanel& old = Shown(kPanelA);
    platform::Ref<core::UIPanel> oldRef(&old);
    std::vector<std::string> events;
    // The event is raised for the panel being replaced, so the recorded id is that of the old one.
    m_manager->EventPanelChange += [&](core::UIPanel& p) { events.push_back(p.PanelId()); };
    int actions = 0;
    m_manager->ChangePanel<TestPanel, OtherPanel>(std::make_shared<TestData>(4), nullptr, [&] { ++actions; });
    // Six frames hold both halves: the new panel is shown first, and only then is the old one
    // hidden and unloaded.
    Frame(6);
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(m_manager->TryGetPanel(kPanelA), nullptr);
    ASSERT_NE(m_manager->TryGetPanel<OtherPanel>(kPanelB), nullptr);
    EXPECT_EQ(m_manager->TryGetPanel<OtherPanel>(kPanelB)->Data()->Value, 4);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(events, std::vector<std::string>{kPanelA});
}

TEST_F(UIManagerTest, StartPanelsShowInListOrderOnTheFirstFrame) {
    // Set before Build, which hands the list over; listed in an order other than A, B so that
    // sorting by id would be noticed.
    m_startPanels = {kPanelB, kPanelA};
    Build();
    std::vector<std::string> shown;
    m_manager->EventPanelShow += [&](core::UIPanel& p) { shown.push_back(p.PanelId()); };
    EXPECT_TRUE(m_manager->CommandsInProgress().empty());
    Frame();
    // Both shows start in the same first frame, and the registry keeps the order of the list.
    EXPECT_EQ(m_manager->CommandsInProgress().size(), 2u);
    Frame(3);
    EXPECT_EQ(shown, (std::vector<std::string>{kPanelB, kPanelA}));
    EXPECT_EQ(m_manager->RegisteredPanelIds(), (std::vector<std::string>{kPanelB, kPanelA}));
}

TEST_F(UIManagerTest, DestroyingTheManagerUnloadsItsPanelsAtOnce) {
    Build();
    Shown(kPanelA);
    Shown(kPanelB);
    // The counter is static and shared by the tests, so it is set back just before the destruction
    // that is measured.
    TestPanel::TotalDeInitialized = 0;
    m_engine.DestroyImmediate(m_manager->GetGameObject());
    // De-initialised within the destruction itself, not a frame later.
    EXPECT_EQ(TestPanel::TotalDeInitialized, 2);
}

TEST_F(UIManagerTest, DisposingTheContainerUnloadsThePanelsAtOnce) {
    Build();
    TestPanel& a = Shown(kPanelA);
    platform::Ref<core::UIPanel> ref(&a);
    // Held by a Ref because the container that gave access to the manager is about to go, while
    // the manager object itself lives on in the engine.
    platform::Ref<core::UIManager> manager(m_manager);
    m_container.reset();
    ASSERT_TRUE(ref);  // destroyed at the end of the next frame
    // The panel is de-initialised during the reset, while the services it uses are being disposed
    // of, though its object lives until the frame ends.
    EXPECT_EQ(a.DeInitialized, 1);
    EXPECT_EQ(manager->RegisteredPanelIds().size(), 0u);
    Frame();
    EXPECT_FALSE(ref);
    // Without a container nothing new is made.
    platform::ScopedLogCapture capture;
    // A request after the disposal is answered with null and not with a command, so callers this
    // late must check the result.
    EXPECT_EQ(manager->ShowPanel(kPanelA), nullptr);
}

}  // namespace
}  // namespace uitest
