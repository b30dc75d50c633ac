// Mouse buttons, the mirror key and touch fingers as pointers.
#include "engine/platform/desktop_pointers.h"

#include <algorithm>

namespace eng {

int DesktopPointers::FreeId() const {
    for (int id = 0; id < kMaxFingers; ++id) {
        bool taken = left_.id == id || right_.id == id || mirror_.id == id;
        for (const TouchFinger& t : touches_) taken = taken || t.finger.id == id;
        if (!taken) return id;
    }
    return -1;
}

bool DesktopPointers::Press(Finger& finger, Vec2 at, std::vector<InputEvent>& out) {
    if (finger.down()) return false;
    int id = FreeId();
    if (id < 0) return false;  // more fingers than the input keeps
    finger.id = id;
    finger.position = at;
    out.push_back(InputEvent::PointerDown(id, at));
    return true;
}

void DesktopPointers::Lift(Finger& finger, std::vector<InputEvent>& out) {
    if (!finger.down()) return;
    out.push_back(InputEvent::PointerUp(finger.id, finger.position));
    finger.id = -1;
}

void DesktopPointers::MouseDown(Button button, Vec2 at, std::vector<InputEvent>& out) {
    mouse_ = at;
    if (button == Button::Left) {
        Press(left_, at, out);
        UpdateMirror(out);
    } else if (!mirror_.down()) {
        // The right button is a finger that stays put, so the left one can move against it.
        Press(right_, at, out);
    }
}

void DesktopPointers::MouseUp(Button button, Vec2 at, std::vector<InputEvent>& out) {
    mouse_ = at;
    if (button == Button::Left) {
        if (left_.down() && left_.position != at) {
            left_.position = at;
            out.push_back(InputEvent::PointerMove(left_.id, at));
            if (mirror_.down()) UpdateMirror(out);
        }
        // The mirrored finger is the left finger's twin: it leaves first.
        Lift(mirror_, out);
        Lift(left_, out);
    } else {
        Lift(right_, out);
    }
}

void DesktopPointers::MouseMove(Vec2 at, std::vector<InputEvent>& out) {
    mouse_ = at;
    if (left_.down()) {
        left_.position = at;
        out.push_back(InputEvent::PointerMove(left_.id, at));
        UpdateMirror(out);
    } else if (fingerCount() == 0) {
        // A hovering mouse: pointer 0 is free, and the input system takes it as the hover.
        out.push_back(InputEvent::PointerMove(0, at));
    }
}

void DesktopPointers::MirrorKey(bool held, std::vector<InputEvent>& out) {
    if (held == mirrorHeld_) return;
    mirrorHeld_ = held;
    if (held) {
        mirrorAt_ = mouse_;
        UpdateMirror(out);
    } else {
        Lift(mirror_, out);
    }
}

void DesktopPointers::UpdateMirror(std::vector<InputEvent>& out) {
    if (!mirrorHeld_ || !left_.down()) return;
    Vec2 at = MirrorOf(left_.position);
    if (mirror_.down()) {
        mirror_.position = at;
        out.push_back(InputEvent::PointerMove(mirror_.id, at));
    } else if (!right_.down() && Vec2::Distance(at, left_.position) >= kMinMirrorGap) {
        Press(mirror_, at, out);
    }
}

void DesktopPointers::TouchDown(int64_t deviceFinger, Vec2 at, std::vector<InputEvent>& out) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [deviceFinger](const TouchFinger& t) {
        return t.deviceFinger == deviceFinger;
    });
    if (it != touches_.end()) {  // a down without its up: keep it as the motion it is
        TouchMove(deviceFinger, at, out);
        return;
    }
    TouchFinger touch{deviceFinger, {}};
    if (Press(touch.finger, at, out)) touches_.push_back(touch);
}

void DesktopPointers::TouchMove(int64_t deviceFinger, Vec2 at, std::vector<InputEvent>& out) {
    for (TouchFinger& t : touches_)
        if (t.deviceFinger == deviceFinger) {
            t.finger.position = at;
            out.push_back(InputEvent::PointerMove(t.finger.id, at));
        }
}

void DesktopPointers::TouchUp(int64_t deviceFinger, Vec2 at, std::vector<InputEvent>& out) {
    for (auto it = touches_.begin(); it != touches_.end(); ++it)
        if (it->deviceFinger == deviceFinger) {
            it->finger.position = at;
            Lift(it->finger, out);
            touches_.erase(it);
            return;
        }
}

void DesktopPointers::ReleaseAll() {
    left_ = right_ = mirror_ = Finger{};
    touches_.clear();
    // The key itself was let go with the focus; the next press starts afresh.
    mirrorHeld_ = false;
}

std::optional<Vec2> DesktopPointers::mirrorCenter() const {
    if (!mirrorHeld_) return std::nullopt;
    return mirrorAt_;
}

int DesktopPointers::fingerCount() const {
    int n = static_cast<int>(touches_.size());
    for (const Finger* f : {&left_, &right_, &mirror_}) n += f->down() ? 1 : 0;
    return n;
}

}  // namespace eng
