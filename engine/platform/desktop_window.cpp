// SDL window and event translation.
#include "engine/platform/desktop_window.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace eng {

// Opens the SDL window and translates SDL's event queue into the engine's terms. PumpEvents drains
// the queue into two lists, input events and window changes, so the caller can handle them
// separately. Mouse positions go through ToPixels and finger positions are scaled by the drawable
// size, which puts both in the same pixel space. mouseDown_ carries the left button's state from
// one pump to the next.
std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, int width,
                                                   int height) {
    // SDL counts subsystem starts, so video that is already running is not started a second time;
    // that would need a quit of its own.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError("no display: ", SDL_GetError());
        return nullptr;
    }
    // A mouse is the touch screen of the desktop: no synthetic touches from it and back.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // With this on, one tap would arrive as a finger and as a left click, driving two pointers at
    // once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_Window* w =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        LogError("cannot open a window: ", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w, 180, 320);
    // The constructor is private, which rules out make_unique. From here the returned object owns
    // the SDL window and destroys it.
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(w));
}

DesktopWindow::~DesktopWindow() {
    if (window_) SDL_DestroyWindow(window_);
}

Vec2 DesktopWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &w, &h);
    // Without a renderer the query fails and leaves both sizes at 0, so the window's own size
    // stands in.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 DesktopWindow::ToPixels(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 d = DrawableSize();
    // In a window 400 wide with 800 drawable pixels, x = 100 becomes 100 * 800 / 400 = 200. The
    // max keeps a zero-sized window from dividing by zero.
    return {static_cast<float>(x) * d.x / static_cast<float>(std::max(ww, 1)),
            static_cast<float>(y) * d.y / static_cast<float>(std::max(wh, 1))};
}

bool DesktopWindow::PumpEvents(std::vector<InputEvent>& out, std::vector<WindowChange>& changes) {
    bool open = true;
    SDL_Event e;
    Vec2 size = DrawableSize();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on, so events queued behind the quit are still delivered. The flag
                // is local to this call, so the caller must act on the false it returns.
                open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        changes.push_back(WindowChange::FocusGained);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        changes.push_back(WindowChange::FocusLost);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        changes.push_back(WindowChange::Minimized);
                        break;
                    // A minimised window may come back maximised, without a restore of its own.
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        changes.push_back(WindowChange::Restored);
                        break;
                    default:
                        break;
                }
                break;
            // Phones send the game to the background without a window event.
            case SDL_APP_WILLENTERBACKGROUND:
                changes.push_back(WindowChange::Minimized);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                changes.push_back(WindowChange::Restored);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    mouseDown_ = true;
                    out.push_back(InputEvent::PointerDown(0, ToPixels(e.button.x, e.button.y)));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only after a press seen here, so no PointerUp is sent without
                // its PointerDown.
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    out.push_back(InputEvent::PointerUp(0, ToPixels(e.button.x, e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                out.push_back(InputEvent::PointerMove(0, ToPixels(e.motion.x, e.motion.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Pointer 0 stays reserved for the mouse: finger ids 0 to 14 map to 1 to 15, and
                // id 15 wraps round to 1.
                int id = 1 + static_cast<int>(e.tfinger.fingerId % 15);
                // SDL gives window finger positions as fractions from 0 to 1, so they are
                // multiplied by the pixel size and skip ToPixels.
                Vec2 p{e.tfinger.x * size.x, e.tfinger.y * size.y};
                if (e.type == SDL_FINGERDOWN)
                    out.push_back(InputEvent::PointerDown(id, p));
                else if (e.type == SDL_FINGERUP)
                    out.push_back(InputEvent::PointerUp(id, p));
                else
                    out.push_back(InputEvent::PointerMove(id, p));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // The system's auto-repeat is dropped, so a held key gives a single KeyDown until
                // it is released.
                if (e.key.repeat) break;
                std::string name = CanonicalKeyName(SDL_GetKeyName(e.key.keysym.sym));
                if (!IsValidKeyName(name)) break;
                out.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(name)
                                                    : InputEvent::KeyUp(name));
                break;
            }
            default:
                break;
        }
    }
    return open;
}

}  // namespace eng
