// Error reporting and reference resolution while reading authored data.
#include "engine/core/load_context.h"

#include "engine/core/game_object.h"

namespace eng {

// Tracks where in a document the reader stands and collects errors without stopping. Scopes append
// a token to the shared pointer and cut it off again, so an error recorded in between carries the
// full location. References wait in a deferred list that RunDeferred works through once the
// objects they name can be found.
std::string LoadError::ToString() const {
    return file + ":" + (pointer.empty() ? std::string("/") : pointer) + ": " + reason;
}

void LoadContext::Error(std::string reason, std::string_view subPointer) {
    errors_.push_back({file_, pointer_ + std::string(subPointer), std::move(reason)});
}

std::string JsonPointerToken(std::string_view key) {
    std::string token;
    for (char c : key) {
        // One pass over the key, so the "~" of a new "~1" is not escaped again: "a/b~c" becomes
        // "a~1b~0c".
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    return token;
}

static void AppendPointerToken(std::string& ptr, std::string_view key) {
    ptr += '/';
    ptr += JsonPointerToken(key);
}

LoadContext::Scope::Scope(LoadContext& ctx, std::string_view key)
    : ctx_(ctx), oldLength_(ctx.pointer_.size()) {
    AppendPointerToken(ctx.pointer_, key);
}
LoadContext::Scope::Scope(LoadContext& ctx, size_t index)
    : ctx_(ctx), oldLength_(ctx.pointer_.size()) {
    ctx.pointer_ += '/';
    ctx.pointer_ += std::to_string(index);
}
LoadContext::Scope::~Scope() {
    // Cutting back to the old length only works if nested scopes end in reverse order, as local
    // variables do.
    ctx_.pointer_.resize(oldLength_);
}

void LoadContext::Defer(std::function<void(LoadContext&)> fn) {
    deferred_.push_back({pointer_, std::move(fn)});
}

void LoadContext::RunDeferred() {
    // The list is taken out first, so a callback may call Defer during the loop; its entry waits
    // for the next RunDeferred.
    auto list = std::move(deferred_);
    deferred_.clear();
    for (auto& d : list) {
        std::string saved = std::move(pointer_);
        pointer_ = d.pointer;
        d.fn(*this);
        pointer_ = std::move(saved);
    }
}

GameObject* LoadContext::ResolvePath(GameObject* from, std::string_view path) const {
    if (path.empty() || path == ".") return from;
    Transform* start = nullptr;
    if (path.front() == '/') {
        if (!templateRoot) return nullptr;
        start = &templateRoot->transform();
        path.remove_prefix(1);
    } else {
        if (!from) return nullptr;
        start = &from->transform();
    }
    Transform* t = start->Find(path);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace eng
