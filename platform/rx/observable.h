#pragma once
// Streams of values over time. IObservable is what a source implements; Stream is
// the cheap, copyable handle everything hands around and chains operators on.
// Subjects and reactive properties offer the same operators (ObservableOps).
//
// Main thread only. Disposing a subscription stops its values at once; a stream
// that completes or fails releases its upstream subscriptions by itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/common/disposable.h"
#include "platform/rx/observer.h"

namespace platform::rx {

class FrameScheduler;

// Which clock a timer follows: scaled game time stops with a pause, unscaled does not.
enum class TimeMode { Scaled, Unscaled };

// A source of values. Whoever calls an observer keeps a strong reference to it for
// the length of the call, because the call may end (and free) the subscription.
template <class T>
class IObservable {
public:
    virtual ~IObservable() = default;
    virtual DisposablePtr Subscribe(ObserverPtr<T> observer) = 0;
};

template <class T>
class Stream;

// Subscribe overloads and operators, shared by everything observable. `Self` has
// `Stream<T> AsObservable() const`.
template <class Self, class T>
class ObservableOps {
public:
    using ValueType = T;
    using OnNextHandler = std::function<void(const T&)>;

    DisposablePtr Subscribe(ObserverPtr<T> observer) const;
    DisposablePtr Subscribe(OnNextHandler onNext) const {
        return Subscribe(MakeObserver<T>(std::move(onNext)));
    }
    DisposablePtr Subscribe(OnNextHandler onNext, ErrorHandler onError) const {
        return Subscribe(MakeObserver<T>(std::move(onNext), std::move(onError)));
    }
    DisposablePtr Subscribe(OnNextHandler onNext, CompletedHandler onCompleted) const {
        return Subscribe(MakeObserver<T>(std::move(onNext), {}, std::move(onCompleted)));
    }
    DisposablePtr Subscribe(OnNextHandler onNext, ErrorHandler onError, CompletedHandler onCompleted) const {
        return Subscribe(MakeObserver<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
    }

    // Values for which `predicate` holds.
    Stream<T> Where(std::function<bool(const T&)> predicate) const;
    // Each value mapped through `selector`.
    template <class F>
    auto Select(F selector) const -> Stream<std::decay_t<std::invoke_result_t<F&, const T&>>>;
    // Drops the first `count` values (Skip(1) on a property: changes only).
    Stream<T> Skip(int64_t count) const;
    // The first `count` values, then completes.
    Stream<T> Take(int64_t count) const;
    // The first value, then completes (a stream that ends first just completes).
    Stream<T> First() const { return Take(1); }
    Stream<T> First(std::function<bool(const T&)> predicate) const { return Where(std::move(predicate)).Take(1); }
    // Drops values equal to the one before.
    Stream<T> DistinctUntilChanged() const;
    Stream<Unit> AsUnitObservable() const;

protected:
    ~ObservableOps() = default;

private:
    Stream<T> Upstream() const { return static_cast<const Self&>(*this).AsObservable(); }
};

template <class T>
class Stream final : public ObservableOps<Stream<T>, T> {
public:
    // An empty handle never produces anything.
    Stream() = default;
    explicit Stream(std::shared_ptr<IObservable<T>> source) : m_source(std::move(source)) {}

    Stream AsObservable() const { return *this; }
    const std::shared_ptr<IObservable<T>>& Source() const { return m_source; }

private:
    std::shared_ptr<IObservable<T>> m_source;
};

namespace detail {

// Sits between a created stream and its observer: nothing reaches the observer after
// an end or a dispose, and an end disposes the upstream subscription.
template <class T>
class SafeObserver final : public IObserver<T> {
public:
    explicit SafeObserver(ObserverPtr<T> down) : m_down(std::move(down)) {}

    void OnNext(const T& value) override {
        if (auto down = m_down) down->OnNext(value);
    }
    void OnError(std::exception_ptr error) override {
        if (auto down = std::exchange(m_down, nullptr)) {
            down->OnError(std::move(error));
            DisposeUpstream();
        }
    }
    void OnCompleted() override {
        if (auto down = std::exchange(m_down, nullptr)) {
            down->OnCompleted();
            DisposeUpstream();
        }
    }
    void Dispose() {
        m_down = nullptr;
        DisposeUpstream();
    }
    // The subscription call may already have ended the stream (a property pushes its
    // value during Subscribe), before its result could be stored.
    void SetUpstream(DisposablePtr upstream) {
        if (!upstream) return;
        if (m_down)
            m_upstream = std::move(upstream);
        else
            upstream->Dispose();
    }

private:
    void DisposeUpstream() {
        if (auto up = std::exchange(m_upstream, nullptr)) up->Dispose();
    }

    ObserverPtr<T> m_down;
    DisposablePtr m_upstream;
};

template <class T>
class CreatedObservable final : public IObservable<T> {
public:
    using SubscribeFn = std::function<DisposablePtr(ObserverPtr<T>)>;
    explicit CreatedObservable(SubscribeFn subscribe) : m_subscribe(std::move(subscribe)) {}

