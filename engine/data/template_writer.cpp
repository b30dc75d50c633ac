// Writing object trees back as templates, and the round trip that proves nothing is lost.
#include "engine/data/template_writer.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/data/template_builder.h"

namespace eng {

namespace {

// The component must have a type; WriteObject checks that first. Every field is written, even one
// still at its default, whereas "enabled" appears only when false.
Json WriteComponent(const Component& component) {
    const ComponentType& type = *component.type();
    Json out = {{"type", type.name}};
    if (!component.enabled()) out["enabled"] = false;
    for (const FieldInfo& field : type.fields) out[field.name] = field.write(component);
    return out;
}

// Writes the object and, by recursion, its whole subtree. Keys at their usual value (tag
// "Untagged", layer 0, active, zero position and rotation, scale 1) are left out, so reading back
// relies on a new object starting with those same values. Content that came from a prefab is
// written in full, with no "prefab" key.
Json WriteObject(const GameObject& object) {
    Json out = {{"name", object.name()}};
    if (object.tag() != "Untagged") out["tag"] = object.tag();
    if (object.layer() != 0) {
        // A layer without a name is written as its number instead, so it isn't lost.
        const std::string& layerName = object.world().layers().LayerToName(object.layer());
        out["layer"] = layerName.empty() ? Json(object.layer()) : Json(layerName);
    }
    if (!object.activeSelf()) out["active"] = false;
    const Transform& t = object.transform();
    if (t.localPosition() != Vec3{}) out["position"] = FieldCodec<Vec3>::Write(t.localPosition());
    if (t.localRotation() != 0.0f) out["rotation"] = t.localRotation();
    if (t.localScale() != Vec3{1.0f, 1.0f, 1.0f})
        out["scale"] = FieldCodec<Vec3>::Write(t.localScale());
    Json components = Json::array();
    // A component without a type has no name or field list to write, so it is skipped.
    for (const auto& c : object.components())
        if (c->type()) components.push_back(WriteComponent(*c));
    if (!components.empty()) out["components"] = std::move(components);
    Json children = Json::array();
    for (const Transform* child : t.children())
        children.push_back(WriteObject(child->gameObject()));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

/// Compares two trees built from the same data: first pairs their objects and components
/// by position (the table also points references of the first tree into the second), then
/// compares everything a template sets.
class TreeComparison {
  public:
    explicit TreeComparison(std::vector<std::string>& differences) : differences_(differences) {}

    // Pairing must finish for the whole tree first: a field may refer to an object that comes
    // later, and Compare indexes the second tree with the first one's counts. One mismatch in
    // shape anywhere therefore means that no values are compared.
    void Run(const GameObject& a, const GameObject& b) {
        if (!Pair(a, b, "root")) return;
        Compare(a, b, "root");
    }

  private:
    static std::string Where(const std::string& at, const GameObject& object) {
        return at + " (" + object.name() + ")";
    }

    /// False where the shapes differ (that is reported, and the subtree not compared).
    bool Pair(const GameObject& a, const GameObject& b, const std::string& at) {
        // The table wants mutable pointers, hence the cast; this class changes nothing through
        // them.
        table_[&a] = const_cast<GameObject*>(&b);
        const auto& ca = a.components();
        const auto& cb = b.components();
        if (ca.size() != cb.size()) {
            Differ(Where(at, a) + ": " + std::to_string(ca.size()) + " components, then " +
                   std::to_string(cb.size()));
            return false;
        }
        for (size_t i = 0; i < ca.size(); ++i) {
            // Types are compared by address, so both trees must use the same registered
            // ComponentType. Order matters too: the same components in another order count as a
            // change.
            if (ca[i]->type() != cb[i]->type()) {
                Differ(Where(at, a) + ": component " + std::to_string(i) + " changed its type");
                return false;
            }
            table_[ca[i].get()] = cb[i].get();
        }
        const auto& ka = a.transform().children();
        const auto& kb = b.transform().children();
        if (ka.size() != kb.size()) {
            Differ(Where(at, a) + ": " + std::to_string(ka.size()) + " children, then " +
                   std::to_string(kb.size()));
            return false;
        }
        bool ok = true;
        // Pair is called before "&& ok" so that the remaining children are still walked after one
        // fails. If child 0 differs, child 1 is still checked and reported, and the result stays
        // false.
        for (size_t i = 0; i < ka.size(); ++i)
            ok = Pair(ka[i]->gameObject(), kb[i]->gameObject(),
                      at + "/children/" + std::to_string(i)) &&
                 ok;
        return ok;
    }

    // Needs a Pair that succeeded on both trees, as nothing here checks sizes again. It goes on
    // after a difference, so one run lists them all.
    void Compare(const GameObject& a, const GameObject& b, const std::string& at) {
        const std::string where = Where(at, a);
        if (a.name() != b.name()) Differ(where + ": name becomes \"" + b.name() + "\"");
        if (a.tag() != b.tag()) Differ(where + ": tag differs");
        if (a.layer() != b.layer()) Differ(where + ": layer differs");
        if (a.activeSelf() != b.activeSelf()) Differ(where + ": active flag differs");
        const Transform& ta = a.transform();
        const Transform& tb = b.transform();
        // No tolerance is applied here, so a value that comes back slightly altered is meant to
        // show up as a difference.
        if (ta.localPosition() != tb.localPosition() || ta.localRotation() != tb.localRotation() ||
            ta.localScale() != tb.localScale())
            Differ(where + ": pose differs");
        for (size_t i = 0; i < a.components().size(); ++i) {
            const Component& ca = *a.components()[i];
            const Component& cb = *b.components()[i];
            const ComponentType* type = ca.type();
            if (!type) continue;
            if (ca.enabled() != cb.enabled())
                Differ(where + ": " + type->name + " enabled flag differs");
            // The table lets a reference to an object in the first tree match one to its
            // counterpart in the second, though the pointers differ.
            for (const FieldInfo& field : type->fields)
                if (!field.same(ca, cb, table_))
                    Differ(where + ": " + type->name + "." + field.name + " differs");
        }
        const auto& ka = ta.children();
        const auto& kb = tb.children();
        for (size_t i = 0; i < ka.size(); ++i)
            Compare(ka[i]->gameObject(), kb[i]->gameObject(),
                    at + "/children/" + std::to_string(i));
    }

    void Differ(std::string line) { differences_.push_back(std::move(line)); }

    std::vector<std::string>& differences_;
    RemapTable table_;
};

}  // namespace

// Uses the builder's own format constant, so both sides agree on the tag.
Json WriteTemplate(const GameObject& root) {
    return {{"format", std::string(kSceneFormat)}, {"root", WriteObject(root)}};
}

// No TemplateSource is needed, because the written document holds no prefab references. If the
// build fails, the report carries its errors and no differences.
RoundTripReport RoundTrip(World& world, const GameObject& root) {
    RoundTripReport report;
    TemplateResult written = BuildTemplate(world, WriteTemplate(root), root.name() + " (written)");
    if (!written.prototype) {
        report.errors = std::move(written.errors);
        return report;
    }
    TreeComparison(report.differences).Run(root, *written.prototype);
    // The caller owns a built prototype, so the temporary copy is destroyed here, after the
    // comparison; the report keeps only strings and no pointers into it.
    world.DestroyImmediate(written.prototype);
    return report;
}

}  // namespace eng
