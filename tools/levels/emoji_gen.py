#!/usr/bin/env python3
"""Writes the emoji mode's level templates and their solution replays."""
import json, math, os, sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')
EMOJI_PX = 136.0          # width of a colour emoji bitmap
PX_PER_UNIT = 192.0       # 1920 px over an orthographic height of 10
SCREEN = (1080, 1920)

def ppu(size):
    return round(EMOJI_PX / size, 2)

def emoji_sprite(ch, size):
    return {"emoji": ch, "pixelsPerUnit": ppu(size)}

def sprite(ch, size, order, color=None):
    c = {"type": "SpriteRenderer", "sprite": emoji_sprite(ch, size), "sortingOrder": order}
    if color: c["color"] = color
    return c

def shape(kind, size, fill, order, radius=None, outline=None, outlineWidth=None, color=None, gradient=None):
    s = {"shape": kind, "size": list(size), "fill": fill}
    if radius is not None: s["radius"] = radius
    if outline: s["outline"] = outline; s["outlineWidth"] = outlineWidth or 0.05
    if gradient: s["gradient"] = gradient
    c = {"type": "SpriteRenderer", "sprite": s, "sortingOrder": order}
    if color: c["color"] = color
    return c

def obj(name, pos=None, comps=None, children=None, **extra):
    o = {"name": name}
    if pos is not None: o["position"] = [round(v, 4) for v in pos]
    o.update(extra)
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o

def to_px(p):
    return (round(SCREEN[0] / 2 + p[0] * PX_PER_UNIT), round(SCREEN[1] / 2 - p[1] * PX_PER_UNIT))

# ---- markers -----------------------------------------------------------------------------

def marker(name, ch):
    clip = {"length": 0.9, "loop": False, "tracks": [
        {"property": "scale", "keys": [[0, [0.3, 0.3]], [0.15, [1.15, 1.15]], [0.3, [1, 1]]], "interpolation": "smooth"},
        {"property": "alpha", "keys": [[0, 1], [0.6, 1], [0.9, 0]]}]}
    return obj(name, [0, 0], [sprite(ch, 0.9, 40),
                              {"type": "Animator", "states": [{"name": "Show", "clip": clip}]}], active=False)

def idle_anim():
    clip = {"length": 1.2, "loop": True, "tracks": [
        {"property": "scale", "keys": [[0, [1, 1]], [0.6, [1.1, 1.1]], [1.2, [1, 1]]], "interpolation": "smooth"}]}
    return {"type": "Animator", "states": [{"name": "Idle", "clip": clip}]}

def background(top, bottom):
    return obj("Background", [0, 0, 1], [shape("rect", (6.2, 10.6), "#ffffff", -100,
                                              gradient={"from": bottom, "to": top, "angle": 90})])

def prompt(key, text, y=3.25):
    return obj("Prompt", [0, y], [{"type": "TextMesh", "key": key, "text": text, "fontSize": 0.32,
                                   "color": "#1d3557", "sortingOrder": 10, "wrapWidth": 5.3}])

def root(n, hint, dynamic, static, extra_root=None):
    comps = [{"type": "VizirIravLevelMap", "hintType": "Image", "hintSprite": emoji_sprite(hint, 1.6)},
             {"type": "AutoCreateEmojiPuzzle"}]
    return {"format": "pondra-scene/1",
            "root": obj("Level %d" % n, comps=comps, children=[
                obj("Template", children=[obj("Dynamic", children=dynamic), obj("Static", children=static)])])}

# ---- row sorting -------------------------------------------------------------------------

SPAWN = (0.0, -3.3)
PIECE = 0.86

ROW_X = 0.55
ROW_W = 4.15

