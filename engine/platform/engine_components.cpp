// Registration of every engine module's components, in one place.
#include "engine/platform/engine_components.h"

#include "engine/anim/anim_components.h"
#include "engine/anim/skeleton_library.h"
#include "engine/audio/audio_source.h"
#include "engine/data/content_validation.h"
#include "engine/destructible/destructible_components.h"
#include "engine/drawing/drawing_components.h"
#include "engine/fluid/fluid_components.h"
#include "engine/input/input_components.h"
#include "engine/input/replay_validator.h"
#include "engine/physics/physics_components.h"
#include "engine/platform/content_checks.h"
#include "engine/platform/pointer_drag.h"
#include "engine/render/render_components.h"
#include "engine/slicing/slicing_components.h"
#include "engine/text/text_components.h"
#include "engine/ui/ui_components.h"

namespace eng {

// Adds what the engine's modules offer to registries that need no World, so neither function is
// tied to a particular host. RegisterEngineComponents runs one registration call per module.
// RegisterEngineContentChecks adds its own checks as a label, a folder, a file extension and a
// callback; validation hands the callback a file, and the callback reports by appending to the
// shared error list. The template checks come from a function of their own.
void RegisterEngineComponents() {
    RegisterInputComponents();
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterSlicingComponents();
    RegisterDestructibleComponents();
    RegisterDrawingComponents();
    RegisterFluidComponents();
    RegisterTextComponents();
    RegisterUiComponents();
    RegisterAudioComponents();
    RegisterAnimComponents();
    RegisterPlatformComponents();
}

void RegisterEngineContentChecks() {
    AddContentCheck(
        {"character skeletons", "characters", ".json",
         [](const ContentFile& file, ContentValidation&, std::vector<LoadError>& errors) {
             ValidateSkeletonFile(file.path, file.name, errors);
         }});
    AddContentCheck(
        {"replays", "", ".replay",
         [](const ContentFile& file, ContentValidation&, std::vector<LoadError>& errors) {
             // The validator reports plain strings and is read only when it returns false. Each
             // string becomes its own LoadError under the file's name, so two problems in one
             // replay give two errors.
             std::vector<std::string> problems;
             if (ValidateReplayFile(file.path, problems)) return;
             for (auto& p : problems) errors.push_back({file.name, "", p});
         }});
    RegisterTemplateContentChecks();
}

}  // namespace eng
