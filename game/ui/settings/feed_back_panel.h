// The feedback form: the player types a message and sends it as a mail to the support
// address; the mail program does the sending.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/ui/panel/panel.h"

namespace pondra {

class FeedBackPanel : public Panel {
  public:
    static inline eng::Ref<FeedBackPanel> Instance;
    /// The most a message may hold, in bytes.
    static constexpr size_t kMaxLength = 500;

    /// Shows what has been typed.
    eng::Ref<eng::Text> feedback;
    /// Shown while nothing is typed.
    eng::Ref<eng::GameObject> placeholder;
    /// The support address (the game's own when left empty).
    std::string targetMail;

    /// Empties the form and opens it.
    void SetUp();
    /// Closes, opens the mail and thanks the player.
    void OnClickSendBtn();
    /// What the player has typed.
    const std::string& typed() const { return typed_; }
    /// Sets the message (the field shows it).
    void SetTyped(std::string text);
    /// The mail link the send button opens now.
    std::string MailLink() const;
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<FeedBackPanel>& t);

  protected:
    /// Typing on the keyboard while the form is open.
    void Update() override;

  private:
    void Redraw();
    std::string typed_;
};

}  // namespace pondra
