# The shared pieces of levels: background and question, answer cards, buttons and the number
# counter, draggable pieces and the points that take them, markers and celebrations.
from . import frame, prefabs
from .scene import (box, call, circle, dyn, emoji, obj, picture, plain_text, shape, shared_text,
                    sprite, text)

INK = "#1d3557"
CARD_EDGE = "#d6dde8"

# ---------------------------------------------------------------- frame

QUESTION_SIZE = 0.4
QUESTION_WRAP = 5.2
LINE = 1.25  # line height of a text block, in font sizes


def background(top, bottom, name="Background", active=None):
    """A vertical gradient behind everything, as big as the widest and tallest screen."""
    return obj(name, (0, 0, 1), [sprite(shape("rect", frame.BACKDROP,
                                              gradient=(bottom, top, 90)), -100)], active=active)


def flat_background(color, name="Background"):
    return obj(name, (0, 0, 1), [sprite(shape("rect", frame.BACKDROP, fill=color), -100)])


def ground(top, color, order=-50, name="Ground", z=0.5):
    """A floor, table or field from height `top` down past the bottom of every screen."""
    height = top + frame.VIEW_HALF_HEIGHT + 0.4
    return obj(name, (0, top - height / 2, z), [sprite(shape("rect", (frame.BACKDROP[0], height),
                                                             fill=color), order)])


def question(key, value, size=QUESTION_SIZE, wrap=QUESTION_WRAP, color=INK, name="Question",
             active=None):
    """The level's question, hanging from the top of the free band."""
    return obj(name, (0, frame.QUESTION_TOP), [text(key, value, size, color, 10, wrap=wrap,
                                                    anchor="UpperCenter")], active=active)


def below_question(lines, size=QUESTION_SIZE):
    """The highest point the play area may use under a question of `lines` lines."""
    return frame.QUESTION_TOP - lines * size * LINE - 0.1


def label(key, value, size, color=INK, pos=(0, 0), order=2, name="Label", **fields):
    return obj(name, pos, [text(key, value, size, color, order, **fields)])


# ---------------------------------------------------------------- celebrations and marks

def prefab(name, make_default, node):
    """`node` as a copy of prefab `name`, whose usual form `make_default()` builds."""
    prefabs.define(name, make_default)
    return prefabs.mark(node, name)


def confetti(pos=(0, 0), name="Confetti", color="#ffd166", count=60):
    """The burst of a win."""
    return prefab("Confetti", _confetti, _confetti(pos, name, color, count))


def _confetti(pos=(0, 0), name="Confetti", color="#ffd166", count=60):
    return obj(name, pos, [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.5,
        "emissionRate": 0, "bursts": [{"time": 0, "count": count}], "startLifetime": [0.8, 1.4],
        "startSpeed": [3, 6], "startSize": [0.12, 0.22], "startColor": color,
        "gravity": [0, -6], "shape": "Circle", "shapeRadius": 0.3,
        "colorOverLifetime": [color, "#ef476f", "#06d6a080"], "sortingOrder": 50}])


def dust(pos=(0, 0), name="Dust", color="#9e9e9e", count=30):
    return obj(name, pos, [{
        "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.4,
        "emissionRate": 0, "bursts": [{"time": 0, "count": count}], "startLifetime": [0.4, 0.8],
        "startSpeed": [2, 4], "startSize": [0.1, 0.2], "startColor": color, "gravity": [0, -5],
        "shape": "Circle", "shapeRadius": 0.6, "sortingOrder": 40}])


def standing_water(source, drops, interval=0.012, name="Water"):
    """Water that stands in a tank from the start: `drops` droplets let out quickly at
    `source` (a path from this object) as the level opens, and then no more."""
    return obj(name, comps=[{
        "type": "FluidSpawner", "emitPoint": source, "isDropping": True,
        "dropInterval": interval, "dropVelocity": [0, -0.5], "dropSpread": 0.3,
        "dropletRadius": 0.085, "maxCount": drops, "prewarm": drops,
        "fillColor": "#29b6f6", "sortingOrder": 3}])


def pop_animation():
    """A marker that pops in when shown."""
    return {"type": "Animator", "states": [{"name": "Pop", "clip": {"length": 0.25, "tracks": [
        {"property": "scale", "keys": [[0, [0, 0]], [0.18, [1.2, 1.2]], [0.25, [1, 1]]]}]}}]}


def cross(name="Cross", pos=(0, 0, -0.5), size=0.6, order=40, active=False):
    """The wrong mark a drop or an answer shows."""
    return prefab("WrongMark", lambda: _mark("❌"), _mark("❌", name, pos, size, order, active))


