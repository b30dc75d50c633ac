// The cutting levels' stroke: press, drag and release draw a straight stroke; on release the
// sliceable sprites of the slicing layer are cut along it by the level's SpriteSlicer (which
// holds the slicing layer and the joint options). The controller keeps the current pieces,
// tells the level rules about every cut, counts limited cuts and refuses strokes once they
// are used up.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/animator.h"
#include "engine/slicing/sprite_slicer.h"
#include "engine/slicing/sprite_slicing.h"
#include "engine/text/text_mesh.h"
#include "game/core/multicast.h"

namespace pondra {

class CutToWin;
class HintSegment;
class SliceLine;

class SliceStrokeController : public eng::Component {
  public:
    /// Released strokes longer than this make the slicing sound and end a traced hint.
    static constexpr float kSoundLength = 0.7f;
    /// Refused strokes shorter than this show nothing.
    static constexpr float kRefusalLength = 0.35f;
    /// The camera's shake on a refused stroke: power and seconds.
    static constexpr float kRefusalShakePower = 0.1f;
    static constexpr float kRefusalShakeTime = 0.05f;

    /// A share judgement is running.
    bool isChecking = false;
    /// Told about every released stroke that may cut.
    eng::Ref<CutToWin> cutToWin;
    /// Strokes cut only while true.
    bool canSlice = true;
    eng::Ref<SliceLine> sliceLine;
    /// The cuts are counted: `maxSliceCut` are left.
    bool isLimit = false;
    int maxSliceCut = 0;
    eng::Ref<eng::TextMesh> currentSliceText;
    /// Plays "Cut" when a stroke is refused.
    eng::Ref<eng::Animator> animOutCut;
    /// The pieces of the level: as authored at first, then every cut puts its pieces in
    /// place of the object it cut.
    std::vector<eng::Ref<eng::GameObject>> currentPieceList;
    /// Raised for every cut sprite (a slice result with pieces), the list already updated.
    Multicast<> OnCutToShare;
    Multicast<> OnCutToWin;
    /// The hint segment the finger went over during this stroke.
    eng::Ref<HintSegment> currentHintSegment;
    /// A proper cut was already counted for this stroke.
    bool isCheck = false;
    /// The results of the last stroke.
    std::vector<eng::SliceResult> results;

    /// Strokes cut now.
    bool CanSlice() const { return canSlice; }
    /// The slicer reports a sprite properly cut: counts one cut per stroke and runs `call`.
    void OnProperCut();
    /// A refused stroke: the line goes, the camera shakes, "Cut" plays on `animOutCut`.
    void MaxWarning();
    /// Runs once at the next proper cut.
    void SetCall(std::function<void()> call) { call_ = std::move(call); }

    /// The stroke's ends while it is drawn (world).
    bool isStroking() const { return mouseDown_; }
    eng::Vec2 strokeStart() const { return pointA_; }
    eng::Vec2 strokeEnd() const { return pointB_; }
    eng::SpriteSlicer* slicer() const { return slicer_.get(); }

    static void Reflect(eng::TypeBuilder<SliceStrokeController>& t);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Press(eng::Vec2 at);
    void Release(eng::Vec2 at);
    void Slice();
    void TakePieces(const eng::SliceResult& result);
    void ShowCutsLeft();

    eng::Ref<eng::SpriteSlicer> slicer_;
    std::function<void()> call_;
    bool mouseDown_ = false;
    eng::Vec2 pointA_{};
    eng::Vec2 pointB_{};
};

}  // namespace pondra
