// Scene templates (pondra-scene/1) with every component of the game registered: any file,
// prefabs copied from the shipped ones or from itself included, builds or is refused with
// errors that say why, and is let go without a leak.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "game/game_start.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// A content folder whose prefabs are the shipped ones and the input, "prefabs/Fuzz", so a
// template can copy a real prefab, itself (a cycle) or a prefab that is not there.
struct Content {
    std::filesystem::path root = fuzz::Scratch() / "content";
    eng::World world;
    eng::Resources* resources = nullptr;
    Content() {
        std::filesystem::create_directories(root / "prefabs");
        const std::filesystem::path shipped =
            std::filesystem::path(PONDRA_SOURCE_DIR) / "content" / "prefabs";
        if (std::filesystem::is_directory(shipped))
            for (const auto& entry : std::filesystem::directory_iterator(shipped))
                std::filesystem::create_symlink(entry.path(),
                                                root / "prefabs" / entry.path().filename());
        resources = &eng::Resources::Install(world, root);
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pondra::RegisterGameComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Content content;
    fuzz::WriteFile(content.root / "prefabs" / "Fuzz.json", fuzz::Text(data, size));
    content.resources->Forget("prefabs/Fuzz");
    eng::Resources::Loaded loaded = content.resources->Load("prefabs/Fuzz");
    if (!loaded.ok()) {
        if (loaded.errors.empty()) fuzz::Broken("a refused template without a reason");
        content.resources->Forget("prefabs/Fuzz");
        return 0;
    }
    content.resources->Forget("prefabs/Fuzz");
    return 0;
}