def tick(name="Tick", pos=(0, 0), size=0.7, order=40, active=False):
    """The mark of a right answer."""
    return prefab("RightMark", lambda: _mark("✅"), _mark("✅", name, pos, size, order, active))


def _mark(glyph, name="Mark", pos=(0, 0, -0.5), size=0.6, order=40, active=False):
    return obj(name, pos, [picture(glyph, size, order), pop_animation()], active=active)


# ---------------------------------------------------------------- answer cards

CARD = 2.15
GRID = [(-1.3, 0.25), (1.3, 0.25), (-1.3, -2.15), (1.3, -2.15)]


def card_look(size=CARD, fill="#ffffff", order=0):
    w, h = size if isinstance(size, tuple) else (size, size)
    return sprite(shape("rounded-rect", (w, h), fill=fill, radius=0.28, outline=CARD_EDGE,
                        width=0.05), order)


def level91_card(i, pos, content, size=CARD, fill="#ffffff"):
    """An answer of a pick-the-right-one level: card, highlight for the hint, dimming mask,
    tick and cross. `size` is a side or a (width, height)."""
    # The prefab cannot name its quiz (it lies outside it): each copy links to its parent.
    return prefab("AnswerCard", lambda: _answer_card(0, (0, 0), [], controller=None),
                  _answer_card(i, pos, content, size, fill))


def _answer_card(i, pos, content, size=CARD, fill="#ffffff", controller=".."):
    w, h = size if isinstance(size, tuple) else (size, size)
    submit = {"type": "SubmitLevel91", "id": i, "mask": "Mask",
              "tickTrue": "Tick", "tickFalse": "Cross",
              "noColor": "#00000059", "haveColor": "#00000000"}
    if controller:
        submit["controller"] = controller
    return obj("Answer%d" % i, pos, [card_look((w, h), fill), box(w, h), submit],
        [obj("Highlight", (0, 0, 0.1), [sprite(shape("rounded-rect", (w + 0.3, h + 0.3),
                                                     radius=0.4), -1, color="#ffd16600")]),
         obj("Mask", None, [sprite(shape("rounded-rect", (w, h), radius=0.28), 5,
                                   color="#00000000")]),
         obj("Tick", (w / 2 - 0.3, h / 2 - 0.3), [sprite(emoji("✅", 0.75), 6)], scale=[0, 0]),
         obj("Cross", (w / 2 - 0.3, h / 2 - 0.3), [sprite(emoji("❌", 0.75), 6)], scale=[0, 0])]
        + content)


def level91(answers, true_id, pulse=False, end_move=(0, -0.6), target_scale=1.25, name="Quiz",
            size=CARD):
    """Pick the right answer: the Level91 script over its cards. `answers`: (pos, content)."""
    cards = [level91_card(i, pos, content, size) for i, (pos, content) in enumerate(answers)]
    return obj(name, None, [{
        "type": "Level91", "levelMap": "/", "objectList": ["Answer%d" % i for i in range(len(answers))],
        "trueId": true_id, "isScale": pulse, "originScale": [1, 1, 1],
        "targetScaleNew": [1.08, 1.08, 1], "endMove": list(end_move),
        "targetScale": target_scale, "winParticle": "WinParticle",
        "trueMaskImg": "Answer%d/Highlight" % true_id, "hintColor": "#ffd166ff"}],
        cards + [confetti(end_move, "WinParticle")])


def selection_card(i, pos, content, correct, size=CARD):
    """An answer that wins or loses the level when pressed (SelectionHandler)."""
    return obj("Answer%d" % i, pos, [card_look(size), box(size, size),
                                     {"type": "SelectionHandler", "isCorrect": correct}], content)


def picture_obj(glyph, size=1.45, pos=(0, 0), order=1, name="Picture", **fields):
    return obj(name, pos, [picture(glyph, size, order, **fields)])


# ---------------------------------------------------------------- buttons and the counter

def press_button(name, pos, size, fill, caption, caption_size, actions, caption_color="#ffffff",
                 key=None, order=10, min_dis=0.3, layer=None, shared=False):
    """A button that answers a tap but not a drag (Lv32FakeBtn), with its caption: a plain
    sign, a text of the level (`key` and a tr()) or a common word (`shared`)."""
    if key and shared:
        cap = shared_text(key, caption, caption_size, caption_color, order + 2)
    elif key:
        cap = text(key, caption, caption_size, caption_color, order + 2)
    else:
        cap = plain_text(caption, caption_size, caption_color, order + 2)
    return obj(name, pos, [
        sprite(shape("rounded-rect", size, fill=fill, radius=min(size) / 2.2, outline="#00000022",
                     width=0.04), order),
        box(*size), {"type": "Lv32FakeBtn", "minDis": min_dis, "actionOnClick": actions}],
        [obj("Caption", (0, 0.02, -0.01), [cap])], layer=layer)


