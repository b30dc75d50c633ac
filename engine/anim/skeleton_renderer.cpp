// Drawing a posed skeleton part by part.
#include "engine/anim/skeleton_renderer.h"

#include "engine/anim/skeleton_library.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

// Poses, places and draws a skeleton made of sprites. New data enters through SetSkeletonData,
// which rebuilds the pose and then calls the OnSkeletonChanged hook; Awake gets there by loading
// the path, or directly when the data is already present. Draw, BoneWorldPosition and
// GetWorldBounds then read that one pose and share SkeletonToWorld, so mirroring affects them
// alike.
void SkeletonRenderer::Awake() {
    if (!skeletonFile.data && !skeletonFile.path.empty()) {
        LoadSkeleton(skeletonFile.path);
        return;
    }
    if (pose_.data() != skeletonFile.data.get()) SetSkeletonData(skeletonFile.data);
}

void SkeletonRenderer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // The copy into skeletonFile has to come before the move below, which leaves `data` empty.
    skeletonFile.data = data;
    pose_ = SkeletonPose(std::move(data));
    OnSkeletonChanged();
}

bool SkeletonRenderer::LoadSkeleton(const std::string& path) {
    std::vector<LoadError> errors;
    auto data = SkeletonLibrary::Global().Load(path, errors);
    for (const LoadError& e : errors) LogError(gameObject().name(), ": ", e.ToString());
    skeletonFile.path = path;
    // A failed load passes null on, so the previous character is replaced by an empty pose and
    // Draw returns early.
    SetSkeletonData(std::move(data));
    return skeletonData() != nullptr;
}

Affine2 SkeletonRenderer::SkeletonToWorld() const {
    Affine2 m = transform().localToWorld();
    // The mirror is the right-hand factor, so it acts first, in skeleton space: x = 2 becomes -2
    // before the object's own transform places it. The character therefore flips about its own
    // origin.
    return flipX ? m * Affine2{-1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f} : m;
}

Vec2 SkeletonRenderer::BoneWorldPosition(int bone) const {
    if (!pose_.data() || bone < 0 || bone >= pose_.boneCount()) return transform().position().xy();
    return SkeletonToWorld().Apply(pose_.BoneToSkeleton(bone).Apply({0.0f, 0.0f}));
}

void SkeletonRenderer::Draw(RenderContext& context) {
    if (!pose_.data() || color.a <= 0.0f) return;
    Affine2 toWorld = SkeletonToWorld();
    for (int i = 0; i < pose_.partCount(); ++i) {
        const PartPose& part = pose_.part(i);
        const Sprite* sprite = pose_.PartSprite(i);
        if (!part.visible || !sprite) continue;
        Color tint{part.color.r * color.r, part.color.g * color.g, part.color.b * color.b,
                   part.color.a * color.a};
        if (tint.a <= 0.0f) continue;
        const Texture* texture = sprite->GetTexture(context.backend);
        if (!texture) continue;
        context.backend.DrawQuad(
            context.QuadToScreen(toWorld * pose_.PartToSkeleton(i), sprite->LocalRect()), texture,
            UvRect::Full(), tint);
    }
}

bool SkeletonRenderer::GetWorldBounds(Rect& bounds) const {
    Rect local;
    // On false, `bounds` is left as the caller passed it.
    if (!pose_.Bounds(local)) return false;
    bounds = TransformedBounds(SkeletonToWorld(), local);
    return true;
}

}  // namespace eng