def row_level(n, rows, pieces, hint, colors=("#fdf0d5", "#a8dadc"), horizontal=False, set_layer=False,
              row_h=1.3, top=2.1, gap=0.22, delay=1.0):
    """rows: list of (label, slots); a label is an emoji, ('swatch', colour) or ('text', str).
    pieces: list of (emoji, row index) in the order they come."""
    dyn, sta = [], []
    row_y = [top - i * (row_h + gap) for i in range(len(rows))]
    row_objs = []
    for r, (label, slots) in enumerate(rows):
        y = row_y[r]
        count = sum(1 for _, pr in pieces if pr == r)
        assert count <= slots, (n, r)
        slot_children = [obj("Slot%d" % k, [-1.5 + k * 1.0, 0],
                             [shape("circle", (0.94, 0.94), "#ffffff", 1, color="#ffffffb0")]) for k in range(slots)]
        row_objs.append(obj("Row%d" % r, [ROW_X, y], [
            shape("rounded-rect", (ROW_W, row_h), "#ffffff", 0, radius=0.3, color="#ffffff55"),
            {"type": "BoxCollider2D", "size": [ROW_W, row_h], "isTrigger": True},
            {"type": "EmojiRow", "id": r, "countToWin": count, "falseObj": "../../FalseMark"}], slot_children))
        # labels sit beside the row: a row's children are its slots
        sta.append(obj("LabelCard%d" % r, [-2.15, y], [shape("rounded-rect", (1.1, row_h), "#ffffff", 1, radius=0.25)]))
        if isinstance(label, tuple) and label[0] == 'swatch':
            comps = [shape("circle", (0.75, 0.75), label[1], 2)]
        elif isinstance(label, tuple) and label[0] == 'dot':
            comps = [shape("circle", (label[2], label[2]), label[1], 2)]
        elif isinstance(label, tuple) and label[0] == 'text':
            comps = [{"type": "TextMesh", "text": label[1], "fontSize": 0.62, "color": "#1d3557", "sortingOrder": 10}]
        else:
            comps = [sprite(label, 0.8, 2)]
        sta.append(obj("Label%d" % r, [-2.15, y], comps))
    rows_comps = []
    if horizontal:
        rows_comps.append({"type": "EmojiHorizontal", "listRows": ["Row%d" % r for r in range(len(rows))]})
    dyn.append(obj("Rows", comps=rows_comps or None, children=row_objs))
    piece_objs = []
    for i, (ch, r) in enumerate(pieces):
        emoji = {"type": "EmojiObj", "id": r, "anim": "."}
        if set_layer: emoji["isSetLayerMask"] = True
        if horizontal:
            emoji["onSet"] = [{"target": "/Template/Dynamic/Rows", "call": "EmojiHorizontal.Check"}]
        comps = [sprite(ch, PIECE, 5), {"type": "BoxCollider2D", "size": [0.7, 0.7]}, idle_anim(), emoji]
        piece_objs.append(obj("P%d" % i, [SPAWN[0], SPAWN[1]], comps, **({} if i == 0 else {"active": False})))
    dyn.append(obj("Pieces", children=piece_objs))
    dyn.insert(0, obj("Drag", comps=[{"type": "DragToMoveEmoji", "map": "/", "timeDelayFinish": delay,
                                      "dragObjs": ["../Pieces/P%d" % i for i in range(len(pieces))]}]))
    dyn.append(marker("FalseMark", "\u274c"))
    sta.insert(0, background(*colors))
    sta.append(obj("Tray", [SPAWN[0], SPAWN[1], 0.5], [shape("circle", (1.5, 1.5), "#ffffff", -1, color="#ffffffaa")]))
    sta.append(prompt("/ModeEmoji/SortPrompt", "Drag each emoji into its row"))
    frame = 30
    events = []
    for ch, r in pieces:
        frame = drag(events, frame, SPAWN, (ROW_X, row_y[r]))
        frame += 30  # the slide into the slot, then the next piece
    return root(n, hint, dyn, sta), events, frame + 90

def drag(events, frame, a, b, moves=12, hold=4):
    pa, pb = to_px(a), to_px(b)
    events.append("%d down 0 %d %d" % (frame, pa[0], pa[1]))
    for k in range(1, moves + 1):
        t = k / moves
        events.append("%d move 0 %d %d" % (frame + k, round(pa[0] + (pb[0] - pa[0]) * t), round(pa[1] + (pb[1] - pa[1]) * t)))
    f = frame + moves + hold
    events.append("%d up 0 %d %d" % (f, pb[0], pb[1]))
    return f + 1

# ---- group completion --------------------------------------------------------------------

GROUP_Y = 1.7
CELL = 1.25

