// Runs its actions, then switches its own object off (a closing step wired in a level).
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class DisableActive : public eng::Component {
  public:
    eng::CallbackList action;

    void Disable();

    static void Reflect(eng::TypeBuilder<DisableActive>& t) {
        t.Field("action", &DisableActive::action).Method("Disable", &DisableActive::Disable);
    }
};

}  // namespace pondra
