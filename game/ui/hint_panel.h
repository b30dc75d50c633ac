// Shows a level's hint, as a text or a picture, with the level frozen while it is read.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/panel.h"

namespace pondra {

class HintPanel : public Panel {
  public:
    static inline eng::Ref<HintPanel> Instance;

    eng::Ref<eng::Text> messageText;
    eng::Ref<eng::Image> hintImg;

    void SetUp(const std::string& message, bool overrideBack);
    void SetUp(eng::SpritePtr hintSprite, bool overrideBack);
    /// Closes; time runs again and taps reach the level 0.2 s later.
    void Deactive() override;
    void Close() override { Deactive(); }
    void PostInit() override;
    /// What the panel shows now: the text, or empty for a picture.
    const std::string& shownText() const { return shownText_; }

    static void Reflect(eng::TypeBuilder<HintPanel>& t);

  private:
    void Open(bool overrideBack);
    std::string shownText_;
};

}  // namespace pondra
