// The tutorial hand.
#include "game/core/hand_tut.h"

#include "engine/core/game_object.h"

namespace pondra {

void HandTut::Reflect(eng::TypeBuilder<HandTut>& t) {
    t.Method("SetUp", &HandTut::SetUp).Method("Hide", &HandTut::Hide);
}

// Start ends by hiding, so a SetUp call made before Start has run is undone; one made afterwards
// keeps the hand visible until Hide.
void HandTut::Start() {
    Instance = this;
    Hide();
}

void HandTut::SetUp(eng::Vec3 pos) {
    transform().SetLocalPosition(pos);
    gameObject().SetActive(true);
}

void HandTut::Hide() {
    gameObject().SetActive(false);
}

}  // namespace pondra
