// Cut the shape into fair shares: once the stroke controller holds `totalTargetPiece` pieces,
// cutting stops, every piece shows its share of the whole mass counting up in percent, and
// 1.5 s later the level is won when every share lies within `delta` points of the fair one
// (100 / totalTargetPiece), or lost (also when there are more pieces than asked for).
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/particle_system.h"
#include "engine/text/text_mesh.h"
#include "game/mechanics/cut/cut_rule.h"

namespace pondra {

class SliceStrokeController;

class CutToShare : public CutRule {
  public:
    /// Seconds the shares take to count up, and the judgement waits.
    static constexpr float kCountTime = 1.5f;
    static constexpr float kReplayDelay = 2.0f;

    eng::Ref<SliceStrokeController> strokeController;
    int totalTargetPiece = 2;
    /// The fair share in percent (100 / totalTargetPiece).
    int average = 0;
    /// How many percentage points a share may differ from the fair one.
    int delta = 5;
    /// The share texts made for the pieces.
    std::vector<eng::Ref<eng::TextMesh>> textList;
    /// The text each piece's share is shown with (cloned for each piece).
    eng::Ref<eng::TextMesh> textObj;
    eng::Ref<eng::ParticleSystem> particleLoseGame;
    /// The pieces' masses and shares of the last judgement.
    std::vector<float> valuePieceList;
    std::vector<int> percentPieceList;

    /// Judges the pieces once there are enough of them.
    void CaculateResult();

    /// Whole percentages of `masses`: truncated for all but the last, which takes the rest,
    /// so they add up to exactly 100 (all 0 when there is no mass).
    static std::vector<int> Shares(const std::vector<float>& masses);
    /// Every share within `delta` of `average`.
    static bool AreFair(const std::vector<int>& shares, int average, int delta);

    static void Reflect(eng::TypeBuilder<CutToShare>& t);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Sequence JudgeRoutine(std::vector<eng::Ref<eng::GameObject>> pieces);
    eng::Sequence CountUp(eng::Ref<eng::TextMesh> text, int share);

    Multicast<>::Id shareSubscription_ = 0;
    eng::Ref<SliceStrokeController> subscribedTo_;
};

}  // namespace pondra
