// Turns a "pondra-scene/1" document into a prototype tree: objects with their transforms,
// components and fields, prefabs, and references resolved once the tree exists. A builder
// can work in slices (a few objects per frame) for loading behind a progress bar.
//
// An object with "prefab" (the older name "template" still works) is a copy of another
// template's root, found by resource path (content/prefabs/AnswerButton.json is
// "prefabs/AnswerButton"), so that a level file says only what differs:
//
//   {"prefab": "prefabs/AnswerButton", "name": "Answer2", "position": [-1.3, -1.95],
//    "overrides": {
//      "components": {"SubmitLevel91": {"isCorrect": true}},
//      "children": {"Picture": {"components": {"SpriteRenderer": {"sprite": "emoji:🐧"}}},
//                   "Tick/Glow": {"active": false}}},
//    "components": [...], "children": [...]}
//
// The copy's own keys (name, tag, layer, active, position, rotation, scale) replace the
// prefab root's. "overrides" changes what the prefab holds: the fields of its components by
// type ("SpriteRenderer[1]" for the second of two), and its children by path, each with the
// same keys again. "components" and "children" add new ones after the prefab's. An override
// that finds nothing to change is an error with its JSON pointer; a prefab that leads back
// to itself is refused.
#pragma once

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/load_context.h"
#include "engine/core/object.h"

namespace eng {

class World;
class Component;
class GameObject;
class Transform;
struct ComponentType;

inline constexpr std::string_view kSceneFormat = "pondra-scene/1";

/// Where the "template" key of an object finds the other template it copies.
class TemplateSource {
  public:
    struct Found {
        GameObject* prototype = nullptr;
        std::string reason;                   // why there is none, when prototype is null
        std::vector<LoadError> nestedErrors;  // errors inside the other template's file
    };
    virtual ~TemplateSource() = default;
    virtual Found FindTemplate(std::string_view resourcePath) = 0;
};

class TemplateBuilder {
  public:
    /// `file` names the document in errors. Without a source, "template" keys are errors.
    TemplateBuilder(World& world, Json document, std::string file,
                    TemplateSource* source = nullptr);
    /// An unfinished, failed or untaken prototype is destroyed with the builder.
    ~TemplateBuilder();
    TemplateBuilder(const TemplateBuilder&) = delete;
    TemplateBuilder& operator=(const TemplateBuilder&) = delete;

    /// Builds up to `maxObjects` more objects (at least one); true once finished.
    bool Step(size_t maxObjects = std::numeric_limits<size_t>::max());
    bool done() const { return done_; }
    /// Share of the document's objects built so far, 0..1.
    float progress() const;
    /// Once done: true when the prototype was built without a single error.
    bool ok() const { return done_ && errors_.empty() && root_; }
    /// Once done: every error, this file's first, then those of nested templates.
    const std::vector<LoadError>& errors() const { return errors_; }
    /// Once done and ok: the prototype root, which the caller now owns; else null.
    GameObject* TakePrototype();

  private:
    struct PendingObject {
        const Json* node = nullptr;
        Transform* parent = nullptr;
        size_t depth = 0;                  // the root is 0
        std::vector<std::string> pointer;  // JSON pointer tokens of the node
    };
    void Begin();
    void BuildObject(const PendingObject& pending);
    GameObject* CloneTemplate(const Json& pathValue, Transform* parent, std::string_view key);
    void ApplyObjectKeys(const Json& node, GameObject& object);
    void ApplyOverride(const Json& node, GameObject& object);
    void OverrideComponent(std::string_view key, const Json& fields, GameObject& object);
    /// False, with an error, when a value is beyond ±limit (at "/<i>" for several).
    bool WithinBounds(std::initializer_list<float> values, float limit, const char* what);
    void AddComponents(const Json& list, GameObject& object);
    void AddComponent(const Json& entry, GameObject& object);
    void ReadFields(const Json& entry, const ComponentType& type, Component& component,
                    GameObject& object);
    void Finish();

    World& world_;
    Json document_;
    LoadContext ctx_;
    TemplateSource* source_ = nullptr;
    std::vector<LoadError> nestedErrors_;
    std::vector<LoadError> errors_;
    std::vector<PendingObject> pending_;
    Ref<GameObject> root_;
    bool rootCreated_ = false;
    bool begun_ = false;
    bool done_ = false;
    bool taken_ = false;
    size_t total_ = 0;
    size_t built_ = 0;
};

struct TemplateResult {
    GameObject* prototype = nullptr;  // null when there were errors
    std::vector<LoadError> errors;
    bool ok() const { return prototype && errors.empty(); }
};

/// Builds a whole document at once.
TemplateResult BuildTemplate(World& world, Json document, std::string file,
                             TemplateSource* source = nullptr);
/// Parses `text` and builds it; a syntax error is reported like any other.
TemplateResult BuildTemplateFromText(World& world, std::string_view text, std::string file,
                                     TemplateSource* source = nullptr);

}  // namespace eng
