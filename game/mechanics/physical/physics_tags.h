// The tags and layers with a fixed meaning in physics levels, written once.
#pragma once

namespace pondra::tags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kBall = "Ball";
inline constexpr const char* kBlock = "Block";
inline constexpr const char* kWall = "Wall";
inline constexpr const char* kGround = "Ground";
inline constexpr const char* kFinishBox = "FinishBox";
inline constexpr const char* kSavePoint = "SavePoint";
inline constexpr const char* kSphere = "Sphere";
inline constexpr const char* kStarBox = "StarBox";
inline constexpr const char* kCage = "Cage";
inline constexpr const char* kLiquid = "Metaball_liquid";
inline constexpr const char* kUntagged = "Untagged";

}  // namespace pondra::tags
