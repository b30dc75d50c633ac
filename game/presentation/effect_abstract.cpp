// Putting a pooled effect away, and the refusal of unsupported ways to start one.
#include "game/presentation/effect_abstract.h"

#include <string>

#include "engine/core/game_object.h"

namespace pondra {

void EffectAbstract::Deactive() {
    gameObject().SetActive(false);
    isUsing = false;
}

void EffectAbstract::Unsupported(const char* variant) const {
    std::string type = this->type() ? this->type()->name : std::string("effect");
    throw NotImplementedError(type + " on \"" + gameObject().name() + "\" cannot start by " +
                              variant);
}

}  // namespace pondra
