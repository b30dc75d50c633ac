// The input events a host feeds into the engine: pointers, keys, device motion and focus.
// The desktop app converts its window events into these; the headless host reads them
// from replay files. Nothing here knows about any windowing library.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace eng {

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    Acceleration,
    FocusGained,
    FocusLost,
};

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    /// Mouse or finger; the desktop mouse is pointer 0.
    int pointerId = 0;
    /// Screen pixels, origin top-left, y down.
    Vec2 position;
    /// Key name without spaces ("Escape", "Space", "F5", "Left", "A").
    std::string key;
    /// Device acceleration in g (x right, y up, z out of the screen).
    Vec3 acceleration;

    static InputEvent PointerDown(int pointerId, Vec2 position);
    static InputEvent PointerMove(int pointerId, Vec2 position);
    static InputEvent PointerUp(int pointerId, Vec2 position);
    static InputEvent KeyDown(std::string key);
    static InputEvent KeyUp(std::string key);
    static InputEvent Acceleration(Vec3 acceleration);
    static InputEvent Focus(bool gained);

    bool IsPointer() const;
    bool IsKey() const;
    bool operator==(const InputEvent&) const = default;
};

/// Key names match without regard to ASCII case: "escape" is the Escape key.
bool SameKey(std::string_view a, std::string_view b);
/// The form a key name is kept in: whitespace removed ("Left Shift" → "LeftShift"), so
/// that every name is one word in a replay file. May come out empty.
std::string CanonicalKeyName(std::string_view name);
/// A key name a replay can hold: not empty, no whitespace or control characters.
bool IsValidKeyName(std::string_view name);

}  // namespace eng
