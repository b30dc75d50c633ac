#!/usr/bin/env python3
"""Writes the main-mode level templates 1-10, their solutions and their texts (authoring aid)."""
import json, os, sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
PPU = 192.0  # screen pixels per world unit: 1920 px over an orthographic size of 5
TEXTS = {}

# ---------------------------------------------------------------- building blocks

def obj(name, pos=None, comps=None, children=None, scale=None, active=None, rot=None, tag=None):
    o = {"name": name}
    if pos is not None: o["position"] = list(pos)
    if rot is not None: o["rotation"] = rot
    if scale is not None: o["scale"] = list(scale) if isinstance(scale, (list, tuple)) else [scale, scale]
    if active is not None: o["active"] = active
    if tag is not None: o["tag"] = tag
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o

def emoji(e, size=1.36):
    ppu = round(136.0 / size, 2)
    return {"emoji": e, "pixelsPerUnit": ppu} if abs(ppu - 100) > 0.01 else "emoji:" + e

def sprite(spr, order=0, color=None, **kw):
    c = {"type": "SpriteRenderer", "sprite": spr, "sortingOrder": order}
    if color is not None: c["color"] = color
    c.update(kw)
    return c

def shape(kind, size, fill="#ffffff", radius=None, outline=None, width=None, gradient=None, points=None):
    s = {"shape": kind}
    if size is not None: s["size"] = list(size)
    if fill is not None: s["fill"] = fill
    if radius is not None: s["radius"] = radius
    if outline is not None: s["outline"] = outline
    if width is not None: s["outlineWidth"] = width
    if gradient is not None: s["gradient"] = {"from": gradient[0], "to": gradient[1], "angle": gradient[2] if len(gradient) > 2 else 90}
    if points is not None: s["points"] = [list(p) for p in points]
    return s

def text(key, english, size=0.42, color="#1d3557", order=10, wrap=0.0, anchor="MiddleCenter"):
    TEXTS[key] = english
    c = {"type": "TextMesh", "key": key, "text": english, "fontSize": size, "color": color,
         "sortingOrder": order}
    if wrap: c["wrapWidth"] = wrap
    if anchor != "MiddleCenter": c["anchor"] = anchor
    return c

def plain_text(value, size=0.42, color="#1d3557", order=10):
    return {"type": "TextMesh", "text": value, "fontSize": size, "color": color, "sortingOrder": order}

def box(w, h): return {"type": "BoxCollider2D", "size": [w, h]}
def circle(r): return {"type": "CircleCollider2D", "radius": r}

def background(top, bottom):
    return obj("Background", (0, 0, 1), [sprite(shape("rect", (6.2, 10.6), gradient=(bottom, top, 90)), -100)])

def question(n, english, y=2.95, size=0.44, key="Question"):
    return obj("Question", (0, y), [text(f"/LevelText/Level{n}/{key}", english, size, wrap=5.0)])

def confetti(pos=(0, 0)):
    return obj("WinParticle", pos, [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.5,
        "emissionRate": 0, "bursts": [{"time": 0, "count": 60}], "startLifetime": [0.8, 1.4],
        "startSpeed": [3, 6], "startSize": [0.12, 0.22], "startColor": "#ffd166",
        "gravity": [0, -6], "shape": "Circle", "shapeRadius": 0.3,
        "colorOverLifetime": ["#ffd166", "#ef476f", "#06d6a080"], "sortingOrder": 50}])

def level_root(n, dynamic, static, hint, hint_type="Text"):
    TEXTS[f"/Hint/Level{n}"] = hint
    return {"format": "pondra-scene/1", "root": {
        "name": f"Level {n}",
        "components": [{"type": "VizirIravLevelMap", "hintType": hint_type}],
        "children": [obj("Template", children=[obj("Dynamic", children=dynamic),
                                                obj("Static", children=static)])]}}

# ---------------------------------------------------------------- answer cards

CARD = 2.15

def card_look(size=CARD, fill="#ffffff"):
    return sprite(shape("rounded-rect", (size, size), fill=fill, radius=0.28, outline="#d6dde8", width=0.05), 0)

