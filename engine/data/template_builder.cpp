// Building prototype trees from scene documents.
#include "engine/data/template_builder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/data/json_text.h"

namespace eng {

namespace {

// Builds a tree of prototypes from a scene document, a limited number of objects per Step, so the
// work can be spread over frames. Begin checks the header and queues the root; BuildObject makes
// or clones one object, applies its keys, overrides and components, and queues its children on
// pending_. Mistakes are gathered in ctx_ under the JSON pointer of their place while the build
// goes on, so one run can report many. Finish then runs the deferred references and destroys the
// tree if there was an error, leaving a caller with a whole prototype or none.
constexpr std::array<std::string_view, 12> kObjectKeys = {
    "name",  "tag",        "layer",    "active", "position", "rotation",
    "scale", "components", "children", "prefab", "template", "overrides"};

// What an override may change on an object of a prefab: the object's own keys, the fields
// of its components (by type) and, below it, its children (by path).
constexpr std::array<std::string_view, 9> kOverrideKeys = {
    "name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};

template <size_t N>
bool IsOneOf(const std::array<std::string_view, N>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsObjectKey(std::string_view key) {
    return IsOneOf(kObjectKeys, key);
}

// Ends the message about a child path that was not found. It lists direct children only.
std::string ChildNames(const Transform& parent) {
    std::string names;
    for (const Transform* child : parent.children())
        names += (names.empty() ? "" : ", ") + child->gameObject().name();
    return names.empty() ? "it has none" : "it has " + names;
}

/// The components of `object` by registered type name ("SpriteRenderer"), and those with
/// their own names, for messages.
std::string ComponentNames(const GameObject& object) {
    std::string names;
    // A component without a registered type has no name to show and is left out.
    for (const Component* c : object.GetComponents<Component>())
        if (const ComponentType* type = c->type()) names += (names.empty() ? "" : ", ") + type->name;
    return names.empty() ? "it has none" : "it has " + names;
}

/// Re-enters a node's JSON pointer when its turn comes, possibly frames after it was queued.
class PointerScopes {
  public:
    // Opens one scope per token, outermost first: the tokens "root", "children", "2" put errors
    // under /root/children/2.
    PointerScopes(LoadContext& ctx, const std::vector<std::string>& tokens) {
        scopes_.reserve(tokens.size());
        for (const auto& t : tokens)
            scopes_.push_back(std::make_unique<LoadContext::Scope>(ctx, t));
    }
    ~PointerScopes() {
        // Scopes restore the pointer length they saw, so they must close innermost first.
        while (!scopes_.empty()) scopes_.pop_back();
    }
    PointerScopes(const PointerScopes&) = delete;
    PointerScopes& operator=(const PointerScopes&) = delete;

  private:
    std::vector<std::unique_ptr<LoadContext::Scope>> scopes_;
};

// Deeper trees are refused: the engine walks trees recursively, and a runaway file
// must not be able to overflow the stack.
constexpr size_t kMaxObjectDepth = 128;

// Transforms beyond these are typing slips (a rotation of 1e39, a position a thousand
// screens away) that would only show as an object gone missing.
constexpr float kMaxCoordinate = 1.0e5f;
// A hundred full turns either way.
constexpr float kMaxRotationDegrees = 36000.0f;
constexpr float kMaxScale = 1.0e4f;

// Gives progress its total, so it has to count what BuildObject will be called for: entries that
// are not objects count too, and children below the depth limit do not. The objects inside a
// prefab are not counted. The stack is explicit, so a deeply nested file does not deepen the call
// stack.
size_t CountObjects(const Json& root) {
    size_t count = 0;
    std::vector<std::pair<const Json*, size_t>> stack{{&root, 0}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        ++count;
        if (depth >= kMaxObjectDepth || !node->is_object()) continue;
        if (auto it = node->find("children"); it != node->end() && it->is_array())
            for (const auto& child : *it) stack.push_back({&child, depth + 1});
    }
    return count;
}

std::string FieldNames(const ComponentType& type) {
    std::string names;
    for (const auto& f : type.fields) names += (names.empty() ? "" : ", ") + f.name;
    return names.empty() ? "it has none" : "fields: " + names;
}

}  // namespace

// The builder owns the document because queued objects point into it until their turn comes.
// `source` may be null; an object that names a prefab is then an error.
TemplateBuilder::TemplateBuilder(World& world, Json document, std::string file,
                                 TemplateSource* source)
    : world_(world), document_(std::move(document)), ctx_(std::move(file)), source_(source) {}

// A tree that nobody took is destroyed with the builder, which also covers a build dropped
// halfway.
TemplateBuilder::~TemplateBuilder() {
    if (!taken_ && root_) world_.DestroyImmediate(root_.get());
}

float TemplateBuilder::progress() const {
    if (done_) return 1.0f;
    // Nothing has been counted before the first Step, and this keeps the division below from being
    // by zero. Later, 3 objects built of 12 give 0.25.
    if (total_ == 0) return 0.0f;
    return static_cast<float>(built_) / static_cast<float>(total_);
}

GameObject* TemplateBuilder::TakePrototype() {
    if (!ok()) return nullptr;
    // From here the tree belongs to the caller, and the destructor leaves it alone.
    taken_ = true;
    return root_.get();
}

// True means that no work is left, not that it went well: a failed build is done too, so a caller
// has to look at the errors.
bool TemplateBuilder::Step(size_t maxObjects) {
    if (done_) return true;
    if (!begun_) {
        Begin();
        if (done_) return true;
    }
    // A count of zero still builds one object, so repeated calls come to an end.
    maxObjects = std::max<size_t>(maxObjects, 1);
    for (size_t n = 0; n < maxObjects && !pending_.empty(); ++n) {
        // With the root destroyed, the queued objects have no tree left to attach to.
        if (rootCreated_ && !root_) break;
        // Moved out and popped before the build, because BuildObject pushes children onto the same
        // list and a reference to its last entry could dangle.
        PendingObject next = std::move(pending_.back());
        pending_.pop_back();
        BuildObject(next);
        ++built_;
    }
    if (pending_.empty() || (rootCreated_ && !root_)) Finish();
    return done_;
}

void TemplateBuilder::Begin() {
    begun_ = true;
    if (!document_.is_object()) {
        ctx_.Error("a template is an object {\"format\": \"pondra-scene/1\", \"root\": {...}}");
        return Finish();
    }
    // An unknown key is reported but leaves this true, so the objects are still built and their
    // mistakes listed as well. A bad format or root clears it and ends the build once both have
    // been checked.
    bool headerOk = true;
    for (auto it = document_.begin(); it != document_.end(); ++it)
        if (it.key() != "format" && it.key() != "root") {
            LoadContext::Scope s(ctx_, it.key());
            ctx_.Error("unknown key \"" + it.key() + "\" (a template has \"format\" and \"root\")");
        }
    auto format = document_.find("format");
    if (format == document_.end()) {
        ctx_.Error("missing \"format\": \"" + std::string(kSceneFormat) + "\"");
        headerOk = false;
    } else if (!format->is_string() || format->get<std::string>() != kSceneFormat) {
        LoadContext::Scope s(ctx_, "format");
        ctx_.Error("unsupported format " + JsonExcerpt(*format) + " (expected \"" +
                   std::string(kSceneFormat) + "\")");
        headerOk = false;
    }
    auto root = document_.find("root");
    if (root == document_.end()) {
        ctx_.Error("missing \"root\": the template's root object");
        headerOk = false;
    } else if (!root->is_object()) {
        LoadContext::Scope s(ctx_, "root");
        ctx_.Error("expected the root object, found " + codec::TypeOf(*root));
        headerOk = false;
    }
    if (!headerOk) return Finish();
    total_ = CountObjects(*root);
    // Points into document_, which must not change while anything is queued.
    pending_.push_back({&*root, nullptr, 0, {"root"}});
}

// The steps build on each other: the prefab's copy, then the object's own keys, then the
// overrides, then added components, then children. Since overrides come after the object's own
// keys, "name": "A" beside "overrides": {"name": "B"} ends up as "B".
void TemplateBuilder::BuildObject(const PendingObject& pending) {
    PointerScopes scopes(ctx_, pending.pointer);
    const Json& node = *pending.node;
    if (!node.is_object()) {
        ctx_.Error("expected an object, found " + codec::TypeOf(node));
        return;
    }
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!IsObjectKey(it.key())) {
            LoadContext::Scope s(ctx_, it.key());
            ctx_.Error("unknown object key \"" + it.key() + "\"");
        }

    GameObject* object = nullptr;
    auto prefab = node.find("prefab");
    auto oldKey = node.find("template");  // the name prefabs had before they took overrides
    if (prefab != node.end() && oldKey != node.end()) {
        LoadContext::Scope s(ctx_, "template");
        ctx_.Error("an object copies one prefab: \"prefab\" and \"template\" both given");
    }
    // From here `prefab` stands for whichever key was given. With both given, "prefab" is the one
    // used, so the rest of the object can still be checked.
    if (prefab == node.end()) prefab = oldKey;
    if (prefab != node.end())
        object = CloneTemplate(*prefab, pending.parent, prefab == oldKey ? "template" : "prefab");
    const bool copied = object != nullptr;
    // Also reached when a prefab failed to load: an empty object takes its place so that the
    // remaining keys and children are still checked. The error already noted keeps the tree from
    // being handed out.
    if (!object) object = world_.CreatePrototype("GameObject", pending.parent);
    if (!pending.parent) {
        root_ = object;
        // root_ is null both before the root is made and after it is destroyed; this flag tells
        // the two apart.
        rootCreated_ = true;
        // Set before keys and components are read, since the field readers are given ctx_.
        ctx_.templateRoot = object;
    }
    ApplyObjectKeys(node, *object);
    if (auto o = node.find("overrides"); o != node.end()) {
        LoadContext::Scope s(ctx_, "overrides");
        if (prefab == node.end())
            ctx_.Error(
                "\"overrides\" change the objects of a prefab, and this object has no "
                "\"prefab\"");
        else if (copied)  // a prefab that did not load has its own error already
            ApplyOverride(*o, *object);
    }
    // Added after the overrides, so those see just the components of the prefab. If it has one
    // SpriteRenderer and a second is added here, the override key "SpriteRenderer" still means the
    // first without an index.
    if (auto c = node.find("components"); c != node.end()) AddComponents(*c, *object);

    auto children = node.find("children");
    if (children == node.end()) return;
    LoadContext::Scope s(ctx_, "children");
    if (!children->is_array()) {
        ctx_.Error("expected a list of child objects, found " + codec::TypeOf(*children));
        return;
    }
    // The root has depth 0, so an object at depth 127 may have children, and those, at 128, may
    // not.
    if (pending.depth >= kMaxObjectDepth && !children->empty()) {
        ctx_.Error("objects nested more than " + std::to_string(kMaxObjectDepth) + " deep");
        return;
    }
    // Queued last child first, so the first child is built (and so placed) first.
    for (size_t i = children->size(); i-- > 0;) {
        // Each child carries its whole pointer, because the scopes of its parent are closed by the
        // time it is built: the third child of the root gets "root", "children", "2". As the last
        // entry is taken first, the children of one object are built before its next sibling.
        PendingObject child{&(*children)[i], &object->transform(), pending.depth + 1,
                            pending.pointer};
        child.pointer.push_back("children");
        child.pointer.push_back(std::to_string(i));
        pending_.push_back(std::move(child));
    }
}

GameObject* TemplateBuilder::CloneTemplate(const Json& pathValue, Transform* parent,
                                           std::string_view key) {
    LoadContext::Scope s(ctx_, key);
    if (!pathValue.is_string()) {
        ctx_.Error("expected a resource path, found " + codec::TypeOf(pathValue));
        return nullptr;
    }
    if (!source_) {
        ctx_.Error("\"" + std::string(key) +
                   "\" needs the template to be loaded through Resources");
        return nullptr;
    }
    TemplateSource::Found found = source_->FindTemplate(pathValue.get<std::string>());
    // These name the prefab's own file, while ctx_ reports under the file being built, so they are
    // kept apart until Finish puts them at the end of the list.
    for (auto& e : found.nestedErrors) nestedErrors_.push_back(std::move(e));
    if (!found.prototype) {
        ctx_.Error(found.reason);
        return nullptr;
    }
    // The parent is a prototype, and that makes the clone one too.
    if (parent) return world_.Instantiate(*found.prototype, parent);
    // The root must be a world root yet never come alive: clone it under a passing
    // prototype, which keeps it a prototype, then lift it out.
    GameObject* holder = world_.CreatePrototype("template holder");
    GameObject* clone = world_.Instantiate(*found.prototype, &holder->transform());
    clone->transform().SetParent(nullptr, false);
    // Must come after the clone is lifted out, or the clone would be destroyed along with its
    // holder.
    world_.DestroyImmediate(holder);
    return clone;
}

// Used for an object's own keys and for overrides alike. A key that is absent changes nothing, so
// a copy keeps what its prefab had, and a value of the wrong kind is reported without stopping the
// keys after it.
void TemplateBuilder::ApplyObjectKeys(const Json& node, GameObject& object) {
    auto key = [&](const char* name) -> const Json* {
        auto it = node.find(name);
        return it == node.end() ? nullptr : &*it;
    };
    if (const Json* v = key("name")) {
        LoadContext::Scope s(ctx_, "name");
        if (v->is_string())
            object.SetName(v->get<std::string>());
        else
            ctx_.Error("expected a name, found " + codec::TypeOf(*v));
    }
    if (const Json* v = key("tag")) {
        LoadContext::Scope s(ctx_, "tag");
        if (v->is_string())
            object.SetTag(v->get<std::string>());
        else
            ctx_.Error("expected a tag name, found " + codec::TypeOf(*v));
    }
    if (const Json* v = key("layer")) {
        LoadContext::Scope s(ctx_, "layer");
        if (v->is_string()) {
            int layer = world_.layers().NameToLayer(v->get<std::string>());
            // A negative number is the answer for a name that no layer has.
            if (layer >= 0)
                object.SetLayer(layer);
            else
                ctx_.Error("unknown layer \"" + v->get<std::string>() + "\"");
        } else if (v->is_number_integer()) {
            // Checked at 64 bits before it is narrowed: 4294967296 is refused here, where a plain
            // cast to int would make it layer 0.
            int64_t layer = v->get<int64_t>();
            if (layer >= 0 && layer < Layers::kCount)
                object.SetLayer(static_cast<int>(layer));
            else
                ctx_.Error("layer " + std::to_string(layer) + " is outside 0..31");
        } else {
            ctx_.Error("expected a layer name or number, found " + codec::TypeOf(*v));
        }
    }
    if (const Json* v = key("active")) {
        LoadContext::Scope s(ctx_, "active");
        if (v->is_boolean())
            object.SetActive(v->get<bool>());
        else
            ctx_.Error("expected true or false, found " + codec::TypeOf(*v));
    }
    if (const Json* v = key("position")) {
        LoadContext::Scope s(ctx_, "position");
        Vec3 p{};
        // The transform is written only after the value was read and found within bounds, so a bad
        // position leaves the old one in place.
        if (FieldCodec<Vec3>::Read(*v, p, ctx_) &&
            WithinBounds({p.x, p.y, p.z}, kMaxCoordinate, "a coordinate"))
            object.transform().SetLocalPosition(p);
    }
    if (const Json* v = key("rotation")) {
        LoadContext::Scope s(ctx_, "rotation");
        float degrees = 0.0f;
        if (!v->is_number())
            ctx_.Error("expected an angle in degrees, found " + codec::TypeOf(*v));
        else if (codec::ReadFloat(*v, degrees, ctx_) &&
                 WithinBounds({degrees}, kMaxRotationDegrees, "an angle"))
            object.transform().SetLocalRotation(degrees);
    }
    if (const Json* v = key("scale")) {
        LoadContext::Scope s(ctx_, "scale");
        // One number scales x and y alike; depth keeps its scale unless given.
        float f[3] = {1.0f, 1.0f, 1.0f};
        bool read = false;
        if (v->is_number()) {
            read = codec::ReadFloat(*v, f[0], ctx_);
            // A scale of 2 becomes {2, 2, 1}, the last number staying at its starting value.
            f[1] = f[0];
        } else {
            read = codec::ReadFloats(*v, f, 3, 2, ctx_, "a number, [x, y] or [x, y, z]");
        }
        if (read && WithinBounds({f[0], f[1], f[2]}, kMaxScale, "a scale"))
            object.transform().SetLocalScale({f[0], f[1], f[2]});
    }
}

// Stops at the first value beyond the limit; the limit itself is allowed. For the position [0,
// 200000, 0] the error points at "/1" and says that a coordinate of 200000 is outside
// -100000..100000.
bool TemplateBuilder::WithinBounds(std::initializer_list<float> values, float limit,
                                   const char* what) {
    size_t index = 0;
    for (float value : values) {
        if (std::fabs(value) > limit) {
            // Long enough for the words and three numbers of up to 12 characters each, and
            // snprintf cuts the text rather than write past the end.
            char text[64] = {};
            std::snprintf(text, sizeof text, " of %g is outside -%g..%g", value, limit, limit);
            ctx_.Error(what + std::string(text),
                       values.size() > 1 ? "/" + std::to_string(index) : std::string());
            return false;
        }
        ++index;
    }
    return true;
}

// Adds to the components the object already has, such as those copied from a prefab. A bad entry
// is reported and the ones after it are still read.
void TemplateBuilder::AddComponents(const Json& list, GameObject& object) {
    LoadContext::Scope s(ctx_, "components");
    if (!list.is_array()) {
        ctx_.Error("expected a list of components, found " + codec::TypeOf(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        LoadContext::Scope item(ctx_, i);
        AddComponent(list[i], object);
    }
}

void TemplateBuilder::AddComponent(const Json& entry, GameObject& object) {
    if (!entry.is_object()) {
        ctx_.Error("expected a component {\"type\": ...}, found " + codec::TypeOf(entry));
        return;
    }
    auto typeIt = entry.find("type");
    if (typeIt == entry.end()) {
        ctx_.Error("a component needs \"type\"");
        return;
    }
    const ComponentType* type = nullptr;
    {
        // The enclosing block closes this scope before the fields are read; otherwise their errors
        // would point below "type".
        LoadContext::Scope s(ctx_, "type");
        if (!typeIt->is_string()) {
            ctx_.Error("expected a component type name, found " + codec::TypeOf(*typeIt));
            return;
        }
        const std::string typeName = typeIt->get<std::string>();
        type = Registry::Global().Find(typeName);
        if (!type) {
            ctx_.Error("unknown component type \"" + typeName + "\"");
            return;
        }
        // Such a type is registered but has no function to call below, so it has to be turned away
        // here.
        if (!type->create) {
            ctx_.Error("component type \"" + typeName + "\" cannot be created on its own");
            return;
        }
    }
    // Attached first and filled in afterwards, so a field that fails to read leaves the component
    // on the object until Finish destroys the tree.
    Component* component = object.AddComponent(type->create());
    ReadFields(entry, *type, *component, object);
}

// Serves new components and overridden ones. It goes through the keys of the entry rather than the
// fields of the type, so unknown keys are noticed and fields not mentioned keep their values.
void TemplateBuilder::ReadFields(const Json& entry, const ComponentType& type, Component& component,
                                 GameObject& object) {
    // Lets the field readers know whose component they fill; cleared at the end so that it does
    // not linger for later reads.
    ctx_.owner = &object;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        if (key == "type") continue;
        LoadContext::Scope s(ctx_, key);
        // Handled ahead of the type's own fields, so a registered field of this name would not be
        // reached.
        if (key == "enabled") {
            if (it->is_boolean())
                component.SetEnabled(it->get<bool>());
            else
                ctx_.Error("expected true or false, found " + codec::TypeOf(*it));
            continue;
        }
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            ctx_.Error(type.name + " has no field \"" + key + "\" (" + FieldNames(type) + ")");
            continue;
        }
        field->read(component, *it, ctx_);
    }
    ctx_.owner = nullptr;
}

// Follows the override down the copied tree, calling itself for the children it names.
// {"children": {"Picture": {"active": false}}} touches no key of the object itself, finds Picture
// and switches that one off, leaving its siblings as the prefab had them.
void TemplateBuilder::ApplyOverride(const Json& node, GameObject& object) {
    if (!node.is_object()) {
        ctx_.Error(
            "expected an override {\"position\": ..., \"components\": {...}, "
            "\"children\": {...}}, found " +
            codec::TypeOf(node));
        return;
    }
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!IsOneOf(kOverrideKeys, it.key())) {
            LoadContext::Scope s(ctx_, it.key());
            ctx_.Error(
                "an override changes name, tag, layer, active, position, rotation, "
                "scale, components and children, not \"" +
                it.key() + "\"");
        }
    ApplyObjectKeys(node, object);
    if (auto components = node.find("components"); components != node.end()) {
        LoadContext::Scope s(ctx_, "components");
        if (!components->is_object())
            ctx_.Error(
                "expected the components to change by type, {\"SpriteRenderer\": "
                "{...}}, found " +
                codec::TypeOf(*components));
        else
            for (auto it = components->begin(); it != components->end(); ++it) {
                LoadContext::Scope c(ctx_, it.key());
                OverrideComponent(it.key(), *it, object);
            }
    }
    if (auto children = node.find("children"); children != node.end()) {
        LoadContext::Scope s(ctx_, "children");
        if (!children->is_object()) {
            ctx_.Error("expected the children to change by path, {\"Picture\": {...}}, found " +
                       codec::TypeOf(*children));
            return;
        }
        for (auto it = children->begin(); it != children->end(); ++it) {
            LoadContext::Scope c(ctx_, it.key());
            // An empty path is not looked up but reported as a child that does not exist.
            Transform* child = it.key().empty() ? nullptr : object.transform().Find(it.key());
            if (!child) {
                ctx_.Error("\"" + object.name() + "\" has no child \"" + it.key() + "\" (" +
                           ChildNames(object.transform()) + ")");
                // Goes on to the next path, so one typing slip does not hide mistakes in the
                // others.
                continue;
            }
            ApplyOverride(*it, child->gameObject());
        }
    }
}

// Checks the key, then the type, then which component is meant, then the fields, and returns at
// the first thing wrong, since the later checks rest on the earlier ones.
void TemplateBuilder::OverrideComponent(std::string_view key, const Json& fields,
                                        GameObject& object) {
    // "SpriteRenderer" for the only one of its type, "SpriteRenderer[1]" for the second.
    std::string_view typeName = key;
    size_t index = 0;
    bool indexed = false;
    if (size_t open = key.find('['); open != std::string_view::npos && key.ends_with(']')) {
        typeName = key.substr(0, open);
        // In "SpriteRenderer[1]" the bracket is at 14 and the size is 17, so this takes 17 - 14 -
        // 2 = 1 character from 15: "1".
        std::string_view digits = key.substr(open + 1, key.size() - open - 2);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The number has to fill the brackets: "[1x]" stops short of the end, "[]" and "[-1]" hold
        // no unsigned number, and one too large for size_t sets an error.
        indexed = ec == std::errc() && end == digits.data() + digits.size() && !digits.empty();
        if (!indexed) {
            ctx_.Error("\"" + std::string(key) +
                       "\" is not a component: a type, or a type and "
                       "its place among those of the object, \"SpriteRenderer[1]\"");
            return;
        }
    }
    const ComponentType* type = Registry::Global().Find(typeName);
    if (!type) {
        ctx_.Error("unknown component type \"" + std::string(typeName) + "\"");
        return;
    }
    std::vector<Component*> matching;
    // Compares the registered type itself, so a component of a related type does not count. The
    // order of GetComponents is what an index refers to.
    for (Component* c : object.GetComponents<Component>())
        if (c->type() == type) matching.push_back(c);
    if (matching.empty()) {
        ctx_.Error("\"" + object.name() + "\" has no " + type->name + " (" +
                   ComponentNames(object) + ")");
        return;
    }
    // Changing the first of several by default would be a guess, so the key has to choose: with
    // two, "[0]" or "[1]".
    if (!indexed && matching.size() > 1) {
        ctx_.Error("\"" + object.name() + "\" has " + std::to_string(matching.size()) + " " +
                   type->name + " components: say which, " + type->name + "[0] to " + type->name +
                   "[" + std::to_string(matching.size() - 1) + "]");
        return;
    }
    // A key without an index arrives here with index 0 and a single match, so this catches written
    // indexes, such as "[2]" when there are two.
    if (index >= matching.size()) {
        ctx_.Error("\"" + object.name() + "\" has " + std::to_string(matching.size()) + " " +
                   type->name + (matching.size() == 1 ? " component" : " components"));
        return;
    }
    if (!fields.is_object()) {
        ctx_.Error("expected the fields to change, found " + codec::TypeOf(fields));
        return;
    }
    // ReadFields passes over "type" without a word, so an attempt to change it has to be refused
    // here.
    if (fields.contains("type")) {
        LoadContext::Scope s(ctx_, "type");
        ctx_.Error("an override changes fields; the type is the key above");
        return;
    }
    ReadFields(fields, *type, *matching[index], object);
}

// Ends the build whether it went well or not; Begin also comes here directly when the header is
// bad, before there is a root.
void TemplateBuilder::Finish() {
    if (rootCreated_ && !root_) {
        // Its components are gone, so the references waiting to be written must not run.
        ctx_.Error("the template's objects were destroyed while it was being built");
    } else {
        // Waits until the objects have been built, so that a reference can lead to one that stands
        // later in the document. It runs even after errors.
        ctx_.RunDeferred();
    }
    pending_.clear();
    // Copied after the deferred work, so that errors from it are included.
    errors_ = ctx_.errors();
    for (auto& e : nestedErrors_) errors_.push_back(std::move(e));
    nestedErrors_.clear();
    // Errors from a nested prefab count as well: a tree with a part missing is not handed out.
    if (!errors_.empty() && root_) {
        world_.DestroyImmediate(root_.get());
        // Leaves the destructor nothing to destroy.
        root_.Reset();
    }
    done_ = true;
}

TemplateResult BuildTemplate(World& world, Json document, std::string file,
                             TemplateSource* source) {
    TemplateBuilder builder(world, std::move(document), std::move(file), source);
    builder.Step();
    TemplateResult result;
    result.errors = builder.errors();
    // Taken before the builder goes out of scope, as its destructor would otherwise destroy the
    // tree that is being returned.
    result.prototype = builder.TakePrototype();
    return result;
}

TemplateResult BuildTemplateFromText(World& world, std::string_view text, std::string file,
                                     TemplateSource* source) {
    TemplateResult result;
    std::optional<Json> document = ParseJsonText(text, file, result.errors);
    // Text that does not parse gives a null prototype with the parser's errors, and no object is
    // made in the world.
    if (!document) return result;
    return BuildTemplate(world, std::move(*document), std::move(file), source);
}

}  // namespace eng
