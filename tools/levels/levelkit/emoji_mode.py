# The emoji mode's two kinds of level, built from a short table entry:
#   rows   - pieces come one at a time and go into the row (category) they belong to;
#   groups - a group of pictures lacks one, and the player drags the emoji that completes it.
from . import frame, texts
from .level import Level
from .pieces import background, prefab
from .scene import box, emoji, obj, picture, shape, sprite, text

SORT_PROMPT = texts.tr({
    "en": "Drag each emoji into its row",
    "vi": "Kéo mỗi emoji vào đúng hàng",
    "es": "Arrastra cada emoji a su fila",
    "gm": "Ziehe jedes Emoji in seine Reihe",
    "ita": "Trascina ogni emoji nella sua riga",
    "jp": "絵文字を正しい列に入れよう",
    "kr": "이모지를 알맞은 줄에 넣으세요",
    "ru": "Разложи эмодзи по рядам",
    "fr": "Range chaque emoji à sa place",
    "tr": "Her emojiyi kendi sırasına sürükle",
    "ar": "اسحب كل رمز إلى صفّه الصحيح",
    "in": "हर इमोजी को उसकी पंक्ति में रखें",
})
GROUP_PROMPT = texts.tr({
    "en": "Which one completes the group?",
    "vi": "Emoji nào hoàn thành nhóm?",
    "es": "¿Cuál completa el grupo?",
    "gm": "Was vervollständigt die Gruppe?",
    "ita": "Quale completa il gruppo?",
    "jp": "グループを完成させるのはどれ？",
    "kr": "무엇이 그룹을 완성할까요?",
    "ru": "Что дополняет группу?",
    "fr": "Qui complète le groupe ?",
    "tr": "Grubu hangisi tamamlar?",
    "ar": "ما الذي يُكمل المجموعة؟",
    "in": "समूह को कौन पूरा करता है?",
})
PROMPT_SIZE = 0.34


def marker(name, glyph):
    """The tick or cross that pops up where an emoji was dropped."""
    return prefab("EmojiMark", lambda: _marker("Mark", "❌"), _marker(name, glyph))


def _marker(name, glyph):
    clip = {"length": 0.9, "loop": False, "tracks": [
        {"property": "scale", "keys": [[0, [0.3, 0.3]], [0.15, [1.15, 1.15]], [0.3, [1, 1]]],
         "interpolation": "smooth"},
        {"property": "alpha", "keys": [[0, 1], [0.6, 1], [0.9, 0]]}]}
    return obj(name, [0, 0], [sprite(emoji(glyph, 0.9), 40),
                              {"type": "Animator", "states": [{"name": "Show", "clip": clip}]}],
               active=False)


def idle_animation():
    clip = {"length": 1.2, "loop": True, "tracks": [
        {"property": "scale", "keys": [[0, [1, 1]], [0.6, [1.1, 1.1]], [1.2, [1, 1]]],
         "interpolation": "smooth"}]}
    return {"type": "Animator", "states": [{"name": "Idle", "clip": clip}]}


def emoji_level(number, hint, colors, prompt):
    """A level of the mode: the picture hint, the background and the prompt."""
    lv = Level("emoji", number, hint_type="Image", hint_sprite=emoji(hint, 1.6),
               root_components=[{"type": "AutoCreateEmojiPuzzle"}])
    lv.scenery(background(*colors))
    lv.ask(prompt, size=PROMPT_SIZE, key=("/ModeEmoji/SortPrompt" if prompt is SORT_PROMPT
                                          else "/ModeEmoji/GroupPrompt"), name="Prompt")
    return lv


def _piece(name, glyph, component, active=None):
    """A piece of a row level: it waits on the tray, breathing, until it is its turn."""
    return obj(name, [SPAWN[0], SPAWN[1]], [sprite(emoji(glyph, PIECE), 5), box(0.7, 0.7),
                                             idle_animation(), component], active=active)


def _choice(name, pos, glyph, id):
    """An emoji on the tray of a group level."""
    return obj(name, list(pos), [sprite(emoji(glyph, 1.0), 5), box(0.9, 0.9),
                                 {"type": "EmojiGroupObj", "id": id}])


# ---------------------------------------------------------------- rows

SPAWN = (0.0, -3.3)
PIECE = 0.86
ROW_X = 0.55
ROW_W = 4.15


