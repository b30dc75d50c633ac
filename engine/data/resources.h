// The world's resources: templates found by resource path under the content folder,
// parsed once and kept as prototypes, instantiated on demand, and scenes loaded over
// several frames behind a progress bar.
//
//   eng::Resources& res = eng::Resources::Install(world, contentRoot);
//   GameObject* level = res.Instantiate("VizirIrav/Level 12", &holder->transform());
//   std::shared_ptr<eng::SceneLoad> load = res.LoadSceneAsync("Main");
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/load_context.h"
#include "engine/core/object.h"
#include "engine/core/world_system.h"
#include "engine/data/scene_load.h"
#include "engine/data/template_builder.h"

namespace eng {

class World;
class GameObject;
class Transform;

/// A resource path is relative and never climbs out of the content folder.
bool IsSafeResourcePath(std::string_view resourcePath);

class Resources : public WorldSystem {
  public:
    Resources(World& world, std::filesystem::path contentRoot);
    ~Resources() override;

    /// The world's Resources, added with `contentRoot` the first time.
    static Resources& Install(World& world, std::filesystem::path contentRoot);

    const std::filesystem::path& contentRoot() const { return contentRoot_; }
    /// The file of a resource path: levels/<path>.json, else scenes/<path>.json, else
    /// <path>.json under the content root. Empty when none exists or the path is unsafe.
    std::filesystem::path Locate(std::string_view resourcePath) const;

    struct Loaded {
        GameObject* prototype = nullptr;
        std::vector<LoadError> errors;
        bool ok() const { return prototype && errors.empty(); }
    };
    /// The template's prototype, parsed and built on first use and kept. A broken template
    /// is not kept: each call reports its errors again.
    Loaded Load(std::string_view resourcePath);
    /// Loads a file under the content root as its resource path would; a file hidden behind
    /// another of the same resource path is kept under its file name instead.
    Loaded LoadFile(const std::filesystem::path& file);
    /// A live clone of the template under `parent`; null (and the errors, or a log line
    /// when `errors` is null) when it does not load.
    GameObject* Instantiate(std::string_view resourcePath, Transform* parent = nullptr,
                            std::vector<LoadError>* errors = nullptr);

    /// Starts loading a scene over the coming frames (see SceneLoad). Loads run one after
    /// another in the order they were asked for.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view resourcePath);

    /// Objects built per frame by a scene load, and bytes read per frame.
    void SetSceneLoadBudget(size_t objectsPerFrame, size_t bytesPerFrame);
    /// Files parsed so far: each kept template is parsed once.
    size_t parseCount() const { return parseCount_; }
    /// Drops one kept template, or all, destroying their prototypes (for reloading content).
    void Forget(std::string_view resourcePath);
    void Clear();
    /// The files the template was last built from: its own, then those of the prefabs it
    /// copies, theirs included, each once. Empty before it was first loaded.
    std::vector<std::filesystem::path> SourceFiles(std::string_view resourcePath) const;
    /// The template and every prefab it copies, by resource path, itself first.
    std::vector<std::string> Dependencies(std::string_view resourcePath) const;

    void OnFrameEnd(World& world) override;

  private:
    friend class SceneLoad;
    class NestedSource;
    struct Attempt {
        GameObject* prototype = nullptr;
        std::string problem;  // why the template could not even be read
        std::vector<LoadError> errors;
    };
    Attempt Fetch(std::string_view resourcePath);
    Attempt BuildFile(const std::filesystem::path& file, const std::string& key);
    TemplateSource::Found FindNested(std::string_view resourcePath, const std::string& outerKey);
    std::unique_ptr<TemplateSource> MakeNestedSource(std::string outerKey);
    GameObject* Cached(const std::string& resourcePath) const;
    /// Keeps `prototype` unless one was kept meanwhile; returns the one kept.
    GameObject* Keep(const std::string& resourcePath, GameObject* prototype);
    std::string CycleText(const std::string& resourcePath) const;
    std::string DisplayName(const std::filesystem::path& file) const;
    static Loaded ToLoaded(Attempt attempt, std::string_view resourcePath);

    World& world_;
    std::filesystem::path contentRoot_;
    std::unordered_map<std::string, Ref<GameObject>> cache_;
    /// What each template was last built from: its file and the prefabs it asked for.
    std::unordered_map<std::string, std::filesystem::path> files_;
    std::unordered_map<std::string, std::vector<std::string>> nested_;
    std::vector<std::string> loading_;  // templates being built, outermost first
    std::deque<std::shared_ptr<SceneLoad>> sceneLoads_;
    size_t objectsPerFrame_ = 64;
    size_t bytesPerFrame_ = 256 * 1024;
    size_t parseCount_ = 0;
};

}  // namespace eng
