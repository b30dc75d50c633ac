// What the anim tests share: a small arm skeleton (a body, an arm bone and a hand bone at the
// arm's tip) with animations whose poses are easy to work out by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/skeleton_parse.h"

namespace anim_test {

// The arm is one unit long from (1, 0); the hand bone sits at its tip.
inline constexpr const char* kArmSkeleton = R"({
  "format": "pondra-skeleton/1",
  "name": "arm",
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "position": [1, 0]},
    {"name": "hand", "parent": "arm", "position": [1, 0]}
  ],
  "parts": [
    {"name": "body", "bone": "root", "sprite": {"shape": "rect", "size": [1, 1], "fill": "#ff0000"}},
    {"name": "hand", "bone": "hand", "sprite": {"shape": "rect", "size": [0.5, 0.5], "fill": "#0000ff"},
     "looks": {"green": {"shape": "rect", "size": [0.5, 0.5], "fill": "#00ff00"}}}
  ],
  "animations": {
    "swing": {"duration": 1, "channels": [
        {"bone": "arm", "property": "rotation", "keys": [[0, 0], [1, 90]]}],
      "events": [{"time": 0, "name": "start"}, {"time": 0.5, "name": "half", "value": "mid"}]},
    "eased": {"duration": 1, "channels": [
        {"bone": "arm", "property": "rotation", "keys": [[0, 0], [1, 90, "InQuad"]]}]},
    "blink": {"duration": 1, "channels": [
        {"part": "hand", "property": "visible", "keys": [[0, true], [0.5, false]]},
        {"part": "hand", "property": "look", "keys": [[0, ""], [0.25, "green"]]},
        {"bone": "arm", "property": "position", "keys": [[0, [0, 0]], [0.5, [0, 1], "stepped"]]},
        {"part": "body", "property": "alpha", "keys": [[0, 1], [1, 0]]}]},
    "short": {"duration": 0.25, "channels": [
        {"bone": "hand", "property": "scale", "keys": [[0, [1, 1]], [0.25, [2, 2]]]}],
      "events": [{"time": 0.25, "name": "end"}]}
  }
})";

inline std::shared_ptr<const eng::SkeletonData> Parse(const std::string& text,
                                                      eng::LoadContext* errors = nullptr) {
    eng::LoadContext local("test.json");
    eng::LoadContext& ctx = errors ? *errors : local;
    auto data = eng::ParseSkeleton(eng::Json::parse(text), ctx);
    if (!errors)
        for (const auto& e : ctx.errors()) ADD_FAILURE() << e.ToString();
    return data;
}

inline std::shared_ptr<const eng::SkeletonData> ArmSkeleton() {
    return Parse(kArmSkeleton);
}

}  // namespace anim_test
