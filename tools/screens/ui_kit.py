# The shared look of Pondra's screens and the small builders their authoring scripts use.
#
# Every screen template under content/scenes/screens/ is written by a script of
# tools/screens/ that imports this module, so the palette, the type sizes and the
# button shapes stay the same on every screen. Sizes are in design pixels of the
# 1080 x 1920 portrait canvas; a shape sprite is given in units of 100 pixels.
import json
import os

# Where write_screen writes; tools/content.py points it at a scratch folder for its check.
ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', 'content'))

# Palette: a calm sky, navy ink, and three accents with one meaning each.
SKY = "#bfe6ff"          # home background
SKY_DEEP = "#8ecdf5"     # lower end of background gradients
INK = "#1d3557"          # titles and body text
INK_SOFT = "#457b9d"     # secondary text, tertiary buttons
CREAM = "#fff8e7"        # panel boxes
WHITE = "#ffffff"
DIM = "#00000099"        # the veil behind a modal panel
PRIMARY = "#e76f51"      # the one main action of a screen (play, next, buy)
SECONDARY = "#2a9d8f"    # other positive actions (modes, continue, claim)
NEUTRAL = "#457b9d"      # neutral actions (levels, later, close)
DANGER = "#e63946"       # hearts, losing, quitting
GOLD = "#ffd166"         # coins, stars, rewards
LOCKED = "#a8b5c2"       # locked or disabled things

# Type scale (font size in design pixels).
TITLE = 84
HEADING = 64
BODY = 50
SMALL = 40
BUTTON = 54

CENTER = [0.5, 0.5]
FULL = ([0, 0], [1, 1])


def rect(pos=(0, 0), size=(0, 0), anchor=CENTER, anchor_max=None, pivot=CENTER):
    """A RectTransform: by default centred on the parent at `pos` with `size`."""
    return {"type": "RectTransform", "anchorMin": list(anchor),
            "anchorMax": list(anchor_max if anchor_max is not None else anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    """A RectTransform filling its parent, `inset` pixels in from every side."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "pivot": [0.5, 0.5], "anchoredPosition": [0, 0], "sizeDelta": [-2 * inset, -2 * inset]}


def rounded(size, radius=0.3, fill=WHITE, outline=None, outline_width=None, gradient=None):
    """A rounded-rectangle sprite for `size` design pixels (tinted by the Image colour)."""
    s = {"shape": "rounded-rect", "size": [size[0] / 100.0, size[1] / 100.0], "radius": radius,
         "fill": fill}
    if outline is not None:
        s["outline"] = outline
        s["outlineWidth"] = outline_width if outline_width is not None else 0.06
    if gradient is not None:
        s["gradient"] = {"from": gradient[0], "to": gradient[1],
                         "angle": gradient[2] if len(gradient) > 2 else 90}
    return s


def circle_sprite(diameter, fill=WHITE):
    return {"shape": "circle", "size": [diameter / 100.0, diameter / 100.0], "fill": fill}


def image(color=WHITE, sprite=None, raycast=True, **fields):
    c = {"type": "Image", "color": color}
    if sprite is not None:
        c["sprite"] = sprite
    if not raycast:
        c["raycastTarget"] = False
    c.update(fields)
    return c


def text_component(key=None, text=None, size=BODY, color=INK, align="MiddleCenter", **fields):
    c = {"type": "Text", "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False}
    if key is not None:
        c["key"] = key
    if text is not None:
        c["text"] = text
    c.update(fields)
    return c


def node(name, components=None, children=None, active=None):
    n = {"name": name, "components": components or []}
    if children:
        n["children"] = children
    if active is not None:
        n["active"] = active
    return n


def label(name, pos, size, key=None, text=None, font=BODY, color=INK, align="MiddleCenter",
          **fields):
    """A line or block of text at `pos` inside its parent."""
    return node(name, [rect(pos, size), text_component(key, text, font, color, align, **fields)])


def emoji(name, glyph, pos, diameter):
    """A colour emoji picture."""
    return node(name, [rect(pos, (diameter, diameter)),
                       image(WHITE, "emoji:" + glyph, raycast=False, preserveAspect=True)])


def calls(*pairs):
    """A callback list from (target, "Type.Method"[, args]) tuples."""
    out = []
    for p in pairs:
        entry = {"target": p[0], "call": p[1]}
        if len(p) > 2:
            entry["args"] = list(p[2])
        out.append(entry)
    return out


def button(name, pos, size, color, on_click, key=None, text=None, font=BUTTON,
           text_color=WHITE, icon=None, children=None, radius=0.3):
    """A rounded button with a centred caption (and an emoji icon left of it, if given)."""
    kids = []
    if icon is not None:
        d = size[1] * 0.62
        kids.append(emoji("Icon", icon, (-size[0] / 2 + d / 2 + 24, 0), d))
    if key is not None or text is not None:
        shift = (size[1] * 0.62 + 24) / 2 if icon is not None else 0
        kids.append(node("Label", [rect((shift, 0), (size[0] - 40 - 2 * shift, size[1])),
                                   text_component(key, text, font, text_color, bestFit=True,
                                                  minFontSize=int(font * 0.6))]))
    kids += children or []
    return node(name, [rect(pos, size), image(color, rounded(size, radius)),
                       {"type": "Button", "onClick": on_click}], kids)


def icon_button(name, pos, diameter, color, glyph, on_click, anchor=CENTER):
    """A round button holding one emoji (home, retry, settings ...)."""
    return node(name, [rect(pos, (diameter, diameter), anchor=anchor),
                       image(color, circle_sprite(diameter)),
                       {"type": "Button", "onClick": on_click}],
                [emoji("Icon", glyph, (0, 0), diameter * 0.6)])


def veil():
    """The dimmed full-screen backdrop of a modal panel; it swallows taps."""
    return [stretch(), image(DIM)]


def box(name, size, children, pos=(0, 0), color=CREAM):
    """The cream card a modal panel shows its content on."""
    return node(name, [rect(pos, size), image(color, rounded(size, 0.4))], children)


def screen(name, components, children, active=False):
    """A whole screen's template document."""
    root = node(name, components, children, active)
    return {"format": "pondra-scene/1", "root": root}


def _compact(value, indent=0):
    """JSON with short arrays and small objects on one line, the rest indented."""
    pad = "  " * indent
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + len(pad) <= 100 and not (isinstance(value, dict) and "children" in value):
        return flat
    if isinstance(value, list):
        inner = ",\n".join("  " * (indent + 1) + _compact(v, indent + 1) for v in value)
        return "[\n" + inner + "\n" + pad + "]"
    if isinstance(value, dict):
        inner = ",\n".join("  " * (indent + 1) + json.dumps(k, ensure_ascii=False) + ": " +
                           _compact(v, indent + 1) for k, v in value.items())
        return "{\n" + inner + "\n" + pad + "}"
    return flat


def write_screen(file_name, document):
    """Writes content/scenes/screens/<file_name>.json."""
    path = os.path.join(ROOT, 'scenes', 'screens', file_name + '.json')
    partial = path + '.partial'  # replaced whole: a running game never reads half a file
    with open(partial, 'w', encoding='utf-8') as f:
        f.write(_compact(document) + "\n")
    os.replace(partial, path)
    return path
