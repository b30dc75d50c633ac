// The engine log: plain lines to stderr and to any listener a test installs.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);
    /// Replaces the sink; an empty sink restores stderr. Returns the previous one.
    static Sink SetSink(Sink sink);
    /// Where a line goes without a sink: stderr, with its level in front.
    static void WriteToStderr(LogLevel level, std::string_view line);
    /// Lines below this level are dropped (default Info; PONDRA_LOG=debug lowers it).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
};

namespace detail {
template <typename... Args>
std::string Concat(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}
}  // namespace detail

template <typename... Args>
void LogDebug(const Args&... args) {
    if (Log::MinimumLevel() <= LogLevel::Debug)
        Log::Write(LogLevel::Debug, detail::Concat(args...));
}
template <typename... Args>
void LogInfo(const Args&... args) {
    if (Log::MinimumLevel() <= LogLevel::Info) Log::Write(LogLevel::Info, detail::Concat(args...));
}
template <typename... Args>
void LogWarning(const Args&... args) {
    Log::Write(LogLevel::Warning, detail::Concat(args...));
}
template <typename... Args>
void LogError(const Args&... args) {
    Log::Write(LogLevel::Error, detail::Concat(args...));
}

}  // namespace eng
