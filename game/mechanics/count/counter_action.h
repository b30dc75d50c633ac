// A counter the level steps with Increase: it shows count/target and runs its action on the
// step that reaches the target and on every step after it.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/text/text_mesh.h"

namespace pondra {

class CounterAction : public eng::Component {
  public:
    int numberOfCount = 1;
    int counter = 0;
    /// Shows counter/numberOfCount when set.
    eng::Ref<eng::TextMesh> tmp;
    eng::CallbackList action;

    void Increase();

    static void Reflect(eng::TypeBuilder<CounterAction>& t);
};

}  // namespace pondra
