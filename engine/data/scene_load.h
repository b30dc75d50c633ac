// An asynchronous scene load: the file is read, parsed and built into a prototype a slice
// per frame, progress climbing to 0.9; there it waits until activation is allowed, then the
// current scene is unloaded (objects kept with DontDestroyOnLoad stay) and the new one
// goes live. A broken scene ends the load with errors and leaves the current scene alone.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/load_context.h"
#include "engine/core/object.h"

namespace eng {

class GameObject;
class Resources;
class TemplateBuilder;
class TemplateSource;
class World;

class SceneLoad {
  public:
    /// The progress a load holds at while it waits to be allowed to activate.
    static constexpr float kReadyProgress = 0.9f;

    explicit SceneLoad(std::string resourcePath);
    ~SceneLoad();
    SceneLoad(const SceneLoad&) = delete;
    SceneLoad& operator=(const SceneLoad&) = delete;

    const std::string& resourcePath() const { return resourcePath_; }
    /// 0..1; holds at 0.9 while activation is not allowed, 1 once the scene is live.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return !errors_.empty(); }
    const std::vector<LoadError>& errors() const { return errors_; }
    /// The new scene's root once done (null after a failure or once destroyed).
    GameObject* scene() const { return scene_.get(); }

    /// While false, a load that reached 0.9 waits there and the current scene stays.
    bool allowSceneActivation = true;

  private:
    friend class Resources;
    enum class Stage { Locate, Read, Parse, Build, Ready };
    /// One frame's worth of work.
    void Advance(Resources& resources, World& world);
    void Locate(Resources& resources);
    void Read(Resources& resources);
    void Parse(Resources& resources);
    void Build(Resources& resources);
    void Activate(Resources& resources, World& world);
    void Fail(std::vector<LoadError> errors);
    void Fail(std::string reason);
    /// Releases the partial work (the world is going away).
    void Abandon();

    std::string resourcePath_;
    Stage stage_ = Stage::Locate;
    float progress_ = 0.0f;
    bool done_ = false;
    std::vector<LoadError> errors_;
    Ref<GameObject> scene_;

    std::string file_;
    std::ifstream stream_;
    size_t fileSize_ = 0;
    std::string text_;
    std::unique_ptr<TemplateSource> source_;
    std::unique_ptr<TemplateBuilder> builder_;
};

}  // namespace eng
