// What reading authored data needs: the file, the JSON pointer of the value being read,
// the errors found so far, and the references to resolve once the object tree exists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class GameObject;
class Component;
class Object;

struct LoadError {
    std::string file;
    std::string pointer;  // JSON pointer ("/root/children/2/components/0/speed")
    std::string reason;
    std::string ToString() const;
};

class LoadContext {
  public:
    explicit LoadContext(std::string file = {}) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    const std::string& pointer() const { return pointer_; }
    const std::vector<LoadError>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }

    /// Records an error at the current pointer (plus an optional sub-path).
    void Error(std::string reason, std::string_view subPointer = {});

    /// Enters a member or element for the lifetime of the returned scope.
    class Scope {
      public:
        Scope(LoadContext& ctx, std::string_view key);
        Scope(LoadContext& ctx, size_t index);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        LoadContext& ctx_;
        size_t oldLength_;
    };

    // Reference resolution.
    GameObject* owner = nullptr;         // object carrying the component being read
    GameObject* templateRoot = nullptr;  // "/" in a reference path
    /// Runs `fn` after the whole tree was built, with the pointer of the current value.
    void Defer(std::function<void(LoadContext&)> fn);
    void RunDeferred();
    /// Resolves a reference path: "/" the template root, "/A/B" from it, "A/B" or
    /// "../A" relative to `from`, "." or "" for `from` itself. Null when not found.
    GameObject* ResolvePath(GameObject* from, std::string_view path) const;

  private:
    std::string file_;
    std::string pointer_;
    std::vector<LoadError> errors_;
    struct Deferred {
        std::string pointer;
        std::function<void(LoadContext&)> fn;
    };
    std::vector<Deferred> deferred_;
};

/// `key` as one token of a JSON pointer: "~" becomes "~0" and "/" becomes "~1".
std::string JsonPointerToken(std::string_view key);

/// Old object or component → its clone, used to point copied references into a clone.
using RemapTable = std::unordered_map<const Object*, Object*>;

}  // namespace eng
