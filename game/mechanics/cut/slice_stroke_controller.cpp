// The cutting stroke: drawing, releasing, slicing, counting cuts and refusing strokes.
#include "game/mechanics/cut/slice_stroke_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/level_input.h"
#include "game/core/screen_state.h"
#include "game/core/sounds.h"
#include "game/mechanics/cut/cut_to_win.h"
#include "game/mechanics/cut/hint_segment.h"
#include "game/mechanics/cut/slice_line.h"
#include "game/mechanics/touch/touch_handler.h"
#include "game/presentation/camera_shake.h"

namespace pondra {

// Turns a press, drag and release into one straight cut. Update opens a stroke through Press,
// moves its end while the button is held and hands it to Release, which either goes on to Slice
// or, when `canSlice` is false, may refuse it with MaxWarning. The slicer reports back through
// OnProperCut, where `isCheck` lets one report per stroke count until Slice clears it. OnProperCut
// also turns `canSlice` off once the limited cuts are used up, which the next Release sees.
void SliceStrokeController::Reflect(eng::TypeBuilder<SliceStrokeController>& t) {
    t.Field("isChecking", &SliceStrokeController::isChecking)
        .Field("cutToWin", &SliceStrokeController::cutToWin)
        .Field("canSlice", &SliceStrokeController::canSlice)
        .Field("sliceLine", &SliceStrokeController::sliceLine)
        .Field("isLimit", &SliceStrokeController::isLimit)
        .Field("maxSliceCut", &SliceStrokeController::maxSliceCut)
        .Field("currentSliceText", &SliceStrokeController::currentSliceText)
        .Field("animOutCut", &SliceStrokeController::animOutCut)
        .Field("currentPieceList", &SliceStrokeController::currentPieceList)
        .Method("OnProperCut", &SliceStrokeController::OnProperCut)
        .Method("MaxWarning", &SliceStrokeController::MaxWarning);
}

void SliceStrokeController::Awake() {
    // The slicer cuts; the stroke and its look are this controller's.
    slicer_ = GetComponent<eng::SpriteSlicer>();
    if (!slicer_) slicer_ = gameObject().AddComponent<eng::SpriteSlicer>();
    slicer_->followPointer = false;
    slicer_->showLine = false;
    eng::Ref<SliceStrokeController> self = this;
    // The listener tests its Ref before calling, so a report that comes with no controller behind
    // it is dropped.
    slicer_->onProperCut.AddListener([self] {
        if (self) self->OnProperCut();
    });
}

void SliceStrokeController::Start() {
    ShowCutsLeft();
}

void SliceStrokeController::ShowCutsLeft() {
    if (currentSliceText) currentSliceText->SetText(std::to_string(std::max(maxSliceCut, 0)));
}

// A stroke can only begin off the interface and while the level takes input; once begun, neither
// is asked again and it runs until the button is up.
void SliceStrokeController::Update() {
    const eng::Input& input = eng::Input::Of(world());
    if (!mouseDown_ && input.GetMouseButtonDown(0) && !input.IsPointerOverInterface() &&
        LevelTakesInput(TouchHandler::LevelOf(*this)))
        Press(input.MouseWorldPosition());
    if (!mouseDown_) return;
    pointB_ = input.MouseWorldPosition();
    if (input.GetMouseButton(0)) {
        if (sliceLine) sliceLine->UpdatePointer({pointA_, 0.0f}, {pointB_, 0.0f});
        return;
    }
    // Reached whenever the button is no longer held, rather than on a button-up event, so a press
    // and release within one frame still ends here.
    Release(pointB_);
}

void SliceStrokeController::Press(eng::Vec2 at) {
    mouseDown_ = true;
    currentHintSegment = nullptr;
    // Both ends start at the same point, so the length is 0 and a line left from an earlier stroke
    // cannot count towards this one.
    pointA_ = pointB_ = at;
    if (sliceLine) {
        sliceLine->SetActiveLine(true, false);
        sliceLine->UpdatePointer({pointA_, 0.0f}, {pointB_, 0.0f});
    }
}

// The length picks the response. With `canSlice` false, 0.2 just removes the line, 0.5 gives the
// warning without the sound, and 1.0 gives both unless the pause is showing. With `canSlice` true
// every length goes on to Slice.
void SliceStrokeController::Release(eng::Vec2 at) {
    pointB_ = at;
    if (sliceLine) sliceLine->UpdatePointer({pointA_, 0.0f}, {pointB_, 0.0f});
    float length = eng::Vec2::Distance(pointA_, pointB_);
    if (!PauseShowing() && length > kSoundLength) sounds::Play(SFX::slice, 1.0f);
    mouseDown_ = false;
    if (currentHintSegment && length > kSoundLength) {
        currentHintSegment->gameObject().SetActive(false);
        currentHintSegment = nullptr;
    }
    if (canSlice) {
        // Told before Slice, so it hears of the stroke while `currentPieceList` is still as it
        // was, and even when nothing gets cut.
        if (cutToWin) cutToWin->OnCut();
        Slice();
    } else if (length > kRefusalLength) {
        MaxWarning();
    } else if (sliceLine) {
        sliceLine->SetActiveLine(false, false);
    }
}

void SliceStrokeController::Slice() {
    // Emptied first, so a stroke below the slicer's minimum length leaves no results instead of
    // those of the stroke before.
    results.clear();
    if (slicer_ && eng::Vec2::Distance(pointA_, pointB_) >= slicer_->minStrokeLength)
        results = slicer_->Slice(pointA_, pointB_).results;
    // Taken first, so that a rule hearing about one cut sees the stroke's pieces in place.
    for (const eng::SliceResult& result : results)
        if (result.cut()) TakePieces(result);
    for (const eng::SliceResult& result : results) {
        if (!result.cut()) continue;
        OnCutToShare.Invoke();
        OnCutToWin.Invoke();
    }
    // Cleared only after the listeners have run, so no further report during the slicing is
    // counted; the next stroke counts afresh.
    isCheck = false;
    if (sliceLine) sliceLine->SetActiveLine(false, true);
}

// Drops the cut object and dead entries, then appends the new pieces at the end: with B cut in
// two, A, B, C becomes A, C, B1, B2. Places in the list therefore shift with each cut.
void SliceStrokeController::TakePieces(const eng::SliceResult& result) {
    auto& list = currentPieceList;
    const eng::GameObject* sliced = result.sliced.get();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [sliced](const eng::Ref<eng::GameObject>& piece) {
                                  return !piece || piece.get() == sliced;
                              }),
               list.end());
    for (const auto& piece : result.pieces)
        if (piece) list.push_back(piece);
}

void SliceStrokeController::OnProperCut() {
    if (isCheck) return;
    isCheck = true;
    // With `maxSliceCut` at 2, the first counted stroke leaves 1 and the second leaves 0 and turns
    // `canSlice` off, so the third is refused.
    if (isLimit && canSlice) {
        --maxSliceCut;
        ShowCutsLeft();
        if (maxSliceCut <= 0) canSlice = false;
    }
    if (call_) {
        // Moved out and cleared before it runs, so the call may itself use SetCall without its new
        // call being wiped.
        auto call = std::move(call_);
        call_ = nullptr;
        call();
    }
}

void SliceStrokeController::MaxWarning() {
    if (sliceLine) sliceLine->SetActiveLine(false, false);
    if (CameraShake* rig = CameraShake::Instance.get())
        rig->Shake(kRefusalShakePower, kRefusalShakeTime);
    if (animOutCut) {
        animOutCut->Play("Cut");
    }
}

}  // namespace pondra
