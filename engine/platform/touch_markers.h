// Shows where the fingers are: a ring under every touch and a line between the first two,
// so that a pinch made with the mouse can be seen in the playground scenes.
#pragma once

#include "engine/render/renderer.h"

namespace eng {

class TouchMarkers : public Renderer {
  public:
    /// Ring radius and thickness in world units.
    float radius = 0.3f;
    float thickness = 0.06f;
    Color firstColor{0.90f, 0.22f, 0.27f, 0.85f};
    Color otherColor{0.27f, 0.48f, 0.62f, 0.85f};

    static void Reflect(TypeBuilder<TouchMarkers>& t) {
        Renderer::Reflect(t);
        t.Field("radius", &TouchMarkers::radius)
            .Field("thickness", &TouchMarkers::thickness)
            .Field("firstColor", &TouchMarkers::firstColor)
            .Field("otherColor", &TouchMarkers::otherColor);
    }

    void Draw(RenderContext& context) override;

  private:
    void AddRing(Vec2 center, float outer, float inner, Color color);
    void AddBar(Vec2 a, Vec2 b, float width, Color color);

    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng
