// Owns the home screen: initialises it once and brings it up whenever play returns to the menu.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class Home;

class MenuController : public eng::Component {
  public:
    static inline eng::Ref<MenuController> Instance;

    eng::Ref<Home> home;

    /// The home screen's SetUp, then its Show.
    void SetUp();

    static void Reflect(eng::TypeBuilder<MenuController>& t);

  protected:
    void Awake() override;
};

}  // namespace pondra
