// The engine host: system installation and the two ways of running the loop.
#include "engine/platform/host.h"

#include <SDL.h>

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
#include "engine/render/render_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/text/text_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/event_system.h"

#ifndef PONDRA_SOURCE_DIR
#define PONDRA_SOURCE_DIR ""
#endif

namespace eng {

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
}

std::unique_ptr<Host> Host::Create(const HostOptions& options, std::string& error) {
    std::unique_ptr<Host> host(new Host(options));
    host->contentRoot_ =
        options.contentRoot.empty()
            ? FindContentRoot({.flag = {}, .executable = {}, .sourceDir = PONDRA_SOURCE_DIR})
            : options.contentRoot;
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
    host->input_->SetScreenSize(backend->ScreenSize());
    host->replayTargets_ = std::make_unique<SceneReplayTargets>(w);
    w.ProvideService<IReplayTargets>(host->replayTargets_.get());
    EventSystem::Install(w);
    host->resources_ = &Resources::Install(w, host->contentRoot_);
    PhysicsWorld::Install(w);
    w.AddSystem<TweenSystem>(w);
    auto audioBackend = options.audio ? OpenAudioBackend() : nullptr;
    host->audio_ = &w.AddSystem<AudioSystem>(std::move(audioBackend),
                                             (host->contentRoot_ / "sounds").string());
    auto& text = w.AddSystem<TextSystem>();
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

Host::~Host() {
    world_.reset();  // components and systems go before the window and SDL
    replayTargets_.reset();
    window_.reset();
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Host::Step(float dt) {
    world_->Frame(dt);
}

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
    if (!window_) return 1;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::vector<InputEvent> events;
    std::vector<WindowChange> changes;
    bool open = true;
    while (open) {
        events.clear();
        changes.clear();
        open = window_->PumpEvents(events, changes);
        input_->SetScreenSize(window_->DrawableSize());
        for (auto& e : events) {
            if (e.type == InputEventType::KeyDown && SameKey(e.key, "F5")) ToggleRecording();
            input_->Push(std::move(e));
        }
        for (WindowChange change : changes) HandleWindowChange(change);
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        world_->Frame(dt);
        render_->backend().Present();
        if (perFrame) perFrame();
        if (quitRequested_) open = false;
        if (!options_.vsync) std::this_thread::sleep_for(std::chrono::milliseconds(8));
    }
    return 0;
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
    const bool paused = minimized_ || !focused_;
    if (paused == paused_) return;
    paused_ = paused;
    world_->SetApplicationPause(paused);
}

void Host::ToggleRecording() {
    if (!input_->recorder()) {
        input_->StartRecording(world_->random().seed());
        LogInfo("recording input (F5 again to save to ", options_.recordingPath.string(), ")");
        return;
    }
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
    if (!LoadReplayFile(path, replay, errors)) {
        error.clear();
        for (const auto& e : errors) error += (error.empty() ? "" : "\n") + e;
        return false;
    }
    if (replay.seed) world_->random().Seed(*replay.seed);
    input_->Play(std::move(replay));
    return true;
}

bool Host::Screenshot(const std::filesystem::path& path) {
    return render_->Screenshot(path.string());
}

}  // namespace eng