def level91_card(i, pos, content, size=CARD, fill="#ffffff"):
    """An answer of a Level91 level: card, highlight for the hint, dimming mask, tick and cross."""
    return obj(f"Answer{i}", pos, [
        card_look(size, fill), box(size, size),
        {"type": "SubmitLevel91", "controller": "..", "id": i, "mask": "Mask",
         "tickTrue": "Tick", "tickFalse": "Cross",
         "noColor": "#00000059", "haveColor": "#00000000"}],
        [obj("Highlight", (0, 0, 0.1), [sprite(shape("rounded-rect", (size + 0.3, size + 0.3), radius=0.4), -1, color="#ffd16600")])]
        + content +
        [obj("Mask", None, [sprite(shape("rounded-rect", (size, size), radius=0.28), 5, color="#00000000")]),
         obj("Tick", (size / 2 - 0.3, size / 2 - 0.3), [sprite(emoji("✅", 0.75), 6)], scale=[0, 0]),
         obj("Cross", (size / 2 - 0.3, size / 2 - 0.3), [sprite(emoji("❌", 0.75), 6)], scale=[0, 0])])

def level91(n, answers, true_id, pulse=False, end_move=(0, -0.4), target_scale=1.25):
    """The Level91 object over its answers. `answers`: list of (pos, content objects)."""
    cards = [level91_card(i, pos, content) for i, (pos, content) in enumerate(answers)]
    return obj("Quiz", None, [{
        "type": "Level91", "levelMap": "/", "objectList": [f"Answer{i}" for i in range(len(answers))],
        "trueId": true_id, "isScale": pulse, "originScale": [1, 1, 1], "targetScaleNew": [1.08, 1.08, 1],
        "endMove": list(end_move), "targetScale": target_scale, "winParticle": "WinParticle",
        "trueMaskImg": f"Answer{true_id}/Highlight", "hintColor": "#ffd166ff"}],
        cards + [confetti(end_move)])

def picture(e, size=1.45, pos=(0, 0), order=1):
    return obj("Picture", pos, [sprite(emoji(e, size), order)])

def label(key, english, size, color, pos=(0, 0), order=2):
    return obj("Label", pos, [text(key, english, size, color, order)])

GRID = [(-1.3, 0.45), (1.3, 0.45), (-1.3, -1.95), (1.3, -1.95)]

def selection_card(i, pos, content, correct, size=CARD):
    return obj(f"Answer{i}", pos, [card_look(size), box(size, size),
                                   {"type": "SelectionHandler", "isCorrect": correct}], content)

# ---------------------------------------------------------------- buttons and counter

def button(name, pos, size, fill, caption, caption_size, actions, caption_color="#ffffff", key=None):
    cap = text(key, caption, caption_size, caption_color, 12) if key else plain_text(caption, caption_size, caption_color, 12)
    return obj(name, pos, [
        sprite(shape("rounded-rect", size, fill=fill, radius=min(size) / 2.2, outline="#00000022", width=0.04), 10),
        box(*size), {"type": "Lv32FakeBtn", "minDis": 0.3, "actionOnClick": actions}],
        [obj("Caption", (0, 0.02), [cap])])

def counter(n, target, y=-3.0):
    """A number with − and + buttons and an OK button under it (CountPanel)."""
    panel = "/Template/Dynamic/Counter"
    return obj("Counter", (0, y), [{"type": "CountPanel", "current": 0, "target": target, "countText": "Number"}], [
        obj("Plate", None, [sprite(shape("rounded-rect", (1.6, 1.2), fill="#ffffff", radius=0.3, outline="#c9d3e0", width=0.05), 9)]),
        obj("Number", (0, 0.02), [plain_text("0", 0.8, "#1d3557", 12)]),
        button("Minus", (-1.75, 0), (1.1, 1.1), "#ef476f", "−", 0.8,
               [{"target": panel, "call": "CountPanel.UpdateText", "args": [-1]}]),
        button("Plus", (1.75, 0), (1.1, 1.1), "#06a77d", "+", 0.8,
               [{"target": panel, "call": "CountPanel.UpdateText", "args": [1]}]),
        button("Ok", (0, -1.35), (2.4, 0.95), "#118ab2", "OK", 0.5,
               [{"target": panel, "call": "CountPanel.Submit", "args": []}], key="/Common/OkText"),
    ])

