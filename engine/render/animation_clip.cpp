// Sampling and reading of animation clips.
#include "engine/render/animation_clip.h"

#include <algorithm>

namespace eng {
namespace {

/// Values a key of this property needs: at least / at most.
void ValueCount(AnimatedProperty p, int& minimum, int& maximum) {
    // ReadKey also relies on these limits to tell single-value properties, where minimum is 1,
    // from those that need a list. No maximum exceeds 4, the size of AnimationKey::values.
    switch (p) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale:
            minimum = 2, maximum = 3;
            return;
        case AnimatedProperty::Color:
            minimum = 3, maximum = 4;
            return;
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Alpha:
        case AnimatedProperty::Active:
            minimum = maximum = 1;
            return;
    }
}

// Fills the key from [time, value]. Which value forms are accepted depends on the property, so the
// caller must have read that first. False means an error was reported and the key may be half
// filled.
bool ReadKey(const Json& j, AnimatedProperty property, AnimationKey& key, LoadContext& ctx) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number())
        return ctx.Error("a key is [time, value]"), false;
    key.time = j[0].get<float>();
    const Json& v = j[1];
    int minimum = 0, maximum = 0;
    ValueCount(property, minimum, maximum);
    // A hex string sets all four components, so such a key animates alpha too, unlike a list of
    // three numbers.
    if (property == AnimatedProperty::Color && v.is_string()) {
        Color c;
        if (!Color::FromHex(v.get<std::string>().c_str(), c))
            return ctx.Error("bad colour \"" + v.get<std::string>() + "\""), false;
        key.values[0] = c.r, key.values[1] = c.g, key.values[2] = c.b, key.values[3] = c.a;
        key.count = 4;
        return true;
    }
    // The flag is stored as 1 or 0, which Animator::Apply turns back into a bool by comparing with
    // 0.5.
    if (property == AnimatedProperty::Active && v.is_boolean()) {
        key.values[0] = v.get<bool>() ? 1.0f : 0.0f;
        key.count = 1;
        return true;
    }
    // Only single-value properties take a bare number: [0.2, 1] works for alpha, while a scale key
    // must be written as [0.2, [1, 1]].
    if (v.is_number() && minimum == 1) {
        key.values[0] = v.get<float>();
        key.count = 1;
        return true;
    }
    // This size check is also what keeps the loop below inside the fixed array of four values.
    if (!v.is_array() || static_cast<int>(v.size()) < minimum ||
        static_cast<int>(v.size()) > maximum)
        return ctx.Error("a " + std::string(EnumName(property)) + " key needs " +
                         std::to_string(minimum) +
                         (minimum == maximum ? "" : " to " + std::to_string(maximum)) + " numbers"),
               false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return ctx.Error("key values must be numbers"), false;
        key.values[i] = v[i].get<float>();
    }
    key.count = static_cast<int>(v.size());
    return true;
}

}  // namespace

// Finds the two keys around the time and blends them. A track without keys gives a key with count
// 0, so callers must not read its values as a pose.
AnimationKey AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    // These two returns leave only times strictly between the first and last key, so the search
    // below finds a key that has another before it.
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    // Picks the first key later than the time. With keys at 0, 1, 1 and 2, sampling at 1 starts
    // from the second key at 1, so two keys at the same time make an instant jump.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& b = *next;
    const AnimationKey& a = *(next - 1);
    // The active flag is never blended, whatever interpolation the track names; it holds until the
    // next key.
    if (interpolation == KeyInterpolation::Step || property == AnimatedProperty::Active) return a;
    float span = b.time - a.time;
    float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    // Eases in and out while leaving 0, 0.5 and 1 unchanged; a t of 0.25 becomes 0.0625 * 2.5,
    // about 0.156.
    if (interpolation == KeyInterpolation::Smooth) t = t * t * (3.0f - 2.0f * t);
    AnimationKey out = a;
    out.time = time;
    // Only components that both keys set are blended. Between a two-value and a three-value
    // position key the count is 2, so Apply leaves the object's z alone.
    out.count = std::min(a.count, b.count);
    for (int i = 0; i < out.count; ++i) out.values[i] = mathf::Lerp(a.values[i], b.values[i], t);
    return out;
}

float AnimationClip::Duration() const {
    // A given length wins over the keys. With length 0.5 and a last key at 0.3, the final pose is
    // held for the remaining 0.2 seconds.
    if (length > 0.0f) return length;
    float last = 0.0f;
    for (const auto& track : tracks)
        if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
    return last;
}

