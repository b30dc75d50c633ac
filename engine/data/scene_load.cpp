// Stepping a scene load: read, parse, build in slices, wait at 0.9, activate.
#include "engine/data/scene_load.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/json_text.h"
#include "engine/data/resources.h"
#include "engine/data/template_builder.h"

namespace eng {

namespace {
// Shares of the bar: reading up to 0.1, parsing to 0.2, building to 0.9.
constexpr float kReadEnd = 0.1f;
constexpr float kParseEnd = 0.2f;
}  // namespace

SceneLoad::SceneLoad(std::string resourcePath) : resourcePath_(std::move(resourcePath)) {}
// Defined here because the header only forward-declares TemplateBuilder and TemplateSource, and
// unique_ptr needs the complete types to delete them.
SceneLoad::~SceneLoad() = default;

// Runs one stage per call and does nothing once the load is done, whether it succeeded or failed.
void SceneLoad::Advance(Resources& resources, World& world) {
    if (done_) return;
    switch (stage_) {
        case Stage::Locate:
            Locate(resources);
            break;
        case Stage::Read:
            Read(resources);
            break;
        case Stage::Parse:
            Parse(resources);
            break;
        case Stage::Build:
            Build(resources);
            break;
        case Stage::Ready:
            break;
    }
    // Checked after the stage has run, so a load that becomes ready in this call can also activate
    // in it. A scene that is already cached goes from Locate to live in one frame.
    if (!done_ && stage_ == Stage::Ready && allowSceneActivation) Activate(resources, world);
}

void SceneLoad::Locate(Resources& resources) {
    if (!IsSafeResourcePath(resourcePath_))
        return Fail("resource path \"" + resourcePath_ +
                    "\" must be relative and stay inside the content folder");
    // A kept prototype makes reading, parsing and building unnecessary.
    if (resources.Cached(resourcePath_)) {
        stage_ = Stage::Ready;
        progress_ = kReadyProgress;
        return;
    }
    std::filesystem::path file = resources.Locate(resourcePath_);
    if (file.empty())
        return Fail("no scene \"" + resourcePath_ + "\" under " +
                    resources.DisplayName(resources.contentRoot()));
    file_ = resources.DisplayName(file);
    // Opened at the end so that tellg gives the size; a failed tellg returns -1, which the max
    // below turns into 0. The seek back to the start must come before Read.
    stream_.open(file, std::ios::binary | std::ios::ate);
    if (!stream_) return Fail(std::vector<LoadError>{{file_, "", "cannot open the file"}});
    fileSize_ = static_cast<size_t>(std::max<std::streamoff>(stream_.tellg(), 0));
    stream_.seekg(0);
    text_.reserve(fileSize_);
    stage_ = Stage::Read;
}

void SceneLoad::Read(Resources& resources) {
    // The inner min keeps the unsigned subtraction from wrapping. With 262144 bytes per frame, a
    // file of 600000 bytes takes three frames: 262144, 262144 and 75712.
    size_t want = std::min(resources.bytesPerFrame_, fileSize_ - std::min(fileSize_, text_.size()));
    if (want > 0) {
        std::string chunk(want, '\0');
        stream_.read(chunk.data(), static_cast<std::streamsize>(want));
        // Keeps only the bytes that arrived. If the file has become shorter than fileSize_, a
        // later read returns nothing and fails the load instead of waiting forever.
        chunk.resize(static_cast<size_t>(stream_.gcount()));
        if (chunk.empty()) return Fail(std::vector<LoadError>{{file_, "", "cannot read the file"}});
        text_ += chunk;
    }
    // An empty file counts as fully read, which also avoids dividing by zero; the parser then
    // reports it.
    progress_ = fileSize_
                    ? kReadEnd * static_cast<float>(text_.size()) / static_cast<float>(fileSize_)
                    : kReadEnd;
    if (text_.size() >= fileSize_) {
        stream_.close();
        stage_ = Stage::Parse;
    }
}

void SceneLoad::Parse(Resources& resources) {
    std::vector<LoadError> errors;
    ++resources.parseCount_;
    std::optional<Json> document = ParseJsonText(text_, file_, errors);
    // The text is no longer needed once parsed, so it is let go before the frames spent building.
    text_.clear();
    text_.shrink_to_fit();
    if (!document) return Fail(std::move(errors));
    // The builder keeps a raw pointer to this source, so the source has to outlive it. That is why
    // the builder is reset first wherever both are released.
    source_ = resources.MakeNestedSource(resourcePath_);
    builder_ = std::make_unique<TemplateBuilder>(resources.world_, std::move(*document), file_,
                                                 source_.get());
    progress_ = kParseEnd;
    stage_ = Stage::Build;
}

void SceneLoad::Build(Resources& resources) {
    // On the loading stack while it builds, as a synchronous load would be.
    resources.loading_.push_back(resourcePath_);
    bool finished = builder_->Step(resources.objectsPerFrame_);
    resources.loading_.pop_back();
    if (!finished) {
        // With half the objects built this gives 0.2 + 0.7 * 0.5 = 0.55. The cap on the next line
        // holds an unfinished build at 0.89, so 0.9 is reached only by a load that is ready.
        progress_ = kParseEnd + (kReadyProgress - kParseEnd) * builder_->progress();
        progress_ = std::min(progress_, kReadyProgress - 0.01f);
        return;
    }
    if (!builder_->ok()) return Fail(builder_->errors());
    // If the same path was loaded in the meantime, Keep destroys this prototype and retains the
    // earlier one. The result can be ignored because Activate looks the path up again.
    resources.Keep(resourcePath_, builder_->TakePrototype());
    builder_.reset();
    source_.reset();
    stage_ = Stage::Ready;
    progress_ = kReadyProgress;
}

void SceneLoad::Activate(Resources& resources, World& world) {
    // Looked up afresh because Forget or Clear may have run while the load waited. The check comes
    // before UnloadScene, so a failure here leaves the current scene in place.
    GameObject* prototype = resources.Cached(resourcePath_);
    if (!prototype)
        return Fail("scene \"" + resourcePath_ + "\" was dropped before it could activate");
    world.UnloadScene();
    scene_ = world.Instantiate(*prototype);
    progress_ = 1.0f;
    done_ = true;
}

void SceneLoad::Fail(std::vector<LoadError> errors) {
    errors_ = std::move(errors);
    // failed() is judged by errors_ alone, so a failure must leave at least one entry there.
    if (errors_.empty())
        errors_.push_back({file_.empty() ? resourcePath_ : file_, "", "the scene did not load"});
    for (const auto& e : errors_) LogError(e.ToString());
    builder_.reset();
    source_.reset();
    stream_.close();
    done_ = true;
}

void SceneLoad::Fail(std::string reason) {
    Fail(std::vector<LoadError>{{resourcePath_, "", std::move(reason)}});
}

void SceneLoad::Abandon() {
    // Released even when the load is done, and before the world goes, since destroying a builder
    // can destroy a partly built tree in that world.
    builder_.reset();
    source_.reset();
    stream_.close();
    // A load that already finished keeps its outcome; only an unfinished one gets the error.
    if (done_) return;
    errors_.push_back({resourcePath_, "", "the world went away before the scene loaded"});
    done_ = true;
}

}  // namespace eng
