// The engine host: system installation and the two ways of running the loop.
#include "engine/platform/host.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/data/content_root.h"
#include "engine/data/resources.h"
#include "engine/input/input_system.h"
#include "engine/input/replay.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/desktop_window.h"
#include "engine/platform/scene_replay_targets.h"
#include "engine/platform/web_font_fetcher.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/text/text_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/event_system.h"

#ifndef PONDRA_SOURCE_DIR
// Builds a World with its systems on top of a window or an offscreen renderer, then drives it one
// frame at a time. Create assembles everything in dependency order and gives up at the first
// failure. In the window loop, WindowFrame carries events from the window to the input system,
// applies focus and minimise changes, runs the world and presents the picture. Headless runs call
// the world directly with a fixed step. The host owns the window, the world and the replay
// targets, while its system pointers are borrowed from the world.
#define PONDRA_SOURCE_DIR ""
#endif

namespace eng {

namespace {
// Game time per headless frame, whatever the real time taken: 120 frames always advance the
// world's input by two seconds.
constexpr float kHeadlessFrame = 1.0f / 60.0f;
}

// Every early return destroys the half-built host, so the destructor has to cope with a missing
// window, world or replay targets.
std::unique_ptr<Host> Host::Create(const HostOptions& options, std::string& error) {
    std::unique_ptr<Host> host(new Host(options));
    host->contentRoot_ =
        options.contentRoot.empty()
            ? FindContentRoot({.flag = {}, .executable = {}, .sourceDir = PONDRA_SOURCE_DIR})
            : options.contentRoot;
    // A path that names a file is refused here just like one that does not exist.
    if (host->contentRoot_.empty() || !std::filesystem::is_directory(host->contentRoot_)) {
        error = "content folder not found (" + host->contentRoot_.string() +
                "); pass --content <dir> or set PONDRA_CONTENT";
        return nullptr;
    }

    std::unique_ptr<RenderBackend> backend;
    if (options.offscreen) {
        backend = RenderBackend::CreateOffscreen(options.offscreenWidth, options.offscreenHeight);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot start the display: ") + SDL_GetError();
            return nullptr;
        }
        // Set before the window is opened, so that the destructor still shuts the SDL subsystems
        // down when opening fails.
        host->sdlStarted_ = true;
        host->window_ =
            DesktopWindow::Open(options.title, options.windowWidth, options.windowHeight);
        if (!host->window_) {
            error = "cannot open a window (is there a display? try --offscreen)";
            return nullptr;
        }
        backend = RenderBackend::CreateWindowed(host->window_->sdl(), options.vsync);
    }
    if (!backend) {
        error = "cannot create a renderer";
        return nullptr;
    }

    host->world_ = std::make_unique<World>(options.seed);
    World& w = *host->world_;
    // Order matters: input is read first, the interface sees it next, physics steps in the
    // fixed step, tweens advance after LateUpdate and the picture is drawn last.
    host->input_ = &InputSystem::Install(w);
    // The size must be read now: the backend is moved into the RenderSystem further down, and this
    // pointer is null afterwards.
    host->input_->SetScreenSize(backend->ScreenSize());
    host->replayTargets_ = std::make_unique<SceneReplayTargets>(w);
    // The world gets a bare pointer; the host keeps ownership and must keep the targets alive as
    // long as the world.
    w.ProvideService<IReplayTargets>(host->replayTargets_.get());
    EventSystem::Install(w);
    host->resources_ = &Resources::Install(w, host->contentRoot_);
    PhysicsWorld::Install(w);
    w.AddSystem<TweenSystem>(w);
    // With audio off the backend is null, but the system is added all the same, so audio() has an
    // object to return.
    auto audioBackend = options.audio ? OpenAudioBackend() : nullptr;
    host->audio_ = &w.AddSystem<AudioSystem>(std::move(audioBackend),
                                             (host->contentRoot_ / "sounds").string());
    auto& text = w.AddSystem<TextSystem>();
#ifdef __EMSCRIPTEN__
    // The page's first download holds the faces English needs; the others come on demand.
    text.fonts().SetFetcher(std::make_unique<WebFontFetcher>("fonts/", "/fonts"));
#endif
    if (!text.CheckFonts()) {
        error = "fonts are missing:";
        for (const auto& m : text.MissingFonts()) error += "\n  " + m;
        return nullptr;
    }
    host->render_ = &w.AddSystem<RenderSystem>(w, std::move(backend));
    host->render_->SetDrawEveryFrame(!options.offscreen);
    SpriteLibrary::Global().SetContentRoot(host->contentRoot_.string());
    return host;
}

Host::Host(const HostOptions& options) : options_(options) {}

