// Fair shares.
#include "game/mechanics/cut/cut_to_share.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/renderer.h"
#include "game/core/cut_events.h"
#include "game/mechanics/cut/slice_stroke_controller.h"

namespace pondra {

// Judges whether a shape was cut into equal parts by mass. The stroke controller's event leads to
// CaculateResult, which waits until enough live pieces exist, raises the controller's isChecking
// flag and starts JudgeRoutine. That routine turns masses into whole percentages, runs one
// counting text per piece alongside itself, and after the count either finishes the level or
// replays it. The controller subscribed to is remembered separately, so disabling unsubscribes
// from that same one even if the strokeController link has changed.
void CutToShare::Reflect(eng::TypeBuilder<CutToShare>& t) {
    CutRule::Reflect(t);
    t.Field("strokeController", &CutToShare::strokeController)
        .Field("totalTargetPiece", &CutToShare::totalTargetPiece)
        .Field("average", &CutToShare::average)
        .Field("delta", &CutToShare::delta)
        .Field("textObj", &CutToShare::textObj)
        .Field("particleLoseGame", &CutToShare::particleLoseGame)
        .Method("CaculateResult", &CutToShare::CaculateResult);
}

std::vector<int> CutToShare::Shares(const std::vector<float>& masses) {
    std::vector<int> shares(masses.size(), 0);
    float total = 0.0f;
    for (float m : masses) total += m;
    // Written as a negated comparison so that a NaN total is turned away too; the division below
    // needs a positive total.
    if (masses.empty() || !(total > 0.0f)) return shares;
    int sum = 0;
    for (size_t i = 0; i + 1 < masses.size(); ++i) {
        shares[i] = static_cast<int>(masses[i] / total * 100.0f);
        sum += shares[i];
    }
    // The last share absorbs what truncation dropped: three equal masses give 33, 33 and 34.
    shares.back() = 100 - sum;
    return shares;
}

// Both bounds are inclusive: with average 33 and delta 5, shares from 28 to 38 pass, while 39
// fails because 39 - 5 is above 33.
bool CutToShare::AreFair(const std::vector<int>& shares, int average, int delta) {
    for (int s : shares)
        if (s - delta > average || s + delta < average) return false;
    return true;
}

void CutToShare::OnEnable() {
    CutRule::OnEnable();
    // Integer division, so three pieces give 33. This replaces any value loaded into the field.
    average = totalTargetPiece > 0 ? 100 / totalTargetPiece : 0;
    if (!strokeController) strokeController = world().FindObjectOfType<SliceStrokeController>();
    if (!strokeController || shareSubscription_ != 0) return;
    eng::Ref<CutToShare> self = this;
    subscribedTo_ = strokeController;
    shareSubscription_ = strokeController->OnCutToShare.Subscribe([self] {
        if (self) self->CaculateResult();
    });
}

void CutToShare::OnDisable() {
    CutRule::OnDisable();
    if (subscribedTo_) subscribedTo_->OnCutToShare.Unsubscribe(shareSubscription_);
    subscribedTo_ = nullptr;
    shareSubscription_ = 0;
}

void CutToShare::CaculateResult() {
    if (!strokeController || strokeController->isChecking) return;
    std::vector<eng::Ref<eng::GameObject>> pieces;
    for (const auto& piece : strokeController->currentPieceList)
        if (piece) pieces.push_back(piece);
    // Only too few pieces are sent back here; a surplus goes on to be judged and loses there.
    if (static_cast<int>(pieces.size()) < totalTargetPiece) return;
    // Raised before the routine starts, so another cut event arriving during the count cannot
    // begin a second judgement.
    strokeController->isChecking = true;
    StartSequence(JudgeRoutine(std::move(pieces)));
}

eng::Sequence CutToShare::JudgeRoutine(std::vector<eng::Ref<eng::GameObject>> pieces) {
    HideHint();
    strokeController->canSlice = false;

    valuePieceList.clear();
    for (const auto& piece : pieces) {
        auto* body = piece ? piece->GetComponent<eng::Rigidbody2D>() : nullptr;
        // A piece without a body still gets an entry, because the shares are matched to the pieces
        // by index.
        valuePieceList.push_back(body ? body->mass() : 0.0f);
    }
    percentPieceList = Shares(valuePieceList);

    textList.clear();
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!textObj || !pieces[i]) continue;
        eng::GameObject& source = textObj->gameObject();
        eng::GameObject* copy = world().Instantiate(source, source.transform().parent());
        copy->SetActive(true);
        eng::Rect bounds{};
        eng::Vec2 centre = pieces[i]->transform().position().xy();
        if (auto* look = pieces[i]->GetComponent<eng::Renderer>();
            look && look->GetWorldBounds(bounds))
            centre = bounds.Center();
        copy->transform().SetPosition({centre, source.transform().position().z});
        auto* text = copy->GetComponent<eng::TextMesh>();
        text->SetText("");
        textList.push_back(text);
        StartSequence(CountUp(text, percentPieceList[i]));
    }

    // The counters run for the same kCountTime, so the verdict falls as they reach their final
    // numbers.
    co_await eng::Wait(kCountTime);
    bool won = static_cast<int>(pieces.size()) <= totalTargetPiece &&
               AreFair(percentPieceList, average, delta);
    if (won) {
        FinishLevel();
        std::vector<eng::GameObject*> shown;
        for (const auto& piece : pieces)
            if (piece) shown.push_back(piece.get());
        CutEvents::OnWin.Invoke(shown);
    } else {
        ShowFalseAndReplay(kReplayDelay);
        if (particleLoseGame) particleLoseGame->Play();
    }
}

eng::Sequence CutToShare::CountUp(eng::Ref<eng::TextMesh> text, int share) {
    // A zero share leaves its text empty and would otherwise divide by zero below.
    if (share <= 0) co_return;
    // Counted on the clock rather than a wait a step: a big share steps faster than frames.
    float step = kCountTime / static_cast<float>(share);
    float elapsed = 0.0f;
    for (int shown = 0; shown < share && text;) {
        // With a share of 30 a step is 0.05 s, so at 0.12 s the text shows 1 + 2 = 3%; min stops a
        // long frame from overshooting.
        int now = std::min(share, 1 + static_cast<int>(elapsed / step));
        if (now != shown) {
            shown = now;
            text->SetText(std::to_string(shown) + "%");
        }
        co_await eng::NextFrame();
        elapsed += world().time().deltaTime;
    }
}

}  // namespace pondra
