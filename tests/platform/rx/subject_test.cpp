/*
 * Checks the subject, which pushes each value to its current observers and stays ended once it has
 * completed or failed. Subscribers who come after the end get the ending but no values. The harder
 * cases change the observer list, or destroy the subject, from inside a handler in the middle of a
 * push.
 */
#include "platform/rx/subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/log.h"

namespace platform::rx {

TEST(Subject, ValuesReachCurrentObserversUntilDisposed) {
    Subject<int> s;
    std::vector<int> a, b;
    auto subA = s.Subscribe([&](int v) { a.push_back(v); });
    s.OnNext(1);
    auto subB = s.Subscribe([&](int v) { b.push_back(v); });
    s.OnNext(2);
    subA->Dispose();
    subA->Dispose();  // twice is harmless
    s.OnNext(3);
    EXPECT_EQ(a, (std::vector<int>{1, 2}));
    EXPECT_EQ(b, (std::vector<int>{2, 3}));
    EXPECT_EQ(s.ObserverCount(), 1u);
}

TEST(Subject, EndsAreFinalAndReachLateSubscribers) {
    Subject<int> done;
    std::string log;
    done.Subscribe([&](int v) { log += std::to_string(v); }, [&] { log += "C"; });
    done.OnNext(1);
    done.OnCompleted();
    // The first end wins: this value, the second completion and the error all leave no trace in
    // the log.
    done.OnNext(2);
    done.OnCompleted();
    done.OnError("ignored");
    done.Subscribe([&](int v) { log += std::to_string(v); }, [&] { log += "late"; });
    EXPECT_EQ(log, "1Clate");
    EXPECT_FALSE(done.HasObservers());

    Subject<int> failed;
    std::string message;
    // Fails before anyone has subscribed, so the error must be kept for the subscriber below.
    failed.OnError("broken save");
    failed.OnNext(1);
    failed.Subscribe([&](int) { message = "value"; }, [&](std::exception_ptr e) { message = ErrorMessage(e); });
    EXPECT_EQ(message, "broken save");
    EXPECT_TRUE(failed.IsStopped());
}

TEST(Subject, UnhandledErrorIsLogged) {
    ScopedLogCapture cap;
    Subject<int> s;
    s.Subscribe([](int) {});
    s.OnError("no handler");
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "no handler"), 1u);
}

TEST(Subject, ObserversMayChangeTheListDuringAPush) {
    Subject<int> s;
    std::string log;
    // Filled in by the later Subscribe; the first handler sees it by reference and so disposes b
    // during the first push.
    DisposablePtr second;
    s.Subscribe([&](int v) {
        log += "a" + std::to_string(v);
        if (second) second->Dispose();          // removed before its turn
        s.Subscribe([&](int w) { log += "n" + std::to_string(w); });  // from the next push on
    });
    second = s.Subscribe([&](int v) { log += "b" + std::to_string(v); });
    s.OnNext(1);
    EXPECT_EQ(log, "a1");
    s.OnNext(2);
    // The push of 2 reaches the observer added during the first push, while the one added during
    // this push waits, hence a single n2.
    EXPECT_EQ(log, "a1a2n2");
}

TEST(Subject, DestroyedInsideHandlerAndDisposedAfterwards) {
    auto s = std::make_unique<Subject<int>>();
    int after = 0;
    // Destroys the subject while its OnNext is still running, so the push must not touch the
    // subject's members once this handler returns.
    s->Subscribe([&](int) { s.reset(); });
    auto sub = s->Subscribe([&](int) { ++after; });
    s->OnNext(1);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(after, 0);  // the destroyed subject's other observers are dropped
    sub->Dispose();       // the subject is gone; this must be safe
}

TEST(Subject, UnitSubjectAndAsObserver) {
    Subject<Unit> clicked;
    int clicks = 0;
    clicked.Subscribe([&](Unit) { ++clicks; });
    clicked.OnNext();

    Subject<int> source, relay;
    std::vector<int> seen;
    relay.Subscribe([&](int v) { seen.push_back(v); });
    // The observer forwards the ending as well as values, so completing source also stops relay.
    source.Subscribe(relay.AsObserver());
    source.OnNext(7);
    source.OnCompleted();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen, (std::vector<int>{7}));
    EXPECT_TRUE(relay.IsStopped());
}

}  // namespace platform::rx
