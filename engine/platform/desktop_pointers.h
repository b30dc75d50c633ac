// The fingers of a desktop: the mouse's left button is a finger, the right button a second
// finger that stays where it was pressed, Ctrl held mirrors a second finger around the
// point where Ctrl went down, and the fingers of a touch screen are fingers of their own.
// Every finger takes the lowest pointer id that is free when it goes down, so the first
// finger is pointer 0, a second one pointer 1, as on a phone. No windowing library here:
// the window hands over its mouse, key and touch events in screen pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace eng {

class DesktopPointers {
  public:
    enum class Button { Left, Right };
    /// Pointer ids handed out, 0 up to this (the input system keeps as many).
    static constexpr int kMaxFingers = 16;
    /// The mirrored finger goes down once it is this far (pixels) from the first one, so
    /// that a pinch never starts with both fingers on one spot.
    static constexpr float kMinMirrorGap = 24.0f;

    void MouseDown(Button button, Vec2 at, std::vector<InputEvent>& out);
    void MouseUp(Button button, Vec2 at, std::vector<InputEvent>& out);
    void MouseMove(Vec2 at, std::vector<InputEvent>& out);
    /// The mirror key (Ctrl) went down or up.
    void MirrorKey(bool held, std::vector<InputEvent>& out);

    /// A finger of a touch screen, by the device's own finger number.
    void TouchDown(int64_t deviceFinger, Vec2 at, std::vector<InputEvent>& out);
    void TouchMove(int64_t deviceFinger, Vec2 at, std::vector<InputEvent>& out);
    void TouchUp(int64_t deviceFinger, Vec2 at, std::vector<InputEvent>& out);

    /// Forgets every finger without sending anything: after a lost focus the input system
    /// has already let go of them.
    void ReleaseAll();

    /// Where the mirror key went down, while it is held.
    std::optional<Vec2> mirrorCenter() const;
    /// Fingers down now.
    int fingerCount() const;

  private:
    struct Finger {
        int id = -1;  // -1: up
        Vec2 position;
        bool down() const { return id >= 0; }
    };
    struct TouchFinger {
        int64_t deviceFinger = 0;
        Finger finger;
    };

    int FreeId() const;
    bool Press(Finger& finger, Vec2 at, std::vector<InputEvent>& out);
    void Lift(Finger& finger, std::vector<InputEvent>& out);
    Vec2 MirrorOf(Vec2 at) const { return mirrorAt_ * 2.0f - at; }
    /// Puts the mirrored finger down or moves it, as the mouse and the key now stand.
    void UpdateMirror(std::vector<InputEvent>& out);

    Vec2 mouse_;
    Finger left_;
    Finger right_;
    Finger mirror_;
    bool mirrorHeld_ = false;
    Vec2 mirrorAt_;
    std::vector<TouchFinger> touches_;
};

}  // namespace eng
