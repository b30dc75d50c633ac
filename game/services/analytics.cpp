// Analytics entry point.
#include "game/services/analytics.h"

#include <cstdio>

#include "engine/core/log.h"

namespace pondra {
namespace {
// The sink is a function-local static built on first use, so SetSink and Log may run in any order;
// setting it to nullptr empties it and returns Log to the debug log.
Analytics::Sink& CurrentSink() {
    static Analytics::Sink sink;
    return sink;
}
}  // namespace

void Analytics::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void Analytics::Log(const std::string& event) {
    if (CurrentSink())
        CurrentSink()(event);
    else
        eng::LogDebug("analytics: ", event);
}

std::string Analytics::LevelTag(int level) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", level);
    return buf;
}

}  // namespace pondra
