// Registration of every mechanics and modes family.
#include "game/mechanics/mechanics_components.h"

namespace pondra {

void RegisterMechanicsComponents() {
    RegisterDragComponents();
    RegisterTapComponents();
    RegisterConnectComponents();
    RegisterEmojiModeComponents();
    RegisterQuestionModeComponents();
}

}  // namespace pondra
