# The smallest building blocks of a level template: objects, sprites, shapes, texts,
# colliders and callback entries, written the way the template loader reads them.
#
# Positions and sizes are world units on the 9:16 design screen (10 units high, 5.625 wide).
# An emoji is sized by the width it takes on screen: its bitmap is 136 pixels wide, so a
# size of 1.36 is the bitmap at 100 pixels per unit.
from . import texts

EMOJI_PIXELS = 136.0

DYNAMIC = "/Template/Dynamic"
STATIC = "/Template/Static"


def dyn(path):
    """The absolute path of an object under the level's moving part."""
    return DYNAMIC + "/" + path


def stat(path):
    """The absolute path of an object under the level's scenery."""
    return STATIC + "/" + path


def _num(v):
    """Rounds away float noise (0.5700000000000001) so files stay readable."""
    if isinstance(v, float):
        return round(v, 4)
    return v


def vec(values):
    return [_num(v) for v in values]


def obj(name, pos=None, comps=None, children=None, scale=None, active=None, rot=None,
        tag=None, layer=None):
    """A scene object: name, transform, components and children."""
    o = {"name": name}
    if tag is not None:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = vec(pos)
    if rot is not None:
        o["rotation"] = _num(rot)
    if scale is not None:
        o["scale"] = vec(scale) if isinstance(scale, (list, tuple)) else [_num(scale), _num(scale)]
    if comps:
        o["components"] = [c for c in comps if c]
    if children:
        o["children"] = [c for c in children if c]
    return o


def emoji(glyph, size=1.36):
    """An emoji picture `size` world units wide."""
    ppu = round(EMOJI_PIXELS / size, 2)
    if abs(ppu - 100.0) < 0.005:
        return "emoji:" + glyph
    return {"emoji": glyph, "pixelsPerUnit": ppu}


def shape(kind, size=None, fill="#ffffff", radius=None, outline=None, width=None,
          gradient=None, points=None):
    """A vector shape sprite: rect, rounded-rect, circle, ellipse or polygon."""
    s = {"shape": kind}
    if size is not None:
        s["size"] = vec(size)
    if fill is not None:
        s["fill"] = fill
    if radius is not None:
        s["radius"] = _num(radius)
    if outline is not None:
        s["outline"] = outline
        s["outlineWidth"] = _num(width if width is not None else 0.05)
    if gradient is not None:
        s["gradient"] = {"from": gradient[0], "to": gradient[1],
                         "angle": gradient[2] if len(gradient) > 2 else 90}
    if points is not None:
        s["points"] = [vec(p) for p in points]
    return s


def sprite(picture, order=0, color=None, **fields):
    """A sprite renderer drawing `picture` (an emoji() or shape()) at sorting order `order`."""
    c = {"type": "SpriteRenderer", "sprite": picture, "sortingOrder": order}
    if color is not None:
        c["color"] = color
    c.update(fields)
    return c


def picture(glyph, size, order=2, **fields):
    """The common case: an emoji sprite."""
    return sprite(emoji(glyph, size), order, **fields)


def text(key, value, size=0.42, color="#1d3557", order=10, wrap=0.0, anchor=None, **fields):
    """A text of the level under `key`, in every language (`value` is a tr()). The English
    text is also written into the template: it shows if a table ever lacks the key."""
    english = texts.use(key, value)
    c = {"type": "TextMesh", "key": key, "text": english, "fontSize": _num(size), "color": color,
         "sortingOrder": order}
    if wrap:
        c["wrapWidth"] = _num(wrap)
    if anchor:
        c["anchor"] = anchor
    c.update(fields)
    return c


def shared_text(key, english, size=0.42, color="#1d3557", order=10, **fields):
    """A text under a key another owner writes (a common word such as "/Common/OkText")."""
    c = {"type": "TextMesh", "key": key, "text": english, "fontSize": _num(size), "color": color,
         "sortingOrder": order}
    c.update(fields)
    return c


def plain_text(value, size=0.42, color="#1d3557", order=10, **fields):
    """A text that reads the same in every language (a number, a sign)."""
    c = {"type": "TextMesh", "text": value, "fontSize": _num(size), "color": color,
         "sortingOrder": order}
    c.update(fields)
    return c


def box(w, h, trigger=False, offset=None, **fields):
    c = {"type": "BoxCollider2D", "size": vec((w, h))}
    if trigger:
        c["isTrigger"] = True
    if offset is not None:
        c["offset"] = vec(offset)
    c.update(fields)
    return c


def circle(r, trigger=False, **fields):
    c = {"type": "CircleCollider2D", "radius": _num(r)}
    if trigger:
        c["isTrigger"] = True
    c.update(fields)
    return c


def call(target, method, *args):
    """One entry of a callback list: `method` ("Type.Method") on the object at `target`."""
    entry = {"target": target, "call": method}
    entry["args"] = [a for a in args]
    return entry


def show(target, on=True):
    return call(target, "GameObject.SetActive", on)


def hide(target):
    return call(target, "GameObject.SetActive", False)


def play(target):
    """Plays the particle system at `target`."""
    return call(target, "ParticleSystem.Play")


WIN = call("/", "VizirIravLevelMap.Check")
LOSE = call("/", "VizirIravLevelMap.Lose")
