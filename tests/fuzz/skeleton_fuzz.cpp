// A character file: a broken one is refused with the place and the reason; one that reads
// can be posed in every animation it holds.
#include <string>
#include <vector>

#include "engine/anim/skeleton_library.h"
#include "engine/anim/skeleton_pose.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The game reads characters from files, so the file is what is fuzzed.
    const std::filesystem::path file = fuzz::Scratch() / "character.json";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    std::vector<eng::LoadError> errors;
    std::shared_ptr<const eng::SkeletonData> skeleton =
        eng::LoadSkeletonFile(file, "characters/fuzz", errors);
    if (!skeleton) {
        if (errors.empty()) fuzz::Broken("a refused character without a reason");
        return 0;
    }
    eng::SkeletonPose pose(skeleton);
    for (const eng::SkeletonAnimationData& animation : skeleton->animations) {
        for (float time : {0.0f, 0.25f, 1.0f, 10.0f, -1.0f}) {
            pose.SetToSetupPose();
            pose.Apply(animation, time);
            pose.UpdateWorld();
            eng::Rect bounds;
            pose.Bounds(bounds);
        }
    }
    return 0;
}
