// A message with a title and an OK button, shown from many screens. Closing it gives taps
// back and, when it was shown from the home screen's flow, rebuilds the home screen.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class MessagePanel : public Panel {
  public:
    static inline eng::Ref<MessagePanel> Instance;

    eng::Ref<eng::Text> messageText;
    eng::Ref<eng::Text> titleText;

    /// Texts already looked up (callers pass localised texts). `overrideBack`: the back key
    /// waits until the screen allows it again.
    void SetUp(const std::string& message, const std::string& title, bool overrideBack);
    /// Closes; the input gate opens again and, when the message came from the home flow,
    /// the home screen comes back (not while the shop asked to stay).
    void Deactive() override;
    void Close() override { Deactive(); }
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<MessagePanel>& t);
};

}  // namespace pondra
