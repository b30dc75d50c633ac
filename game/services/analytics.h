// The game's analytics entry point: every event goes through Analytics::Log to the sink
// the app installed (the analytics manager), or to the engine log when none is.
#pragma once

#include <functional>
#include <string>

namespace pondra {

class Analytics {
  public:
    using Sink = std::function<void(const std::string& event)>;
    static void SetSink(Sink sink);
    static void Log(const std::string& event);
    /// The level number as three digits with leading zeros ("007", "042", "123").
    static std::string LevelTag(int level);
};

}  // namespace pondra
