# A level being described: its root, its moving part and scenery, its solution and wrong
# try, its texts and its catalogue entry. The descriptions under levelkit/main, emoji and
# question register a builder per level; the writer builds each one into files.
from . import frame, measure, pieces, texts
from .replay import Replay
from .scene import obj

MODES = ("VizirIrav", "emoji", "question")

# (mode, number) -> (builder, catalogue facts)
REGISTRY = {}


def level(mode, number, trick, wait_wins=False, taps_win=False):
    """Registers the decorated function as the builder of level `number` of `mode`.

    `trick` is the level's catch in one English sentence (the catalogue reads it);
    `wait_wins` says that doing nothing is the answer, `taps_win` that random taps are
    expected to win it (a level about pressing, or a guess among few cards)."""
    assert mode in MODES, mode

    def register(build):
        key = (mode, number)
        if key in REGISTRY:
            raise ValueError("%s level %d is described twice" % key)
        REGISTRY[key] = (build, {"trick": trick, "waitWins": wait_wins, "tapsWin": taps_win})
        return build
    return register


class Level:
    def __init__(self, mode, number, hint_type="Text", hint_sprite=None, root_components=()):
        self.mode = mode
        self.number = number
        self.hint_type = hint_type
        self.hint_sprite = hint_sprite
        self.root_components = list(root_components)
        self.dynamic = []
        self.static = []
        self.solution = Replay("")
        self.wrong = Replay("")
        # The highest point the play area may use (set by ask()).
        self.play_top = frame.QUESTION_TOP
        # Paths of objects whose colliders are meant to lie off the play area.
        self.outside = set()

    # ---- texts --------------------------------------------------------------------------

    def text_key(self, name):
        """The key of one of this level's own texts."""
        if self.mode == "question":
            return "/ModeQuestion/Level%d/%s" % (self.number, name)
        if self.mode == "emoji":
            return "/ModeEmoji/Level%d/%s" % (self.number, name)
        return "/LevelText/Level%d/%s" % (self.number, name)

    def ask(self, value, size=pieces.QUESTION_SIZE, wrap=pieces.QUESTION_WRAP, key=None,
            name="Question", active=None, color=pieces.INK):
        """The question at the top of the free band; the play area starts under its longest
        language."""
        q = pieces.question(key or self.text_key("Question"), value, size, wrap, color=color,
                            name=name, active=active)
        self.static.append(q)
        self.play_top = min(self.play_top,
                            pieces.below_question(measure.max_lines(value, size, wrap), size))
        return q

    def hint(self, value):
        """The hint text (the emoji mode shows a picture instead)."""
        key = {"VizirIrav": "/Hint/Level%d", "question": "/ModeQuestionHint/Level%d"}[self.mode]
        texts.use(key % self.number, value)

    # ---- content ------------------------------------------------------------------------

    def add(self, *objects):
        """Objects of the moving part (cloned fresh on every play)."""
        self.dynamic += [o for o in objects if o]
        return objects[0] if len(objects) == 1 else objects

    def scenery(self, *objects):
        """Objects of the scenery."""
        self.static += [o for o in objects if o]
        return objects[0] if len(objects) == 1 else objects

    def solve(self, comment):
        """The solution replay, with a line saying why it wins."""
        self.solution.comment = comment
        return self.solution

    def wrong_try(self, comment):
        """The most tempting wrong try, with a line saying why a player would try it."""
        self.wrong.comment = comment
        return self.wrong

    # ---- the template -------------------------------------------------------------------

    def document(self):
        root = {"type": "VizirIravLevelMap", "hintType": self.hint_type}
        if self.hint_sprite is not None:
            root["hintSprite"] = self.hint_sprite
        return {"format": "pondra-scene/1",
                "root": obj("Level %d" % self.number, comps=[root] + self.root_components,
                            children=[obj("Template", children=[
                                obj("Dynamic", children=self.dynamic),
                                obj("Static", children=self.static)])])}

    def find(self, path):
        """The object at `path` under Dynamic ("Quiz/Answer2") or, with "Static/" in front,
        under the scenery; with its world position (parent positions added up)."""
        part, names = self.dynamic, path.split("/")
        if names[0] == "Static":
            part, names = self.static, names[1:]
        elif names[0] == "Dynamic":
            names = names[1:]
        x = y = 0.0
        children = part
        found = None
        for name in names:
            found = next((c for c in children if c.get("name") == name), None)
            if found is None:
                raise KeyError("level %s/%d has no object %s" % (self.mode, self.number, path))
            p = found.get("position", [0, 0])
            x, y = x + p[0], y + p[1]
            children = found.get("children", [])
        return found, (x, y)

    def replay_name(self, where):
        """A replay target as a named replay's point: the object's path in the live level
        ("Dynamic/Quiz/Answer2", "Static/Jar/Picture"), or a pixel of the design screen for a
        world point or a point off an object's centre."""
        if isinstance(where, str):
            self.find(where)  # a misspelt name fails here, not when the game plays it
            path = where if where.split("/")[0] in ("Dynamic", "Static") else "Dynamic/" + where
            return '"%s"' % path if " " in path else path
        x, y = frame.to_screen(self.point(where))
        return "%d,%d" % (x, y)

    def point(self, where):
        """A replay target as a world point: a path or an (x, y) pair, or (path, (dx, dy))
        for a point off an object's centre."""
        if isinstance(where, str):
            return self.find(where)[1]
        if (isinstance(where, tuple) and len(where) == 2 and isinstance(where[0], str)):
            (x, y), (dx, dy) = self.find(where[0])[1], where[1]
            return (x + dx, y + dy)
        return (where[0], where[1])


