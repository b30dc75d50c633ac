// Level selection: the open levels of a mode, a page of twelve at a time.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"
#include "game/ui/panel.h"

namespace pondra {

class SelectLevelPanel : public Panel {
  public:
    static inline eng::Ref<SelectLevelPanel> Instance;
    static constexpr int kLevelsPerPage = 12;

    GameMode mode = GameMode::VizirIrav;
    int chapter = 1;
    int totalChap = 1;
    eng::Ref<eng::Text> titleText;
    /// The twelve level buttons of a page, each with a text child.
    std::vector<eng::Ref<eng::Button>> levelButtons;

    void SetUp(GameMode m);
    void OnClickNext();
    void OnClickPrevious();
    /// Plays the level of the page's button `index` (0–11) when it is open.
    void OnClickLevel(int index);
    void OnClickHome();
    void OnBack() override { OnClickHome(); }
    void PostInit() override;

    /// The level of button `index` on the current page.
    int LevelAt(int index) const { return kLevelsPerPage * (chapter - 1) + index + 1; }

    static void Reflect(eng::TypeBuilder<SelectLevelPanel>& t);

  private:
    void DrawPage();
};

}  // namespace pondra
