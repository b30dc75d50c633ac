// A stand-in for any level component that fires a callback list.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace presentationtest {

class Trigger : public eng::Component {
  public:
    eng::CallbackList onAction;
    static void Reflect(eng::TypeBuilder<Trigger>& t) { t.Field("onAction", &Trigger::onAction); }
    static void Register() {
        eng::Registry::Global().RegisterAs<Trigger>("PresentationTestTrigger");
    }
};

}  // namespace presentationtest
