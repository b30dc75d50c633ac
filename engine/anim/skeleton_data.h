// A character's skeleton as authored: named bones in a parent tree, sprite parts hung on
// them in drawing order, and keyframed animations by name. Read-only once parsed; every
// character on screen shares its file's data and keeps its own pose.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/tween/ease.h"

namespace eng {

struct SkeletonBone {
    std::string name;
    int parent = -1;  // index of a bone listed before this one; -1 for a root
    Vec2 position{};
    float rotation = 0.0f;  // degrees, counter-clockwise
    Vec2 scale{1.0f, 1.0f};
};

/// A picture hung on a bone. Parts draw in list order, back to front.
struct SkeletonPart {
    std::string name;
    int bone = 0;
    SpritePtr sprite;
    /// Other pictures the part can switch to by name (closed eyes, an open mouth).
    std::vector<std::pair<std::string, SpritePtr>> looks;
    Vec2 position{};
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    Color color = Color::White();
    bool visible = true;

    /// The look's index, or -1 when the part has none of that name.
    int FindLook(std::string_view look) const;
    /// The picture for a look index (-1: the part's own sprite).
    const Sprite* SpriteFor(int look) const;
};

/// What a channel drives. Bone channels offset the set-up pose (position and rotation are
/// added, scale multiplies); part channels do the same for the part's placement and set
/// its colour, alpha, visibility or look outright.
enum class ChannelProperty { Position, Rotation, Scale, Color, Alpha, Visible, Look };

/// How a key is reached from the key before it.
enum class KeyCurve { Linear, Stepped, Eased };

struct ChannelKey {
    float time = 0.0f;
    float values[4] = {0, 0, 0, 0};  // number, [x, y], colour, 0/1, or a look index
    KeyCurve curve = KeyCurve::Linear;
    Ease ease = Ease::Linear;
};

struct AnimationChannel {
    bool isPart = false;
    int target = 0;  // bone or part index
    ChannelProperty property = ChannelProperty::Rotation;
    std::vector<ChannelKey> keys;  // time order, at least one

    /// The value at `time`: the first key's before it, the last key's after the last.
    void Sample(float time, float out[4]) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string name;
    std::string value;  // optional payload ("left", "boom")
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0.0f;  // seconds of one pass, > 0
    std::vector<AnimationChannel> channels;
    std::vector<AnimationEvent> events;  // time order
};

struct SkeletonData {
    /// The format every character file declares.
    static constexpr const char* kFormat = "pondra-skeleton/1";

    std::string name;
    std::string file;  // how messages name where it came from
    std::vector<SkeletonBone> bones;
    std::vector<SkeletonPart> parts;
    std::vector<SkeletonAnimationData> animations;

    int FindBone(std::string_view bone) const;
    int FindPart(std::string_view part) const;
    const SkeletonAnimationData* FindAnimation(std::string_view animation) const;
    std::vector<std::string> AnimationNames() const;
};

}  // namespace eng