# ---------------------------------------------------------------- replays

def to_screen(p):
    return (round(540 + p[0] * PPU), round(960 - p[1] * PPU))

class Replay:
    def __init__(self, comment):
        self.lines = ["pondra-replay/1", "seed 1", "screen 1080 1920", "# " + comment]
        self.frame = 30  # give the level half a second on screen first

    def tap(self, p, gap=12):
        x, y = to_screen(p)
        self.lines += [f"{self.frame} down 0 {x} {y}", f"{self.frame + 1} up 0 {x} {y}"]
        self.frame += 1 + gap

    def hold(self, p, frames):
        x, y = to_screen(p)
        self.lines += [f"{self.frame} down 0 {x} {y}", f"{self.frame + frames} up 0 {x} {y}"]
        self.frame += frames + 12

    def text(self):
        return "\n".join(self.lines + [f"{self.frame + 240} end"]) + "\n"

# ---------------------------------------------------------------- the levels

LEVELS = {}

def level(n):
    def register(fn):
        LEVELS[n] = fn
        return fn
    return register

@level(1)
def level1():
    n = 1
    birds = ["🦅", "🦜", "🐧", "🦆"]
    answers = [(GRID[i], [picture(b)]) for i, b in enumerate(birds)]
    dynamic = [level91(n, answers, 2, pulse=True)]
    static = [background("#bde0fe", "#e9f5ff"), question(n, "Which one can't fly?")]
    r = Replay("tap the penguin: all four are birds, it is the one that cannot fly")
    r.tap(GRID[2])
    return level_root(n, dynamic, static,
                      "All four are birds, but one of them only swims. Tap the penguin."), r

@level(2)
def level2():
    n = 2
    scene = obj("Meadow", None, None, [
        obj("Hill", (0, -0.9, 0.5), [sprite(shape("ellipse", (7.0, 2.6), fill="#8bc34a"), -20)]),
        obj("Tree", (-1.45, 1.35), [sprite(emoji("🌳", 2.0), 1)]),
        obj("Bird", (-1.05, 1.95), [sprite(emoji("🐦", 0.42), 3)]),
        obj("Cow", (-1.15, -0.25), [sprite(emoji("🐄", 1.5), 2)]),
        obj("Sheep", (1.15, 0.25), [sprite(emoji("🐑", 1.25), 2)]),
        obj("Flower", (1.75, -0.8), [sprite(emoji("🌻", 1.0), 2)]),
        obj("Bee", (1.95, -0.55), [sprite(emoji("🐝", 0.3), 4)]),
        obj("Rock", (0.35, -1.15), [sprite(emoji("🪨", 0.7), 2)]),
        obj("Snail", (-0.1, -1.3), [sprite(emoji("🐌", 0.36), 3)]),
        obj("Cloud", (1.3, 2.15), [sprite(emoji("☁️", 1.1), 1)]),
    ])
    dynamic = [counter(n, 5)]
    static = [background("#a9def9", "#f1faee"), question(n, "How many animals can you see?"), scene]
    r = Replay("five animals: cow, sheep, the bird in the tree, the bee on the flower, the snail by the rock")
    for _ in range(5): r.tap((1.75, -3.0), gap=10)
    r.tap((0, -4.35))
    return level_root(n, dynamic, static,
                      "Look closely: a bird sits in the tree, a bee is on the flower and a snail hides by the rock. The answer is 5."), r

