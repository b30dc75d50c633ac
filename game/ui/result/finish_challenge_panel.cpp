// The challenge-finished screen.
#include "game/ui/result/finish_challenge_panel.h"

#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/presentation/effect_manager.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/result/heart_panel.h"
#include "game/ui/result/result_screen_helpers.h"

namespace pondra {

void FinishChallengePanel::Reflect(eng::TypeBuilder<FinishChallengePanel>& t) {
    Panel::Reflect(t);
    t.Field("modeText", &FinishChallengePanel::modeText)
        .Field("playText", &FinishChallengePanel::playText)
        .Field("previewImg", &FinishChallengePanel::previewImg)
        .Field("previewSprites", &FinishChallengePanel::previewSprites)
        .Field("clip", &FinishChallengePanel::clip)
        .Method("PlayNormalLevel", &FinishChallengePanel::PlayNormalLevel);
}

void FinishChallengePanel::PostInit() {
    Instance = this;
}

// The caption and PlayNormalLevel both ask MainLevelToResume, so the button names the level it
// leads to.
void FinishChallengePanel::SetUp(GameMode mode) {
    currentMode = mode;
    SetLabel(modeText, UpperModeName(mode));
    SetLabel(playText, LevelCaption(world(), MainLevelToResume()));
    sounds::PlayClip(clip, 1.0f);
    // Mode numbers start at 1 and the list at 0, so mode 3 uses entry 2. A number outside the list
    // or an empty entry leaves the picture already on the image.
    const int index = ModeNumber(mode) - 1;
    if (previewImg && index >= 0 && static_cast<size_t>(index) < previewSprites.size() &&
        previewSprites[static_cast<size_t>(index)])
        previewImg->SetSprite(previewSprites[static_cast<size_t>(index)]);
    EffectManager::PlaySecondFireworksEffect();
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
    Show();
}

// Reached from the button and from the back key. Close here is the base one, which ends in Hide,
// so there is no way back into this method. One stored heart is enough to start the main mode,
// GameMode::VizirIrav; with none, no level is started.
void FinishChallengePanel::PlayNormalLevel() {
    Close();
    GameController* game = GameController::Instance.get();
    if (!game) return;
    if (PrefInfo::GetHeart() >= 1) {
        game->SetUp(MainLevelToResume(), GameMode::VizirIrav);
        return;
    }
    // The running game is closed before the hearts panel opens, and is closed even when there is
    // no such panel.
    game->Close();
    if (HeartPanel* hearts = HeartPanel::Instance.get()) hearts->SetUp();
}

}  // namespace pondra
