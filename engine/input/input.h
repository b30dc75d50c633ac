// Input: what the player is doing this frame — the primary pointer, every touch, the
// keys, the device acceleration — as components read it from Update.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

namespace eng {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    /// Screen pixels, origin top-left.
    Vec2 position;
    /// Motion since the previous frame (zero on the frame the touch began).
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Ended;
};

class Input {
  public:
    /// The input of a world's InputSystem; a world without one reads as idle (nothing
    /// pressed, no touches, the resting acceleration).
    static const Input& Of(const World& world);

    // The primary pointer: the mouse, or the first finger down. Only button 0 exists.
    /// Went down this frame (also when it went up again in the same frame).
    bool GetMouseButtonDown(int button) const;
    /// Is held now, after this frame's events.
    bool GetMouseButton(int button) const;
    /// Went up this frame (also when it went down in the same frame).
    bool GetMouseButtonUp(int button) const;
    /// Last known position of the primary pointer, screen pixels.
    Vec2 mousePosition() const { return mousePosition_; }
    /// mousePosition through the main camera (identity when there is none).
    Vec2 MouseWorldPosition() const { return ScreenToWorld(mousePosition_); }
    Vec2 ScreenToWorld(Vec2 screen) const;
    /// Has any pointer been seen yet (before that mousePosition means nothing).
    bool pointerPresent() const { return pointerPresent_; }

    // Every pointer held this frame, plus those that ended this frame, in the order
    // they went down. A touch that begins and ends within one frame shows once, Ended.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// An index outside [0, touchCount) gives an ended touch with fingerId -1.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    /// Device acceleration in g; (0, -1, 0) is a phone held upright and still.
    Vec3 acceleration() const { return acceleration_; }

    // Keys by name, without regard to case ("Escape", "Space", "F5", "Left").
    bool GetKeyDown(std::string_view key) const;
    bool GetKey(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;
    /// The device back key (Escape on the desktop) went down this frame.
    bool backPressed() const { return GetKeyDown("Escape"); }

    /// Is the primary pointer over an interface element (asks the canvas's hit test).
    bool IsPointerOverInterface() const;
    bool IsPointerOverInterface(Vec2 screen) const;

    static constexpr Vec3 kRestingAcceleration{0.0f, -1.0f, 0.0f};

  private:
    friend class InputSystem;
    Input() = default;

    struct Pointer {
        int id = 0;
        Vec2 position;
        Vec2 frameStartPosition;
        bool down = false;
        bool began = false;  // went down this frame
        bool ended = false;  // went up this frame
        bool canceled = false;
    };

    static bool Contains(const std::vector<std::string>& keys, std::string_view key);
    Pointer* FindPointer(int id);
    void BeginFrame();
    void FinishFrame();

    const World* world_ = nullptr;
    std::vector<Pointer> pointers_;  // in the order they went down
    std::vector<Touch> touches_;
    int primaryId_ = -1;  // the pointer that drives button 0 while it is held
    bool primaryDown_ = false;
    bool primaryHeld_ = false;
    bool primaryUp_ = false;
    Vec2 mousePosition_;
    bool pointerPresent_ = false;
    Vec3 acceleration_ = kRestingAcceleration;
    std::vector<std::string> keysHeld_;
    std::vector<std::string> keysDown_;
    std::vector<std::string> keysUp_;
};

}  // namespace eng
