// Replay text: what reads must write back and read again to the same replay, pass the
// input checks without harm, and play (named lines included) without going wrong.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/replay.h"
#include "engine/input/replay_player.h"
#include "engine/input/replay_targets.h"
#include "engine/input/replay_validator.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

/// Every name is somewhere on the screen, except names that start with "Gone".
class AnyTargets final : public eng::IReplayTargets {
  public:
    bool Locate(std::string_view name, eng::Vec2& screen, std::string& reason) const override {
        if (name.starts_with("Gone")) {
            reason = "not in the scene";
            return false;
        }
        const size_t h = std::hash<std::string_view>{}(name);
        screen = {static_cast<float>(h % 1080), static_cast<float>((h / 1080) % 1920)};
        return true;
    }
    std::string NameAt(eng::Vec2, std::string_view) const override { return {}; }
};

bool SameReplay(const eng::Replay& a, const eng::Replay& b) {
    return a.seed == b.seed && a.screen == b.screen && a.events == b.events &&
           a.gestures == b.gestures && a.endFrame == b.endFrame && a.notes == b.notes;
}

// A replay may name a frame far away; playing is checked over its first frames only.
constexpr int64_t kFramesPlayed = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Replay replay;
    std::vector<std::string> errors;
    if (!eng::ParseReplay(fuzz::Text(data, size), replay, errors, "fuzz.replay")) {
        if (errors.empty()) fuzz::Broken("a refused replay without a reason");
        return 0;
    }
    const std::string written = eng::WriteReplay(replay);
    eng::Replay again;
    std::vector<std::string> againErrors;
    if (!eng::ParseReplay(written, again, againErrors, "written.replay"))
        fuzz::Broken("a written replay does not read back: " + againErrors.front() + "\n" +
                     written);
    if (!SameReplay(replay, again))
        fuzz::Broken("a written replay reads back as another one:\n" + written);
    if (eng::WriteReplay(again) != written) fuzz::Broken("writing is not stable:\n" + written);

    std::vector<std::string> problems;
    eng::CheckReplayInput(replay, problems, "fuzz.replay");

    AnyTargets targets;
    eng::ReplayPlayer player(std::move(replay), {1080.0f, 1920.0f});
    std::vector<eng::InputEvent> events;
    for (int64_t frame = 0; frame < kFramesPlayed && !player.finished(); ++frame) {
        events.clear();
        player.TakeFrame(events, &targets);
    }
    return 0;
}