@level(3)
def level3():
    n = 3
    egg = obj("Egg", (0, 0.2), [
        sprite(emoji("🥚", 2.3), 3), circle(1.15),
        {"type": "Lv44HoldToWin", "countImg": "../Ring", "timeCount": 2.0, "action": [
            {"target": "../Chick", "call": "GameObject.SetActive", "args": [True]},
            {"target": "../Ring", "call": "GameObject.SetActive", "args": [False]},
            {"target": ".", "call": "GameObject.SetActive", "args": [False]},
            {"target": "/", "call": "VizirIravLevelMap.Check", "args": []}]}])
    ring = obj("Ring", (0, 0.2, 0.1), [sprite(shape("circle", (3.2, 3.2), fill="#00000000", outline="#ffb703", width=0.2), 2,
                                                fillMethod="Radial360", fillOrigin="Top", fillAmount=0.0)])
    chick = obj("Chick", (0, 0.2), [sprite(emoji("🐣", 2.3), 3)], active=False)
    nest = obj("Nest", (0, -1.0, 0.5), [sprite(shape("ellipse", (3.4, 1.1), fill="#c8a165", outline="#8d6e3f", width=0.08), 1)])
    dynamic = [ring, egg, chick]
    static = [background("#ffe8d6", "#fff8f0"), question(n, "Help the chick come out"), nest]
    r = Replay("keep the finger on the egg for two seconds (it needs warmth, not knocks)")
    r.hold((0, 0.2), 150)
    return level_root(n, dynamic, static,
                      "Eggs need warmth, not knocks. Keep your finger on the egg until the ring is full."), r

@level(4)
def level4():
    n = 4
    words = [("Blue", "BLUE", "#e63946"), ("Green", "GREEN", "#7b2cbf"), ("Red", "RED", "#2a9d8f"),
             ("Purple", "PURPLE", "#1d4ed8")]
    answers = [(GRID[i], [label(f"/LevelText/Level{n}/{k}", w, 0.55, c)]) for i, (k, w, c) in enumerate(words)]
    dynamic = [level91(n, answers, 2)]
    static = [background("#f1f5f9", "#ffffff"), question(n, "Tap the word RED")]
    r = Replay("the word RED is written in green; the red word says BLUE")
    r.tap(GRID[2])
    return level_root(n, dynamic, static,
                      "Read the words, not their colours. The word RED is painted green."), r

@level(5)
def level5():
    n = 5
    phone = obj("Phone", (0, -0.55), None, [
        obj("Body", (0, 0, 0.3), [sprite(shape("rounded-rect", (3.5, 6.3), fill="#1f2430", radius=0.45), 1)]),
        obj("Screen", (0, 0, 0.2), [sprite(shape("rounded-rect", (3.1, 5.8), radius=0.3, gradient=("#5b5fc7", "#a78bfa", 90)), 2)]),
        obj("Clock", (0, 1.75), [plain_text("09:41", 0.95, "#ffffff", 4)]),
        obj("Day", (0, 1.05), [text(f"/LevelText/Level{n}/Day", "Monday", 0.32, "#e0e7ff", 4)]),
    ])
    unlock = [{"target": "/Template/Dynamic/Lock", "call": "GameObject.SetActive", "args": [False]},
              {"target": "/Template/Dynamic/Unlocked", "call": "GameObject.SetActive", "args": [True]},
              {"target": "/Template/Dynamic/Slider/Knob", "call": "GameObject.SetActive", "args": [False]},
              {"target": "/Template/Dynamic/Slider/KnobEnd", "call": "GameObject.SetActive", "args": [True]},
              {"target": "/Template/Dynamic/Slider/Caption", "call": "GameObject.SetActive", "args": [False]},
              {"target": "/", "call": "VizirIravLevelMap.Check", "args": []}]
    slider = obj("Slider", (0, -2.75), [
        sprite(shape("rounded-rect", (2.7, 0.75), fill="#ffffff40", radius=0.37), 4), box(2.7, 0.75),
        {"type": "Lv32FakeBtn", "minDis": 0.2, "actionOnClick": unlock}], [
        obj("Caption", (0.3, 0), [text(f"/LevelText/Level{n}/Slide", "slide to unlock", 0.27, "#ffffff", 5)]),
        obj("Knob", (-0.97, 0), [sprite(shape("circle", (0.62, 0.62)), 6)], children=[
            obj("Arrow", None, [plain_text("»", 0.4, "#5b5fc7", 7)])]),
        obj("KnobEnd", (0.97, 0), [sprite(shape("circle", (0.62, 0.62), fill="#b9fbc0"), 6)], active=False),
    ])
    dynamic = [obj("Lock", (0, -0.3), [sprite(emoji("🔒", 1.0), 4)]),
               obj("Unlocked", (0, -0.3), [sprite(emoji("🔓", 1.0), 4)], active=False), slider]
    static = [background("#e2e8f0", "#f8fafc"), question(n, "Unlock the phone", y=3.3), phone]
    r = Replay("a plain tap on the slider: dragging it cancels the press")
    r.tap((0, -2.75))
    return level_root(n, dynamic, static,
                      "The slider is only a picture. Tap it without moving your finger."), r

