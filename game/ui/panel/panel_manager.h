// Created with the screen canvas: initialises every screen once, those of its list and
// then the panel on each of its children.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class PanelManager : public eng::Component {
  public:
    static inline eng::Ref<PanelManager> Instance;

    std::vector<eng::Ref<Panel>> panels;

    /// Initialises the listed panels, then appends and initialises each child's panel. A
    /// panel whose initialisation throws is logged and skipped.
    void Init();
    Panel* GetPanel(int index) const;
    /// Whether a screen of one of these registered types is open (the level's own
    /// touch-to-confirm controls keep still under the pause, hint and out-of-hints screens).
    static bool IsAnyOpen(std::initializer_list<std::string_view> typeNames);

    static void Reflect(eng::TypeBuilder<PanelManager>& t);

  protected:
    void Awake() override;

  private:
    bool initialised_ = false;
};

}  // namespace pondra
