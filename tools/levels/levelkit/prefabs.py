# Prefabs: pieces many levels share (an answer card, the number counter, a connect point,
# the celebration burst ...) are written once under content/prefabs/, and a level holds a copy
# that says only what differs: {"prefab": "prefabs/AnswerCard", "name": "Answer2",
# "position": [...], "overrides": {"components": {...}, "children": {...}}, "children": [...]}.
#
# A building block makes its piece whole and marks it with the prefab it is a copy of; when a
# level is written, each marked piece is compared with the prefab and becomes the copy plus
# the differences. The kit itself (positions of replay targets, the reach check) always
# sees the whole piece.
import copy

OBJECT_KEYS = ("name", "tag", "layer", "active", "position", "rotation", "scale")
MARK = "__prefab"

# name -> the prefab's root object, made by its building block with its usual values.
_PREFABS = {}


def define(name, make):
    """Registers prefab `name` as what `make()` builds (its root is named `name`)."""
    if name not in _PREFABS:
        root = make()
        root = dict(root, name=name)
        root.pop(MARK, None)
        _PREFABS[name] = root
    return name


def mark(node, name):
    node[MARK] = name
    return node


def documents():
    """Every prefab used so far, as template documents by name."""
    return {name: {"format": "pondra-scene/1", "root": root} for name, root in sorted(_PREFABS.items())}


class NotACopy(Exception):
    """The piece differs from its prefab in a way a copy cannot say."""


def _component_keys(components):
    """The keys an override uses for a list of components: "Type", or "Type[1]" for the
    second of two of one type."""
    seen = {}
    keys = []
    for c in components:
        t = c["type"]
        i = seen.get(t, 0)
        seen[t] = i + 1
        keys.append((t, i))
    counts = {t: n for t, n in seen.items()}
    return ["%s[%d]" % (t, i) if counts[t] > 1 else t for t, i in keys]


def _diff_components(base, actual):
    if len(actual) < len(base):
        raise NotACopy("a component is missing")
    for b, a in zip(base, actual):
        if b["type"] != a["type"]:
            raise NotACopy("components in another order")
    changes = {}
    for key, b, a in zip(_component_keys(base), base, actual[:len(base)]):
        if any(k not in a for k in b):
            raise NotACopy("a field of %s is gone" % b["type"])
        fields = {k: v for k, v in a.items() if k != "type" and b.get(k) != v}
        if fields:
            changes[key] = fields
    return changes, actual[len(base):]


def _diff_object(base, actual, root):
    """The override that turns `base` into `actual`: own keys, components, children by path;
    at the copy's root also the components and children added after the prefab's."""
    out = {}
    for k in OBJECT_KEYS:
        if k == "name" and not root:
            continue
        if k in base and k not in actual:
            if k == "active" and base[k] is not False:
                continue
            raise NotACopy("%s dropped" % k)
        if k in actual and base.get(k) != actual[k]:
            out[k] = actual[k]
    changes, added = _diff_components(base.get("components", []), actual.get("components", []))
    if changes:
        out["components"] = changes
    if added:
        if not root:
            raise NotACopy("a component added below the root")
        out["added_components"] = added
    base_children = base.get("children", [])
    actual_children = actual.get("children", [])
    by_name = {c["name"]: c for c in actual_children}
    if len(by_name) != len(actual_children) or len({c["name"] for c in base_children}) != len(base_children):
        raise NotACopy("two children share a name")
    child_changes = {}
    for b in base_children:
        a = by_name.get(b["name"])
        if a is None:
            raise NotACopy("child %s is gone" % b["name"])
        d = _diff_object(b, a, False)
        for extra in ("added_components", "added_children"):
            if extra in d:
                raise NotACopy("something added inside %s" % b["name"])
        nested = d.pop("children", {})
        if d:
            child_changes[b["name"]] = d
        for path, sub in nested.items():
            child_changes[b["name"] + "/" + path] = sub
    if child_changes:
        out["children"] = child_changes
    base_names = [c["name"] for c in base_children]
    added_children = [c for c in actual_children if c["name"] not in base_names]
    if added_children:
        if not root:
            raise NotACopy("a child added below the root")
        out["added_children"] = added_children
    return out


def as_copy(node):
    """The copy form of a marked piece, or the piece itself when a copy cannot say it."""
    name = node.get(MARK)
    whole = {k: v for k, v in node.items() if k != MARK}
    if name is None:
        return whole
    try:
        d = _diff_object(_PREFABS[name], whole, True)
    except NotACopy:
        return whole
    out = {"prefab": "prefabs/" + name, "name": whole["name"]}
    for k in OBJECT_KEYS[1:]:
        if k in d:
            out[k] = d.pop(k)
    d.pop("name", None)
    added_components = d.pop("added_components", None)
    added_children = d.pop("added_children", None)
    if d:
        out["overrides"] = d
    if added_components:
        out["components"] = added_components
    if added_children:
        out["children"] = added_children
    if expand(out) != whole:
        raise AssertionError("the copy of %s does not give back %s" % (name, whole["name"]))
    return out


def expand(node):
    """What the loader makes of a copy (used to check as_copy): the prefab's root with the
    copy's keys, overrides, components and children."""
    if "prefab" not in node:
        return node
    base = copy.deepcopy(_PREFABS[node["prefab"].split("/", 1)[1]])
    for k in OBJECT_KEYS:
        if k in node:
            base[k] = node[k]

    def apply(target, override):
        for k in OBJECT_KEYS:
            if k in override:
                target[k] = override[k]
        comps = target.get("components", [])
        keys = _component_keys(comps)
        for key, fields in override.get("components", {}).items():
            comps[keys.index(key)].update(fields)
        for path, sub in override.get("children", {}).items():
            at = target
            for name in path.split("/"):
                at = next(c for c in at.get("children", []) if c["name"] == name)
            apply(at, sub)

    apply(base, node.get("overrides", {}))
    if node.get("components"):
        base["components"] = base.get("components", []) + node["components"]
    if node.get("children"):
        base["children"] = base.get("children", []) + node["children"]
    # Keys in the order a whole piece writes them, so that the two compare equal.
    return {k: base[k] for k in _ORDER if k in base}


_ORDER = ("name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children")


def to_copies(node):
    """A level's tree with every marked piece written as a copy of its prefab."""
    node = dict(node)
    if MARK in node:
        return as_copy(node)
    if "children" in node:
        node["children"] = [to_copies(c) for c in node["children"]]
    return node
