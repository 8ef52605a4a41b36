#pragma once
// Per-frame routines as C++20 coroutines. A component starts one with
// StartRoutine(MyRoutine()); the body runs at once up to its first co_await and is
// then resumed by the engine when what it waits for has happened:
//
//   Routine Blink() {
//       for (;;) {
//           co_await WaitSeconds{0.5f};        // scaled game time
//           co_await NextFrame{};               // the next Step, after Update
//           co_await WaitUntil{[this] { return m_ready; }};
//           co_await EndOfFrame{};              // this frame, after LateUpdate and render
//           co_await FadeOut();                 // another Routine; resumes when it ends
//       }
//   }
//
// A Routine owns its coroutine frame; the engine owns a started routine and
// destroys its frame when it ends, is stopped, or its component goes away. Lambda
// coroutines must not capture by value into a temporary lambda (the captures die
// with it); write member functions or pass arguments as parameters instead.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class Engine;

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, Until, While, EndOfFrame };

struct RoutineWait {
    WaitKind Kind = WaitKind::None;
    int64_t Frame = 0;    // NextFrame: resume once FrameCount reaches this
    double Target = 0.0;  // Seconds / SecondsRealtime: resume once the clock reaches this
    std::function<bool()> Predicate;
};

// Shared by every coroutine of one started routine (the outer one and the ones it awaits).
struct RoutineState {
    Engine* Owner = nullptr;
    std::coroutine_handle<> Current;  // innermost suspended coroutine, resumed next
    RoutineWait Wait;
    bool Done = false;
    std::exception_ptr Error;
};

// Engine-side helpers so the awaitables do not need the whole Engine header.
int64_t RoutineFrameCount(const Engine& engine);
double RoutineScaledTime(const Engine& engine);
double RoutineRealtime(const Engine& engine);

}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::RoutineState* State = nullptr;
        std::coroutine_handle<> Continuation;
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.Continuation) return p.Continuation;
                if (p.State) {
                    p.State->Done = true;
                    p.State->Error = p.Error;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    Handle GetHandle() const { return m_handle; }

    // Awaiting a routine runs it at once (inside the awaiting one's turn) and resumes
    // the awaiting routine right when it finishes. Exceptions propagate outwards.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    explicit Routine(Handle h) : m_handle(h) {}
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

struct Routine::Awaiter {
    Routine Inner;
    bool await_ready() const noexcept { return !Inner.m_handle || Inner.m_handle.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept {
        promise_type& p = Inner.m_handle.promise();
        p.State = outer.promise().State;
        p.Continuation = outer;
        return Inner.m_handle;
    }
    void await_resume() {
        if (Inner.m_handle && Inner.m_handle.promise().Error) std::rethrow_exception(Inner.m_handle.promise().Error);
    }
};

inline Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this)}; }

// What StartRoutine returns; identifies a started routine for StopRoutine.
struct RoutineHandle {
    uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
// Base of the awaitables: records the wait in the routine's shared state.
template <class Derived>
struct RoutineAwaitable {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) {
        RoutineState& state = *h.promise().State;
        state.Current = h;
        static_cast<Derived*>(this)->Fill(state);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the next Step, after Update.
struct NextFrame : detail::RoutineAwaitable<NextFrame> {
    void Fill(detail::RoutineState& s) const {
        s.Wait = {detail::WaitKind::NextFrame, detail::RoutineFrameCount(*s.Owner) + 1, 0.0, {}};
    }
};

// Resumes after Update on the first later frame whose scaled time has moved on by Seconds.
struct WaitSeconds : detail::RoutineAwaitable<WaitSeconds> {
    float Seconds = 0.0f;
    explicit WaitSeconds(float seconds) : Seconds(seconds) {}
    void Fill(detail::RoutineState& s) const {
        s.Wait = {detail::WaitKind::Seconds, detail::RoutineFrameCount(*s.Owner) + 1,
                  detail::RoutineScaledTime(*s.Owner) + Seconds, {}};
    }
};

// As WaitSeconds, on the real clock (ignores time scale).
struct WaitSecondsRealtime : detail::RoutineAwaitable<WaitSecondsRealtime> {
    float Seconds = 0.0f;
    explicit WaitSecondsRealtime(float seconds) : Seconds(seconds) {}
    void Fill(detail::RoutineState& s) const {
        s.Wait = {detail::WaitKind::SecondsRealtime, detail::RoutineFrameCount(*s.Owner) + 1,
                  detail::RoutineRealtime(*s.Owner) + Seconds, {}};
    }
};

// Goes on at once when the predicate already holds; otherwise checks it every frame after Update.
struct WaitUntil : detail::RoutineAwaitable<WaitUntil> {
    std::function<bool()> Predicate;
    explicit WaitUntil(std::function<bool()> predicate) : Predicate(std::move(predicate)) {}
    bool await_ready() const { return Predicate(); }
    void Fill(detail::RoutineState& s) { s.Wait = {detail::WaitKind::Until, 0, 0.0, std::move(Predicate)}; }
};

struct WaitWhile : detail::RoutineAwaitable<WaitWhile> {
    std::function<bool()> Predicate;
    explicit WaitWhile(std::function<bool()> predicate) : Predicate(std::move(predicate)) {}
    bool await_ready() const { return !Predicate(); }
    void Fill(detail::RoutineState& s) { s.Wait = {detail::WaitKind::While, 0, 0.0, std::move(Predicate)}; }
};

// Resumes at the end of the current frame, after LateUpdate and the render hook.
struct EndOfFrame : detail::RoutineAwaitable<EndOfFrame> {
    void Fill(detail::RoutineState& s) const { s.Wait = {detail::WaitKind::EndOfFrame, 0, 0.0, {}}; }
};

}  // namespace platform
