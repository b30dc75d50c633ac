// Keyframed animation data: tracks of local position, scale, rotation, colour, alpha or the
// active flag of an object below the animator, sampled at a time. Authored as JSON:
//   {"length": 0.3, "loop": false, "tracks": [
//      {"path": "Window", "property": "scale", "keys": [[0, [0.8, 0.8]], [0.3, [1, 1]]]},
//      {"property": "alpha", "keys": [[0, 0], [0.2, 1]], "interpolation": "smooth"}]}
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/field_codec.h"

namespace eng {

enum class AnimatedProperty { Position, Scale, Rotation, Color, Alpha, Active };
enum class KeyInterpolation { Linear, Smooth, Step };

struct AnimationKey {
    float time = 0.0f;
    float values[4] = {0, 0, 0, 0};
    int count = 0;  // how many of `values` the key sets
    bool operator==(const AnimationKey&) const = default;
};

struct AnimationTrack {
    /// The animated object, a path below the animator's own ("" for itself).
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<AnimationKey> keys;  // in time order

    /// The value at `time`: held before the first key and after the last.
    AnimationKey Sample(float time) const;
    bool operator==(const AnimationTrack&) const = default;
};

struct AnimationClip {
    float length = 0.0f;  // seconds; 0 means the last key's time
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    float Duration() const;
    bool operator==(const AnimationClip&) const = default;
};

template <>
struct FieldCodec<AnimationClip> {
    static constexpr const char* kKind = "clip";
    static bool Read(const Json& j, AnimationClip& out, LoadContext& ctx);
    static Json Write(const AnimationClip& v);
    static void Remap(AnimationClip&, const RemapTable&) {}
};

}  // namespace eng

ENG_ENUM_NAMES(eng::AnimatedProperty, "position", "scale", "rotation", "color", "alpha", "active");
ENG_ENUM_NAMES(eng::KeyInterpolation, "linear", "smooth", "step");
