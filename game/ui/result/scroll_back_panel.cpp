// The rewind of a refused continue offer.
#include "game/ui/result/scroll_back_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "game/core/game_controller.h"
#include "game/core/sounds.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/result/result_screen_helpers.h"

namespace pondra {

namespace {
// Plays the rewind, then restarts the game further back in the IQ pack. SetUp turns the game's
// level into a step of the pack, blocks taps, opens the panel and starts Rewind, which lowers
// currentLevel one step at a time while DrawStep repaints the label and markers. The panel's
// currentLevel is a step, the game's is an absolute level, and each is moved back on its own.
constexpr int kRewindSteps = 3;
}  // namespace

void ScrollBackPanel::Reflect(eng::TypeBuilder<ScrollBackPanel>& t) {
    Panel::Reflect(t);
    t.Field("scrollEffect", &ScrollBackPanel::scrollEffect)
        .Field("currentLevelText", &ScrollBackPanel::currentLevelText)
        .Field("levelList", &ScrollBackPanel::levelList)
        .Field("lockSpr", &ScrollBackPanel::lockSpr)
        .Field("currentSpr", &ScrollBackPanel::currentSpr)
        .Field("completeSpr", &ScrollBackPanel::completeSpr);
}

void ScrollBackPanel::PostInit() {
    Instance = this;
}

int ScrollBackPanel::StepInPack(int level, int pack) {
    if (pack <= 0) return level;
    // Level 23 in pack 2 gives step 3 and level 30 gives step 10; a difference of zero, such as
    // level 20 in pack 2, also counts as step 10.
    const int step = level - 10 * pack;
    return step == 0 ? 10 : step;
}

void ScrollBackPanel::SetUp() {
    GameController* game = GameController::Instance.get();
    currentLevel = game ? StepInPack(game->currentLevel, game->currentIQPack) : 1;
    if (game) game->canTap = false;
    Active();
    DrawStep();
    if (scrollEffect) scrollEffect->Play();
    // A rewind still running from an earlier opening would lower currentLevel alongside the new
    // one.
    StopAllSequences();
    StartSequence(Rewind());
}

void ScrollBackPanel::DrawStep() {
    SetLabel(currentLevelText,
             (currentLevel < 10 ? "0" : "") + std::to_string(std::max(currentLevel, 0)));
    for (size_t i = 0; i < levelList.size(); ++i) {
        if (!levelList[i]) continue;
        const int marker = static_cast<int>(i);
        // Markers count from 0 and steps from 1: at step 4, markers 0 to 2 are complete, marker 3
        // is current and the rest are locked.
        const eng::SpritePtr& look = marker < currentLevel - 1    ? completeSpr
                                     : marker == currentLevel - 1 ? currentSpr
                                                                  : lockSpr;
        levelList[i]->SetSprite(look);
    }
}

eng::Sequence ScrollBackPanel::Rewind() {
    // Step 7 winds back to 4, step 2 only to 1; at step 1 the loop below does not run.
    targetLevel = std::max(currentLevel - kRewindSteps, 1);
    DrawStep();
    sounds::Play(SFX::rewind, 1.0f);
    eng::Wait start(1.0f);
    co_await start;
    while (targetLevel < currentLevel) {
        --currentLevel;
        DrawStep();
        if (currentLevelText) {
            eng::GameObject& label = currentLevelText->gameObject();
            eng::Tweens(world()).ScaleTo(label, eng::Vec3{1.1f, 1.1f, 1.0f}, 0.1f);
            eng::Wait grow(0.1f);
            co_await grow;
            // Tested again because the label may have gone during the wait.
            if (currentLevelText)
                eng::Tweens(world()).ScaleTo(currentLevelText->gameObject(),
                                             eng::Vec3{1.0f, 1.0f, 1.0f}, 0.1f);
        } else {
            eng::Wait grow(0.1f);
            co_await grow;
        }
        // A step waits 0.1 + 0.3 seconds, so three steps with the one-second waits around them
        // take about 3.2 seconds.
        eng::Wait settle(0.3f);
        co_await settle;
    }
    if (scrollEffect) scrollEffect->Stop();
    eng::Wait end(1.0f);
    co_await end;
    if (GameController* game = GameController::Instance.get()) {
        game->currentHeart = GameController::kIQPackLives;
        // In pack 2, level 27 goes back to 24, but level 22 goes to 21, the pack's first level,
        // instead of 19.
        game->currentLevel =
            std::max(game->currentLevel - kRewindSteps, game->currentIQPack * 10 + 1);
        game->Retry();
    }
    // Last: hiding ends this sequence.
    Hide();
}

void ScrollBackPanel::OnBack() {
    StayOnBackStack(*this);
}

}  // namespace pondra
