// The feedback form.
#include "game/ui/settings/feed_back_panel.h"

#include <array>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/master_control.h"
#include "game/core/sounds.h"
#include "game/services/localization_source.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/settings/app_links.h"

namespace pondra {

namespace {

// Collects a message from the keyboard and hands it to the mail program as a link. Until the panel
// is closing, Update applies the keys pressed in a frame to a copy of the text and passes a
// changed copy to SetTyped, which limits its length and redraws the field and placeholder.
// Sending, by button or by the Return key, closes the form, opens the link and shows a thank-you
// message. Letters come from a loop over A to Z, the other characters from a table of these
// entries.
struct TypedKey {
    std::string_view key;
    char plain = 0;
    char shifted = 0;
};

// The keys the form types (key names as the input layer reports them). Letters and the
// shifted question mark and exclamation cover a short message; the mail program takes
// anything longer.
constexpr std::array<TypedKey, 16> kSymbols = {{{"Space", ' ', ' '},
                                                {".", '.', '.'},
                                                {",", ',', ','},
                                                {"'", '\'', '"'},
                                                {"-", '-', '_'},
                                                {"/", '/', '?'},
                                                {"1", '1', '!'},
                                                {"2", '2', '@'},
                                                {"3", '3', '3'},
                                                {"4", '4', '4'},
                                                {"5", '5', '5'},
                                                {"6", '6', '6'},
                                                {"7", '7', '7'},
                                                {"8", '8', '8'},
                                                {"9", '9', '('},
                                                {"0", '0', ')'}}};

void EraseLastCharacter(std::string& text) {
    // Whole UTF-8 characters: continuation bytes go with their lead byte.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    // Takes the lead byte or a plain ASCII character: of the bytes C3 A9 the loop removed A9 and
    // this removes C3.
    if (!text.empty()) text.pop_back();
}

}  // namespace

void FeedBackPanel::Reflect(eng::TypeBuilder<FeedBackPanel>& t) {
    Panel::Reflect(t);
    t.Field("feedback", &FeedBackPanel::feedback)
        .Field("placeholder", &FeedBackPanel::placeholder)
        .Field("targetMail", &FeedBackPanel::targetMail)
        .Method("SetUp", &FeedBackPanel::SetUp)
        .Method("OnClickSendBtn", &FeedBackPanel::OnClickSendBtn);
}

void FeedBackPanel::PostInit() {
    Instance = this;
    // An address already in the field is kept; the built-in one only fills an empty field.
    if (targetMail.empty()) targetMail = std::string(app_links::kSupportMail);
}

void FeedBackPanel::Redraw() {
    if (feedback) feedback->SetText(typed_);
    if (placeholder) placeholder->SetActive(typed_.empty());
}

void FeedBackPanel::SetTyped(std::string text) {
    typed_ = std::move(text);
    if (typed_.size() > kMaxLength) {
        typed_.resize(kMaxLength);
        // A cut in the middle of a character would leave half of it.
        while (!typed_.empty() && (static_cast<unsigned char>(typed_.back()) & 0xC0) == 0x80)
            typed_.pop_back();
        // The end is now either an ASCII byte, which stays, or a lead byte without its
        // continuation bytes, which goes. With 499 ASCII bytes followed by C3 A9, the cut leaves
        // C3 as byte 500 and this brings the text to 499.
        if (!typed_.empty() && (static_cast<unsigned char>(typed_.back()) & 0x80) != 0)
            typed_.pop_back();
    }
    Redraw();
}

void FeedBackPanel::SetUp() {
    SetTyped({});
    Show();
}

std::string FeedBackPanel::MailLink() const {
    return app_links::MailLink(targetMail, "Feedback to Pondra", typed_);
}

// The link is built after Close, so closing must leave typed_ alone; SetUp empties it at the next
// opening.
void FeedBackPanel::OnClickSendBtn() {
    Close();
    if (MasterControl* hub = MasterControl::Instance.get()) hub->OpenURL(MailLink());
    eng::LogInfo("success");
    if (MessagePanel* message = MessagePanel::Instance.get())
        message->SetUp(TextOf(world(), "/FeedbackPanel/FeedbackSuccess"),
                       TextOf(world(), "/Common/MessageText"), false);
}

void FeedBackPanel::Update() {
    Panel::Update();
    if (isClosing()) return;
    const eng::Input& input = eng::Input::Of(world());
    std::string text = typed_;
    const bool shift = input.GetKey("LeftShift") || input.GetKey("RightShift");
    if (input.GetKeyDown("Backspace")) EraseLastCharacter(text);
    // The key name is the capital letter itself, viewed as a one-character string; without shift,
    // 'C' - 'A' + 'a' gives 'c'.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (input.GetKeyDown(std::string_view(&letter, 1)))
            text += shift ? letter : static_cast<char>(letter - 'A' + 'a');
    for (const TypedKey& symbol : kSymbols)
        if (input.GetKeyDown(symbol.key)) text += shift ? symbol.shifted : symbol.plain;
    if (input.GetKeyDown("Return")) {
        OnClickSendBtn();
        return;
    }
    // Comparing first keeps frames without typing from setting the labels again.
    if (text != typed_) SetTyped(std::move(text));
}

}  // namespace pondra
