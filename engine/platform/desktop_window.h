// The desktop window: a resizable portrait SDL window whose mouse, touch, keyboard and
// accelerometer events become the engine's input events, and whose focus and minimise
// changes are reported. Without an accelerometer, the arrow keys tilt and S shakes.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"
#include "engine/platform/desktop_motion.h"
#include "engine/platform/desktop_pointers.h"

struct SDL_Window;
struct _SDL_Sensor;

namespace eng {

/// What the window tells about the player leaving the game and coming back.
enum class WindowChange { FocusGained, FocusLost, Minimized, Restored };

class DesktopWindow {
  public:
    /// Opens a window of `width` × `height` points; null (with the reason logged) when the
    /// system has no display or SDL refuses.
    static std::unique_ptr<DesktopWindow> Open(const std::string& title, int width, int height);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    /// The size of the drawable area in pixels (larger than the window on high-density screens).
    Vec2 DrawableSize() const;

    /// Moves the window's pending events into `out`, and focus, minimise and restore into
    /// `changes`. Returns false once the player closed the window. Positions are drawable
    /// pixels; the mouse buttons, Ctrl and touch fingers become pointers as DesktopPointers
    /// says; Escape arrives as the "Escape" key; the acceleration comes from the device's
    /// accelerometer, else from the keys, whenever it changed.
    bool PumpEvents(std::vector<InputEvent>& out, std::vector<WindowChange>& changes);

    /// An accelerometer was found; the keys then neither tilt nor shake.
    bool hasAccelerometer() const { return accelerometer_ != nullptr; }
    const DesktopPointers& pointers() const { return pointers_; }

  private:
    explicit DesktopWindow(SDL_Window* window);
    Vec2 ToPixels(int x, int y) const;
    void OpenAccelerometer();

    SDL_Window* window_ = nullptr;
    _SDL_Sensor* accelerometer_ = nullptr;
    int accelerometerId_ = -1;
    std::optional<Vec3> sensed_;
    DesktopPointers pointers_;
    DesktopMotion motion_;
    std::chrono::steady_clock::time_point lastPump_;
};

}  // namespace eng
