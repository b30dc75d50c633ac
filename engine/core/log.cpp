// The engine log.
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace {

// Filters lines by a minimum level and hands the rest to one installed sink, or to stderr when
// there is none. Sink and level are process-wide function-local statics, built on first use, so
// logging also works during static initialisation. The environment variable is read once, at the
// first use of the level; an unset or unknown value gives Info.
LogLevel InitialLevel() {
    const char* env = std::getenv("PONDRA_LOG");
    if (env && std::strcmp(env, "debug") == 0) return LogLevel::Debug;
    if (env && std::strcmp(env, "warning") == 0) return LogLevel::Warning;
    if (env && std::strcmp(env, "error") == 0) return LogLevel::Error;
    return LogLevel::Info;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
LogLevel& CurrentLevel() {
    static LogLevel level = InitialLevel();
    return level;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "[debug] ";
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (level < CurrentLevel()) return;
    if (CurrentSink()) {
        CurrentSink()(level, line);
        return;
    }
    WriteToStderr(level, line);
}

void Log::WriteToStderr(LogLevel level, std::string_view line) {
    // The view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

Log::Sink Log::SetSink(Sink sink) {
    // A moved-from function has an unspecified state, so the new sink is assigned right after.
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

void Log::SetMinimumLevel(LogLevel level) {
    CurrentLevel() = level;
}
LogLevel Log::MinimumLevel() {
    return CurrentLevel();
}

}  // namespace eng
