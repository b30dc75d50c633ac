// Reading paddings from authored data.
#include "engine/ui/rect_offset.h"

namespace eng {

// Turns authored padding into a RectOffset from one of three JSON shapes: an array of four floats,
// a single number or an object with named sides. Each shape is read into a temporary first, so a
// failed read leaves the caller's value untouched.
bool FieldCodec<RectOffset>::Read(const Json& j, RectOffset& out, LoadContext& ctx) {
    if (j.is_array()) {
        float v[4] = {0, 0, 0, 0};
        if (!codec::ReadFloats(j, v, 4, 4, ctx, "[left, right, top, bottom]")) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    if (j.is_number()) {  // the same on every side
        float v = j.get<float>();
        out = {v, v, v, v};
        return true;
    }
    if (!j.is_object()) return ctx.Error("expected a padding, found " + codec::TypeOf(j)), false;
    // Starts at zero, so a side left out stays 0: {"left": 8} reads as 8, 0, 0, 0.
    RectOffset read;
    for (auto& [name, value] : j.items()) {
        float* side = name == "left"     ? &read.left
                      : name == "right"  ? &read.right
                      : name == "top"    ? &read.top
                      : name == "bottom" ? &read.bottom
                                         : nullptr;
        if (!side) return ctx.Error("unknown padding side \"" + name + "\""), false;
        if (!value.is_number())
            return ctx.Error("padding \"" + name + "\" must be a number"), false;
        *side = value.get<float>();
    }
    out = read;
    return true;
}

}  // namespace eng
