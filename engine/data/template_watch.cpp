// Watching a template's files and building it again.
#include "engine/data/template_watch.h"

#include <system_error>

#include "engine/core/world.h"
#include "engine/data/resources.h"

namespace eng {

// The world must already have its Resources system. The first build happens here, so a template
// that is broken from the start calls events.failed before the constructor returns; a good first
// load calls nothing.
TemplateWatch::TemplateWatch(World& world, std::string resourcePath, Events events, double interval)
    : world_(world),
      resources_(*world.GetSystem<Resources>()),
      resourcePath_(std::move(resourcePath)),
      events_(std::move(events)),
      interval_(interval) {
    Build();
    if (!errors_.empty() && events_.failed) events_.failed(errors_);
}

TemplateWatch& TemplateWatch::Install(World& world, std::string resourcePath, Events events) {
    if (TemplateWatch* existing = world.GetSystem<TemplateWatch>()) return *existing;
    return world.AddSystem<TemplateWatch>(world, std::move(resourcePath), std::move(events));
}

const std::vector<std::filesystem::path>& TemplateWatch::files() const {
    return files_;
}

// A file that can't be read gives the default stamp, so deleting it and putting it back both count
// as changes.
TemplateWatch::Stamp TemplateWatch::StampOf(const std::filesystem::path& file) {
    std::error_code ec;
    Stamp stamp;
    stamp.time = std::filesystem::last_write_time(file, ec);
    if (ec) return Stamp{};
    stamp.size = std::filesystem::file_size(file, ec);
    stamp.exists = !ec;
    return stamp;
}

void TemplateWatch::Build() {
    // Everything it was built from is read again: a prefab may be the file that changed.
    for (const std::string& key : resources_.Dependencies(resourcePath_)) resources_.Forget(key);
    Resources::Loaded loaded = resources_.Load(resourcePath_);
    errors_ = loaded.ok() ? std::vector<LoadError>{} : std::move(loaded.errors);
    // A broken build may not have reached every prefab: keep watching the ones known before.
    std::vector<std::filesystem::path> now = resources_.SourceFiles(resourcePath_);
    // After a clean build the list is replaced outright, so prefabs no longer used drop out.
    for (const auto& file : files_)
        if (!errors_.empty() && std::find(now.begin(), now.end(), file) == now.end())
            now.push_back(file);
    files_ = std::move(now);
    stamps_.clear();
    // These stamps are the new baseline even after a failure, so a broken save is reported once,
    // not on every poll.
    for (const auto& file : files_) stamps_[file] = StampOf(file);
}

bool TemplateWatch::Poll() {
    bool changed = false;
    // Build() clears and refills stamps_, so it has to wait until this loop has ended.
    for (const auto& [file, stamp] : stamps_)
        if (StampOf(file) != stamp) changed = true;
    if (!changed) return false;
    Build();
    if (errors_.empty()) {
        if (events_.reloaded) events_.reloaded();
    } else if (events_.failed) {
        events_.failed(errors_);
    }
    return true;
}

void TemplateWatch::OnFrameEnd(World& world) {
    const double now = world.time().unscaledTime;
    // Unscaled time keeps the checks going while the game is paused. With an interval of 0.25, a
    // poll at 10.00 skips a frame at 10.20 and runs again at 10.26.
    if (now - lastPoll_ < interval_) return;
    lastPoll_ = now;
    Poll();
}

}  // namespace eng
