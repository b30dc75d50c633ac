// Gradient sampling and reading.
#include "game/presentation/color_gradient.h"

#include <algorithm>

namespace pondra {

// Blends between the two keys around a position, and converts the key list from and to JSON.
// Evaluate scans from the front and relies on ascending positions, which Read enforces for
// authored data.
eng::Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return eng::Color::White();
    t = eng::mathf::Clamp01(t);
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            // The earlier tests failed, so t lies past `from`: with keys at 0.2 and 0.6, t = 0.3
            // gives 0.1 / 0.4, a quarter of the way.
            const Key& from = keys[i - 1];
            const Key& to = keys[i];
            float span = to.time - from.time;
            return eng::Color::Lerp(from.color, to.color,
                                    span > 0.0f ? (t - from.time) / span : 1.0f);
        }
    // Past the last key its colour holds, as the first key's does before it.
    return keys.back().color;
}

}  // namespace pondra

namespace eng {

bool FieldCodec<pondra::ColorGradient>::Read(const Json& j, pondra::ColorGradient& out,
                                             LoadContext& ctx) {
    if (!j.is_array())
        return ctx.Error("expected a list of [position, colour], found " + codec::TypeOf(j)), false;
    // Filled separately so that a failure partway leaves `out` untouched.
    pondra::ColorGradient read;
    for (size_t i = 0; i < j.size(); ++i) {
        LoadContext::Scope s(ctx, i);
        const Json& k = j[i];
        if (!k.is_array() || k.size() != 2 || !k[0].is_number())
            return ctx.Error("expected [position, colour]"), false;
        pondra::ColorGradient::Key key;
        key.time = k[0].get<float>();
        if (key.time < 0.0f || key.time > 1.0f)
            return ctx.Error("a position is within 0..1"), false;
        // Equal positions pass, which allows a hard colour step.
        if (!read.keys.empty() && key.time < read.keys.back().time)
            return ctx.Error("positions must be in order"), false;
        // Places colour errors at element 1 of the pair.
        LoadContext::Scope sc(ctx, size_t{1});
        if (!FieldCodec<Color>::Read(k[1], key.color, ctx)) return false;
        read.keys.push_back(key);
    }
    out = std::move(read);
    return true;
}

Json FieldCodec<pondra::ColorGradient>::Write(const pondra::ColorGradient& v) {
    Json a = Json::array();
    for (const auto& k : v.keys) a.push_back({k.time, FieldCodec<Color>::Write(k.color)});
    return a;
}

}  // namespace eng
