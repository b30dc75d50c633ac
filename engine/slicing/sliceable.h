// Marks a sprite that a slicing stroke can cut (its object's layer must be one the stroke
// slices). The outline is the sprite's vector shape, an outline traced from the picture's
// alpha, or points given in local units; pieces made by a cut carry a Sliceable of their own
// with their outline, so they can be cut again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/registry.h"
#include "engine/geometry/polygon.h"
#include "engine/render/sprite.h"

namespace eng {

/// Auto takes the points when there are some, else the shape, else the traced picture.
enum class SliceOutline { Auto, Shape, Alpha, Points };

class Sliceable : public Component {
  public:
    SliceOutline outline = SliceOutline::Auto;
    /// The outline in local units (Points, and Auto when not empty).
    std::vector<Vec2> points;
    /// Tracing: the alpha from which a pixel is solid, how far in pixels the simplified
    /// outline may stray, and the corners it keeps at most.
    float alphaThreshold = 0.3f;
    float simplifyTolerance = 1.0f;
    int maxOutlinePoints = 40;
    /// Mass per square world unit of the pieces.
    float density = 1.0f;
    /// A cut counts only when it leaves two pieces at least this large (square world units);
    /// smaller crumbs of a counted cut are dropped.
    float minPieceArea = 0.01f;
    /// Registered component types (or bases) of the object that each piece gets a copy of.
    std::vector<std::string> copyComponents;
    /// Gives the object a polygon collider along its outline when it starts without any
    /// collider, so a traced picture rests and tumbles as it looks.
    bool addCollider = false;
    /// Invoked on the sliced object just before its pieces replace it.
    CallbackList onSliced;
    /// Pieces count the cuts that made them: 0 for an original.
    int generation = 0;

    static void Reflect(TypeBuilder<Sliceable>& t);

    /// The outlines in local units, counter-clockwise; recomputed when the picture changes.
    const std::vector<Polygon>& LocalOutlines();
    /// The picture shown (from the object's SpriteRenderer or PolygonSpriteRenderer).
    SpritePtr Picture() const;
    /// The local → texture-coordinate mapping of the picture as shown.
    Affine2 LocalToUv() const;
    /// Area in square world units (scale included).
    float WorldArea();

  protected:
    void Awake() override;

  private:
    std::vector<Polygon> outlines_;
    const Sprite* outlinedSprite_ = nullptr;
    Affine2 outlinedUv_{};
    SliceOutline outlinedKind_ = SliceOutline::Auto;
    std::vector<Vec2> outlinedPoints_;
    bool outlined_ = false;
};

}  // namespace eng

ENG_ENUM_NAMES(eng::SliceOutline, "Auto", "Shape", "Alpha", "Points");
