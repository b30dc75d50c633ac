// Shows a level's hint, as a text or a picture, with the level frozen while it is read.
// Above a text hint a small picture acts out the kind of trick (a swipe, a drag, a tap).
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/hint/hint_displays.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class HintPanel : public Panel {
  public:
    static inline eng::Ref<HintPanel> Instance;

    eng::Ref<eng::Text> messageText;
    eng::Ref<eng::Image> hintImg;
    /// The moving picture of the kind of hint (optional).
    eng::Ref<eng::Image> kindPicture;

    void SetUp(const std::string& message, bool overrideBack);
    void SetUp(eng::SpritePtr hintSprite, bool overrideBack);
    /// Closes; time runs again and taps reach the level 0.2 s later.
    void Deactive() override;
    void Close() override { Deactive(); }
    void OnBack() override { Deactive(); }
    void PostInit() override;
    /// What the panel shows now: the text, or empty for a picture.
    const std::string& shownText() const { return shownText_; }
    /// The kind picture shown now (glyph empty when none).
    const HintDisplay& shownDisplay() const { return display_; }

    static void Reflect(eng::TypeBuilder<HintPanel>& t);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void Open(bool overrideBack);
    void ShowKindPicture();
    std::string shownText_;
    HintDisplay display_;
    float shownFor_ = 0.0f;
    eng::Vec2 pictureRest_{0.0f, 0.0f};
    bool pictureRestKnown_ = false;
};

}  // namespace pondra
