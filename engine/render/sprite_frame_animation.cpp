// Flip-book frames.
#include "engine/render/sprite_frame_animation.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

// Turns elapsed time into a picture from a list. Play rewinds and shows frame 0; after that Update
// passes scaled or unscaled time to Step, which picks the frame and has Show put it on the
// object's SpriteRenderer. Stopping leaves the last picture in place.
void SpriteFrameAnimation::Reflect(TypeBuilder<SpriteFrameAnimation>& t) {
    t.Field("sprites", &SpriteFrameAnimation::sprites)
        .Field("fps", &SpriteFrameAnimation::fps)
        .Field("loop", &SpriteFrameAnimation::loop)
        .Field("playOnAwake", &SpriteFrameAnimation::playOnAwake)
        .Field("useUnscaledTime", &SpriteFrameAnimation::useUnscaledTime)
        .Method("Play", &SpriteFrameAnimation::Play)
        .Method("Stop", &SpriteFrameAnimation::Stop);
}

void SpriteFrameAnimation::Awake() {
    if (playOnAwake) Play();
}

void SpriteFrameAnimation::Play() {
    playing_ = true;
    time_ = 0.0f;
    frame_ = 0;
    Show();
}

void SpriteFrameAnimation::Update() {
    const Time& t = world().time();
    Step(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void SpriteFrameAnimation::Step(float dt) {
    if (!playing_ || sprites.empty() || fps <= 0.0f) return;
    time_ += std::max(0.0f, dt);
    int count = static_cast<int>(sprites.size());
    // Counted from the total time, so a long step skips frames. The small addition absorbs
    // rounding just below a frame boundary: 0.25 s at 12 fps gives 3.
    int due = static_cast<int>(std::floor(time_ * fps + 1e-4f));
    if (loop) {
        frame_ = due % count;
    } else {
        frame_ = std::min(due, count - 1);
        // The last frame gets its full turn: with 4 sprites it appears at due 3 and playback ends
        // at due 4.
        if (due >= count) playing_ = false;
    }
    Show();
}

void SpriteFrameAnimation::Show() {
    if (sprites.empty()) return;
    if (auto* r = GetComponent<SpriteRenderer>()) r->sprite = sprites[static_cast<size_t>(frame_)];
}

}  // namespace eng
