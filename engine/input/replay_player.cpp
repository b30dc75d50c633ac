// Replay playback, frame by frame.
#include "engine/input/replay_player.h"

#include "engine/core/log.h"
#include "engine/input/replay_gestures.h"

namespace eng {

ReplayPlayer::ReplayPlayer(Replay replay, Vec2 playScreen)
    : replay_(std::move(replay)), playScreen_(playScreen) {
    if (replay_.screen && playScreen.x > 0.0f && playScreen.y > 0.0f)
        scale_ = {playScreen.x / replay_.screen->x, playScreen.y / replay_.screen->y};
    if (playScreen_.x <= 0.0f || playScreen_.y <= 0.0f)
        playScreen_ = replay_.screen.value_or(Vec2{1080.0f, 1920.0f});
}

bool ReplayPlayer::finished() const {
    return next_ >= replay_.events.size() && nextGesture_ >= replay_.gestures.size() &&
           nextStarted_ >= started_.events.size() && frame_ > replay_.LastFrame();
}

void ReplayPlayer::TakeFrame(std::vector<InputEvent>& out, const IReplayTargets* targets,
                             Vec3 acceleration) {
    // Events are in frame order; anything at or before this frame is due now. Pixel lines
    // first, then the named lines of the frame in the order they were written.
    while (next_ < replay_.events.size() && replay_.events[next_].frame <= frame_) {
        InputEvent event = replay_.events[next_++].event;
        if (event.IsPointer())
            event.position = {event.position.x * scale_.x, event.position.y * scale_.y};
        out.push_back(std::move(event));
    }
    while (nextGesture_ < replay_.gestures.size() && replay_.gestures[nextGesture_].frame <= frame_)
        StartGesture(replay_.gestures[nextGesture_++], targets, acceleration);
    while (nextStarted_ < started_.events.size() && started_.events[nextStarted_].frame <= frame_)
        out.push_back(started_.events[nextStarted_++].event);
    ++frame_;
}

void ReplayPlayer::StartGesture(const ReplayGesture& gesture, const IReplayTargets* targets,
                                Vec3 acceleration) {
    std::vector<Vec2> at;
    for (const ReplayPoint& point : gesture.points) {
        if (!point.isObject()) {
            at.push_back({point.pixel.x * scale_.x, point.pixel.y * scale_.y});
            continue;
        }
        Vec2 screen;
        std::string reason = "nothing here looks names up (no scene to aim at)";
        if (!targets || !targets->Locate(point.object, screen, reason)) {
            errors_.push_back(replay_.Where(gesture.line, gesture.frame) + ": " +
                              std::string(GestureName(gesture.kind)) + " " + point.object + ": " +
                              reason);
            LogError("replay ", errors_.back());
            return;
        }
        at.push_back(screen);
    }
    // The started events are consumed from the front; drop those already played so the
    // list stays short over a long replay.
    started_.events.erase(started_.events.begin(),
                          started_.events.begin() + static_cast<std::ptrdiff_t>(nextStarted_));
    nextStarted_ = 0;
    ExpandGesture(gesture, at, GestureStage{playScreen_, acceleration}, started_);
}

}  // namespace eng
