// The out-of-hints screen.
#include "game/ui/hint/over_hint_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/level_map.h"
#include "game/core/master_control.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/analytics.h"
#include "game/ui/hint/hint_freeze.h"

namespace pondra {

// Carries the offer from opening to payout. SetUp records the running level and mode and freezes
// the level. WatchAds asks for a video, which a test build skips, and GrantHint stores the unlock,
// closes the screen and shows the hint. The level resumes through Deactive, whichever way the
// screen is closed.
void OverHintPanel::Reflect(eng::TypeBuilder<OverHintPanel>& t) {
    Panel::Reflect(t);
    t.Method("WatchAds", &OverHintPanel::WatchAds);
}

void OverHintPanel::PostInit() {
    Instance = this;
}

void OverHintPanel::OnDestroy() {
    // Another instance may have taken the pointer in its own PostInit, so only the current holder
    // clears it.
    if (Instance.get() == this) Instance = nullptr;
}

void OverHintPanel::SetUp(bool back) {
    if (const GameController* game = GameController::Instance.get()) {
        level_ = game->currentLevel;
        mode_ = game->currentMode;
    }
    overrideBack = back;
    Show();
    FreezeLevelForHint(*this);
}

void OverHintPanel::WatchAds() {
    sounds::Play(SFX::clickSFX, 1.0f);
    const Controller* controller = Controller::Instance.get();
    if (controller && controller->isTest) {
        GrantHint();
        return;
    }
    MasterControl* hub = MasterControl::Instance.get();
    if (!hub) return;
    eng::Ref<OverHintPanel> self = this;
    // The result arrives later, when the screen may be destroyed or closed, so both are checked
    // before the payout.
    hub->ShowRewardedAd([self](bool earned) {
        // An unfinished video grants nothing and leaves the offer open.
        if (!earned || !self || !self->gameObject().activeSelf()) return;
        Analytics::Log("REWARDAD_SKIP_" + Analytics::LevelTag(self->level_));
        self->GrantHint();
    });
}

void OverHintPanel::GrantHint() {
    PrefInfo::Store().SetInt(PrefInfo::HintKey(mode_, level_), 1);
    // Closed first, so the hint screen that opens next keeps the level frozen.
    Deactive();
    GameController* game = GameController::Instance.get();
    // The unlock above stays stored if another level or mode is running by now; only showing the
    // hint is skipped.
    if (!game || game->currentLevel != level_ || game->currentMode != mode_) return;
    if (LevelMap* root = game->currentLevelMap()) root->ShowHint();
}

void OverHintPanel::Deactive() {
    sounds::Play(SFX::clickSFX, 1.0f);
    Panel::Deactive();
    ResumeLevelAfterHint(*this);
}

}  // namespace pondra
