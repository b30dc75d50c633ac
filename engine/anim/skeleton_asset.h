// A component field naming a character file: read as its path, loaded while the template
// loads so that a missing or broken file refuses the template with the reason.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/core/field_codec.h"

namespace eng {

struct SkeletonAsset {
    std::string path;  // "characters/woman"
    std::shared_ptr<const SkeletonData> data;
};

template <>
struct FieldCodec<SkeletonAsset> {
    static constexpr const char* kKind = "skeleton";
    static bool Read(const Json& j, SkeletonAsset& out, LoadContext& ctx);
    static Json Write(const SkeletonAsset& v) {
        return v.path.empty() ? Json(nullptr) : Json(v.path);
    }
    static void Remap(SkeletonAsset&, const RemapTable&) {}
    /// One character file is one character.
    static bool Same(const SkeletonAsset& a, const SkeletonAsset& b, const RemapTable&) {
        return a.path == b.path;
    }
};

}  // namespace eng
