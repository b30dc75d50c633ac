// Renderer base: sorting keys and the deterministic back-to-front order.
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/sorting_layers.h"

namespace eng {

// Reduces two renderers to one ordering by layer, order, depth and id. DrawsBefore asks
// sortingLayerID for each side's layer position, which is looked up by name again only when the
// name or the table's generation differs from the cached pair. Writing sortingLayerName directly
// is therefore enough: no setter has to clear the cache.
int Renderer::sortingLayerID() const {
    if (cachedLayerGeneration_ != SortingLayers::generation() ||
        cachedLayerName_ != sortingLayerName) {
        cachedLayerName_ = sortingLayerName;
        cachedLayerIndex_ = SortingLayers::ResolveIndex(sortingLayerName);
        cachedLayerGeneration_ = SortingLayers::generation();
    }
    return cachedLayerIndex_;
}

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayerName = std::move(name);
}

void Renderer::SetSortingLayerID(int id) {
    const auto& names = SortingLayers::Names();
    if (id >= 0 && static_cast<size_t>(id) < names.size())
        sortingLayerName = names[static_cast<size_t>(id)];
}

bool Renderer::GetWorldBounds(Rect&) const {
    return false;
}

float Renderer::SortingDepth() const {
    return transform().position().z;
}

bool DrawsBefore(const Renderer& a, const Renderer& b) {
    int la = a.sortingLayerID(), lb = b.sortingLayerID();
    if (la != lb) return la < lb;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    float za = a.SortingDepth(), zb = b.SortingDepth();
    if (za != zb) return za > zb;  // farther first
    // Ids settle exact depth ties, so the result does not depend on the sequence in which
    // renderers were collected.
    return a.instanceId() < b.instanceId();
}

}  // namespace eng
