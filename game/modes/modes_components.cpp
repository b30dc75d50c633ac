// Registration of every puzzle mode.
#include "game/modes/modes_components.h"

namespace pondra {

void RegisterModeComponents() {
    RegisterEmojiModeComponents();
    RegisterQuestionModeComponents();
}

}  // namespace pondra
