/*
 * Drives two waiters, one that completes inside Execute and one that completes when a test calls
 * Finish, through the commands that GetWaiter hands out. The fixture makes its own frame scheduler
 * the current one, so completions surface when a test calls Frame, and each test can pin the exact
 * frame. Later tests put such commands into a sequence from the macro factory and check what that
 * factory returns.
 */
#include <gtest/gtest.h>

#include "core/contracts/abstract_waiter.h"
#include "core/contracts/macro_command.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "tests/support/core/test_commands.h"

namespace core {
namespace {

class InstantWaiter : public AbstractWaiter {
public:
    using Inject = platform::di::Inject<ActionCommand::Factory>;
    using AbstractWaiter::AbstractWaiter;
    int32_t Order() const override { return -100; }
    bool Result = true;
    int Runs = 0;

protected:
    void Execute() override {
        ++Runs;
        Complete(Result);
    }
};

class LaterWaiter : public AbstractWaiter {
public:
    using Inject = platform::di::Inject<ActionCommand::Factory>;
    using AbstractWaiter::AbstractWaiter;
    int32_t Order() const override { return 0; }
    void Finish() { Complete(true); }

protected:
    void Execute() override {}
};

class WaiterTest : public ::testing::Test {
protected:
    WaiterTest() {
        platform::rx::FrameScheduler::SetCurrent(&m_frames);
        m_container.BindFactory<ActionCommand::Factory>();
        m_container.BindFactory<SequenceCommand::Factory>();
        m_container.BindFactory<ParallelCommand::Factory>();
        m_container.BindFactory<MacroCommandsFactory>().FromFactory<CustomMacroCommandsFactory>();
        m_container.Bind<InstantWaiter>().AsSingle();
        m_container.Bind<LaterWaiter>().AsSingle();
    }
    // The current scheduler is a raw pointer to m_frames, so it is cleared before that member dies
    // and leaves it dangling.
    ~WaiterTest() override { platform::rx::FrameScheduler::SetCurrent(nullptr); }
    void Frame() { m_frames.Advance(1.0 / 60, 1.0 / 60); }

    // Declared before the container, so the container and the waiters it holds are destroyed
    // first.
    platform::rx::FrameScheduler m_frames;
    platform::di::Container m_container;
};

TEST_F(WaiterTest, CompletingInsideExecuteReportsOneFrameLater) {
    auto& waiter = m_container.Resolve<InstantWaiter>();
    auto command = waiter.GetWaiter();
    test::CompletionLog log;
    log.Attach(*command);
    command->Execute();
    EXPECT_EQ(waiter.Runs, 1);
    EXPECT_EQ(log.Count, 0);
    Frame();
    EXPECT_EQ(log.Count, 1);
    EXPECT_EQ(log.Last, true);
    // A further frame must add nothing: the result is reported once, not at each later check.
    Frame();
    EXPECT_EQ(log.Count, 1);
}

TEST_F(WaiterTest, ReportsTheStoredResultAtTheNextCheck) {
    auto& waiter = m_container.Resolve<LaterWaiter>();
    auto command = waiter.GetWaiter();
    test::CompletionLog log;
    log.Attach(*command);
    command->Execute();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(log.Count, 0);
    waiter.Finish();
    // Finish stores the result, and the log stays at 0 until the next frame looks at it.
    EXPECT_EQ(log.Count, 0);
    Frame();
    EXPECT_EQ(log.Last, true);
}

TEST_F(WaiterTest, FailedWaiterFailsTheSequenceItRunsIn) {
    platform::ScopedLogCapture capture;
    auto& instant = m_container.Resolve<InstantWaiter>();
    // AsSingle gives one shared instance, so this changes the waiter whose command joins the
    // sequence below.
    instant.Result = false;
    auto& macros = m_container.Resolve<MacroCommandsFactory>();
    auto sequence = macros.Create(MacroCommandType::Sequence);
    sequence->Add(instant.GetWaiter());
    // This waiter is never finished here, so the sequence can end only through the failure of its
    // first step.
    sequence->Add(m_container.Resolve<LaterWaiter>().GetWaiter());
    test::CompletionLog log;
    log.Attach(*sequence);
    sequence->Execute();
    Frame();
    EXPECT_EQ(log.Last, false);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "Sequence command failed."), 1u);
}

TEST_F(WaiterTest, MacroFactoryMakesEachKindAndNothingElse) {
    auto& macros = m_container.Resolve<MacroCommandsFactory>();
    EXPECT_NE(dynamic_cast<SequenceCommand*>(macros.Create(MacroCommandType::Sequence).get()), nullptr);
    EXPECT_NE(dynamic_cast<ParallelCommand*>(macros.Create(MacroCommandType::Parallel).get()), nullptr);
    EXPECT_EQ(macros.Create(static_cast<MacroCommandType>(7)), nullptr);
    // Both temporaries live until the end of the full expression, so the second object cannot
    // reuse the first one's address.
    EXPECT_NE(macros.Create(MacroCommandType::Sequence), macros.Create(MacroCommandType::Sequence));
}

}  // namespace
}  // namespace core
