/*
 * Tests the two controllers that turn a set of bound parts into one command. WaitersController
 * collects the waiters' commands by order and keeps the result, while AppSubLoadersController runs
 * the sub-loaders in order and publishes the mean of their progress. The fixture's container
 * supplies the command factories, and each test binds its own parts before resolving the
 * controller, since the controller takes them from there.
 */
#include <gtest/gtest.h>

#include "core/contracts/action_command.h"
#include "core/loading/app_sub_loaders_controller.h"
#include "core/loading/waiters_controller.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "tests/support/core/test_commands.h"

namespace core {
namespace {

class RecordingWaiter : public IWaiter {
public:
    RecordingWaiter(int order, std::vector<int>& runs, bool none = false) : m_order(order), m_runs(runs), m_none(none) {}
    int32_t Order() const override { return m_order; }
    std::shared_ptr<AbstractCommand> GetWaiter() override {
        if (m_none) return nullptr;
        auto command = std::make_shared<test::ManualCommand>();
        command->Immediate = true;
        // Noted when the command is handed out, not when it executes, so m_runs tells when the
        // controller built its chain. A waiter without a command returns earlier and leaves no
        // trace.
        m_runs.push_back(m_order);
        return command;
    }

private:
    int m_order;
    std::vector<int>& m_runs;
    bool m_none;
};

class ControllersTest : public ::testing::Test {
protected:
    ControllersTest() {
        m_c.BindFactory<SequenceCommand::Factory>();
        m_c.BindFactory<ParallelCommand::Factory>();
        m_c.BindFactory<MacroCommandsFactory>().FromFactory<CustomMacroCommandsFactory>();
    }
    platform::di::Container m_c;
    std::vector<int> m_runs;
};

TEST_F(ControllersTest, WaitersRunByOrderSkippingNoneAndTheCommandIsBuiltOnce) {
    platform::ScopedLogCapture capture;
    m_c.Bind<IWaiter>().FromInstance(std::make_shared<RecordingWaiter>(-44, m_runs));
    m_c.Bind<IWaiter>().FromInstance(std::make_shared<RecordingWaiter>(-100, m_runs));
    // This one returns null. It would sit between -80 and -44, and the expected list goes straight
    // from one to the other.
    m_c.Bind<IWaiter>().FromInstance(std::make_shared<RecordingWaiter>(-70, m_runs, true));
    m_c.Bind<IWaiter>().FromInstance(std::make_shared<RecordingWaiter>(-80, m_runs));
    // With this flag false the constructor leaves the command unbuilt; the next test omits the
    // binding and sees it built at once.
    m_c.Bind<bool>().WithId("AutoStartWaiters").FromInstance(std::make_shared<bool>(false));
    m_c.Bind<IWaitersController>().To<WaitersController>().AsSingle();

    auto& controller = m_c.Resolve<IWaitersController>();
    EXPECT_FALSE(static_cast<WaitersController&>(controller).AutoStart());
    EXPECT_TRUE(m_runs.empty());  // not built before asked
    auto command = controller.GetWaitersLoader();
    EXPECT_EQ(m_runs, (std::vector<int>{-100, -80, -44}));
    test::CompletionLog log;
    log.Attach(*command);
    command->Execute();
    EXPECT_EQ(log.Last, true);

    // The same pointer comes back, so the waiters are not asked for a second set of commands.
    EXPECT_EQ(controller.GetWaitersLoader(), command);
    EXPECT_TRUE(capture.Sink().Contains("Return existing waiter"));
}

TEST_F(ControllersTest, WaitersCommandIsBuiltWhenMadeByDefault) {
    m_c.Bind<IWaiter>().FromInstance(std::make_shared<RecordingWaiter>(1, m_runs));
    m_c.Bind<IWaitersController>().To<WaitersController>().AsSingle();
    m_c.Resolve<IWaitersController>();
    EXPECT_EQ(m_runs, std::vector<int>{1});
}

TEST_F(ControllersTest, NoWaitersCompletesAtOnce) {
    // No IWaiter is bound at all: the controller still has to resolve and give a command rather
    // than null.
    m_c.Bind<IWaitersController>().To<WaitersController>().AsSingle();
    auto command = m_c.Resolve<IWaitersController>().GetWaitersLoader();
    command->Execute();
    EXPECT_TRUE(command->IsCompleted());
}

class StepSubLoader : public IAppSubLoader {
public:
    explicit StepSubLoader(int order) : m_order(order) {}
    int32_t Order() const override { return m_order; }
    platform::rx::IReadOnlyReactiveProperty<float>& LoadingProgress() override { return Progress; }
    std::shared_ptr<AbstractCommand> GetLoader() override { return Command; }
    // Public so that a test can move the progress by hand, independently of whether the command
    // has finished.
    platform::rx::ReactiveProperty<float> Progress{0.0f};
    std::shared_ptr<test::ManualCommand> Command = std::make_shared<test::ManualCommand>();

private:
    int m_order;
};

TEST_F(ControllersTest, SubLoadersRunByOrderAndProgressIsTheirMean) {
    auto late = std::make_shared<StepSubLoader>(INT32_MAX);
    auto early = std::make_shared<StepSubLoader>(0);
    // The late loader is bound first, so the order of execution must come from Order and not from
    // the order of binding.
    m_c.Bind<IAppSubLoader>().FromInstance(late);
    m_c.Bind<IAppSubLoader>().FromInstance(early);
    m_c.Bind<AppSubLoadersController>().AsSingle();
    auto& controller = m_c.Resolve<AppSubLoadersController>();
    auto command = controller.GetLoader();
    command->Execute();
    EXPECT_EQ(early->Command->Executions, 1);
    EXPECT_EQ(late->Command->Executions, 0);
    early->Progress.SetValue(1.0f);
    // (1.0 + 0.0) / 2 = 0.5: a loader that has not started yet still counts in the mean.
    EXPECT_FLOAT_EQ(controller.LoadingProgress().Value(), 0.5f);
    early->Command->Finish(true);
    late->Progress.SetValue(0.5f);
    // (1.0 + 0.5) / 2 = 0.75.
    EXPECT_FLOAT_EQ(controller.LoadingProgress().Value(), 0.75f);
    controller.Dispose();
    // If the controller still listened, this would raise the mean to (1.0 + 1.0) / 2 = 1.0.
    late->Progress.SetValue(1.0f);
    EXPECT_FLOAT_EQ(controller.LoadingProgress().Value(), 0.75f);  // no longer followed
}

}  // namespace
}  // namespace core
