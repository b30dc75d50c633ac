// The desktop window: a resizable portrait SDL window whose mouse, touch and keyboard
// events become the engine's input events, and whose focus and minimise changes are reported.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

struct SDL_Window;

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
    /// `changes`. Returns false once the player closed the window. Mouse positions are
    /// converted to drawable pixels; the left button is pointer 0, fingers are pointers 1 and
    /// up; Escape arrives as the "Escape" key.
    bool PumpEvents(std::vector<InputEvent>& out, std::vector<WindowChange>& changes);

  private:
    explicit DesktopWindow(SDL_Window* window) : window_(window) {}
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    bool mouseDown_ = false;
};

}  // namespace eng
