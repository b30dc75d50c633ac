// An offscreen, silent host over the shipped content, as the platform tests start one.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/host.h"

namespace platform_test {

inline std::unique_ptr<eng::Host> StartHeadlessHost(std::string& error) {
    eng::HostOptions options;
    options.offscreen = true;
    options.audio = false;
    options.contentRoot = std::filesystem::path(PONDRA_SOURCE_DIR) / "content";
    return eng::Host::Create(options, error);
}

}  // namespace platform_test