def group_level(n, groups, tray, hint, colors=("#fff1e6", "#cddafd"), delay=1.0):
    """groups: list of (pictures, gap index, right emoji); the gap is shown as an empty frame.
    tray: list of emojis (rights and decoys); rights get the id of their group."""
    dyn, sta = [], []
    zones = []
    for g, (pics, gap, right) in enumerate(groups):
        cols = len(pics) + 1
        xs = [(k - (cols - 1) / 2) * CELL for k in range(cols)]
        zx = xs[gap]
        children = []
        names = []
        children.append(obj("Card", [-zx, 0, 0.2], [shape("rounded-rect", (cols * CELL + 0.3, 1.6), "#ffffff", 0, radius=0.35)]))
        names.append("Card")
        pi = 0
        for k in range(cols):
            if k == gap: continue
            children.append(obj("Pic%d" % pi, [xs[k] - zx, 0], [sprite(pics[pi], 1.0, 3)]))
            names.append("Pic%d" % pi)
            pi += 1
        children.append(obj("Frame", [0, 0, 0.1], [shape("rounded-rect", (1.08, 1.08), "#eef2ff", 2, radius=0.2,
                                                         outline="#8d99ae", outlineWidth=0.05)]))
        names.append("Frame")
        z = obj("Zone%d" % g, [zx, GROUP_Y], [
            {"type": "BoxCollider2D", "size": [1.1, 1.1], "isTrigger": True},
            {"type": "EmojiGroupCheck", "id": g, "listArt": names}], children, layer="Ignore Raycast",
            **({} if g == 0 else {"active": False}))
        zones.append(z)
    dyn.append(obj("Zones", children=zones))
    # the tray: rows of four under the group
    ids = {}
    for g, (_, _, right) in enumerate(groups):
        ids[right] = g
    tray_objs = []
    homes = {}
    per_row = 4
    for i, ch in enumerate(tray):
        rowi, col = divmod(i, per_row)
        in_row = min(per_row, len(tray) - rowi * per_row)
        x = (col - (in_row - 1) / 2) * 1.3
        y = -1.45 - rowi * 1.4
        homes[ch] = (x, y)
        tray_objs.append(obj("E%d" % i, [x, y], [sprite(ch, 1.0, 5), {"type": "BoxCollider2D", "size": [0.9, 0.9]},
                                                  {"type": "EmojiGroupObj", "id": ids.get(ch, 100 + i)}]))
    dyn.append(obj("Tray", children=tray_objs))
    dyn.insert(0, obj("GroupDrag", comps=[{"type": "EmojiGroupDrag", "map": "/", "timeDelayFinish": delay,
                                           "offsetY": 0.35, "trueObj": "../TrueMark", "falseObj": "../FalseMark",
                                           "listCheck": ["../Zones/Zone%d" % g for g in range(len(groups))]}]))
    dyn.append(marker("TrueMark", "✅"))
    dyn.append(marker("FalseMark", "❌"))
    sta.insert(0, background(*colors))
    sta.append(obj("TrayCard", [0, -2.15, 0.5], [shape("rounded-rect", (5.4, 1.4 * ((len(tray) + 3) // 4) + 0.3), "#ffffff", -1,
                                                      radius=0.4, color="#ffffff88")]))
    sta.append(prompt("/ModeEmoji/GroupPrompt", "Which one completes the group?"))
    frame = 30
    events = []
    for g, (pics, gap, right) in enumerate(groups):
        cols = len(pics) + 1
        zx = [(k - (cols - 1) / 2) * CELL for k in range(cols)][gap]
        hx, hy = homes[right]
        # picked at its centre; offsetY lifts it, so aim the finger a little below the zone
        frame = drag(events, frame, (hx, hy), (zx, GROUP_Y - 0.35))
        frame += 75  # the glide, the verdict and the next group's arrival
    return root(n, hint, dyn, sta), events, frame + 90

def write(mode_dir, n, scene, events, end):
    os.makedirs(os.path.join(ROOT, 'levels', mode_dir), exist_ok=True)
    os.makedirs(os.path.join(ROOT, 'solutions', mode_dir), exist_ok=True)
    with open(os.path.join(ROOT, 'levels', mode_dir, 'Level %d.json' % n), 'w', encoding='utf-8') as f:
        json.dump(scene, f, ensure_ascii=False, indent=2)
        f.write('\n')
    with open(os.path.join(ROOT, 'solutions', mode_dir, 'Level %d.replay' % n), 'w', encoding='utf-8') as f:
        f.write("pondra-replay/1\nseed 1\nscreen 1080 1920\n")
        f.write("# %s\n" % SOLUTION_NOTES[n])
        for e in events: f.write(e + "\n")
        f.write("%d end\n" % end)

SOLUTION_NOTES = {}

def level(n, note):
    def deco(fn):
        LEVELS[n] = (fn, note)
        return fn
    return deco

LEVELS = {}
