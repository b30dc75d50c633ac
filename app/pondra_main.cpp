// pondra: the desktop game. Options: --level <mode>/<n>, --lang <code>, --store <file>,
// --seed <n>, --content <dir>, --scene <name> (a bare engine scene such as Playground),
// --replay <file>, and --offscreen --frames <n> --screenshot <file.png> for a headless run.
#include <iostream>

#include "app/app_options.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/platform/engine_components.h"
#include "engine/platform/host.h"
#include "game/game_start.h"

namespace {

int Run(const pondra_app::AppOptions& o) {
    eng::HostOptions hostOptions;
    hostOptions.offscreen = o.offscreen;
    hostOptions.audio = !o.offscreen;
    hostOptions.seed = o.seed.value_or(1);
    hostOptions.contentRoot = o.content;
    if (o.width > 0) {
        hostOptions.offscreenWidth = hostOptions.windowWidth = o.width;
        hostOptions.offscreenHeight = hostOptions.windowHeight = o.height;
    }
    std::string error;
    auto host = eng::Host::Create(hostOptions, error);
    if (!host) {
        std::cerr << "pondra: " << error << "\n";
        return 1;
    }
    if (o.scene.empty()) {
        pondra::GameStartOptions game;
        game.storePath = o.store;
        game.lang = o.lang;
        game.level = o.level;
        if (!pondra::StartGame(*host, game, error)) {
            std::cerr << "pondra: " << error << "\n";
            return 1;
        }
    } else {
        // A bare scene (the playground): the engine alone, no game flow.
        eng::RegisterEngineComponents();
        std::vector<eng::LoadError> errors;
        if (!host->resources().Instantiate(o.scene, nullptr, &errors)) {
            for (auto& e : errors) std::cerr << e.ToString() << "\n";
            return 1;
        }
    }
    if (!o.replay.empty() && !host->PlayReplay(o.replay, error)) {
        std::cerr << "pondra: " << error << "\n";
        return 1;
    }
    if (o.offscreen) {
        host->RunHeadless(o.frames > 0 ? o.frames : 60);
        if (!o.screenshot.empty() && !host->Screenshot(o.screenshot)) return 1;
        return 0;
    }
    return host->RunWindowed();
}

}  // namespace

int main(int argc, char** argv) {
    pondra_app::AppOptions options;
    std::vector<std::string> rest;
    std::string error;
    if (!pondra_app::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), options, rest,
                                     error) ||
        !rest.empty()) {
        std::cerr << "pondra: " << (error.empty() ? "unknown option " + rest.front() : error)
                  << "\n";
        return 2;
    }
    return Run(options);
}
