// The shared part of connect points: set-up, the line and the frame.
#include "game/mechanics/connect/link_point.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

// Prepares a point and draws its line and frame. Awake finds the line renderer if none was
// assigned, and SetUp, run from Start, reads the anchor position that later drawing starts from. A
// missing line or frame is skipped, so a point works without either.
void LinkPoint::Awake() {
    if (!lr) lr = GetComponent<eng::LineRenderer>();
}

void LinkPoint::SetUp() {
    trans = &gameObject();
    if (!lr) lr = GetComponent<eng::LineRenderer>();
    eng::GameObject* anchor = startTrans ? startTrans.get() : &gameObject();
    // The position is read once, so a later move of the anchor does not move the start of the
    // line. It must be set before CollapseLine, which draws to it.
    startPoints = anchor->transform().position();
    CollapseLine();
}

void LinkPoint::DrawLineAt(eng::Vec2 p, float z) {
    eng::LineRenderer* line = lr.get();
    if (!line) return;
    line->SetPositionCount(2);
    line->SetPosition(0, startPoints);
    line->SetPosition(1, {p, z});
}

void LinkPoint::ShowFrame(bool shown) {
    if (eng::GameObject* frame = trueFrame.get()) frame->SetActive(shown);
}

void LinkPoint::ChangeColor(eng::Color color) {
    // The frame is tinted even while hidden, so the colour is in place when it is next shown.
    if (eng::GameObject* frame = trueFrame.get())
        if (auto* sprite = frame->GetComponent<eng::SpriteRenderer>()) sprite->SetColor(color);
    if (eng::LineRenderer* line = lr.get()) line->SetColor(color);
}

void LinkPoint::OnClickPoint() {
    ShowFrame(true);
    ChangeColor(kConnectRight);
}

void LinkPoint::OnEndClickPoint() {
    ShowFrame(false);
}

}  // namespace pondra
