// Draws a character: every visible part of its skeleton's current pose, back to front, as
// one renderer in the scene's sorting (layer and order), tinted and optionally mirrored.
#pragma once

#include <memory>

#include "engine/anim/skeleton_asset.h"
#include "engine/anim/skeleton_pose.h"
#include "engine/core/services.h"
#include "engine/render/renderer.h"

namespace eng {

class SkeletonRenderer : public Renderer, public IColorTarget {
  public:
    /// The character file; loaded with the template.
    SkeletonAsset skeletonFile;
    /// Multiplies every part's own colour (tweens fade the whole character through it).
    Color color = Color::White();
    bool flipX = false;

    template <typename T>
    static void Reflect(TypeBuilder<T>& t) {
        Renderer::Reflect(t);
        t.Is("SkeletonRenderer");
        t.Field("skeletonFile", &SkeletonRenderer::skeletonFile)
            .Field("color", &SkeletonRenderer::color)
            .Field("flipX", &SkeletonRenderer::flipX)
            .Method("SetColor", &SkeletonRenderer::SetColor);
    }

    /// Uses `data` from now on, back in its set-up pose (tests and tools build data in code).
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    /// Loads a character file by path; false (and logged) when it is missing or broken.
    bool LoadSkeleton(const std::string& path);
    const SkeletonData* skeletonData() const { return pose_.data(); }

    SkeletonPose& pose() { return pose_; }
    const SkeletonPose& pose() const { return pose_; }
    /// Where a bone is in the world now (its origin).
    Vec2 BoneWorldPosition(int bone) const;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    void Draw(RenderContext& context) override;
    bool GetWorldBounds(Rect& bounds) const override;

  protected:
    void Awake() override;
    /// The data changed: the pose was rebuilt in its set-up form.
    virtual void OnSkeletonChanged() {}
    Affine2 SkeletonToWorld() const;

  private:
    SkeletonPose pose_;
};

}  // namespace eng
