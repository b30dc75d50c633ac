// Watches the files a template was built from (its own and those of the prefabs it copies)
// and builds it again when one of them is saved, so that a level being edited shows its
// changes at once. A build that fails leaves whatever was made from the last good one in
// place and reports the errors instead.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/load_context.h"
#include "engine/core/world_system.h"

namespace eng {

class Resources;

class TemplateWatch final : public WorldSystem {
  public:
    struct Events {
        /// The template was built again without an error: it is in Resources now.
        std::function<void()> reloaded;
        /// It was saved broken; `errors` say where and why.
        std::function<void(const std::vector<LoadError>& errors)> failed;
    };

    /// Loads `resourcePath` once to learn its files (reporting through `failed` when it is
    /// broken already) and checks them every `interval` seconds of real time.
    TemplateWatch(World& world, std::string resourcePath, Events events, double interval = 0.25);

    /// The world's watch of `resourcePath`, added the first time.
    static TemplateWatch& Install(World& world, std::string resourcePath, Events events);

    /// Looks at the files now; true when one changed and the template was built again
    /// (whether or not it built cleanly).
    bool Poll();

    const std::string& resourcePath() const { return resourcePath_; }
    const std::vector<std::filesystem::path>& files() const;
    /// The errors of the last build, empty when it was good.
    const std::vector<LoadError>& errors() const { return errors_; }

    void OnFrameEnd(World& world) override;

  private:
    struct Stamp {
        std::filesystem::file_time_type time{};
        uintmax_t size = 0;
        bool exists = false;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const std::filesystem::path& file);
    void Build();

    World& world_;
    Resources& resources_;
    std::string resourcePath_;
    Events events_;
    double interval_ = 0.25;
    double lastPoll_ = 0.0;
    std::map<std::filesystem::path, Stamp> stamps_;
    std::vector<std::filesystem::path> files_;
    std::vector<LoadError> errors_;
};

}  // namespace eng
