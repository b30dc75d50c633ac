// The level root: win, loss, fresh clones and hints.
#include "game/core/vizir_irav_level_map.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/sounds.h"
#include "game/services/localization_source.h"
#include "game/ui/hint/hint_panel.h"
#include "game/ui/result/continue_panel.h"
#include "game/ui/result/result_panel.h"

namespace pondra {

// Runs a level from a template: SetUp attaches the template for play, and Clean takes earlier
// copies out. A try ends through Check or Finish for a win, and through Lose or IQPackLose for a
// loss. They share isFinished as a latch, so the first outcome stands until SetUp clears it. A win
// reaches the game controller at once, a loss only after the wait in LoseRoutine. ShowHint turns
// the level's hint type into an image, an event or a text found through HintKey.
void VizirIravLevelMap::Init() {
    if (isInit) return;
    isInit = true;
    eng::Transform& root = transform();
    if (!tempMap) {
        if (root.childCount() == 0) {
            eng::LogError("level ", gameObject().name(), " has no template child");
            return;
        }
        // With no template linked, the root's first child becomes the template, so the order of
        // children under the root matters. It is switched off so that the template itself is not
        // in play.
        tempMap = &root.GetChild(0)->gameObject();
        tempMap->SetActive(false);
        eng::Transform* dynamic = tempMap->transform().Find("Dynamic");
        dynamicObj = dynamic ? &dynamic->gameObject() : nullptr;
        if (dynamicObj) dynamicObj->SetActive(false);
    }
    if (!tempMap->transform().Find("Dynamic")) {
        // Only a linked template can lack it; the clone's parts are found by position.
        eng::GameObject* dynamic = world().CreateObject("Dynamic", &tempMap->transform());
        // Index 0 moves the template's existing children up by one place.
        dynamic->transform().SetSiblingIndex(0);
        dynamicObj = dynamic;
    }
}

void VizirIravLevelMap::SetUp(int) {
    Clean();
    Init();
    Attach(tempMap.get());
    // Reopens the latch, so the new try can be won or lost again.
    isFinished = false;
}

void VizirIravLevelMap::Show() {
    gameObject().SetActive(true);
}

void VizirIravLevelMap::Check() {
    if (!isFinished) Finish();
}

void VizirIravLevelMap::Finish() {
    if (isFinished) return;
    // Set before the calls below, so a second win or a loss raised while they run is ignored.
    isFinished = true;
    // The win text is set before FinishLevel, so it is in place for whatever that call brings up.
    if (ResultPanel* result = ResultPanel::Instance.get()) result->ChangeWinText(finishStr);
    if (GameController* game = GameController::Instance.get()) game->FinishLevel();
}

void VizirIravLevelMap::Lose() {
    if (isFinished) return;
    // Latched here and not after the wait, so a win condition met while the losing sound plays no
    // longer counts.
    isFinished = true;
    StartSequence(LoseRoutine());
}

void VizirIravLevelMap::IQPackLose() {
    if (isFinished) return;
    isFinished = true;
    // The heart is taken at once, before the wait, so GameOver already sees the lower count.
    if (GameController* game = GameController::Instance.get()) game->DecreaseHeart();
    // At 0 lives too: the level behind the continue offer is replayed, so that refusing the
    // offer on a pack's first step plays on in a live level.
    StartSequence(LoseRoutine());
}

eng::Sequence VizirIravLevelMap::LoseRoutine() {
    sounds::PlayClip(sounds::LoseClip(), 0.8f);
    co_await eng::Wait(1.0f);
    // Looked up after the wait, since the controller may have gone in the meantime; the loss then
    // ends quietly.
    GameController* game = GameController::Instance.get();
    if (!game) co_return;
    game->GameOver();
    // The replay opened the input gate; an offer still on screen keeps the level still.
    if (ContinuePanel* offer = ContinuePanel::Instance.get(); offer && offer->isOpen())
        game->canTap = false;
}

// Only Text depends on the mode and level: level 12 of iqPack gives "/ModeIQHint/Level12". The
// other types share one fixed key across levels. An empty result means there is no text to look
// up, and ShowHint then leaves the panel alone.
std::string VizirIravLevelMap::HintKey(HintType type, GameMode mode, int level) {
    const std::string n = std::to_string(level);
    switch (type) {
        case HintType::Text:
            switch (mode) {
                case GameMode::VizirIrav:
                    return "/Hint/Level" + n;
                case GameMode::question:
                    return "/ModeQuestionHint/Level" + n;
                case GameMode::iqPack:
                    return "/ModeIQHint/Level" + n;
                case GameMode::Special:
                    return "/Eraser/Level" + n;
                case GameMode::emoji:
                    return {};
            }
            return {};
        case HintType::SwipeToMove:
            return "/Hint/SwipeToMove";
        case HintType::SwipeToRotate:
            return "/Hint/LevelSwipeToRotate";
        case HintType::Sushi:
            return "/Hint/LevelSushi";
        case HintType::BouncyDog:
            return "/Hint/LevelBouncyDog";
        case HintType::BouncyPad:
            // These keys must match the localisation texts letter for letter, including the
            // lower-case "level29".
            return "/Hint/level29";
        case HintType::Flag:
            return "/Hint/Flag";
        case HintType::SwipeToErase:
            return "/Hint/RotateToEraser";
        case HintType::DragTo:
            return "/Hint/Level21_drag_obj_to_position";
        case HintType::DragToFit:
            return "/Hint/DragToFitImg";
        case HintType::Draw:
            return "/Hint/Draw";
        case HintType::TapToFillColor:
            return "/Hint/TapToFillColor";
        case HintType::DragToMove2:
            return "/Hint/DragToMove2";
        case HintType::FindPicture:
            return "/Hint/FindPicture";
        case HintType::ParkCar:
            return "/Hint/ParkCar";
        case HintType::Find:
            return "/Hint/Magnifying";
        case HintType::Image:
        case HintType::Other:
        case HintType::NoHint:
            return {};
    }
    return {};
}

void VizirIravLevelMap::ShowHint() {
    LevelMap::ShowHint();
    GameController* game = GameController::Instance.get();
    // Without a game controller, as in a scene tried alone, the level's own number and the
    // VizirIrav texts are used.
    const GameMode mode = game ? game->currentMode : GameMode::VizirIrav;
    const int number = game ? game->currentLevel : level;
    HintPanel* panel = HintPanel::Instance.get();
    switch (hintType) {
        case HintType::Image:
            if (panel) panel->SetUp(hintSprite, false);
            return;
        case HintType::Other:
            // The hint is left to the handlers of OnShowHint; the hint panel is not touched here.
            OnShowHint.Invoke();
            return;
        case HintType::NoHint:
            return;
        default:
            break;
    }
    const std::string key = HintKey(hintType, mode, number);
    if (key.empty()) return;
    // A hint missing from the texts shows empty rather than its key.
    const LocalizationSource* texts = LocalizationSource::Of(world());
    // With no text source in the world the text is empty as well, and the panel is still set up
    // with it.
    std::string text = texts && texts->Has(key) ? texts->Lookup(key) : std::string();
    if (panel) panel->SetUp(text, false);
}

void VizirIravLevelMap::Clean() {
    // Gathered first, so the child list is not walked while its objects are being switched off and
    // destroyed.
    std::vector<eng::GameObject*> copies;
    // Every child other than the template counts as a copy, so an object added directly under the
    // root goes with them.
    for (eng::Transform* child : transform().children())
        if (&child->gameObject() != tempMap.get()) copies.push_back(&child->gameObject());
    for (eng::GameObject* copy : copies) {
        // Out of play at once, gone at the end of the frame.
        copy->SetActive(false);
        world().Destroy(copy);
    }
    // Cleared together with the copies, so nothing reaches for parts of the old try before the
    // next Attach.
    content = nullptr;
    dynamicContent = nullptr;
    staticContent = nullptr;
    isAttached = false;
    cleaning = true;
}

}  // namespace pondra
