// The no-hearts panel.
#include "game/ui/result/heart_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/game_controller.h"
#include "game/core/pref_info.h"
#include "game/core/sounds.h"
#include "game/services/analytics.h"
#include "game/services/localization_source.h"
#include "game/ui/panel/message_panel.h"
#include "game/ui/panel/ui_text.h"
#include "game/ui/result/result_screen_helpers.h"

namespace pondra {

namespace {
/// Real seconds the reward message stays over the panel before the panel goes.
constexpr float kCloseAfterReward = 0.5f;
}  // namespace

void HeartPanel::Reflect(eng::TypeBuilder<HeartPanel>& t) {
    Panel::Reflect(t);
    t.Field("hearts", &HeartPanel::hearts)
        .Field("liveText", &HeartPanel::liveText)
        .Method("SetUp", &HeartPanel::SetUp)
        .Method("UpdateHeart", &HeartPanel::UpdateHeart)
        .Method("GetHeart", &HeartPanel::GetHeart)
        .Method("OnBuyHeart", &HeartPanel::OnBuyHeart);
}

void HeartPanel::PostInit() {
    Instance = this;
}

// CheckHeart must come before UpdateHeart, or the row would show the count from before the
// catch-up.
void HeartPanel::SetUp() {
    if (GameController* game = GameController::Instance.get()) game->CheckHeart();
    UpdateHeart();
    Show();
}

// With 3 stored and 5 slots, objects 0 to 2 are shown. A count above the number of slots shows
// them all, and zero or less shows none.
void HeartPanel::UpdateHeart() {
    const int stored = PrefInfo::GetHeart();
    for (size_t i = 0; i < hearts.size(); ++i) ShowObject(hearts[i], static_cast<int>(i) < stored);
}

// The callback tests only that the panel exists, not that it is open: a heart earned after the
// player closed the panel is still stored.
void HeartPanel::GetHeart() {
    sounds::Play(SFX::clickSFX, 1.0f);
    eng::Ref<HeartPanel> self = this;
    const bool test = IsTestBuild();
    RequestReward([self, test] {
        if (!self) return;
        self->Reward();
        if (!test) Analytics::Log("HEARTPANEL_REWARD_GETHEART");
    });
}

// A stored count below zero is taken as zero, so -1 becomes 1 and not 0. The message and the
// delayed close follow only if the panel is still open.
void HeartPanel::Reward() {
    // Not capped: a heart watched for is the player's even over a full row.
    PrefInfo::SetHeart(std::max(PrefInfo::GetHeart(), 0) + 1);
    UpdateHeart();
    if (isOpen()) StartSequence(CloseAfterMessage());
}

// The message opens over this panel, which then closes beneath it; the message itself stays until
// it is closed on its own. The wait is in real time, so the game's time scale doesn't stretch it.
eng::Sequence HeartPanel::CloseAfterMessage() {
    if (MessagePanel* message = MessagePanel::Instance.get())
        message->SetUp(TextOf(world(), "/Message/ReceiveHeartText"), "MESSAGE", false);
    eng::WaitRealtime wait(kCloseAfterReward);
    co_await wait;
    Close();
}

// Sets the count to the capacity and doesn't add to it, so a repeated tap changes nothing more.
void HeartPanel::OnBuyHeart() {
    PrefInfo::SetHeart(PrefInfo::TotalExtraLife());
    UpdateHeart();
    Close();
}

}  // namespace pondra
