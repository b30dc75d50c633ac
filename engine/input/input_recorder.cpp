// Recording input into a replay.
#include "engine/input/input_recorder.h"

namespace eng {

InputRecorder::InputRecorder(Vec2 screen, std::optional<uint64_t> seed) {
    replay_.seed = seed;
    if (screen.x > 0.0f && screen.y > 0.0f) replay_.screen = screen;
}

void InputRecorder::Record(const InputEvent& event) {
    // An event that arrives before the first frame belongs to frame 0.
    replay_.events.push_back({frame_ < 0 ? 0 : frame_, event, 0});
}

Replay InputRecorder::TakeReplay() const {
    Replay out = replay_;
    if (frame_ >= 0) out.endFrame = frame_;
    return out;
}

}  // namespace eng
