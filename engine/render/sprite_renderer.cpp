// Sprite drawing: one quad, or the triangles of the filled part.
#include "engine/render/sprite_renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

// Turns a sprite's rectangle into backend draw calls and world bounds. LocalRect supplies the
// rectangle for both, so drawing and bounds start from the same size and pivot. Draw takes one of
// two paths: a whole picture goes out as one quad, a partial fill as textured triangles. The
// scratch vectors are members, cleared and refilled on each partial draw.
void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    Renderer::Reflect(t);
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Field("fillMethod", &SpriteRenderer::fillMethod)
        .Field("fillOrigin", &SpriteRenderer::fillOrigin)
        .Field("fillAmount", &SpriteRenderer::fillAmount)
        .Range(0, 1)
        .Field("fillClockwise", &SpriteRenderer::fillClockwise)
        .Method("SetColor", &SpriteRenderer::SetColor)
        .Method("SetAlpha", &SpriteRenderer::SetAlpha)
        .Method("SetFillAmount", &SpriteRenderer::SetFillAmount);
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    if (drawMode == SpriteDrawMode::Simple) return sprite->LocalRect();
    Vec2 pivot = sprite->pivot();
    // The pivot is a 0..1 share, so it is scaled by the stretched size: a centred pivot with size
    // 4 by 2 gives x -2, y -1, width 4, height 2.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect TransformedBounds(const Affine2& m, Rect r) {
    // All four corners are needed because a rotation can make any of them the extreme one: a unit
    // square at the origin turned 45 degrees spans about -0.71 to 0.71 in x and 0 to 1.41 in y.
    Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                       m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool SpriteRenderer::GetWorldBounds(Rect& bounds) const {
    if (!sprite) return false;
    bounds = TransformedBounds(transform().localToWorld(), LocalRect());
    return true;
}

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite || color.a <= 0.0f) return;
    Rect rect = LocalRect();
    // The mirror is the right-hand factor, so it acts first and turns the picture around its
    // pivot: local x 0.3 becomes -0.3 before the object's own transform applies.
    Affine2 placement = transform().localToWorld() *
                        Affine2{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0};

    if (fillMethod == FillMethod::None || fillAmount >= 1.0f) {
        Affine2 quad = context.QuadToScreen(placement, rect);
        const Texture* texture =
            displayTexture_.Get(context.backend, *sprite, quad, world().time().frameCount);
        if (texture) context.backend.DrawQuad(quad, texture, UvRect::Full(), color);
        return;
    }
    const Texture* texture = sprite->GetTexture(context.backend);
    if (!texture) return;
    fillScratch_.clear();
    BuildFillTriangles({fillMethod, fillOrigin, fillAmount, fillClockwise}, fillScratch_);
    if (fillScratch_.empty()) return;
    Affine2 toScreen = context.worldToScreen * placement;
    vertexScratch_.clear();
    indexScratch_.clear();
    for (Vec2 p : fillScratch_) {
        Vec2 local{rect.x + p.x * rect.width, rect.y + p.y * rect.height};
        // Vertices are not shared: each fill point gets its own index, so the order of the points
        // alone decides the triangles.
        indexScratch_.push_back(static_cast<int>(vertexScratch_.size()));
        // Fill points run upwards and texture rows downwards, hence 1 - y: the top edge, y 1,
        // reads v 0.
        vertexScratch_.push_back({toScreen.Apply(local), color, {p.x, 1.0f - p.y}});
    }
    context.backend.DrawTriangles(texture, vertexScratch_, indexScratch_);
}

}  // namespace eng
