// A headless host with every engine component registered and one scene of content/scenes
// instantiated: the playground scenes as the tests run them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/resources.h"
#include "engine/platform/engine_components.h"
#include "engine/platform/host.h"
#include "tests/engine/platform/headless_host.h"

namespace platform_test {

struct SceneHost {
    std::unique_ptr<eng::Host> host;
    eng::GameObject* root = nullptr;
    eng::Transform& Find(const char* path) { return *root->transform().Find(path); }
};

inline SceneHost StartScene(const char* scene) {
    eng::RegisterEngineComponents();
    std::string error;
    SceneHost run;
    run.host = StartHeadlessHost(error);
    EXPECT_TRUE(run.host) << error;
    if (!run.host) return run;
    std::vector<eng::LoadError> errors;
    run.root = run.host->resources().Instantiate(scene, nullptr, &errors);
    EXPECT_TRUE(run.root);
    EXPECT_TRUE(errors.empty());
    return run;
}

}  // namespace platform_test
