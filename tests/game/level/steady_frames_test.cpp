// Steady frames of a running level allocate nothing: the physics, the signals, the
// cameras, the frame scheduler, the tweens, the trails and the input keep their lists
// between frames. The level is built by the level builder from a document, with its items
// beside the squad's path, so the frames counted are the squad running and drawing and
// nothing happening. This program's operator new counts the calls made on the test's
// thread while counting is on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "game/level/quelmo_level_info.h"
#include "game/player/player_controller.h"
#include "platform/text/format.h"
#include "tests/game/level/level_fixture.h"

namespace {
thread_local bool t_counting = false;
thread_local long t_allocations = 0;

void* Allocate(std::size_t size) {
    if (t_counting) ++t_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t size) noexcept {
    if (t_counting) ++t_allocations;
    return std::malloc(size ? size : 1);
}
}  // namespace

// Every form that pairs with the plain deletes below goes through malloc, so the
// sanitizers see matching calls (the aligned forms stay the library's, with their deletes).
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace game::test {
namespace {

using SteadyFrames = LevelFixture;

// The counted frame, a function of its own so a profiler can be pointed at it.
[[gnu::noinline]] long CountedStep(platform::Engine& engine) {
    t_allocations = 0;
    t_counting = true;
    engine.Step(LevelFixture::kDt);
    t_counting = false;
    return t_allocations;
}

TEST_F(SteadyFrames, ARunningSquadAllocatesNothing) {
    std::string start, items;
    for (int i = 0; i < 40; ++i) start += std::string(i ? ", " : "") + "\"Red\"";
    for (int i = 0; i < 30; ++i)
        items += platform::Str(i ? ", " : "", R"({"type": "obstacle", "at": [)", (i % 2 ? 6.0 : -6.0), ", ", 10 + i * 12,
                               R"(], "size": [0.5, 1, 0.5]}, {"type": "coin", "at": [-6.5, )", 14 + i * 12, "]}");
    // Pencils that never wear out, so the squad keeps its size.
    for (auto& list : upgrades.m_parameters)
        if (list.Type == UpgradeParamType::GrindingTime) list.List = {{0, 1e6f}};
    QuelmoLevelInfo& level = Load(R"({"id": "steady", "trackLength": 400, "trackWidth": 9, "startPencils": [)" + start +
                                  R"(], "coloring": false, "items": [)" + items + "]}");
    level.StartMoving();
    Steps(240);  // the squad up to speed, its trails and effects at their full length
    ASSERT_TRUE(Player().IsMoving());
    const size_t squad = Player().Pencils().TotalCount();

    std::vector<long> perFrame;
    perFrame.reserve(300);
    for (int i = 0; i < 300; ++i) perFrame.push_back(CountedStep(engine));
    ASSERT_EQ(Player().Pencils().TotalCount(), squad) << "something happened to the squad: not a steady stretch";

    long total = 0;
    int busy = 0;
    size_t worst = 0;
    for (size_t i = 0; i < perFrame.size(); ++i) {
        total += perFrame[i];
        busy += perFrame[i] > 0;
        if (perFrame[i] > perFrame[worst]) worst = i;
    }
    EXPECT_EQ(total, 0) << busy << " frames allocated; the worst (" << worst << ") " << perFrame[worst] << " times";

    // The count is live: a frame that builds something is seen allocating.
    engine.CreateGameObject("newcomer");
    t_allocations = 0;
    t_counting = true;
    engine.CreateGameObject("another");
    t_counting = false;
    EXPECT_GT(t_allocations, 0);
}

}  // namespace
}  // namespace game::test
