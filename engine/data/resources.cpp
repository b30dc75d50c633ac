// Finding templates by resource path, keeping their prototypes, nested templates with
// cycle detection, and driving scene loads once per frame.
#include "engine/data/resources.h"

#include <algorithm>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/json_text.h"

namespace eng {

// Turns resource paths into files, builds them into prototypes and keeps those, so that asking
// again for a kept template parses nothing. Load goes through Fetch to BuildFile; a prefab wanted
// by a template under construction comes back in through NestedSource and FindNested to the same
// Fetch. loading_ holds the keys being built, which is how a cycle is seen, while files_ and
// nested_ remember what the last build of a key used. Scene loads wait in a queue of their own,
// whose front OnFrameEnd advances.
bool IsSafeResourcePath(std::string_view resourcePath) {
    if (resourcePath.empty()) return false;
    if (resourcePath.front() == '/' || resourcePath.find('\\') != std::string_view::npos)
        return false;
    // The system takes a path as text that ends at the first NUL, so it would open another file
    // than the one named here.
    if (resourcePath.find('\0') != std::string_view::npos) return false;
    if (resourcePath.size() >= 2 && resourcePath[1] == ':') return false;  // a drive letter
    size_t start = 0;
    // Compares whole segments: "a/../b" gives "a", then "..", and is refused, while "a..b/c"
    // passes because no segment is exactly "..".
    while (start <= resourcePath.size()) {
        size_t slash = resourcePath.find('/', start);
        size_t end = slash == std::string_view::npos ? resourcePath.size() : slash;
        if (resourcePath.substr(start, end - start) == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// ----- Nested templates -------------------------------------------------------------------

class Resources::NestedSource : public TemplateSource {
  public:
    NestedSource(Resources& resources, std::string outerKey)
        : resources_(resources), outerKey_(std::move(outerKey)) {}
    Found FindTemplate(std::string_view resourcePath) override {
        return resources_.FindNested(resourcePath, outerKey_);
    }

  private:
    // Not owned: a source must not outlive the Resources that made it.
    Resources& resources_;
    std::string outerKey_;
};

std::unique_ptr<TemplateSource> Resources::MakeNestedSource(std::string outerKey) {
    return std::make_unique<NestedSource>(*this, std::move(outerKey));
}

TemplateSource::Found Resources::FindNested(std::string_view resourcePath,
                                            const std::string& outerKey) {
    // A scene load builds across frames, outside any Load call: put it on the stack so
    // that a template leading back to it is still seen as a cycle.
    bool pushed = loading_.empty() || loading_.back() != outerKey;
    // In a synchronous build BuildFile has already put outerKey on top, so it is not pushed a
    // second time, and the pop below undoes only this push.
    if (pushed) loading_.push_back(outerKey);
    // Noted before the fetch, so a prefab that fails to load still counts as a dependency; one
    // asked for twice is noted once.
    std::vector<std::string>& asked = nested_[outerKey];
    if (std::find(asked.begin(), asked.end(), resourcePath) == asked.end())
        asked.emplace_back(resourcePath);
    Attempt attempt = Fetch(resourcePath);
    if (pushed) loading_.pop_back();
    TemplateSource::Found found;
    found.prototype = attempt.prototype;
    found.nestedErrors = std::move(attempt.errors);
    // An empty problem means the file was found but did not read, parse or build; the details
    // travel in nestedErrors.
    if (!attempt.prototype)
        found.reason = attempt.problem.empty()
                           ? "template \"" + std::string(resourcePath) + "\" has errors"
                           : attempt.problem;
    return found;
}

// Starts at the first place the path stands on the stack: with A, B, C being built and B asked for
// again, the text reads "template cycle: B -> C -> B".
std::string Resources::CycleText(const std::string& resourcePath) const {
    auto first = std::find(loading_.begin(), loading_.end(), resourcePath);
    std::string text = "template cycle: ";
    for (auto it = first; it != loading_.end(); ++it) text += *it + " -> ";
    return text + resourcePath;
}

// ----- Loading -------------------------------------------------------------------------------

Resources::Resources(World& world, std::filesystem::path contentRoot)
    : world_(world), contentRoot_(std::move(contentRoot)) {}

// Callers may still share ownership of these loads, so dropping the queue alone would not release
// their partial work.
Resources::~Resources() {
    for (auto& load : sceneLoads_) load->Abandon();
}

// When the world already has its Resources, `contentRoot` is ignored and the existing one keeps
// its own root.
Resources& Resources::Install(World& world, std::filesystem::path contentRoot) {
    if (Resources* existing = world.GetSystem<Resources>()) return *existing;
    return world.AddSystem<Resources>(world, std::move(contentRoot));
}

std::filesystem::path Resources::Locate(std::string_view resourcePath) const {
    if (!IsSafeResourcePath(resourcePath)) return {};
    // Appended as text rather than by replacing an extension, so a name with a dot stays whole:
    // "a.b" looks for "a.b.json".
    const std::string fileName = std::string(resourcePath) + ".json";
    // The first match wins, so a file in levels hides one of the same path in scenes or at the
    // root.
    for (const char* folder : {"levels", "scenes", ""}) {
        std::filesystem::path candidate = contentRoot_ / folder / fileName;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

// Works on the text of the path alone, without touching the disk. LoadFile also uses the result as
// a cache key, so changing the form changes those keys.
std::string Resources::DisplayName(const std::filesystem::path& file) const {
    return file.lexically_normal().generic_string();
}

// Also null when the kept prototype was destroyed elsewhere, in which case Fetch builds it again.
GameObject* Resources::Cached(const std::string& resourcePath) const {
    auto it = cache_.find(resourcePath);
    return it == cache_.end() ? nullptr : it->second.get();
}

// The prototype passed in may be destroyed here, so a caller must go on with the returned pointer.
GameObject* Resources::Keep(const std::string& resourcePath, GameObject* prototype) {
    if (GameObject* kept = Cached(resourcePath); kept && kept != prototype) {
        world_.DestroyImmediate(prototype);
        return kept;
    }
    cache_[resourcePath] = prototype;
    return prototype;
}

Resources::Attempt Resources::Fetch(std::string_view resourcePath) {
    Attempt attempt;
    const std::string key(resourcePath);
    if (!IsSafeResourcePath(resourcePath)) {
        attempt.problem =
            "resource path \"" + key + "\" must be relative and stay inside the content folder";
        return attempt;
    }
    if (GameObject* kept = Cached(key)) {
        attempt.prototype = kept;
        return attempt;
    }
    // A key stays on the stack while it is being built, so meeting it here means the template
    // leads back to itself; without this test the builds would nest without end.
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
        attempt.problem = CycleText(key);
        return attempt;
    }
    std::filesystem::path file = Locate(resourcePath);
    if (file.empty()) {
        attempt.problem = "no template \"" + key + "\" (looked for levels/" + key +
                          ".json, scenes/" + key + ".json and " + key + ".json under " +
                          DisplayName(contentRoot_) + ")";
        return attempt;
    }
    attempt = BuildFile(file, key);
    // A failed build leaves nothing in the cache, so the next request reads the file again.
    if (attempt.prototype) attempt.prototype = Keep(key, attempt.prototype);
    return attempt;
}

Resources::Attempt Resources::BuildFile(const std::filesystem::path& file, const std::string& key) {
    Attempt attempt;
    const std::string name = DisplayName(file);
    std::string text;
    // Both records are set before anything can fail: a broken template still has a source file to
    // name, and prefabs of an earlier build do not linger.
    files_[key] = file;
    nested_[key].clear();
    if (!ReadTextFile(file, name, text, attempt.errors)) return attempt;
    ++parseCount_;
    std::optional<Json> document = ParseJsonText(text, name, attempt.errors);
    if (!document) return attempt;
    auto source = MakeNestedSource(key);
    // The build asks for prefabs while it runs, so the key has to be on the stack for just that
    // time.
    loading_.push_back(key);
    TemplateResult result = BuildTemplate(world_, std::move(*document), name, source.get());
    loading_.pop_back();
    attempt.prototype = result.prototype;
    attempt.errors = std::move(result.errors);
    return attempt;
}

Resources::Loaded Resources::ToLoaded(Attempt attempt, std::string_view resourcePath) {
    Loaded loaded;
    loaded.prototype = attempt.prototype;
    loaded.errors = std::move(attempt.errors);
    // The problem goes first, as an error that names the resource path, there being no place in a
    // file to point at.
    if (!attempt.problem.empty())
        loaded.errors.insert(loaded.errors.begin(),
                             LoadError{std::string(resourcePath), "", attempt.problem});
    return loaded;
}

Resources::Loaded Resources::Load(std::string_view resourcePath) {
    return ToLoaded(Fetch(resourcePath), resourcePath);
}

Resources::Loaded Resources::LoadFile(const std::filesystem::path& file) {
    // The resource path this file answers to, if it is the one that path finds.
    std::filesystem::path relative = file.lexically_relative(contentRoot_);
    for (const char* folder : {"levels", "scenes"}) {
        std::filesystem::path inFolder = file.lexically_relative(contentRoot_ / folder);
        if (!inFolder.empty() && *inFolder.begin() != "..") {
            relative = inFolder;
            break;
        }
    }
    std::string resourcePath = relative.replace_extension().generic_string();
    std::error_code ec;
    std::filesystem::path found = Locate(resourcePath);
    if (!found.empty() && std::filesystem::equivalent(found, file, ec)) return Load(resourcePath);
    const std::string key = DisplayName(file);
    if (GameObject* kept = Cached(key)) return Loaded{kept, {}};
    Attempt attempt = BuildFile(file, key);
    if (attempt.prototype) attempt.prototype = Keep(key, attempt.prototype);
    return ToLoaded(std::move(attempt), key);
}

GameObject* Resources::Instantiate(std::string_view resourcePath, Transform* parent,
                                   std::vector<LoadError>* errors) {
    Loaded loaded = Load(resourcePath);
    if (!loaded.ok()) {
        if (errors)
            errors->insert(errors->end(), loaded.errors.begin(), loaded.errors.end());
        else
            for (const auto& e : loaded.errors) LogError(e.ToString());
        return nullptr;
    }
    return world_.Instantiate(*loaded.prototype, parent);
}

// Templates that copied this one stay kept with their old copies, and the records in files_ and
// nested_ stay too.
void Resources::Forget(std::string_view resourcePath) {
    auto it = cache_.find(std::string(resourcePath));
    if (it == cache_.end()) return;
    if (GameObject* prototype = it->second.get()) world_.DestroyImmediate(prototype);
    cache_.erase(it);
}

void Resources::Clear() {
    for (auto& [path, prototype] : cache_)
        if (prototype) world_.DestroyImmediate(prototype.get());
    cache_.clear();
}

// Walks depth first, `found` serving as the list of keys already seen, so a cycle in the records
// still ends. If A asked for B then C, and B for D, the result is A, B, D, C.
std::vector<std::string> Resources::Dependencies(std::string_view resourcePath) const {
    std::vector<std::string> found;
    std::vector<std::string> stack{std::string(resourcePath)};
    while (!stack.empty()) {
        std::string key = std::move(stack.back());
        stack.pop_back();
        if (std::find(found.begin(), found.end(), key) != found.end()) continue;
        found.push_back(key);
        if (auto it = nested_.find(key); it != nested_.end())
            for (auto n = it->second.rbegin(); n != it->second.rend(); ++n) stack.push_back(*n);
    }
    return found;
}

std::vector<std::filesystem::path> Resources::SourceFiles(std::string_view resourcePath) const {
    std::vector<std::filesystem::path> files;
    // A prefab that was asked for but has no file is among the dependencies without an entry in
    // files_, so it is passed over.
    for (const std::string& key : Dependencies(resourcePath))
        if (auto it = files_.find(key); it != files_.end()) files.push_back(it->second);
    return files;
}

// ----- Scene loads ---------------------------------------------------------------------------

std::shared_ptr<SceneLoad> Resources::LoadSceneAsync(std::string_view resourcePath) {
    // Nothing is read yet; work starts at the end of a frame, once the load is at the front of the
    // queue.
    auto load = std::make_shared<SceneLoad>(std::string(resourcePath));
    sceneLoads_.push_back(load);
    return load;
}

void Resources::SetSceneLoadBudget(size_t objectsPerFrame, size_t bytesPerFrame) {
    // At least one of each, so that a budget of zero cannot leave a load standing still.
    objectsPerFrame_ = std::max<size_t>(objectsPerFrame, 1);
    bytesPerFrame_ = std::max<size_t>(bytesPerFrame, 1);
}

void Resources::OnFrameEnd(World& world) {
    while (!sceneLoads_.empty() && sceneLoads_.front()->isDone()) sceneLoads_.pop_front();
    if (sceneLoads_.empty()) return;
    // Held by a local: activation unloads the scene, and with it perhaps the last owner.
    std::shared_ptr<SceneLoad> current = sceneLoads_.front();
    // Just the front load gets a slice, so one that waits for its activation also holds up those
    // queued behind it.
    current->Advance(*this, world);
    if (current->isDone()) sceneLoads_.pop_front();
}

}  // namespace eng
