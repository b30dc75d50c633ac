// The hint screen.
#include "game/ui/hint/hint_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_controller.h"
#include "game/core/level_map.h"
#include "game/core/sounds.h"
#include "game/ui/hint/hint_freeze.h"

namespace pondra {

// Puts a hint on screen as text or as a picture and holds the level still meanwhile. Both SetUp
// forms fill their own widgets, hide the other form's and end in Open, which freezes the level and
// restarts the animation clock. Update poses the kind picture from that clock, and Deactive closes
// the panel and lets the level resume.
void HintPanel::Reflect(eng::TypeBuilder<HintPanel>& t) {
    Panel::Reflect(t);
    t.Field("messageText", &HintPanel::messageText)
        .Field("hintImg", &HintPanel::hintImg)
        .Field("kindPicture", &HintPanel::kindPicture);
}

void HintPanel::PostInit() {
    Instance = this;
}

void HintPanel::OnDestroy() {
    // Cleared only while it still points here, so a newer panel that has taken over Instance keeps
    // it.
    if (Instance.get() == this) Instance = nullptr;
}

void HintPanel::Open(bool back) {
    FreezeLevelForHint(*this);
    overrideBack = back;
    shownFor_ = 0.0f;
    Show();
}

void HintPanel::ShowKindPicture() {
    // Emptied first, so a map of another type does not inherit the picture of the hint before.
    display_ = {};
    const GameController* game = GameController::Instance.get();
    if (const auto* root =
            game ? dynamic_cast<const VizirIravLevelMap*>(game->currentLevelMap()) : nullptr)
        display_ = HintDisplayFor(root->hintType);
    if (!kindPicture) return;
    kindPicture->gameObject().SetActive(!display_.glyph.empty());
    if (display_.glyph.empty()) return;
    kindPicture->SetSprite(eng::SpriteLibrary::Global().Emoji(display_.glyph));
    if (auto* box = kindPicture->GetComponent<eng::RectTransform>()) {
        // The rest position is read only once. Update moves this box, so reading it at a later
        // opening could take a point in mid-swipe for the rest.
        if (!pictureRestKnown_) pictureRest_ = box->anchoredPosition;
        pictureRestKnown_ = true;
        box->anchoredPosition = pictureRest_;
    }
}

void HintPanel::SetUp(const std::string& message, bool back) {
    shownText_ = message;
    if (messageText) {
        messageText->gameObject().SetActive(true);
        messageText->SetText(message);
    }
    if (hintImg) hintImg->gameObject().SetActive(false);
    ShowKindPicture();
    Open(back);
}

void HintPanel::SetUp(eng::SpritePtr hintSprite, bool back) {
    shownText_.clear();
    // With an empty glyph Update leaves the kind picture alone.
    display_ = {};
    if (messageText) messageText->gameObject().SetActive(false);
    if (kindPicture) kindPicture->gameObject().SetActive(false);
    if (hintImg) {
        hintImg->gameObject().SetActive(true);
        hintImg->SetSprite(std::move(hintSprite));
        hintImg->SetNativeSize();
    }
    Open(back);
}

void HintPanel::Update() {
    Panel::Update();
    // Real time: the level, and with it game time, stands still while the hint is read.
    shownFor_ += world().time().unscaledDeltaTime;
    if (!kindPicture || display_.glyph.empty()) return;
    const HintPose pose = HintPoseAt(display_.motion, shownFor_);
    if (auto* box = kindPicture->GetComponent<eng::RectTransform>())
        box->anchoredPosition = pictureRest_ + pose.offset;
    kindPicture->transform().SetLocalRotation(pose.rotation);
    kindPicture->transform().SetLocalScale({pose.scale, pose.scale, 1.0f});
}

void HintPanel::Deactive() {
    sounds::Play(SFX::clickSFX, 1.0f);
    // The panel has to close before the next call, which returns without resuming while a hint
    // screen is still active.
    Panel::Deactive();
    ResumeLevelAfterHint(*this);
}

}  // namespace pondra
