// The base of every world-space drawable (sprites, lines, trails, particles, world texts).
// The render system draws them per camera, back to front: sorting layer, then sorting order,
// then depth (a larger z is farther and drawn first), then creation order.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/render/render_context.h"

namespace eng {

class Renderer : public Component {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    /// The sorting layer's position in SortingLayers (unknown names sort as "Default").
    int sortingLayerID() const;
    void SetSortingLayerName(std::string name);
    /// By position in SortingLayers; an index outside the table is ignored.
    void SetSortingLayerID(int id);

    /// Draws into the context's camera. Called only while active and enabled.
    virtual void Draw(RenderContext& context) = 0;
    /// The world-space box this renderer covers; false when it cannot say (never culled).
    virtual bool GetWorldBounds(Rect& bounds) const;

    /// The depth used to sort inside one sorting order: the world z of the object.
    float SortingDepth() const;

    template <typename T>
    static void Reflect(TypeBuilder<T>& t) {
        t.Is("Renderer");
        t.Field("sortingLayerName", &Renderer::sortingLayerName)
            .Field("sortingOrder", &Renderer::sortingOrder);
    }

  private:
    mutable std::string cachedLayerName_;
    mutable int cachedLayerIndex_ = 0;
    mutable int cachedLayerGeneration_ = -1;
};

/// Strict back-to-front order of two renderers (the deterministic draw order).
bool DrawsBefore(const Renderer& a, const Renderer& b);

}  // namespace eng
