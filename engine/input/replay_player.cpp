// Replay playback, frame by frame.
#include "engine/input/replay_player.h"

namespace eng {

ReplayPlayer::ReplayPlayer(Replay replay, Vec2 playScreen) : replay_(std::move(replay)) {
    if (replay_.screen && playScreen.x > 0.0f && playScreen.y > 0.0f)
        scale_ = {playScreen.x / replay_.screen->x, playScreen.y / replay_.screen->y};
}

void ReplayPlayer::TakeFrame(std::vector<InputEvent>& out) {
    // Events are in frame order; anything at or before this frame is due now.
    while (next_ < replay_.events.size() && replay_.events[next_].frame <= frame_) {
        InputEvent event = replay_.events[next_++].event;
        if (event.IsPointer())
            event.position = {event.position.x * scale_.x, event.position.y * scale_.y};
        out.push_back(std::move(event));
    }
    ++frame_;
}

}  // namespace eng