def row_level(number, rows, pieces, hint, wrong, colors=("#fdf0d5", "#a8dadc"),
              horizontal=False, set_layer=False, row_h=1.3, gap=0.22, delay=1.0):
    """rows: (label, slots) each; a label is an emoji, ("swatch", colour), ("dot", colour,
    size) or ("text", sign). pieces: (emoji, row) in the order they come. wrong: (piece index,
    row) - the tempting mistake the wrong try makes after placing the pieces before it."""
    lv = emoji_level(number, hint, colors, SORT_PROMPT)
    top = lv.play_top - row_h / 2
    row_y = [top - i * (row_h + gap) for i in range(len(rows))]
    row_objs = []
    for r, (lab, slots) in enumerate(rows):
        y = row_y[r]
        count = sum(1 for _, pr in pieces if pr == r)
        assert count <= slots, (number, r)
        slot_children = [obj("Slot%d" % k, [-1.5 + k * 1.0, 0],
                             [sprite(shape("circle", (0.94, 0.94)), 1, color="#ffffffb0")])
                         for k in range(slots)]
        row_objs.append(obj("Row%d" % r, [ROW_X, y], [
            sprite(shape("rounded-rect", (ROW_W, row_h), radius=0.3), 0, color="#ffffff55"),
            box(ROW_W, row_h, trigger=True),
            {"type": "EmojiRow", "id": r, "countToWin": count, "falseObj": "../../FalseMark"}],
            slot_children))
        # Labels sit beside the row: a row's children are its slots.
        lv.scenery(obj("LabelCard%d" % r, [-2.15, y], [sprite(shape("rounded-rect", (1.1, row_h),
                                                                    radius=0.25), 1)]))
        if isinstance(lab, tuple) and lab[0] == "swatch":
            comps = [sprite(shape("circle", (0.75, 0.75), fill=lab[1]), 2)]
        elif isinstance(lab, tuple) and lab[0] == "dot":
            comps = [sprite(shape("circle", (lab[2], lab[2]), fill=lab[1]), 2)]
        elif isinstance(lab, tuple) and lab[0] == "text":
            comps = [{"type": "TextMesh", "text": lab[1], "fontSize": 0.62, "color": "#1d3557",
                      "sortingOrder": 10}]
        else:
            comps = [picture(lab, 0.8, 2)]
        lv.scenery(obj("Label%d" % r, [-2.15, y], comps))
    lv.add(obj("Drag", comps=[{"type": "DragToMoveEmoji", "map": "/", "timeDelayFinish": delay,
                               "dragObjs": ["../Pieces/P%d" % i for i in range(len(pieces))]}]))
    lv.add(obj("Rows", comps=[{"type": "EmojiHorizontal",
                               "listRows": ["Row%d" % r for r in range(len(rows))]}]
               if horizontal else None, children=row_objs))
    piece_objs = []
    for i, (glyph, r) in enumerate(pieces):
        piece = {"type": "EmojiObj", "id": r, "anim": "."}
        if set_layer:
            piece["isSetLayerMask"] = True
        if horizontal:
            piece["onSet"] = [{"target": "/Template/Dynamic/Rows", "call": "EmojiHorizontal.Check"}]
        piece_objs.append(prefab("EmojiPiece", lambda: _piece("Piece", "❓", {"type": "EmojiObj", "id": 0, "anim": "."}),
                                 _piece("P%d" % i, glyph, piece, active=None if i == 0 else False)))
    lv.add(obj("Pieces", children=piece_objs), marker("FalseMark", "❌"))
    lv.scenery(obj("Tray", [SPAWN[0], SPAWN[1], 0.5],
                   [sprite(shape("circle", (1.4, 1.4)), -1, color="#ffffffaa")]))

    solution = lv.solve("every piece into the row it belongs to")
    for i, (glyph, r) in enumerate(pieces):
        # the slide into the slot, then the next piece
        solution.drag("Pieces/P%d" % i, "Rows/Row%d" % r).wait(30)
    bad, bad_row = wrong
    attempt = lv.wrong_try("%s into the tempting row %d" % (pieces[bad][0], bad_row))
    for i, (glyph, r) in enumerate(pieces[:bad]):
        attempt.drag("Pieces/P%d" % i, "Rows/Row%d" % r).wait(30)
    attempt.drag("Pieces/P%d" % bad, "Rows/Row%d" % bad_row).wait(30)
    return lv


