// A colour gradient: colours at positions 0..1, blended in between. Authored as a list of
// [position, colour] pairs: [[0, "#ff0000"], [1, "#00ff00"]].
#pragma once

#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace pondra {

struct ColorGradient {
    struct Key {
        float time = 0.0f;
        eng::Color color = eng::Color::White();
        bool operator==(const Key&) const = default;
    };
    std::vector<Key> keys;  // in position order

    /// The colour at `t` (clamped to 0..1); white when there are no keys.
    eng::Color Evaluate(float t) const;
    bool operator==(const ColorGradient&) const = default;
};

}  // namespace pondra

template <>
struct eng::FieldCodec<pondra::ColorGradient> {
    static constexpr const char* kKind = "gradient";
    static bool Read(const Json& j, pondra::ColorGradient& out, LoadContext& ctx);
    static Json Write(const pondra::ColorGradient& v);
    static void Remap(pondra::ColorGradient&, const RemapTable&) {}
};
