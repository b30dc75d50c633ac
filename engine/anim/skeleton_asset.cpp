// Loading the character file a template names.
#include "engine/anim/skeleton_asset.h"

#include "engine/anim/skeleton_library.h"

namespace eng {

// Turns an authored path into loaded character data through the shared library. Null clears the
// field, and the library's errors are passed on even if data came back. On failure, out keeps its
// old value.
bool FieldCodec<SkeletonAsset>::Read(const Json& j, SkeletonAsset& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    if (!j.is_string()) {
        ctx.Error("expected a character path, found " + codec::TypeOf(j));
        return false;
    }
    std::vector<LoadError> errors;
    auto data = SkeletonLibrary::Global().Load(j.get<std::string>(), errors);
    for (const LoadError& e : errors) ctx.Error(e.ToString());
    if (!data) return false;
    out.path = j.get<std::string>();
    out.data = std::move(data);
    return true;
}

}  // namespace eng
