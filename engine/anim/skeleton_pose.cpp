// Posing a skeleton: the set-up pose, animation channels over it, and the bone chain.
#include "engine/anim/skeleton_pose.h"

#include <algorithm>

namespace eng {

// The vectors get their sizes here, one entry per bone and part in the data's order, so the
// indices stored in the data fit them directly. Without data they stay empty and the pose has
// nothing to show.
SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) return;
    bones_.resize(data_->bones.size());
    parts_.resize(data_->parts.size());
    boneWorld_.resize(bones_.size());
    partWorld_.resize(parts_.size());
    SetToSetupPose();
    UpdateWorld();
}

// Resets only the local values; placements stay as they were until UpdateWorld. The look -1
// selects each part's own picture.
void SkeletonPose::SetToSetupPose() {
    if (!data_) return;
    for (size_t i = 0; i < bones_.size(); ++i) {
        const SkeletonBone& b = data_->bones[i];
        bones_[i] = {b.position, b.rotation, b.scale};
    }
    for (size_t i = 0; i < parts_.size(); ++i) {
        const SkeletonPart& p = data_->parts[i];
        parts_[i] = {p.position, p.rotation, p.scale, p.color, p.visible, -1};
    }
}

// The channels' targets index this pose's arrays unchecked, so the animation must belong to the
// same skeleton data. Call UpdateWorld afterwards to move the placements.
void SkeletonPose::Apply(const SkeletonAnimationData& animation, float time) {
    if (!data_) return;
    float v[4] = {0, 0, 0, 0};
    for (const AnimationChannel& c : animation.channels) {
        c.Sample(time, v);
        if (!c.isPart) {
            const SkeletonBone& setup = data_->bones[c.target];
            BonePose& b = bones_[c.target];
            switch (c.property) {
                case ChannelProperty::Position:
                    // Starts from the set-up value, not the current one, so repeated calls do not
                    // add up: set-up 10 with sample 3 gives 13 every time.
                    b.position = setup.position + Vec2{v[0], v[1]};
                    break;
                case ChannelProperty::Rotation:
                    b.rotation = setup.rotation + v[0];
                    break;
                case ChannelProperty::Scale:
                    // Scale keys are factors: set-up 2 with sample 1.5 gives 3, and 1 leaves the
                    // set-up size.
                    b.scale = {setup.scale.x * v[0], setup.scale.y * v[1]};
                    break;
                default:
                    break;
            }
            continue;
        }
        const SkeletonPart& setup = data_->parts[c.target];
        PartPose& p = parts_[c.target];
        switch (c.property) {
            case ChannelProperty::Position:
                p.position = setup.position + Vec2{v[0], v[1]};
                break;
            case ChannelProperty::Rotation:
                p.rotation = setup.rotation + v[0];
                break;
            case ChannelProperty::Scale:
                p.scale = {setup.scale.x * v[0], setup.scale.y * v[1]};
                break;
            case ChannelProperty::Color:
                // Replaces the set-up color, alpha included. If an animation drives both color and
                // alpha, the channel listed later decides the alpha.
                p.color = {v[0], v[1], v[2], v[3]};
                break;
            case ChannelProperty::Alpha:
                p.color.a = mathf::Clamp01(v[0]);
                break;
            case ChannelProperty::Visible:
                p.visible = v[0] >= 0.5f;
                break;
            case ChannelProperty::Look:
                // Adding 0.5 before the cast rounds to the nearest index, as the cast alone would
                // turn 1.999 into 1. Negative samples become -1.
                p.look = static_cast<int>(v[0] < 0.0f ? -1.0f : v[0] + 0.5f);
                break;
        }
    }
}

void SkeletonPose::UpdateWorld() {
    if (!data_) return;
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& b = bones_[i];
        Affine2 local = Affine2::Trs(b.position, b.rotation, b.scale);
        int parent = data_->bones[i].parent;  // parents come first, so theirs is already done
        // The local placement is applied first, then the parent's, so a child follows its parent's
        // turn and scale.
        boneWorld_[i] = parent >= 0 ? boneWorld_[parent] * local : local;
    }
    for (size_t i = 0; i < parts_.size(); ++i) {
        const PartPose& p = parts_[i];
        // Parts read the finished bone placements, so this loop has to follow the one above.
        partWorld_[i] =
            boneWorld_[data_->parts[i].bone] * Affine2::Trs(p.position, p.rotation, p.scale);
    }
}

const Sprite* SkeletonPose::PartSprite(int part) const {
    return data_ ? data_->parts[part].SpriteFor(parts_[part].look) : nullptr;
}

// Uses the placements of the last UpdateWorld. `out` is written only when some part shows; a part
// with alpha 0 still counts.
bool SkeletonPose::Bounds(Rect& out) const {
    bool any = false;
    Vec2 lo{}, hi{};
    for (int i = 0; i < partCount(); ++i) {
        const Sprite* sprite = PartSprite(i);
        if (!parts_[i].visible || !sprite) continue;
        Rect r = sprite->LocalRect();
        const Affine2& m = partWorld_[i];
        // All four corners are needed because a turned box has its extremes at any of them: 2 by 1
        // turned by a quarter covers 1 by 2.
        for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height},
                            Vec2{r.x + r.width, r.y + r.height}}) {
            Vec2 w = m.Apply(corner);
            // The first corner starts the box; starting from zero would stretch it to the origin.
            if (!any) {
                lo = hi = w;
                any = true;
            }
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        }
    }
    if (any) out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return any;
}

}  // namespace eng