@level(6)
def level6():
    n = 6
    sea = ["🦈", "🐟", "🐋", "🐡"]
    cards = [selection_card(i, GRID[i], [picture(e)], e == "🐋") for i, e in enumerate(sea)]
    dynamic = [obj("Answers", None, None, cards)]
    static = [background("#90e0ef", "#caf0f8"), question(n, "Which one is different?")]
    r = Replay("the whale is the only one that breathes air: a mammal among fish")
    r.tap(GRID[2])
    return level_root(n, dynamic, static,
                      "Three of them breathe with gills. The whale comes up for air: it is not a fish."), r

@level(7)
def level7():
    n = 7
    things = [("🎈", 1.75), ("🧸", 1.5), ("🪶", 1.7), ("🧱", 0.55)]
    answers = [(GRID[i], [picture(e, s)]) for i, (e, s) in enumerate(things)]
    dynamic = [level91(n, answers, 3, pulse=True)]
    static = [background("#fde2e4", "#fff1f2"), question(n, "Which one is the heaviest?")]
    r = Replay("the small brick: size on the screen is not weight")
    r.tap(GRID[3])
    return level_root(n, dynamic, static,
                      "Don't judge by size on the screen. A real brick outweighs a balloon, a teddy and a feather."), r

@level(8)
def level8():
    n = 8
    side = 3.3
    cell = side / 3
    lines = [obj("Frame", (0, 0, 0.1), [sprite(shape("rect", (side, side), fill="#fffbeb", outline="#334155", width=0.1), 1)])]
    for k in (-0.5, 0.5):
        lines.append(obj(f"V{k}", (k * cell, 0), [sprite(shape("rect", (0.1, side), fill="#334155"), 2)]))
        lines.append(obj(f"H{k}", (0, k * cell), [sprite(shape("rect", (side, 0.1), fill="#334155"), 2)]))
    dynamic = [counter(n, 14)]
    static = [background("#fef3c7", "#fffbeb"), question(n, "How many squares are there?"),
              obj("Grid", (0, 0.45), None, lines)]
    r = Replay("nine small squares, four made of four cells, and the big one: 14")
    for _ in range(14): r.tap((1.75, -3.0), gap=8)
    r.tap((0, -4.35))
    return level_root(n, dynamic, static,
                      "Squares can be made of several cells: 9 small ones, 4 of four cells and the big one. That is 14."), r