def collider_boxes(lv):
    """(path, (left, right, bottom, top)) of every collider of the moving part, in world units
    on the template (parents' positions and scales applied, rotations ignored)."""
    found = []

    def walk(node, path, x, y, sx, sy):
        p = node.get("position", [0, 0])
        s = node.get("scale", [1, 1])
        x, y = x + p[0] * sx, y + p[1] * sy
        sx, sy = sx * s[0], sy * s[1]
        here = path + "/" + node["name"] if path else node["name"]
        for c in node.get("components", []):
            if c.get("type") not in ("BoxCollider2D", "CircleCollider2D"):
                continue  # other components' "offset" (a swipe's travel) is no place
            ox, oy = c.get("offset", [0, 0])
            cx, cy = x + ox * sx, y + oy * sy
            if c.get("type") == "BoxCollider2D":
                w, h = c["size"]
                hw, hh = abs(w * sx) / 2, abs(h * sy) / 2
            elif c.get("type") == "CircleCollider2D":
                hw = hh = abs(c["radius"] * max(abs(sx), abs(sy)))
            found.append((here, (cx - hw, cx + hw, cy - hh, cy + hh)))
        for child in node.get("children", []):
            walk(child, here, x, y, sx, sy)

    for node in lv.dynamic:
        walk(node, "", 0.0, 0.0, 1.0, 1.0)
    return found


def check_reach(lv):
    """Every collider of the moving part (what a player touches, drags or drops on) lies
    inside the free band on every screen shape, under the question."""
    problems = []
    for path, (l, r, b, t) in collider_boxes(lv):
        if any(path == o or path.startswith(o + "/") for o in lv.outside):
            continue
        if l < frame.PLAY_LEFT - 1e-6 or r > frame.PLAY_RIGHT + 1e-6 or \
                b < frame.PLAY_BOTTOM - 1e-6 or t > lv.play_top + 1e-6:
            problems.append("%s [%.2f, %.2f] x [%.2f, %.2f]" % (path, l, r, b, t))
    if problems:
        raise ValueError("%s/%d: out of reach (play area [%.2f, %.2f] x [%.2f, %.2f]): %s" % (
            lv.mode, lv.number, frame.PLAY_LEFT, frame.PLAY_RIGHT, frame.PLAY_BOTTOM,
            lv.play_top, "; ".join(problems)))
