// The hero's fade trigger.
#include "game/presentation/fade_action.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"

namespace pondra {

void FadeAction::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.gameObject().CompareTag("Hero")) return;
    if (fadeScreen) fadeScreen();
    // Its own trigger goes off with it, so the fade runs once.
    if (auto* own = GetComponent<eng::Collider2D>()) own->SetEnabled(false);
}

}  // namespace pondra