COUNTER_Y = -2.3


def counter(target, y=COUNTER_Y, name="Counter"):
    """A number with − and + buttons and an OK button under it (CountPanel)."""
    return prefab("Counter", lambda: _counter(0), _counter(target, y, name))


def _counter(target, y=COUNTER_Y, name="Counter"):
    panel = ".."  # the buttons are the counter's children
    return obj(name, (0, y), [{"type": "CountPanel", "current": 0, "target": target,
                               "countText": "Number"}], [
        obj("Plate", None, [sprite(shape("rounded-rect", (1.6, 1.2), fill="#ffffff", radius=0.3,
                                         outline="#c9d3e0", width=0.05), 9)]),
        obj("Number", (0, 0.02), [plain_text("0", 0.8, INK, 12)]),
        press_button("Minus", (-1.75, 0), (1.1, 1.1), "#ef476f", "−", 0.8,
                     [call(panel, "CountPanel.UpdateText", -1)]),
        press_button("Plus", (1.75, 0), (1.1, 1.1), "#06a77d", "+", 0.8,
                     [call(panel, "CountPanel.UpdateText", 1)]),
        press_button("Ok", (0, -1.2), (2.4, 0.95), "#118ab2", "OK", 0.5,
                     [call(panel, "CountPanel.Submit")], key="/Common/OkText", shared=True),
    ])


def count_to(replay, number, counter_name="Counter", gap=10):
    """Presses + `number` times and then OK."""
    replay.taps(counter_name + "/Plus", number, gap)
    replay.tap(counter_name + "/Ok")
    return replay


# ---------------------------------------------------------------- drag and drop

def drag_piece(name, glyph, pos, size, id, radius=None, order=5, cross_path=None, **fields):
    """A piece the drag controller moves (DragableObj): it snaps into the point of its id and
    glides back from anywhere else, showing the wrong mark if it was dropped on a wrong point."""
    piece = {"type": "DragableObj", "id": id}
    if cross_path:
        piece["falseObject"] = cross_path
    piece.update(fields)
    # Fingertip size at the least, whatever the picture.
    r = max(radius if radius is not None else size * 0.42, 0.32)
    return obj(name, pos, [picture(glyph, size, order), circle(r), piece])


def drop_point(name, pos, size, id, **fields):
    """A target that takes the piece of its id (PointCheck)."""
    point = {"type": "PointCheck", "id": id}
    point.update(fields)
    return obj(name, pos, [box(size[0], size[1], trigger=True), point])


def drag_controller(pieces, placements=1, delay=0.4, name="DragController", **fields):
    c = {"type": "DragController", "map": "/", "timeDelayFinish": delay,
         "numberObjDrags": placements, "dragObjs": [dyn(p) for p in pieces]}
    c.update(fields)
    return obj(name, (0, 0), [c])


# ---------------------------------------------------------------- connect the points

def connect_point(name, pos, glyph, side, key, anchor_dx, card=1.3, size=1.0, kind="ConnectPoint",
                  **fields):
    """A point of a connect level: a card with a picture, its line and its highlight frame.
    `side` groups the points (links go across sides), `key` says which ones belong together;
    the line starts at an anchor dot `anchor_dx` off the centre, towards the other side."""
    node = _connect_point(name, pos, glyph, side, key, anchor_dx, card, size, kind, **fields)
    if kind != "ConnectPoint":
        return node
    return prefab("ConnectPoint", lambda: _connect_point("ConnectPoint", (0, 0), "❓", 0, 0, 0.72), node)


def _connect_point(name, pos, glyph, side, key, anchor_dx, card=1.3, size=1.0, kind="ConnectPoint",
                   **fields):
    point = {"type": kind, "id": side, "idPoint": key, "trueFrame": "Frame", "startTrans": "Anchor"}
    point.update(fields)
    return obj(name, pos, [
        picture(glyph, size, 2), circle(card * 0.48),
        {"type": "LineRenderer", "positions": [], "startWidth": 0.09, "endWidth": 0.09,
         "startColor": INK, "endColor": INK, "capVertices": 4, "sortingOrder": 1}, point], [
        obj("Card", (0, 0, 0.2), [sprite(shape("rounded-rect", (card, card), radius=0.25,
                                                  outline=CARD_EDGE, width=0.04), 0)]),
        obj("Frame", (0, 0), [sprite(shape("rounded-rect", (card + 0.12, card + 0.12), fill="#ffffff00",
                                           radius=0.3, outline="#ffffff", width=0.1), 3)], active=False),
        obj("Anchor", (anchor_dx, 0), [sprite(shape("circle", (0.2, 0.2), fill=INK), 4)])])
