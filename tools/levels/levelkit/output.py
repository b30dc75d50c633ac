# Writing what the kit builds: level templates, replays and catalogues, in a stable layout
# (short lists and small objects on one line) so that a rebuild gives the same bytes.
import importlib
import json
import os

from . import prefabs, texts
from .level import REGISTRY, Level, check_reach

# Components that draw, collide or animate: a catalogue lists the others, the mechanics.
NOT_MECHANICS = {
    "VizirIravLevelMap", "AutoCreateEmojiPuzzle", "SpriteRenderer", "TextMesh", "LineRenderer",
    "BoxCollider2D", "CircleCollider2D", "PolygonCollider2D", "EdgeCollider2D", "Rigidbody2D",
    "ParticleSystem", "Animator", "PlaySound",
}


def dumps(value, indent=0):
    """JSON with short arrays and small objects on one line, the rest indented."""
    pad = "  " * indent
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + len(pad) <= 96 and not (isinstance(value, dict) and "children" in value):
        return flat
    if isinstance(value, list) and value:
        inner = ",\n".join("  " * (indent + 1) + dumps(v, indent + 1) for v in value)
        return "[\n" + inner + "\n" + pad + "]"
    if isinstance(value, dict) and value:
        inner = ",\n".join("  " * (indent + 1) + json.dumps(k, ensure_ascii=False) + ": " +
                           dumps(v, indent + 1) for k, v in value.items())
        return "{\n" + inner + "\n" + pad + "}"
    return flat


def write_file(path, text):
    """Writes `text` to `path` whole or not at all: a game or a test reading the folder at the
    same time never meets a half-written file."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    partial = path + ".partial"
    with open(partial, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(partial, path)
    return path


def mechanics_of(document):
    found = set()

    def walk(node):
        for c in node.get("components", []):
            if c.get("type") not in NOT_MECHANICS:
                found.add(c["type"])
        for child in node.get("children", []):
            walk(child)
    walk(document["root"])
    return sorted(found)


PACKAGES = {"VizirIrav": "main", "emoji": "emoji", "question": "question"}


def win_key(mode, number):
    """The key the win screen looks up: the main line's own family, every other mode's with
    the mode's name in it (their levels are numbered from 1 too)."""
    if mode == "VizirIrav":
        return "/EndGame/Level%d" % number
    return "/EndGame/%s/Level%d" % (mode, number)


def win_line(mode, number):
    """The level's WIN_LINE when its own description has one, else the mode's table entry."""
    builder = REGISTRY[(mode, number)][0]
    own = getattr(importlib.import_module(builder.__module__), "WIN_LINE", None)
    if own is not None:
        return own
    lines = importlib.import_module("levelkit.%s.win_lines" % PACKAGES[mode]).WIN_LINES
    if number not in lines:
        raise ValueError("%s/%d has no win line" % (mode, number))
    return lines[number]


def build(mode, number):
    """Builds one registered level: (Level, its texts, its catalogue entry)."""
    builder, facts = REGISTRY[(mode, number)]
    texts.begin()
    try:
        lv = builder()
        texts.use(win_key(mode, number), win_line(mode, number))
    finally:
        owned = texts.end()
    if not isinstance(lv, Level):
        raise TypeError("the builder of %s/%d returns %r" % (mode, number, lv))
    if not lv.solution.steps or not lv.wrong.steps:
        raise ValueError("%s/%d needs a solution and a wrong try" % (mode, number))
    check_reach(lv)
    entry = {"level": number, "mechanics": mechanics_of(lv.document()), "trick": facts["trick"]}
    if facts["waitWins"]:
        entry["waitWins"] = True
    if facts["tapsWin"]:
        entry["tapsWin"] = True
    return lv, owned, entry


def write_level(root, lv):
    """Writes the template, the solution and the wrong try of a built level under `root`."""
    name = "Level %d" % lv.number
    document = lv.document()
    document["root"] = prefabs.to_copies(document["root"])
    return [
        write_file(os.path.join(root, "levels", lv.mode, name + ".json"),
                   dumps(document) + "\n"),
        write_file(os.path.join(root, "solutions", lv.mode, name + ".replay"),
                   lv.solution.named_text(lv.replay_name)),
        write_file(os.path.join(root, "solutions", lv.mode, name + ".wrong.replay"),
                   lv.wrong.named_text(lv.replay_name)),
    ]


def write_catalogue(root, mode, entries):
    doc = {"mode": mode, "levels": sorted(entries, key=lambda e: e["level"])}
    return write_file(os.path.join(root, "levels", mode, "catalogue.json"), dumps(doc) + "\n")


def write_prefabs(root):
    """content/prefabs/<Name>.json for every prefab the levels use."""
    return [write_file(os.path.join(root, "prefabs", name + ".json"), dumps(doc) + "\n")
            for name, doc in prefabs.documents().items()]
