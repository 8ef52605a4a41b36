// Firing one signal to 10 subscribers: through the SignalBus (type lookup and
// policy check on top) and straight through a platform::Signal. Then subscribing and
// ending one handler among 10, by token and through a platform::Subscription.
#include <benchmark/benchmark.h>

#include "platform/common/subscription.h"
#include "platform/di/signal_bus.h"
#include "platform/signal/signal.h"

namespace {

// The firing benchmarks register all 10 handlers up front. Those that time adding and ending
// register 9, so the handler made in each iteration is the tenth.
constexpr int kSubscribers = 10;

struct ScoreChanged {
    int Score = 0;
};
struct OtherSignal {};
struct ThirdSignal {};

void BM_SignalBusFire(benchmark::State& state) {
    platform::di::SignalBus bus;
    bus.DeclareSignal<OtherSignal>();  // a few neighbours in the lookup table
    bus.DeclareSignal<ThirdSignal>();
    bus.DeclareSignal<ScoreChanged>();
    int64_t sum = 0;
    // Handlers add to sum by reference, so the nth fire adds 10 * n: sum is 10 after the first and
    // 30 after the second.
    for (int i = 0; i < kSubscribers; ++i)
        bus.Subscribe<ScoreChanged>([&sum](const ScoreChanged& s) { sum += s.Score; });
    int score = 0;
    for (auto _ : state) {
        bus.Fire(ScoreChanged{++score});
        benchmark::DoNotOptimize(sum);
    }
    // An item is one fire, not one handler call, so a single handler's share is a tenth of the
    // time per item.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SignalBusFire);

// Handlers and payload match BM_SignalBusFire; keep them alike, or the difference between the two
// times stops being the cost of the bus.
void BM_RawSignalRaise(benchmark::State& state) {
    platform::Signal<const ScoreChanged&> signal;
    int64_t sum = 0;
    for (int i = 0; i < kSubscribers; ++i) signal += [&sum](const ScoreChanged& s) { sum += s.Score; };
    int score = 0;
    for (auto _ : state) {
        signal.Raise(ScoreChanged{++score});
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawSignalRaise);

void BM_SignalAddRemoveToken(benchmark::State& state) {
    platform::Signal<const ScoreChanged&> signal;
    for (int i = 0; i < kSubscribers - 1; ++i) signal += [](const ScoreChanged&) {};
    for (auto _ : state) {
        const platform::SignalToken token = signal.Add([](const ScoreChanged&) {});
        // Removing within the iteration brings the count back to 9; otherwise the list would grow
        // with the iteration count.
        signal.Remove(token);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SignalAddRemoveToken);

void BM_SignalConnectSubscription(benchmark::State& state) {
    platform::Signal<const ScoreChanged&> signal;
    for (int i = 0; i < kSubscribers - 1; ++i) signal += [](const ScoreChanged&) {};
    for (auto _ : state) {
        // The subscription is local to the loop body, so its destructor ends the handler inside
        // the timed iteration.
        platform::Subscription subscription = signal.Connect([](const ScoreChanged&) {});
        benchmark::DoNotOptimize(subscription);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SignalConnectSubscription);

void BM_SignalBusConnectSubscription(benchmark::State& state) {
    platform::di::SignalBus bus;
    // Only one type is declared here, against three in BM_SignalBusFire, so the lookup table is
    // smaller.
    bus.DeclareSignal<ScoreChanged>();
    for (int i = 0; i < kSubscribers - 1; ++i) bus.Subscribe<ScoreChanged>([](const ScoreChanged&) {});
    for (auto _ : state) {
        platform::Subscription subscription = bus.Connect<ScoreChanged>([](const ScoreChanged&) {});
        benchmark::DoNotOptimize(subscription);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SignalBusConnectSubscription);

}  // namespace