# ---------------------------------------------------------------- groups

GROUP_Y = 1.6
CELL = 1.25


def group_level(number, groups, tray, hint, wrong, colors=("#fff1e6", "#cddafd"), delay=1.0):
    """groups: (pictures, gap index, right emoji) each; the gap is an empty frame. tray: the
    emojis on offer (rights and decoys). wrong: (group, decoy) - the decoy the wrong try drops
    into that group after solving the groups before it."""
    lv = emoji_level(number, hint, colors, GROUP_PROMPT)
    group_y = min(GROUP_Y, lv.play_top - 0.95)  # the group's card clears the prompt
    zones = []
    gap_x = []
    for g, (pics, gap, right) in enumerate(groups):
        cols = len(pics) + 1
        xs = [(k - (cols - 1) / 2) * CELL for k in range(cols)]
        zx = xs[gap]
        gap_x.append(zx)
        children = [obj("Card", [-zx, 0, 0.2], [sprite(shape("rounded-rect", (cols * CELL + 0.3, 1.6),
                                                             radius=0.35), 0)])]
        names = ["Card"]
        pi = 0
        for k in range(cols):
            if k == gap:
                continue
            children.append(obj("Pic%d" % pi, [xs[k] - zx, 0], [sprite(emoji(pics[pi], 1.0), 3)]))
            names.append("Pic%d" % pi)
            pi += 1
        children.append(obj("Frame", [0, 0, 0.1], [sprite(shape("rounded-rect", (1.08, 1.08),
                                                                fill="#eef2ff", radius=0.2,
                                                                outline="#8d99ae", width=0.05), 2)]))
        names.append("Frame")
        # Where a finger lets go for the emoji to land in the gap (the drag lifts it a little).
        children.append(obj("Aim", [0, -0.35]))
        zones.append(obj("Zone%d" % g, [zx, GROUP_Y], [
            box(1.1, 1.1, trigger=True), {"type": "EmojiGroupCheck", "id": g, "listArt": names}],
            children, layer="Ignore Raycast", active=None if g == 0 else False))
        zones[-1]["position"][1] = round(group_y, 4)
    ids = {right: g for g, (_, _, right) in enumerate(groups)}
    homes = {}
    tray_objs = []
    per_row = 4
    for i, glyph in enumerate(tray):
        row, col = divmod(i, per_row)
        in_row = min(per_row, len(tray) - row * per_row)
        x = (col - (in_row - 1) / 2) * 1.3
        y = -1.55 - row * 1.4
        homes[glyph] = "Tray/E%d" % i
        tray_objs.append(prefab("EmojiChoice", lambda: _choice("Choice", (0, 0), "❓", 0),
                                _choice("E%d" % i, (x, y), glyph, ids.get(glyph, 100 + i))))
    lv.add(obj("GroupDrag", comps=[{"type": "EmojiGroupDrag", "map": "/", "timeDelayFinish": delay,
                                    "offsetY": 0.35, "trueObj": "../TrueMark",
                                    "falseObj": "../FalseMark",
                                    "listCheck": ["../Zones/Zone%d" % g for g in range(len(groups))]}]),
           obj("Zones", children=zones), obj("Tray", children=tray_objs),
           marker("TrueMark", "✅"), marker("FalseMark", "❌"))
    rows = (len(tray) + 3) // 4
    lv.scenery(obj("TrayCard", [0, -1.55 - (rows - 1) * 0.7, 0.5],
                   [sprite(shape("rounded-rect", (5.4, 1.4 * rows + 0.3), radius=0.4), -1,
                           color="#ffffff88")]))

    def place(replay, glyph, g):
        replay.drag(homes[glyph], "Zones/Zone%d/Aim" % g).wait(75)

    solution = lv.solve("the emoji that completes each group, group after group")
    for g, (_, _, right) in enumerate(groups):
        place(solution, right, g)
    bad_group, decoy = wrong
    attempt = lv.wrong_try("%s looks like it belongs to group %d" % (decoy, bad_group))
    for g, (_, _, right) in enumerate(groups[:bad_group]):
        place(attempt, right, g)
    place(attempt, decoy, bad_group)
    return lv
