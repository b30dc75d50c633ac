// The engine host: one world with every engine system installed, driven either by a desktop
// window (real time, vsync) or headless (offscreen, fixed 1/60 s frames, scripted input),
// so that the game and the tests run the very same loop.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/desktop_window.h"

namespace eng {

class AudioSystem;
class InputSystem;
class PhysicsWorld;
class RenderSystem;
class Resources;
class SceneReplayTargets;
class TweenSystem;

struct HostOptions {
    std::string title = "Pondra";
    bool offscreen = false;
    /// Window size in points (portrait 9:16 by default).
    int windowWidth = 450;
    int windowHeight = 800;
    /// Offscreen picture size in pixels.
    int offscreenWidth = 1080;
    int offscreenHeight = 1920;
    bool vsync = true;
    /// Real audio output; headless runs stay silent unless asked.
    bool audio = true;
    uint64_t seed = 1;
    /// Empty: found by FindContentRoot().
    std::filesystem::path contentRoot;
    /// Where F5 in the window saves what was played.
    std::filesystem::path recordingPath = "recorded.replay";
};

class Host {
  public:
    /// Null with `error` set when the host cannot start (no display for a window, a font
    /// missing, the content folder not found).
    static std::unique_ptr<Host> Create(const HostOptions& options, std::string& error);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    World& world() { return *world_; }
    RenderSystem& render() { return *render_; }
    InputSystem& input() { return *input_; }
    Resources& resources() { return *resources_; }
    AudioSystem& audio() { return *audio_; }
    /// Where the named lines of replays find their objects (the game sets its scope).
    SceneReplayTargets& replayTargets() { return *replayTargets_; }
    const HostOptions& options() const { return options_; }
    const std::filesystem::path& contentRoot() const { return contentRoot_; }

    /// Runs one frame of `dt` seconds.
    void Step(float dt);
    /// Headless: frames of 1/60 s until `maxFrames` ran or `stop` says so; returns the frames run.
    int RunHeadless(int maxFrames, const std::function<bool()>& stop = {});
    /// The window loop, until the player closes it. `perFrame` runs after each frame. In the
    /// browser the page owns the loop: the host hands it one frame per animation frame and
    /// this call never returns, leaving the caller's locals (the host itself) alive.
    int RunWindowed(const std::function<void()>& perFrame = {});
    /// Ends the running loop after the current frame (the player chose to quit).
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// The window gained or lost focus, or was minimised or restored (the window loop calls
    /// it; headless runs and tests simulate the window with it). A focus change reaches the
    /// components through input at the next frame; while the window is minimised or without
    /// focus the application is paused (OnApplicationPause(true), at once), and resumed when
    /// it is back and focused. Repeats of the current state change nothing.
    void HandleWindowChange(WindowChange change);
    bool applicationPaused() const { return paused_; }

    /// Loads a replay file and plays it from the next frame; its seed reseeds the world.
    bool PlayReplay(const std::filesystem::path& path, std::string& error);
    bool Screenshot(const std::filesystem::path& path);

  private:
    explicit Host(const HostOptions& options);
    void ToggleRecording();
    /// One frame of the window loop; false once the window closed or the player quit.
    bool WindowFrame();

    HostOptions options_;
    std::filesystem::path contentRoot_;
    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneReplayTargets> replayTargets_;
    InputSystem* input_ = nullptr;
    Resources* resources_ = nullptr;
    RenderSystem* render_ = nullptr;
    AudioSystem* audio_ = nullptr;
    bool sdlStarted_ = false;
    bool quitRequested_ = false;
    bool focused_ = true;
    bool minimized_ = false;
    bool paused_ = false;
    std::function<void()> perFrame_;
    std::chrono::steady_clock::time_point lastFrame_;
    uint64_t windowFrames_ = 0;
    std::vector<InputEvent> events_;
    std::vector<WindowChange> changes_;
};

}  // namespace eng
