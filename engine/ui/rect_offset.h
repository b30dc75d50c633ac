// Padding inside an interface box: left, right, top and bottom, in canvas units. Authored as
// [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..}.
#pragma once

#include "engine/core/field_codec.h"

namespace eng {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

template <>
struct FieldCodec<RectOffset> {
    static constexpr const char* kKind = "padding";
    static bool Read(const Json& j, RectOffset& out, LoadContext& ctx);
    static Json Write(const RectOffset& v) {
        return Json::array({v.left, v.right, v.top, v.bottom});
    }
    static void Remap(RectOffset&, const RemapTable&) {}
};

}  // namespace eng
