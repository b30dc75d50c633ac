// Freezing and resuming the level around the hint screens.
#include "game/ui/hint/hint_freeze.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/ui/hint/hint_panel.h"
#include "game/ui/hint/over_hint_panel.h"

namespace pondra {

// Stops and restarts the level around two hint screens that may follow one another.
// FreezeLevelForHint sets the time scale to 0 and blocks taps. ResumeLevelAfterHint undoes this in
// two steps, time first and taps later, and asks IsHintScreenOpen before each.
bool IsHintScreenOpen() {
    const HintPanel* hint = HintPanel::Instance.get();
    const OverHintPanel* offer = OverHintPanel::Instance.get();
    return (hint && hint->gameObject().activeSelf()) || (offer && offer->gameObject().activeSelf());
}

void FreezeLevelForHint(eng::Component& screen) {
    screen.world().SetTimeScale(0.0f);
    if (GameController* game = GameController::Instance.get()) game->canTap = false;
}

void ResumeLevelAfterHint(eng::Component& screen) {
    if (IsHintScreenOpen()) return;
    screen.world().SetTimeScale(1.0f);
    screen.Invoke("ResumeTaps", kHintTapResumeDelay, [] {
        // Asked again because a screen may have opened during the 0.2 s wait, and taps must then
        // stay blocked.
        if (IsHintScreenOpen()) return;
        if (GameController* game = GameController::Instance.get()) game->canTap = true;
    });
}

}  // namespace pondra
