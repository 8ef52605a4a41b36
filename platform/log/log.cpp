/*
 * Sends each log line at or above a minimum level to every installed sink. All static Log calls
 * share one process-wide state behind a mutex, and Write holds that mutex only while it checks the
 * level and copies the sink list. ScopedLogCapture swaps the sinks for its own by pushing the old
 * list on a stack and popping it when destroyed.
 */
#include "platform/log/log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

struct LogState {
    // Guards all the other members; it is not recursive, so code holding it must not call a Log
    // method.
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks{std::make_shared<StderrSink>()};
    std::vector<std::vector<std::shared_ptr<ILogSink>>> saved;
    LogLevel minimum = LogLevel::Info;
};

LogState& State() {
    // Built on first use, so logging also works from the initializers of other static objects.
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

void StderrSink::Write(const LogLine& line) {
    // A string_view need not end in a null character, so its length is passed through "%.*s".
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(ToString(line.Level).size()),
                 ToString(line.Level).data(), line.Text.c_str());
}

void CaptureSink::Write(const LogLine& line) { m_lines.push_back(line); }

size_t CaptureSink::Count(LogLevel atLeast, std::string_view contains) const {
    return static_cast<size_t>(std::count_if(m_lines.begin(), m_lines.end(), [&](const LogLine& l) {
        return l.Level >= atLeast && (contains.empty() || l.Text.find(contains) != std::string::npos);
    }));
}

void Log::Write(LogLevel level, std::string text) {
    std::vector<std::shared_ptr<ILogSink>> sinks;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (level < s.minimum) return;
        sinks = s.sinks;
    }
    // From here on the lock is released, so a sink may itself log or change the sinks without a
    // deadlock. The copied shared_ptrs keep the sinks alive, and one removed meanwhile may still
    // get this line.
    const LogLine line{level, std::move(text)};
    for (auto& sink : sinks) sink->Write(line);
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

LogLevel Log::MinimumLevel() {
    std::lock_guard lock(State().mutex);
    return State().minimum;
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    // Compares pointers and removes every occurrence, so a sink added twice is gone after one
    // call.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ClearSinks() {
    std::lock_guard lock(State().mutex);
    State().sinks.clear();
}

void Log::Reset() {
    std::lock_guard lock(State().mutex);
    State().sinks = {std::make_shared<StderrSink>()};
    State().minimum = LogLevel::Info;
}

// The old level is read in the initializer list, before the body takes the lock, because
// MinimumLevel locks the same mutex. The level then drops to Debug so that the capture sees every
// line.
ScopedLogCapture::ScopedLogCapture(bool keepOtherSinks)
    : m_sink(std::make_shared<CaptureSink>()), m_previousLevel(Log::MinimumLevel()), m_keepOtherSinks(keepOtherSinks) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.saved.push_back(s.sinks);
    if (!keepOtherSinks) s.sinks.clear();
    s.sinks.push_back(m_sink);
    s.minimum = LogLevel::Debug;
}

ScopedLogCapture::~ScopedLogCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Restores the most recently saved list, so nested captures must end in reverse order of
    // creation. Sinks added or removed during the capture are undone too.
    if (!s.saved.empty()) {
        s.sinks = std::move(s.saved.back());
        s.saved.pop_back();
    }
    s.minimum = m_previousLevel;
}

}  // namespace platform