// Carries on after an error so that one load reports as many problems as it can. Each nested Read
// stands before "&& ok", because the other order would skip it once something had failed.
bool FieldCodec<AnimationClip>::Read(const Json& j, AnimationClip& out, LoadContext& ctx) {
    if (!j.is_object())
        return ctx.Error("expected a clip object, found " + codec::TypeOf(j)), false;
    // Start from defaults, so keys absent from the JSON do not keep values from an earlier read.
    out = {};
    bool ok = true;
    for (const auto& [key, value] : j.items()) {
        LoadContext::Scope scope(ctx, key);
        if (key == "length")
            ok = FieldCodec<float>::Read(value, out.length, ctx) && ok;
        else if (key == "loop")
            ok = FieldCodec<bool>::Read(value, out.loop, ctx) && ok;
        else if (key == "tracks") {
            if (!value.is_array()) {
                ctx.Error("expected a list of tracks");
                ok = false;
                continue;
            }
            for (size_t i = 0; i < value.size(); ++i) {
                LoadContext::Scope item(ctx, i);
                const Json& tj = value[i];
                AnimationTrack track;
                if (!tj.is_object() || !tj.contains("property") || !tj.contains("keys")) {
                    ctx.Error("a track needs \"property\" and \"keys\"");
                    ok = false;
                    continue;
                }
                bool trackOk = true;
                if (tj.contains("path")) {
                    LoadContext::Scope s(ctx, "path");
                    trackOk = FieldCodec<std::string>::Read(tj["path"], track.path, ctx) && trackOk;
                }
                {
                    LoadContext::Scope s(ctx, "property");
                    trackOk =
                        FieldCodec<AnimatedProperty>::Read(tj["property"], track.property, ctx) &&
                        trackOk;
                }
                if (tj.contains("interpolation")) {
                    LoadContext::Scope s(ctx, "interpolation");
                    trackOk = FieldCodec<KeyInterpolation>::Read(tj["interpolation"],
                                                                 track.interpolation, ctx) &&
                              trackOk;
                }
                for (const auto& [tk, tv] : tj.items())
                    if (tk != "path" && tk != "property" && tk != "interpolation" && tk != "keys") {
                        ctx.Error("unknown track key \"" + tk + "\"");
                        trackOk = false;
                    }
                LoadContext::Scope keysScope(ctx, "keys");
                if (!tj["keys"].is_array() || tj["keys"].empty()) {
                    ctx.Error("a track needs at least one key");
                    trackOk = false;
                } else if (trackOk) {
                    // Keys are read only when the rest of the track was good, since ReadKey judges
                    // them by the property.
                    for (size_t k = 0; k < tj["keys"].size(); ++k) {
                        LoadContext::Scope ks(ctx, k);
                        AnimationKey akey;
                        if (!ReadKey(tj["keys"][k], track.property, akey, ctx)) {
                            trackOk = false;
                            continue;
                        }
                        // Sample searches by time and needs sorted keys. Equal times pass; only a
                        // step backwards is an error.
                        if (!track.keys.empty() && akey.time < track.keys.back().time) {
                            ctx.Error("keys must be in time order");
                            trackOk = false;
                        }
                        track.keys.push_back(akey);
                    }
                }
                ok = trackOk && ok;
                out.tracks.push_back(std::move(track));
            }
        } else {
            ctx.Error("unknown clip key \"" + key + "\"");
            ok = false;
        }
    }
    return ok;
}

// Writes a form that Read accepts, though not always the authored one: hex colours come out as
// four numbers and active flags as 1 or 0.
Json FieldCodec<AnimationClip>::Write(const AnimationClip& v) {
    Json tracks = Json::array();
    for (const auto& t : v.tracks) {
        Json keys = Json::array();
        for (const auto& k : t.keys) {
            Json values = Json::array();
            for (int i = 0; i < k.count; ++i) values.push_back(k.values[i]);
            // Single values are written bare, as in [0.2, 1], and the others as a list.
            keys.push_back(Json::array({k.time, k.count == 1 ? values[0] : values}));
        }
        tracks.push_back({{"path", t.path},
                          {"property", std::string(EnumName(t.property))},
                          {"interpolation", std::string(EnumName(t.interpolation))},
                          {"keys", keys}});
    }
    return {{"length", v.length}, {"loop", v.loop}, {"tracks", tracks}};
}

}  // namespace eng