    DisposablePtr Subscribe(ObserverPtr<T> observer) override {
        auto safe = std::make_shared<SafeObserver<T>>(std::move(observer));
        safe->SetUpstream(m_subscribe(safe));
        // Weak: the source keeps the observer alive while it can still send anything,
        // and a strong hold here would close a cycle through a chain's upstream links.
        return MakeDisposable([weak = std::weak_ptr<SafeObserver<T>>(safe)] {
            if (auto s = weak.lock()) s->Dispose();
        });
    }

private:
    SubscribeFn m_subscribe;
};

// An observer that maps values itself and passes errors and completion on.
template <class T, class U>
ObserverPtr<T> Forward(const ObserverPtr<U>& down, std::function<void(const T&)> onNext) {
    return MakeObserver<T>(
        std::move(onNext), [down](std::exception_ptr e) { down->OnError(std::move(e)); },
        [down] { down->OnCompleted(); });
}

}  // namespace detail

// Factories. The timers run on a FrameScheduler (by default FrameScheduler::Current()
// at the time of Subscribe; with none, the subscriber gets an error) and stop when
// their subscription is disposed.
struct Observable {
    // `subscribe` starts the work for one observer and returns what stops it.
    template <class T>
    static Stream<T> Create(std::function<DisposablePtr(ObserverPtr<T>)> subscribe) {
        return Stream<T>(std::make_shared<detail::CreatedObservable<T>>(std::move(subscribe)));
    }
    template <class T>
    static Stream<T> Return(T value) {
        return Create<T>([value = std::move(value)](ObserverPtr<T> o) {
            o->OnNext(value);
            o->OnCompleted();
            return MakeDisposable(nullptr);
        });
    }
    template <class T>
    static Stream<T> Empty() {
        return Create<T>([](ObserverPtr<T> o) {
            o->OnCompleted();
            return MakeDisposable(nullptr);
        });
    }
    template <class T>
    static Stream<T> Never() {
        return Stream<T>();
    }

    // 0 once `seconds` have passed, then completes.
    static Stream<int64_t> Timer(double seconds, FrameScheduler* scheduler = nullptr);
    static Stream<int64_t> Timer(double seconds, TimeMode mode, FrameScheduler* scheduler = nullptr);
    // 0, 1, 2, ... one every `period` seconds (a period <= 0 means every frame).
    static Stream<int64_t> Interval(double period, FrameScheduler* scheduler = nullptr);
    static Stream<int64_t> Interval(double period, TimeMode mode, FrameScheduler* scheduler = nullptr);
    // 0 after `frames` frames, then completes.
    static Stream<int64_t> TimerFrame(int64_t frames, FrameScheduler* scheduler = nullptr);
    // 0, 1, 2, ... one every `frames` frames.
    static Stream<int64_t> IntervalFrame(int64_t frames, FrameScheduler* scheduler = nullptr);
    // 0, 1, 2, ... one every frame.
    static Stream<int64_t> EveryUpdate(FrameScheduler* scheduler = nullptr);
};

// ---- ObservableOps ---------------------------------------------------------

template <class Self, class T>
DisposablePtr ObservableOps<Self, T>::Subscribe(ObserverPtr<T> observer) const {
    const Stream<T> source = Upstream();
    if (!source.Source() || !observer) return MakeDisposable(nullptr);
    return source.Source()->Subscribe(std::move(observer));
}

template <class Self, class T>
Stream<T> ObservableOps<Self, T>::Where(std::function<bool(const T&)> predicate) const {
    return Observable::Create<T>([src = Upstream(), predicate = std::move(predicate)](ObserverPtr<T> down) {
        return src.Subscribe(detail::Forward<T, T>(down, [down, predicate](const T& v) {
            if (predicate(v)) down->OnNext(v);
        }));
    });
}

template <class Self, class T>
template <class F>
auto ObservableOps<Self, T>::Select(F selector) const -> Stream<std::decay_t<std::invoke_result_t<F&, const T&>>> {
    using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
    return Observable::Create<R>([src = Upstream(), selector = std::move(selector)](ObserverPtr<R> down) {
        return src.Subscribe(
            detail::Forward<T, R>(down, [down, selector](const T& v) mutable { down->OnNext(selector(v)); }));
    });
}

template <class Self, class T>
Stream<T> ObservableOps<Self, T>::Skip(int64_t count) const {
    return Observable::Create<T>([src = Upstream(), count](ObserverPtr<T> down) {
        return src.Subscribe(detail::Forward<T, T>(down, [down, left = count](const T& v) mutable {
            if (left > 0) {
                --left;
                return;
            }
            down->OnNext(v);
        }));
    });
}

template <class Self, class T>
Stream<T> ObservableOps<Self, T>::Take(int64_t count) const {
    if (count <= 0) return Observable::Empty<T>();
    return Observable::Create<T>([src = Upstream(), count](ObserverPtr<T> down) {
        return src.Subscribe(detail::Forward<T, T>(down, [down, left = count](const T& v) mutable {
            if (left <= 0) return;
            --left;
            down->OnNext(v);
            if (left == 0) down->OnCompleted();
        }));
    });
}

template <class Self, class T>
Stream<T> ObservableOps<Self, T>::DistinctUntilChanged() const {
    return Observable::Create<T>([src = Upstream()](ObserverPtr<T> down) {
        return src.Subscribe(detail::Forward<T, T>(down, [down, last = std::optional<T>()](const T& v) mutable {
            if (last && *last == v) return;
            last = v;
            down->OnNext(v);
        }));
    });
}

template <class Self, class T>
Stream<Unit> ObservableOps<Self, T>::AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
}

}  // namespace platform::rx
