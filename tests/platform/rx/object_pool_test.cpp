/*
 * Checks a pool that creates objects on demand, hands out the last one returned and drops surplus
 * from the oldest end. The fixture numbers each object and logs its hooks as letter plus serial,
 * so one string shows which objects were used and in what order.
 */
#include "platform/rx/object_pool.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"

namespace platform::rx {

struct Effect {
    int Serial = 0;
    bool Active = false;
};

class ObjectPoolTest : public ::testing::Test {
protected:
    int created = 0;
    std::string log;
    // The hooks run on rent (r), on return (b) and on removal (x). The pool is declared last and
    // so destroyed first, while the counter and log its functions use are still alive.
    ObjectPool<Effect> pool{[this] {
                                auto e = std::make_shared<Effect>();
                                e->Serial = ++created;
                                return e;
                            },
                            {[this](Effect& e) { e.Active = true; log += "r" + std::to_string(e.Serial); },
                             [this](Effect& e) { e.Active = false; log += "b" + std::to_string(e.Serial); },
                             [this](Effect& e) { log += "x" + std::to_string(e.Serial); }}};
};

TEST_F(ObjectPoolTest, ReusesTheLastReturnedObject) {
    auto a = pool.Rent();
    auto b = pool.Rent();
    EXPECT_TRUE(a->Active);
    pool.Return(a);
    pool.Return(b);
    EXPECT_FALSE(b->Active);
    EXPECT_EQ(pool.Count(), 2u);
    auto again = pool.Rent();
    EXPECT_EQ(again, b);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(log, "r1r2b1b2r2");
}

TEST_F(ObjectPoolTest, PreloadShrinkAndClear) {
    pool.Preload(3);
    EXPECT_EQ(created, 3);
    pool.Shrink(1);  // oldest go first
    // Preload puts new objects through the return hook, hence b without r; Shrink(1) then keeps
    // only object 3.
    EXPECT_EQ(log, "b1b2b3x1x2");
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0u);
    EXPECT_EQ(log, "b1b2b3x1x2x3");
}

TEST_F(ObjectPoolTest, ReturningTwiceIsRefused) {
    ScopedLogCapture cap;
    auto a = pool.Rent();
    pool.Return(a);
    pool.Return(a);
    // Null is neither stored nor reported as a double return.
    pool.Return(nullptr);
    EXPECT_EQ(pool.Count(), 1u);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "returned twice"), 1u);
}

}  // namespace platform::rx