@level(9)
def level9():
    n = 9
    painting = obj("Painting", (0.9, 1.35), None, [
        obj("Frame", (0, 0, 0.2), [sprite(shape("rounded-rect", (2.0, 1.5), fill="#fefae0", radius=0.08, outline="#b08968", width=0.14), 1)]),
        obj("Fish", (0, 0), [sprite(emoji("🐟", 0.95), 2), box(1.2, 1.0),
                             {"type": "SelectionHandler", "isCorrect": True}]),
    ])
    food = [("Carrot", "🥕", (-1.75, -1.2)), ("Banana", "🍌", (-0.6, -1.2)), ("Broccoli", "🥦", (0.55, -1.2))]
    items = [obj(name, pos, [sprite(emoji(e, 0.95), 3), box(1.0, 1.0),
                             {"type": "SelectionHandler", "isCorrect": False}]) for name, e, pos in food]
    table = obj("Table", (-0.6, -1.85, 0.5), [sprite(shape("rounded-rect", (3.7, 0.3), fill="#a0522d", radius=0.1), 1)],
                [obj("LegL", (-1.5, -0.85), [sprite(shape("rect", (0.2, 1.5), fill="#8b4513"), 1)]),
                 obj("LegR", (1.5, -0.85), [sprite(shape("rect", (0.2, 1.5), fill="#8b4513"), 1)])])
    cat = obj("Cat", (1.75, -2.75), [sprite(emoji("🐈", 1.3), 3)])
    clock = obj("Clock", (-1.45, 1.4), [sprite(emoji("🕰️", 0.9), 2)], [
        obj("Shelf", (0, -0.5), [sprite(shape("rounded-rect", (1.5, 0.14), fill="#8b5a2b", radius=0.05), 1)])])
    dynamic = [painting] + items
    static = [background("#e9d8a6", "#f6efd9"), question(n, "The cat is hungry.\nFeed it!"),
              obj("Floor", (0, -4.0, 0.8), [sprite(shape("rect", (6.2, 3.0), fill="#bc8a5f"), -50)]),
              table, cat, clock]
    r = Replay("cats eat fish, and the only fish is the one in the painting")
    r.tap((0.9, 1.35))
    return level_root(n, dynamic, static,
                      "Cats love fish. The only fish in the room is in the painting on the wall: tap it."), r

@level(10)
def level10():
    n = 10
    sky = obj("Sky", None, None, [
        obj("Sun", (1.3, 1.55), [sprite(emoji("☀️", 1.5), 2)]),
        obj("Cloud1", (-1.4, 1.9), [sprite(emoji("☁️", 1.2), 3)]),
        obj("Cloud2", (0.3, 0.9), [sprite(emoji("☁️", 0.9), 3)]),
        obj("Kite", (-1.2, 0.35), [sprite(emoji("🪁", 0.9), 3)]),
        obj("Bird", (0.9, 0.1), [sprite(emoji("🐦", 0.45), 3)]),
        obj("Hill", (0, -1.6, 0.5), [sprite(shape("ellipse", (7.0, 1.6), fill="#95d5b2"), -20)]),
        obj("Tree", (-1.8, -0.85), [sprite(emoji("🌳", 1.2), 2)]),
        obj("House", (1.6, -0.95), [sprite(emoji("🏠", 1.1), 2)]),
    ])
    dynamic = [counter(n, 1)]
    static = [background("#48cae4", "#caf0f8"), question(n, "How many stars can you see?"), sky]
    r = Replay("one: the sun is a star")
    r.tap((1.75, -3.0))
    r.tap((0, -4.35))
    return level_root(n, dynamic, static,
                      "It is daytime, but one star is still out: the sun is a star. The answer is 1."), r

# ---------------------------------------------------------------- writing

def compact(text):
    """Puts lists of plain values ([x, y], ["Answer0", ...]) on one line."""
    import re
    return re.sub(r"\[\s*((?:[-\d.eE]+|\"[^\"\n]*\"|true|false)(?:,\s*(?:[-\d.eE]+|\"[^\"\n]*\"|true|false))*)\s*\]",
                  lambda m: "[" + re.sub(r",\s*", ", ", m.group(1)) + "]", text)

def main():
    only = [int(a) for a in sys.argv[1:]] or sorted(LEVELS)
    os.makedirs(f"{ROOT}/levels/VizirIrav", exist_ok=True)
    os.makedirs(f"{ROOT}/solutions/VizirIrav", exist_ok=True)
    for n in only:
        doc, replay = LEVELS[n]()
        with open(f"{ROOT}/levels/VizirIrav/Level {n}.json", "w", encoding="utf-8") as f:
            f.write(compact(json.dumps(doc, ensure_ascii=False, indent=2)) + "\n")
        with open(f"{ROOT}/solutions/VizirIrav/Level {n}.replay", "w") as f:
            f.write(replay.text())
    for n in sorted(LEVELS):
        LEVELS[n]()  # every text, even of levels not rewritten
    with open("/tmp/levels_gen/texts.json", "w", encoding="utf-8") as f:
        json.dump(TEXTS, f, ensure_ascii=False, indent=2, sort_keys=True)

if __name__ == "__main__":
    main()
