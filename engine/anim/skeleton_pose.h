// One character's current pose: where each bone and part is right now, starting from the
// set-up pose of its skeleton data and moved by animations.
#pragma once

#include <memory>
#include <vector>

#include "engine/anim/skeleton_data.h"

namespace eng {

struct BonePose {
    Vec2 position{};
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
};

struct PartPose {
    Vec2 position{};
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    Color color = Color::White();
    bool visible = true;
    int look = -1;  // -1: the part's own picture
};

class SkeletonPose {
  public:
    SkeletonPose() = default;
    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

    const SkeletonData* data() const { return data_.get(); }
    const std::shared_ptr<const SkeletonData>& shared() const { return data_; }

    void SetToSetupPose();
    /// Sets what the animation's channels drive to their values at `time` (relative to the
    /// set-up pose); what the animation does not drive is left as it is.
    void Apply(const SkeletonAnimationData& animation, float time);
    /// Recomputes every bone's and part's placement in the skeleton's space.
    void UpdateWorld();

    int boneCount() const { return static_cast<int>(bones_.size()); }
    int partCount() const { return static_cast<int>(parts_.size()); }
    BonePose& bone(int index) { return bones_[index]; }
    const BonePose& bone(int index) const { return bones_[index]; }
    PartPose& part(int index) { return parts_[index]; }
    const PartPose& part(int index) const { return parts_[index]; }

    /// Bone space → skeleton space, as of the last UpdateWorld.
    const Affine2& BoneToSkeleton(int bone) const { return boneWorld_[bone]; }
    /// Part space (where its picture is placed around the picture's pivot) → skeleton space.
    const Affine2& PartToSkeleton(int part) const { return partWorld_[part]; }
    /// The picture a part shows now.
    const Sprite* PartSprite(int part) const;
    /// The skeleton-space box around every visible part; false when none shows.
    bool Bounds(Rect& out) const;

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<BonePose> bones_;
    std::vector<PartPose> parts_;
    std::vector<Affine2> boneWorld_;
    std::vector<Affine2> partWorld_;
};

}  // namespace eng