// The explicit order is needed. Left to themselves, the members would go in reverse order of
// declaration, the replay targets before the world that points at them, and the window only after
// this body had already quit SDL.
Host::~Host() {
    world_.reset();  // components and systems go before the window and SDL
    replayTargets_.reset();
    window_.reset();
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Host::Step(float dt) {
    world_->Frame(dt);
}

// The stop conditions are tested after a frame, so at least one frame runs when maxFrames is
// positive, even if quitting was requested earlier. With maxFrames 100 and a stop that turns true
// after the third frame, the result is 3; a maxFrames of zero or less runs nothing and returns 0.
int Host::RunHeadless(int maxFrames, const std::function<bool()>& stop) {
    int frames = 0;
    while (frames < maxFrames) {
        world_->Frame(kHeadlessFrame);
        ++frames;
        if (quitRequested_ || (stop && stop())) break;
    }
    return frames;
}

int Host::RunWindowed(const std::function<void()>& perFrame) {
    // An offscreen host has no window; the result is 1 here and 0 after a normal end.
    if (!window_) return 1;
    perFrame_ = perFrame;
    // Without this the first frame's dt would be measured from the clock's epoch.
    lastFrame_ = std::chrono::steady_clock::now();
#ifdef __EMSCRIPTEN__
    // Frames at the display's rate (requestAnimationFrame); the browser stops them while
    // the page is hidden.
    emscripten_set_main_loop_arg(
        [](void* self) {
            if (!static_cast<Host*>(self)->WindowFrame()) emscripten_cancel_main_loop();
        },
        this, 0, true);
#else
    while (WindowFrame()) {
        // Without vsync the loop has no display to wait for; sleeping 8 ms a frame holds it to at
        // most about 125 frames a second.
        if (!options_.vsync) std::this_thread::sleep_for(std::chrono::milliseconds(8));
    }
#endif
    return 0;
}

bool Host::WindowFrame() {
    events_.clear();
    changes_.clear();
    // A close does not cut the frame short: the flag is looked at only in the return value, so the
    // last events are still played through the world.
    const bool open = window_->PumpEvents(events_, changes_);
    // Updated after pumping and before the events are pushed, so that input knows a new window
    // size before it receives positions measured in it.
    input_->SetScreenSize(window_->DrawableSize());
    for (auto& e : events_) {
        // Toggling comes before the push, so the F5 press that ends a recording is not part of it.
        // The key is also read before the event is moved away.
        if (e.type == InputEventType::KeyDown && SameKey(e.key, "F5")) ToggleRecording();
        input_->Push(std::move(e));
    }
    // Handled after the events, so a focus change queues behind this frame's input, and before the
    // world's frame, which then already runs paused or resumed.
    for (WindowChange change : changes_) HandleWindowChange(change);
    const auto now = std::chrono::steady_clock::now();
    const float dt = std::chrono::duration<float>(now - lastFrame_).count();
    lastFrame_ = now;
    world_->Frame(dt);
    render_->backend().Present();
#ifdef __EMSCRIPTEN__
    // The page takes its loader away once there is a picture under it.
    if (windowFrames_ == 0)
        EM_ASM({
            if (Module.pondraFirstFrame) Module.pondraFirstFrame();
        });
#endif
    ++windowFrames_;
    if (perFrame_) perFrame_();
    return open && !quitRequested_;
}

void Host::HandleWindowChange(WindowChange change) {
    switch (change) {
        case WindowChange::FocusGained:
        case WindowChange::FocusLost: {
            const bool focused = change == WindowChange::FocusGained;
            if (focused == focused_) break;
            focused_ = focused;
            // Through input, so held pointers are released and a recording keeps it in order.
            input_->Push(InputEvent::Focus(focused));
            break;
        }
        case WindowChange::Minimized:
            minimized_ = true;
            break;
        case WindowChange::Restored:
            minimized_ = false;
            break;
    }
    // Either cause is enough to pause, and both must be gone to resume. Losing focus and then
    // minimising pauses once; Restored alone leaves focused_ false and the pause in place, and
    // FocusGained then resumes.
    const bool paused = minimized_ || !focused_;
    if (paused == paused_) return;
    paused_ = paused;
    world_->SetApplicationPause(paused);
}

void Host::ToggleRecording() {
    if (!input_->recorder()) {
        // The seed goes with the recording because PlayReplay reseeds the world from the replay's
        // seed.
        input_->StartRecording(world_->random().seed());
        LogInfo("recording input (F5 again to save to ", options_.recordingPath.string(), ")");
        return;
    }
    // Recording ends before the file is written, so a failed save does not resume it.
    Replay replay = input_->StopRecording();
    std::string error;
    if (SaveReplayFile(options_.recordingPath, replay, error))
        LogInfo("saved ", options_.recordingPath.string());
    else
        LogError("cannot save the recording: ", error);
}

bool Host::PlayReplay(const std::filesystem::path& path, std::string& error) {
    Replay replay;
    std::vector<std::string> errors;
    // Loading comes first, so a bad file leaves the world's random numbers and the input
    // untouched. The messages are joined into one text, a line each.
    if (!LoadReplayFile(path, replay, errors)) {
        error.clear();
        for (const auto& e : errors) error += (error.empty() ? "" : "\n") + e;
        return false;
    }
    // The seed is optional; a replay without one plays on with the random state the world has now.
    if (replay.seed) world_->random().Seed(*replay.seed);
    input_->Play(std::move(replay));
    return true;
}

bool Host::Screenshot(const std::filesystem::path& path) {
    return render_->Screenshot(path.string());
}

}  // namespace eng
