// pondra: the desktop game. Options: --level <mode>/<n> [--watch], --lang <code>, --store <file>,
// --seed <n>, --content <dir>, --scene <name> (a bare engine scene such as Playground),
// --replay <file>, and --offscreen --frames <n> --screenshot <file.png> for a headless run.
// Services: --ads local|none, --ad-fill-delay <s>, --ad-no-fill, --purchases local|none, and
// --show-service interstitial|rewarded|banner|consent|purchase:<product>|restore to open
// one of their overlays once the game is up.
#include <iostream>

#include "app/app_options.h"
#include "app/web_page_state.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/platform/engine_components.h"
#include "engine/platform/host.h"
#include "game/game_start.h"
#include "game/level_watch.h"
#include "game/services/game_services.h"
#include "game/services/service_preview.h"

namespace {

struct ServiceOptions {
    pondra::ServiceSettings settings = pondra::ServiceSettings::FromEnvironment();
    bool given = false;
    std::string preview;
};

/// Takes the services' options out of `rest`; false with `error` on a bad one.
bool ParseServiceOptions(std::vector<std::string>& rest, ServiceOptions& out, std::string& error) {
    std::vector<std::string> left;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "--show-service") {
            if (i + 1 >= rest.size() || !pondra::ServicePreview::IsKnown(rest[i + 1])) {
                error =
                    "--show-service is one of interstitial, rewarded, banner, consent, "
                    "restore, purchase:<product id>";
                return false;
            }
            out.preview = rest[++i];
        } else if (out.settings.ParseOption(rest, i, error)) {
            if (!error.empty()) return false;
            out.given = true;
        } else {
            left.push_back(rest[i]);
        }
    }
    rest = std::move(left);
    return true;
}

int Run(const pondra_app::AppOptions& o, ServiceOptions services) {
    services.settings.loopbackOnly = o.offscreen;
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
        // Headless runs are tests and tools: nothing they do may leave the machine.
        game.loopbackOnly = o.offscreen;
        if (!pondra::StartGame(*host, game, error)) {
            std::cerr << "pondra: " << error << "\n";
            return 1;
        }
        if (o.watch) {
            int level = 0;
            pondra::GameMode mode = pondra::GameMode::VizirIrav;
            pondra::ParseLevelArgument(o.level, level, mode, error);  // StartGame accepted it
            pondra::WatchLevel(host->world(), level, mode);
        }
        // Before the main scene loads, so its services see the choice.
        if (services.given)
            pondra::GameServices::Install(host->world(),
                                          pondra::GameServices::Desktop(services.settings));
        if (!services.preview.empty()) {
            eng::GameObject* preview = host->world().CreateObject("Service preview");
            host->world().DontDestroyOnLoad(preview);
            preview->AddComponent<pondra::ServicePreview>()->what = services.preview;
        }
    } else {
        // A bare scene (the playground): the engine alone, no game flow.
        try {
            eng::RegisterEngineComponents();
        } catch (const eng::RegistryError& e) {
            std::cerr << "pondra: " << e.what() << "\n";
            return 1;
        }
        std::vector<eng::LoadError> errors;
        if (!host->resources().Instantiate(o.scene, nullptr, &errors)) {
            for (auto& e : errors) std::cerr << e.ToString() << "\n";
            return 1;
        }
    }
    pondra_app::ExposeToPage(*host);
    if (!o.replay.empty() && !host->PlayReplay(o.replay, error)) {
        std::cerr << "pondra: " << error << "\n";
        return 1;
    }
    if (o.offscreen) {
        host->RunHeadless(o.frames > 0 ? o.frames : 60);
        if (!o.screenshot.empty() && !host->Screenshot(o.screenshot)) {
            std::cerr << "pondra: cannot write " << o.screenshot << "\n";
            return 1;
        }
        // A run that was asked for a level and never showed it must not pass for one that did.
        if (const std::string problem =
                o.scene.empty() ? pondra::HeadlessStartProblem(host->world()) : std::string();
            !problem.empty()) {
            std::cerr << "pondra: " << problem << "\n";
            return 1;
        }
        return 0;
    }
    return host->RunWindowed();
}

}  // namespace

int main(int argc, char** argv) {
    pondra_app::AppOptions options;
    std::vector<std::string> rest;
    std::string error;
    ServiceOptions services;
    if (!pondra_app::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), options, rest,
                                     error) ||
        !ParseServiceOptions(rest, services, error) || !rest.empty()) {
        std::cerr << "pondra: " << (error.empty() ? "unknown option " + rest.front() : error)
                  << "\n";
        return 2;
    }
    // A window runs until the player closes it: frames and a picture at the end only mean
    // something headless, and a run that silently ignored them would look like it worked.
    if (!options.offscreen && (options.frames > 0 || !options.screenshot.empty())) {
        std::cerr << "pondra: " << (options.frames > 0 ? "--frames" : "--screenshot")
                  << " needs --offscreen (a window runs until it is closed)\n";
        return 2;
    }
    return Run(options, services);
}
