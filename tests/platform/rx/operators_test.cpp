/*
 * Checks the stream operators by pushing values through a subject or property and recording what
 * comes out. Each Subscribe on a chain gets its own operator state and its own link to the source.
 * A chain that ends or is disposed must remove that link, which the observer checks confirm.
 */
#include "platform/rx/observable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rx/reactive_property.h"
#include "platform/rx/subject.h"

namespace platform::rx {

TEST(Operators, WhereSelectDistinctChain) {
    Subject<int> s;
    std::vector<std::string> seen;
    s.Where([](int v) { return v % 2 == 0; })
        .Select([](int v) { return v / 4; })
        .DistinctUntilChanged()
        .Select([](int v) { return "#" + std::to_string(v); })
        .Subscribe([&](const std::string& v) { seen.push_back(v); });
    // The evens 2, 4, 6, 8, 10 and 12 become 0, 1, 1, 2, 2 and 3 by integer division, and the
    // repeats drop out.
    for (int v : {1, 2, 3, 4, 6, 8, 10, 12, 13}) s.OnNext(v);
    EXPECT_EQ(seen, (std::vector<std::string>{"#0", "#1", "#2", "#3"}));
}

TEST(Operators, EachSubscriptionHasItsOwnCount) {
    Subject<int> s;
    auto skipped = s.Skip(1);
    std::vector<int> a, b;
    skipped.Subscribe([&](int v) { a.push_back(v); });
    s.OnNext(1);
    // Subscribed after the 1, so its own Skip drops the 2 that a receives; with a shared count b
    // would start at 2.
    skipped.Subscribe([&](int v) { b.push_back(v); });
    s.OnNext(2);
    s.OnNext(3);
    EXPECT_EQ(a, (std::vector<int>{2, 3}));
    EXPECT_EQ(b, (std::vector<int>{3}));
}

TEST(Operators, TakeCompletesAndLetsGoOfTheSource) {
    Subject<int> s;
    std::string log;
    s.Take(2).Subscribe([&](int v) { log += std::to_string(v); }, [&] { log += "C"; });
    s.OnNext(1);
    EXPECT_TRUE(s.HasObservers());
    s.OnNext(2);
    s.OnNext(3);
    EXPECT_EQ(log, "12C");
    EXPECT_FALSE(s.HasObservers());
}

TEST(Operators, FirstOfAPropertyEndsDuringSubscribe) {
    // The property pushes inside Subscribe, before the upstream subscription exists.
    ReactiveProperty<int> p(3);
    std::string log;
    p.First().Subscribe([&](int v) { log += std::to_string(v); }, [&] { log += "C"; });
    p.SetValue(4);
    EXPECT_EQ(log, "3C");
    EXPECT_EQ(p.ObserverCount(), 0u);

    // The current value 4 and then 5 fail the predicate, 11 is taken, and 12 comes after the end.
    p.First([](int v) { return v > 10; }).Subscribe([&](int v) { log += "," + std::to_string(v); });
    p.SetValue(5);
    p.SetValue(11);
    p.SetValue(12);
    EXPECT_EQ(log, "3C,11");
    EXPECT_EQ(p.ObserverCount(), 0u);
}

TEST(Operators, DisposeStopsAChainAndErrorsPassThrough) {
    Subject<int> s;
    std::string log;
    auto sub = s.Select([](int v) { return v + 1; }).Subscribe([&](int v) { log += std::to_string(v); });
    s.OnNext(1);
    sub->Dispose();
    s.OnNext(2);
    EXPECT_FALSE(s.HasObservers());

    // The error passes through Where to the error handler and takes the place of completion, so no
    // C follows.
    s.Where([](int) { return true; })
        .Subscribe([](int) {}, [&](std::exception_ptr e) { log += ErrorMessage(e); }, [&] { log += "C"; });
    s.OnError("bad");
    EXPECT_EQ(log, "2bad");
}

TEST(Operators, FactoriesAndEmptyHandles) {
    std::string log;
    Observable::Return(std::string("x")).Subscribe([&](const std::string& v) { log += v; }, [&] { log += "C"; });
    Observable::Empty<int>().Subscribe([&](int) { log += "?"; }, [&] { log += "E"; });
    // A default Stream has no source; subscribing to it is allowed and delivers nothing.
    Stream<int>().Subscribe([&](int) { log += "?"; });
    Observable::Never<int>().Take(1).Subscribe([&](int) { log += "?"; }, [&] { log += "?"; });
    // Take(0) completes without letting the value through.
    Observable::Return(1).Take(0).Subscribe([&](int) { log += "?"; }, [&] { log += "Z"; });
    EXPECT_EQ(log, "xCEZ");
}

}  // namespace platform::rx
