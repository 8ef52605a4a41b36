/*
 * Checks a value holder that pushes its current value to a new subscriber and then each change.
 * Skip(1) drops that first push, which leaves the changes alone. Further cases cover sets made
 * from inside an observer, copies and moves, and a stream kept after its property is gone.
 */
#include "platform/rx/reactive_property.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::rx {

TEST(ReactiveProperty, PushesCurrentValueThenChangesOnly) {
    ReactiveProperty<int> coins(5);
    std::vector<int> seen, changes;
    coins.Subscribe([&](int v) { seen.push_back(v); });
    coins.Skip(1).Subscribe([&](int v) { changes.push_back(v); });
    coins.SetValue(5);  // equal: not a change
    coins.SetValue(7);
    // Notifies although the value is still 7, which gives the second 7 in both lists.
    coins.SetValueAndForceNotify(7);
    EXPECT_EQ(seen, (std::vector<int>{5, 7, 7}));
    EXPECT_EQ(changes, (std::vector<int>{7, 7}));
    EXPECT_EQ(coins.Value(), 7);
}

TEST(ReactiveProperty, ReadOnlyViewWatchesTheSameValue) {
    ReactiveProperty<std::string> name("pencil");
    const IReadOnlyReactiveProperty<std::string>& view = name;
    std::string last;
    view.Subscribe([&](const std::string& v) { last = v; });
    name.SetValue("crayon");
    EXPECT_EQ(view.Value(), "crayon");
    EXPECT_EQ(last, "crayon");
    EXPECT_TRUE(view.HasValue());
}

TEST(ReactiveProperty, SettingFromAnObserverKeepsTheRoundConsistent) {
    ReactiveProperty<int> p(0);
    std::vector<int> second;
    p.Skip(1).Subscribe([&](int v) {
        if (v < 3) p.SetValue(v + 1);
    });
    p.Skip(1).Subscribe([&](int v) { second.push_back(v); });
    // The first observer answers 1 by setting 2, and 2 by setting 3, each call nested in the one
    // before. As the calls unwind, the second observer gets 3, 2 and 1.
    p.SetValue(1);
    EXPECT_EQ(p.Value(), 3);
    // The nested rounds reach the second observer first; the outer round still
    // hands it the value that round started with.
    EXPECT_EQ(second, (std::vector<int>{3, 2, 1}));
}

TEST(ReactiveProperty, CopiesLeaveObserversBehindMovesTakeThemAlong) {
    std::vector<ReactiveProperty<int>> items;
    items.emplace_back(1);
    int seen = 0;
    items[0].Subscribe([&](int v) { seen = v; });
    // A vector moves copyable elements on regrowth only if their move constructor is noexcept.
    // Otherwise it copies them, and the subscription on items[0] would be lost.
    for (int i = 0; i < 16; ++i) items.emplace_back(i);  // regrows several times
    items[0].SetValue(42);
    EXPECT_EQ(seen, 42);

    ReactiveProperty<int> copy = items[0];
    copy.SetValue(5);
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(copy.ObserverCount(), 0u);

    copy = items[0];  // assignment sets the value
    EXPECT_EQ(copy.Value(), 42);
}

TEST(ReactiveProperty, StreamOutlivingThePropertyIsSafe) {
    Stream<int> changes;
    DisposablePtr sub;
    int seen = 0;
    {
        ReactiveProperty<int> p(1);
        changes = p.Skip(1);
        sub = changes.Subscribe([&](int v) { seen = v; });
        p.SetValue(2);
    }
    sub->Dispose();
    // The factor 100 would tell a value from this late subscription apart from the 2 seen earlier.
    changes.Subscribe([&](int v) { seen = v * 100; });  // gone: nothing arrives
    EXPECT_EQ(seen, 2);
}

}  // namespace platform::rx
