// The language picker: one button per interface language; choosing one stores it and
// switches every text on screen at once.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class LanguagePanel : public Panel {
  public:
    static inline eng::Ref<LanguagePanel> Instance;

    /// The labels of the language buttons, in the order of the twelve languages.
    std::vector<eng::Ref<eng::Text>> texts;
    /// Code → its button label.
    std::map<std::string, eng::Ref<eng::Text>> dict;
    eng::Ref<eng::GameObject> holder;
    std::vector<eng::SpritePtr> flagSprites;
    /// Opened as the first-run choice.
    bool first = false;
    /// Label colours of an unselected and of the selected language.
    eng::Color defC{0.114f, 0.208f, 0.341f, 1.0f};
    eng::Color pickC{1.0f, 1.0f, 1.0f, 1.0f};
    /// The language codes and the names their buttons show, in the picker's order.
    std::vector<std::string> codes;
    std::vector<std::string> displayNames;

    void SetUp(bool first);
    /// Stores `key`, switches the texts to it and marks its button; an unknown code is
    /// refused and changes nothing.
    void Select(const std::string& key);
    void Close() override;
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<LanguagePanel>& t);

  private:
    void MarkSelected(const std::string& code);
};

}  // namespace pondra
