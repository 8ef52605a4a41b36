#pragma once
// Engine log: levelled lines fanned out to sinks. Tests install a CaptureSink and
// assert on the lines; the default sink writes to stderr.

#include <sstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Exception = 4 };

std::string_view ToString(LogLevel level);

struct LogLine {
    LogLevel Level;
    std::string Text;
};

// Concatenates the text forms of its arguments ("Loaded ", 3, " items").
template <class... Args>
std::string Str(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

// Writes "[level] text" lines to stderr.
class StderrSink final : public ILogSink {
public:
    void Write(const LogLine& line) override;
};

// Keeps every line for tests.
class CaptureSink final : public ILogSink {
public:
    void Write(const LogLine& line) override;
    const std::vector<LogLine>& Lines() const { return m_lines; }
    // Number of captured lines of at least this level that contain the text.
    size_t Count(LogLevel atLeast, std::string_view contains = {}) const;
    bool Contains(std::string_view text) const { return Count(LogLevel::Debug, text) > 0; }
    void Clear() { m_lines.clear(); }

private:
    std::vector<LogLine> m_lines;
};

class Log {
public:
    static void Write(LogLevel level, std::string text);
    static void Debug(std::string text) { Write(LogLevel::Debug, std::move(text)); }
    static void Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
    static void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
    static void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }
    static void Exception(std::string text) { Write(LogLevel::Exception, std::move(text)); }

    // Lines below this level are dropped before they reach any sink.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    // Drops every sink, the default stderr one included.
    static void ClearSinks();
    // Back to one stderr sink and level Info.
    static void Reset();
};

// Installs a CaptureSink for its lifetime (and removes it afterwards).
class ScopedLogCapture {
public:
    explicit ScopedLogCapture(bool keepOtherSinks = false);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CaptureSink& Sink() { return *m_sink; }
    const std::vector<LogLine>& Lines() const { return m_sink->Lines(); }

private:
    std::shared_ptr<CaptureSink> m_sink;
    LogLevel m_previousLevel;
    bool m_keepOtherSinks;
};

}  // namespace platform
