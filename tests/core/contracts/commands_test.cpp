/*
 * Checks how sequence, parallel and callback commands complete, using child commands whose outcome
 * the test decides. A child either finishes inside its own Execute or stays running until the test
 * calls Finish on it, which covers both the immediate and the delayed path through a composite. A
 * completion log attached before Execute counts the reports, because the central rule is that a
 * command completes at most once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/contracts/action_command.h"
#include "core/contracts/macro_command.h"
#include "platform/log/log.h"
#include "tests/support/core/test_commands.h"

namespace core {
namespace {

using test::CompletionLog;
using test::ManualCommand;

// With no argument the command stays running after Execute until Finish is called; with a value it
// completes with that result inside Execute.
std::shared_ptr<ManualCommand> Manual(std::optional<bool> immediate = std::nullopt) {
    auto c = std::make_shared<ManualCommand>();
    c->Immediate = immediate;
    return c;
}

// Children are added in list order, which is the order a sequence runs them in.
template <class Macro>
std::shared_ptr<Macro> Compose(const std::vector<std::shared_ptr<ManualCommand>>& children) {
    auto macro = std::make_shared<Macro>();
    for (auto& c : children) macro->Add(c);
    return macro;
}

// Children given as their outcomes: nullopt = still running, true/false = completes
// inside its own Execute.
struct CompositeCase {
    const char* Name;
    bool Parallel;
    std::vector<std::optional<bool>> Children;
    // Matches Children index for index and must have the same length, since the test reads it by
    // child index.
    std::vector<int> ExpectedExecutions;
    std::optional<bool> ExpectedResult;  // nullopt: not completed
    size_t ExpectedErrors;
    // Lets GoogleTest print a row by its name in failure messages.
    friend void PrintTo(const CompositeCase& c, std::ostream* os) { *os << c.Name; }
};

class CompositeTable : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(CompositeTable, CompletesOnceWithTheExpectedResult) {
    const CompositeCase& c = GetParam();
    platform::ScopedLogCapture capture;
    std::vector<std::shared_ptr<ManualCommand>> children;
    for (auto outcome : c.Children) children.push_back(Manual(outcome));
    std::shared_ptr<MacroCommand> macro;
    if (c.Parallel)
        macro = Compose<ParallelCommand>(children);
    else
        macro = Compose<SequenceCommand>(children);
    CompletionLog log;
    // Attached before Execute because children that finish at once can complete the whole
    // composite before Execute returns.
    log.Attach(*macro);
    macro->Execute();

    for (size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->Executions, c.ExpectedExecutions[i]) << i;
    EXPECT_EQ(log.Count, c.ExpectedResult ? 1 : 0);
    EXPECT_EQ(log.Last, c.ExpectedResult);
    EXPECT_EQ(macro->IsCompleted(), c.ExpectedResult.has_value());
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error), c.ExpectedErrors);
}

// Each row's name becomes part of a test name, so it must be unique and free of spaces. With
// {true, false, true} a sequence never runs its third child, hence {1, 1, 0}, while a parallel
// command runs its children regardless of a failure. Two failing parallel children log two errors
// but still give a single completion. An empty composite succeeds at once.
INSTANTIATE_TEST_SUITE_P(
    Commands, CompositeTable,
    ::testing::Values(
        CompositeCase{"EmptySequence", false, {}, {}, true, 0},
        CompositeCase{"EmptyParallel", true, {}, {}, true, 0},
        CompositeCase{"SequenceAllSync", false, {true, true, true}, {1, 1, 1}, true, 0},
        CompositeCase{"SequenceStopsAtFirstFailure", false, {true, false, true}, {1, 1, 0}, false, 1},
        CompositeCase{"SequenceWaitsForRunningChild", false, {true, std::nullopt, true}, {1, 1, 0}, std::nullopt, 0},
        CompositeCase{"ParallelAllSync", true, {true, true}, {1, 1}, true, 0},
        CompositeCase{"ParallelFailsAtFirstFailureAndRunsTheRest", true, {false, true, true}, {1, 1, 1}, false, 1},
        CompositeCase{"ParallelTwoFailuresCompleteOnce", true, {false, false}, {1, 1}, false, 2},
        CompositeCase{"ParallelWaitsForRunningChild", true, {true, std::nullopt}, {1, 1}, std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SequenceCommand, FailureLogNamesTheFailingChild) {
    platform::ScopedLogCapture capture;
    // The message carries the type of the child that failed, and the child that succeeded adds no
    // line.
    auto seq = Compose<SequenceCommand>({Manual(true), Manual(false)});
    seq->Execute();
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].Text, "Error on execute command test::ManualCommand. Sequence command failed.");
}

TEST(SequenceCommand, AsyncChildContinuesTheSequenceWhenItReports) {
    auto first = Manual(), second = Manual();
    auto seq = Compose<SequenceCommand>({first, second});
    CompletionLog log;
    log.Attach(*seq);
    seq->Execute();
    // The second child must not start while the first is running; it is started from within the
    // first one's Finish.
    EXPECT_EQ(second->Executions, 0);
    first->Finish(true);
    EXPECT_EQ(second->Executions, 1);
    second->Finish(true);
    EXPECT_EQ(log.Count, 1);
    EXPECT_EQ(log.Last, true);
}

TEST(SequenceCommand, RunsWhenTheCallerDropsItsReference) {
    auto child = Manual();
    CompletionLog log;
    {
        // This is the test's only reference to the sequence. Once the block ends, a sequence that
        // is still running has to be kept alive by something other than its caller, or the child's
        // report would reach nobody.
        auto seq = Compose<SequenceCommand>({child});
        log.Attach(*seq);
        seq->Execute();
    }
    child->Finish(true);
    EXPECT_EQ(log.Count, 1);
}

TEST(ParallelCommand, LaterSuccessesNeverCompleteAFailedComposite) {
    platform::ScopedLogCapture capture;
    auto a = Manual(), b = Manual(), c = Manual();
    auto par = Compose<ParallelCommand>({a, b, c});
    CompletionLog log;
    log.Attach(*par);
    par->Execute();
    // The first failure completes the composite with false while two children still run. Their
    // later successes must neither add a report nor change the result.
    a->Finish(false);
    EXPECT_EQ(log.Count, 1);
    b->Finish(true);
    c->Finish(true);
    EXPECT_EQ(log.Count, 1);
    EXPECT_EQ(log.Last, false);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "Parallel command failed."), 1u);
}

TEST(ActionCommand, CompletesOnceEvenWhenCalledBackTwice) {
    ActionCommand::Callback stored;
    // Keeps a copy of the completion callback so the test can call it after Execute has returned,
    // and more than once.
    auto action = std::make_shared<ActionCommand>([&](ActionCommand::Callback done) { stored = done; });
    CompletionLog log;
    log.Attach(*action);
    action->Execute();
    EXPECT_FALSE(action->IsCompleted());
    stored(true);
    // The second call carries the opposite result, so a command that accepted it would show in
    // both the count and the last value.
    stored(false);
    EXPECT_EQ(log.Count, 1);
    EXPECT_EQ(log.Last, true);
    EXPECT_TRUE(action->IsCompleted());
}

// Without a function nobody can ever report a result, so the command stays uncompleted instead of
// counting as a success.
TEST(ActionCommand, WithoutFunctionNeverCompletes) {
    auto action = std::make_shared<ActionCommand>(nullptr);
    action->Execute();
    EXPECT_FALSE(action->IsCompleted());
}

}  // namespace
}  // namespace core
