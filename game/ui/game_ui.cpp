// The in-game HUD.
#include "game/ui/game_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/back_button_controller.h"
#include "game/core/controller.h"
#include "game/core/game_controller.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/core/vizir_irav_level_map.h"
#include "game/services/localization_source.h"
#include "game/ui/message_panel.h"
#include "game/ui/result_panel.h"
#include "game/ui/ui_text.h"

namespace pondra {

namespace {
// Runs the in-game HUD from a level's start to its result. SetUp fills the captions, shows the
// widget group of the mode and sets canBack; Hint, Retry and ToHome hand the player's taps to the
// game controller or its level map. ShowResult clears canBack, and after a wait the result panel
// opens and the HUD closes. Widgets and singletons are tested before use, so one that is absent is
// passed over.
void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void GameUI::Reflect(eng::TypeBuilder<GameUI>& t) {
    Panel::Reflect(t);
    t.Field("challengeLevelText", &GameUI::challengeLevelText)
        .Field("totalHintText", &GameUI::totalHintText)
        .Field("timeActiveResultPanel", &GameUI::timeActiveResultPanel)
        .Field("hintButton", &GameUI::hintButton)
        .Field("hintBg", &GameUI::hintBg)
        .Field("heartGroup", &GameUI::heartGroup)
        .Field("iqPackGroup", &GameUI::iqPackGroup)
        .Field("vizirIravGroup", &GameUI::vizirIravGroup)
        .Field("emojiGroup", &GameUI::emojiGroup)
        .Field("heartImgs", &GameUI::heartImgs)
        .Field("levelEmojiText", &GameUI::levelEmojiText)
        .Field("modeNameText", &GameUI::modeNameText)
        .Method("Hint", &GameUI::Hint)
        .Method("Retry", &GameUI::Retry)
        .Method("ToHome", &GameUI::ToHome)
        .Method("UpdateHeart", &GameUI::UpdateHeart);
}

void GameUI::PostInit() {
    Instance = this;
}

void GameUI::SetUp(int level, GameMode mode) {
    level_ = level;
    mode_ = mode;
    canBack = true;
    SetLabel(totalHintText, std::to_string(PrefInfo::TotalHint()));
    SetLabel(challengeLevelText, LevelCaption(world(), level));
    GameController* game = GameController::Instance.get();
    auto* root = game ? dynamic_cast<VizirIravLevelMap*>(game->currentLevelMap()) : nullptr;
    // The button is hidden only for a VizirIravLevelMap of kind NoHint. With another type of map,
    // or none, root is null and the button shows.
    SetActive(hintButton, !root || root->hintType != HintType::NoHint);
    Show();
    SetActive(vizirIravGroup, mode == GameMode::VizirIrav || mode == GameMode::Special);
    SetActive(iqPackGroup, mode == GameMode::iqPack);
    SetActive(heartGroup, mode == GameMode::iqPack);
    SetActive(emojiGroup, mode == GameMode::emoji || mode == GameMode::question);
    SetActive(hintBg, true);
    if (mode == GameMode::emoji || mode == GameMode::question) {
        SetLabel(modeNameText, mode == GameMode::emoji ? "Emoji Mode" : "Question Mode");
        SetLabel(levelEmojiText, LevelCaption(world(), level));
        return;
    }
    // The controller's count is used, so hearts already lost stay hidden; without a controller
    // kIQPackLives stands in.
    if (mode == GameMode::iqPack)
        UpdateHeart(game ? game->currentHeart : GameController::kIQPackLives);
}

void GameUI::UpdateHeart(int current) {
    // Hearts are hidden by alpha and their objects stay active: with three images and a count of
    // 2, the first two get alpha 1 and the third 0.
    for (size_t i = 0; i < heartImgs.size(); ++i)
        if (heartImgs[i])
            heartImgs[i]->color =
                eng::Color::White().WithAlpha(static_cast<int>(i) < current ? 1.0f : 0.0f);
}

void GameUI::UpdateHintCount(int totalHints) {
    // At 0 the label is blanked together with its badge, so no bare "0" is left on the button.
    SetLabel(totalHintText, totalHints > 0 ? std::to_string(totalHints) : std::string());
    SetActive(hintBg, totalHints > 0);
}

void GameUI::Hint() {
    sounds::Play(SFX::clickSFX, 1.0f);
    GameController* game = GameController::Instance.get();
    LevelMap* root = game ? game->currentLevelMap() : nullptr;
    // Leaving here, before any payment, means that a finished level cannot cost a hint.
    if (!root || root->isFinished) return;
    const std::string paidKey = PrefInfo::HintKey(game->currentMode, game->currentLevel);
    Controller* controller = Controller::Instance.get();
    // A stored 1 means the hint of this mode and level was paid for earlier. A controller in test
    // mode gets hints without paying.
    bool free = PrefInfo::Store().GetInt(paidKey, 0) == 1 || (controller && controller->isTest);
    if (!free) {
        if (PrefInfo::TotalHint() <= 0) {
            if (MessagePanel* message = MessagePanel::Instance.get())
                message->SetUp(TextOf(world(), "/Hint/NoMoreHintText"),
                               TextOf(world(), "/Common/MessageText"), false);
            return;
        }
        // The argument is a change, not a new total: one hint goes. The key stored next makes
        // later requests for the same mode and level free.
        PrefInfo::SetHint(-1);
        PrefInfo::Store().SetInt(paidKey, 1);
    }
    root->ShowHint();
}

void GameUI::Retry() {
    sounds::Play(SFX::restart, 1.0f);
    if (GameController* game = GameController::Instance.get()) game->Retry();
}

void GameUI::ToHome() {
    if (GameController* game = GameController::Instance.get()) game->Close();
}

void GameUI::ShowResult(int level, int earnedCoin) {
    // Stays cleared until the next SetUp sets it again.
    canBack = false;
    if (!isActiveAndEnabled()) {
        // No HUD on screen to wait on (a level won from a script after it closed).
        if (ResultPanel* result = ResultPanel::Instance.get()) result->SetUp(level, earnedCoin);
        return;
    }
    StartSequence(ShowResultRoutine(level, earnedCoin));
}

eng::Sequence GameUI::ShowResultRoutine(int level, int earnedCoin) {
    co_await eng::Wait(timeActiveResultPanel);
    // The result panel is set up before Close, so the HUD remains until there is something to take
    // its place.
    if (ResultPanel* result = ResultPanel::Instance.get()) result->SetUp(level, earnedCoin);
    Close();
}

// Show and Active replace Panel's versions without calling them: the object is switched on and
// nothing more.
void GameUI::Show() {
    Active();
}

void GameUI::Active() {
    gameObject().SetActive(true);
}

void GameUI::Deactive() {
    if (!gameObject().activeSelf()) return;  // nothing to close: no close sound either
    PlayPopUp(false);
    if (BackButtonController* back = BackButtonController::Instance.get()) back->UnRegister(this);
    gameObject().SetActive(false);
}

// Goes through Deactive, so closing a HUD that is already off does nothing.
void GameUI::Close() {
    Deactive();
}

// Only fires the "Close" animation trigger. Unlike Close, it neither switches the object off nor
// unregisters it from the back button.
void GameUI::Hide() {
    if (ani) ani->SetTrigger("Close");
}

}  // namespace pondra
