// Layer names and collision matrix. Layers that every scene relies on are named here.
#include "engine/core/layers.h"

namespace eng {

// Keeps 32 layer names beside a 32-by-32 bit matrix, where bit b of row a says whether layers a
// and b collide. Name lookups give the indices that masks and collision calls work on. An index
// outside 0..31 reads as an empty name, no collision or an empty mask, and writes to it are
// dropped.
Layers::Layers() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    names_[8] = "Ball";
    names_[9] = "IsSet";
    // All bits set, so each pair collides until SetCollide clears it.
    matrix_.fill(0xffffffffu);
}

int Layers::NameToLayer(std::string_view name) const {
    for (int i = 0; i < kCount; ++i)
        if (!names_[static_cast<size_t>(i)].empty() && names_[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) const {
    // Static, so the reference returned for a bad index outlives the call.
    static const std::string empty;
    if (layer < 0 || layer >= kCount) return empty;
    return names_[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) names_[static_cast<size_t>(layer)] = std::move(name);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

bool Layers::Collide(int a, int b) const {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return false;
    return (matrix_[static_cast<size_t>(a)] >> b) & 1u;
}

void Layers::SetCollide(int a, int b, bool collide) {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return;
    // Both rows are written, which keeps Collide(a, b) equal to Collide(b, a).
    auto set = [&](int x, int y) {
        if (collide)
            matrix_[static_cast<size_t>(x)] |= 1u << y;
        else
            matrix_[static_cast<size_t>(x)] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
}

uint32_t Layers::CollisionMask(int layer) const {
    if (layer < 0 || layer >= kCount) return 0;
    return matrix_[static_cast<size_t>(layer)];
}

}  // namespace eng
