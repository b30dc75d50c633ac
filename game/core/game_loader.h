// The loader scene's component: a "LOADING" caption that cycles its dots and a bar that
// fills while the main scene loads in the background, then lets it go live.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/data/scene_load.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pondra {

class GameLoader : public eng::Component {
  public:
    /// The scenes of the build by index: 0 the loader, 1 the main scene.
    static inline const std::array<std::string_view, 2> kBuildScenes{"Loader", "Main"};
    static constexpr int kMainSceneIndex = 1;
    /// The caption's steps, 0.15 s each, round and round.
    static inline const std::array<std::string_view, 6> kLoadingSteps{
        "LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING..", "LOADING."};
    static constexpr float kStepSeconds = 0.15f;
    /// A load faster than this is stretched to it by the bar's second phase.
    static constexpr float kMinimumLoadSeconds = 2.0f;

    eng::Ref<eng::Text> text;
    eng::Ref<eng::Image> loadingBar;

    /// The load under way (null before it started).
    const std::shared_ptr<eng::SceneLoad>& load() const { return load_; }
    /// Why the main scene could not load (empty while it loads or once it went live).
    const std::string& error() const { return error_; }

    static void Reflect(eng::TypeBuilder<GameLoader>& t);

  protected:
    void Start() override;

  private:
    eng::Sequence TextRoutine();
    eng::Sequence LoadRoutine();
    void SetFill(float amount);
    std::shared_ptr<eng::SceneLoad> load_;
    std::string error_;
};

}  // namespace pondra
