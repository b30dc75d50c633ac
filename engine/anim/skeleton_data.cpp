// Look-ups in skeleton data and sampling of animation channels.
#include "engine/anim/skeleton_data.h"

#include <algorithm>

namespace eng {

// Answers look-ups by name with a scan from the front, so the first of any duplicates wins, and
// computes a channel's value at a given time. A missing name gives -1, or null for an animation.
int SkeletonPart::FindLook(std::string_view look) const {
    for (size_t i = 0; i < looks.size(); ++i)
        if (looks[i].first == look) return static_cast<int>(i);
    return -1;
}

// An index outside the list, -1 included, falls back to the part's own sprite. The data keeps
// ownership of the result.
const Sprite* SkeletonPart::SpriteFor(int look) const {
    if (look >= 0 && look < static_cast<int>(looks.size())) return looks[look].second.get();
    return sprite.get();
}

void AnimationChannel::Sample(float time, float out[4]) const {
    auto copy = [out](const ChannelKey& k) { std::copy(k.values, k.values + 4, out); };
    if (keys.empty()) return;
    // With both ends handled here, the search below always finds a key that has another before it.
    if (time <= keys.front().time) return copy(keys.front());
    if (time >= keys.back().time) return copy(keys.back());
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const ChannelKey& k) { return t < k.time; });
    const ChannelKey& to = *next;
    const ChannelKey& from = *(next - 1);
    // The curve belongs to the key being reached. Between 10 at 1.0 s and 20 at 2.0 s, time 1.25
    // gives 12.5 when linear, but 10 when stepped.
    if (to.curve == KeyCurve::Stepped) return copy(from);
    float span = to.time - from.time;
    float t = span > 0.0f ? (time - from.time) / span : 1.0f;
    if (to.curve == KeyCurve::Eased) t = Evaluate(to.ease, t);
    for (int i = 0; i < 4; ++i) out[i] = mathf::Lerp(from.values[i], to.values[i], t);
}

int SkeletonData::FindBone(std::string_view bone) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == bone) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindPart(std::string_view part) const {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].name == part) return static_cast<int>(i);
    return -1;
}

// The pointer leads into animations, so it is valid only while this data lives and the list is
// unchanged.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
    for (const auto& a : animations)
        if (a.name == animation) return &a;
    return nullptr;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    for (const auto& a : animations) names.push_back(a.name);
    return names;
}

}  // namespace eng
