// The loader scene.
#include "game/core/game_loader.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/resources.h"

namespace pondra {

void GameLoader::Reflect(eng::TypeBuilder<GameLoader>& t) {
    t.Field("text", &GameLoader::text).Field("loadingBar", &GameLoader::loadingBar);
}

void GameLoader::Start() {
    // Background loading at high priority: the loader has nothing else to do.
    if (auto* resources = world().GetSystem<eng::Resources>())
        resources->SetSceneLoadBudget(512, 4 * 1024 * 1024);
    // The bar is a filled image whatever the template says (its "type" key names the component).
    if (loadingBar) loadingBar->type = eng::ImageType::Filled;
    StartSequence(TextRoutine());
    StartSequence(LoadRoutine());
}

void GameLoader::SetFill(float amount) {
    if (loadingBar) loadingBar->SetFillAmount(amount);
}

eng::Sequence GameLoader::TextRoutine() {
    for (size_t step = 0; error_.empty(); step = (step + 1) % kLoadingSteps.size()) {
        if (text) text->SetText(std::string(kLoadingSteps[step]));
        co_await eng::Wait(kStepSeconds);
    }
}

eng::Sequence GameLoader::LoadRoutine() {
    co_await eng::Wait(0.1f);
    auto* resources = world().GetSystem<eng::Resources>();
    if (!resources) {
        error_ = "no resources to load the main scene from";
        eng::LogError(error_);
        co_return;
    }
    load_ = resources->LoadSceneAsync(kBuildScenes[kMainSceneIndex]);
    load_->allowSceneActivation = false;
    SetFill(0.0f);
    float timer = 0.0f;
    while (load_->progress() < eng::SceneLoad::kReadyProgress && !load_->failed()) {
        SetFill(load_->progress());
        timer += world().time().deltaTime;
        co_await eng::NextFrame();
    }
    if (load_->failed()) {
        error_ = "the main scene could not be loaded";
        for (const auto& e : load_->errors()) error_ += "\n" + e.ToString();
        eng::LogError(error_);
        if (text) text->SetText("LOADING FAILED");
        co_return;
    }
    // A quick load still shows the bar filling for a moment.
    const float t = kMinimumLoadSeconds - timer;
    timer = 0.0f;
    while (timer < t) {
        SetFill(0.45f + 0.55f * timer / t);
        timer += world().time().deltaTime;
        co_await eng::NextFrame();
    }
    SetFill(1.0f);
    co_await eng::Wait(0.3f);
    load_->allowSceneActivation = true;
}

}  // namespace pondra
