// SDL window and event translation.
#include "engine/platform/desktop_window.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace eng {

// Returns null after logging the reason when there is no display or the window cannot be made, so
// the caller must test the result.
std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, int width,
                                                   int height) {
    // Video is started only if the program has not already done so.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError("no display: ", SDL_GetError());
        return nullptr;
    }
    // A mouse is the touch screen of the desktop: no synthetic touches from it and back.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // With high DPI allowed, the window's size in SDL's units can differ from its size in pixels,
    // which is why mouse positions go through `ToPixels`.
    SDL_Window* w =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        LogError("cannot open a window: ", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w, 180, 320);
    // The new object takes ownership of the SDL window and destroys it in its destructor.
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(w));
}

// The pump clock starts at construction, so the first `PumpEvents` measures a real time step. The
// accelerometer is optional: without one, the keyboard stands in for it.
DesktopWindow::DesktopWindow(SDL_Window* window)
    : window_(window), lastPump_(std::chrono::steady_clock::now()) {
    OpenAccelerometer();
}

DesktopWindow::~DesktopWindow() {
    // A non-null sensor means that `OpenAccelerometer` left the sensor subsystem running, so both
    // are undone here, the sensor before its subsystem.
    if (accelerometer_) {
        SDL_SensorClose(accelerometer_);
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }
    if (window_) SDL_DestroyWindow(window_);
}

// Takes the first accelerometer that opens and keeps the sensor subsystem running for it. If none
// opens, the subsystem is shut down again, so `accelerometer_` is set exactly when there is a
// subsystem start to undo.
void DesktopWindow::OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        if (SDL_Sensor* sensor = SDL_SensorOpen(i)) {
            accelerometer_ = sensor;
            // Sensor events carry the instance id, not the index used in this loop, so the id is
            // kept for `PumpEvents` to compare.
            accelerometerId_ = SDL_SensorGetInstanceID(sensor);
            LogInfo("accelerometer: ", SDL_SensorGetName(sensor));
            return;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

Vec2 DesktopWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &w, &h);
    // Without a renderer, or when its size cannot be read, both values stay 0 and the window's own
    // size is used instead.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Scales from window units to drawable pixels: in a window 400 units wide with 800 pixels, x = 100
// becomes 200. The lower bound of 1 avoids dividing by zero.
Vec2 DesktopWindow::ToPixels(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 d = DrawableSize();
    return {static_cast<float>(x) * d.x / static_cast<float>(std::max(ww, 1)),
            static_cast<float>(y) * d.y / static_cast<float>(std::max(wh, 1))};
}

// Appends to both lists without clearing them. Returns false once a quit event has been seen, but
// the rest of the queue is still handled first.
bool DesktopWindow::PumpEvents(std::vector<InputEvent>& out, std::vector<WindowChange>& changes) {
    bool open = true;
    SDL_Event e;
    Vec2 size = DrawableSize();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        changes.push_back(WindowChange::FocusGained);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // The input system lets go of everything held; so do the devices.
                        pointers_.ReleaseAll();
                        motion_.ReleaseAll();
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
                        // This can arrive without a `Minimized` before it, for example when the
                        // player maximises a normal window, so the receiver must accept a repeated
                        // `Restored`.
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
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a finger, seen as one already
                // Only the left and right buttons act as fingers; the middle and side buttons are
                // dropped.
                if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT)
                    break;
                auto button = e.button.button == SDL_BUTTON_LEFT ? DesktopPointers::Button::Left
                                                                 : DesktopPointers::Button::Right;
                Vec2 at = ToPixels(e.button.x, e.button.y);
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    pointers_.MouseDown(button, at, out);
                else
                    pointers_.MouseUp(button, at, out);
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                pointers_.MouseMove(ToPixels(e.motion.x, e.motion.y), out);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // A finger is told apart by its touch device and its number on that device.
                // (Unsigned, so that the mix wraps instead of overflowing.)
                auto finger =
                    static_cast<int64_t>(static_cast<uint64_t>(e.tfinger.touchId) * 1'000'003u ^
                                         static_cast<uint64_t>(e.tfinger.fingerId));
                // SDL gives touch positions as fractions of the window, so 0.5 across 800 pixels
                // is 400. They need no `ToPixels`, which is for mouse coordinates.
                Vec2 p{e.tfinger.x * size.x, e.tfinger.y * size.y};
                if (e.type == SDL_FINGERDOWN)
                    pointers_.TouchDown(finger, p, out);
                else if (e.type == SDL_FINGERUP)
                    pointers_.TouchUp(finger, p, out);
                else
                    pointers_.TouchMove(finger, p, out);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key sends repeated downs; only the first one passes, so each press gives
                // one `KeyDown`.
                if (e.key.repeat) break;
                std::string name = CanonicalKeyName(SDL_GetKeyName(e.key.keysym.sym));
                // This comes before the mirror and tilt handling, so a key without a valid name
                // drives neither of them.
                if (!IsValidKeyName(name)) break;
                InputEvent key =
                    e.type == SDL_KEYDOWN ? InputEvent::KeyDown(name) : InputEvent::KeyUp(name);
                SDL_Keycode code = e.key.keysym.sym;
                // Pointer events caused by Ctrl enter `out` ahead of the Ctrl key event itself.
                if (code == SDLK_LCTRL || code == SDLK_RCTRL)
                    pointers_.MirrorKey(e.type == SDL_KEYDOWN, out);
                // With a real accelerometer the arrow keys do not tilt, but they are still sent as
                // ordinary keys. This must come before the move below, which gives the event away.
                if (!accelerometer_) motion_.Key(key);
                out.push_back(std::move(key));
                break;
            }
            case SDL_SENSORUPDATE:
                // Only the latest reading is kept, so several sensor events in one pump become a
                // single acceleration event.
                if (e.sensor.which == accelerometerId_)
                    sensed_ = AccelerationFromSensor(e.sensor.data);
                break;
            default:
                break;
        }
    }

    // Time is taken after the queue is empty, so keys pressed in this pump already steer the tilt
    // for the whole step. The steady clock does not run backwards, so the step is not negative.
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - lastPump_).count();
    lastPump_ = now;
    if (accelerometer_) {
        if (sensed_) out.push_back(InputEvent::Acceleration(*sensed_));
        // Cleared so that a pump without a new reading sends nothing.
        sensed_.reset();
    } else if (std::optional<Vec3> g = motion_.Advance(dt)) {
        // `Advance` gives a value only when the acceleration has changed, so a phone at rest adds
        // no events.
        out.push_back(InputEvent::Acceleration(*g));
    }
    return open;
}

}  // namespace eng
