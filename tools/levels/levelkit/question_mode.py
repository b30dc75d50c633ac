# The question mode's level: a question over a small scene, and a pile of answer cards to
# flip through (a tap left or right of the pile) and submit with the button under it.
from . import texts
from .level import Level
from .pieces import INK, background, confetti, prefab
from .scene import box, emoji, obj, plain_text, shape, sprite, text

SUBMIT = texts.tr({
    "en": "Choose",
    "vi": "Chọn",
    "es": "Elegir",
    "gm": "Wählen",
    "ita": "Scegli",
    "jp": "これにする",
    "kr": "선택",
    "ru": "Выбрать",
    "fr": "Choisir",
    "tr": "Seç",
    "ar": "اختيار",
    "in": "चुनें",
})
FLIP_TIP = texts.tr({
    "en": "Tap left or right of the cards to flip them",
    "vi": "Chạm bên trái hoặc bên phải chồng thẻ để lật",
    "es": "Toca a la izquierda o a la derecha de las cartas para pasarlas",
    "gm": "Tippe links oder rechts neben die Karten, um sie umzublättern",
    "ita": "Tocca a sinistra o a destra delle carte per sfogliarle",
    "jp": "カードの左右をタップしてめくろう",
    "kr": "카드 왼쪽이나 오른쪽을 눌러 넘겨 보세요",
    "ru": "Нажимай слева или справа от карточек, чтобы листать их",
    "fr": "Touche à gauche ou à droite des cartes pour les faire défiler",
    "tr": "Kartları çevirmek için soluna ya da sağına dokun",
    "ar": "المس يمين البطاقات أو يسارها لتقليبها",
    "in": "कार्ड पलटने के लिए उनके बाएँ या दाएँ टैप करो",
})

PILE_Y = -1.45
CARD = (3.1, 1.9)
QUESTION_SIZE = 0.36
QUESTION_WRAP = 5.1
# The scene of the question lies between the pile and the question.
STAGE_BOTTOM = PILE_Y + CARD[1] / 2 + 0.2
SUBMIT_Y = -3.6
FLIP = (1.6, PILE_Y)  # a tap right of the middle flips the pile


def card_number(value, size=1.1):
    """A number on a card: written the same in every language."""
    return [obj("Number", (0, 0, -0.01), [plain_text(value, size, INK, 0, language="en")])]


def card_picture(glyph, size=1.6, pos=(0, 0), **fields):
    return [obj("Picture", (pos[0], pos[1], -0.01), [sprite(emoji(glyph, size), 0, **fields)])]


def card_text(key, value, size=0.42, wrap=2.9, pos=(0, 0), name="Text"):
    return [obj(name, (pos[0], pos[1], -0.02), [text(key, value, size, INK, 0, wrap=wrap)])]


def _layer(objects, order):
    """Puts every renderer of a card's content on the card's own order, in the middle layer."""
    for o in objects:
        for c in o.get("components", []):
            if c.get("type") in ("SpriteRenderer", "TextMesh"):
                c["sortingOrder"] = order
                c["sortingLayerName"] = "Middle"
        _layer(o.get("children", []), order)
    return objects


def submit_button(pile):
    """The button that submits the card on top; it names its pile (outside the prefab, so a
    copy of it links it)."""
    press = {"type": "Animator", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": {"length": 1, "loop": True}},
        {"name": "SubmitButton", "clip": {"length": 0.2, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, [1, 1]], [0.08, [0.88, 0.88]], [0.2, [1, 1]]]}]},
         "next": "Idle"}]}
    submit = {"type": "SubbmitTinder", "clickButton": "clickAnswer"}
    if pile:
        submit["tinderControl"] = pile
    return obj("Submit", (0, SUBMIT_Y), [
        sprite(shape("rounded-rect", (2.7, 0.8), fill="#06a77d", radius=0.38, outline="#00000022",
                     width=0.04), 10),
        box(2.7, 0.8), press, submit],
        [obj("Caption", (0, 0.02, -0.01), [text("/ModeQuestion/Submit", SUBMIT, 0.42, "#ffffff", 12)])])


def countdown():
    """The ring that runs down while a submitted answer is judged."""
    fg = {"sortingLayerName": "Foreground"}
    return obj("Countdown", (-1.3, PILE_Y + 0.75), None, [
        obj("Disc", (0, 0, 0.02), [sprite(shape("circle", (1.0, 1.0), outline="#c9d3e0", width=0.05), 0, **fg)]),
        obj("Ring", (0, 0, 0.01), [sprite(shape("circle", (0.86, 0.86), fill="#ffd166"), 1,
                                          fillMethod="Radial360", fillOrigin="Top", fillClockwise=False, **fg)]),
        obj("Hole", (0, 0, 0.0), [sprite(shape("circle", (0.62, 0.62)), 2, **fg)]),
        obj("Glass", (0, 0, -0.01), [sprite(emoji("⏳", 0.42), 3, **fg)])], scale=[0, 0])


def question_level(number, question, hint, cards, true_id, why, wrong_id, wrong_comment, colors,
                   question_size=QUESTION_SIZE):
    """A question level: `cards` is one list of content objects per card, card 0 on top;
    `true_id` the right card (`why` says why) and `wrong_id` the tempting one the wrong try
    submits. The
    level's own scene goes into lv.scenery() between STAGE_BOTTOM and lv.play_top."""
    lv = Level("question", number)
    lv.scenery(background(*colors))
    lv.ask(question, size=question_size, wrap=QUESTION_WRAP)
    lv.hint(hint)
    count = len(cards)
    card_objs = []
    for i, content in enumerate(cards):
        order = count - i
        card_objs.append(obj("Card%d" % i, None, [
            sprite(shape("rounded-rect", CARD, radius=0.26, outline="#c9d3e0", width=0.05), order,
                   sortingLayerName="Middle")], _layer(content, order)))
    fg = {"sortingLayerName": "Foreground"}
    lv.add(obj("Pile", (0, PILE_Y), [
               box(5.4, CARD[1] + 0.3),
               {"type": "TinderControl", "levelMap": "/", "cardList": ["Card%d" % i for i in range(count)],
                "trueIdCard": true_id, "falseObject": "../Wrong", "falseClip": "falseAnswer",
                "endGameParticle": "../Confetti", "countdownImg": "../Countdown/Ring",
                "countdownGroup": "../Countdown", "Submit": "../Submit", "buttonCollider": "../Submit",
                "swipe": "cardSwipe", "timer": "timer", "tingting": "trueAnswer", "totalTimeCountdown": 2}],
               card_objs),
           prefab("QuestionSubmit", lambda: submit_button(None), submit_button("../Pile")),
           prefab("QuestionCountdown", countdown, countdown()),
           obj("Wrong", (1.4, PILE_Y + 0.6), [sprite(emoji("❌", 0.75), 5, **fg)], active=False),
           confetti((0, PILE_Y), "Confetti"),
           # A tap here, right of the pile's middle, flips the top card away.
           obj("FlipRight", FLIP))
    under = lambda name, dx, dy, z, order: obj(name, (dx, PILE_Y + dy, z), [sprite(shape(
        "rounded-rect", CARD, fill="#e9edf3", radius=0.26, outline="#c9d3e0", width=0.04), order,
        sortingLayerName="Background")])
    arrow = lambda name, x, side: obj(name, (x, PILE_Y), [sprite(shape("polygon", None, fill="#8d99ae", points=[
        [0.17 * side, 0.25], [-0.17 * side, 0], [0.17 * side, -0.25]]), 0, color="#ffffffb0")])
    lv.scenery(under("Under2", 0.18, -0.18, 0.2, -2), under("Under1", 0.09, -0.09, 0.1, -1),
               arrow("Left", -2.35, 1), arrow("Right", 2.35, -1),
               obj("Tip", (0, PILE_Y - CARD[1] / 2 - 0.24), [text("/ModeQuestion/FlipTip", FLIP_TIP, 0.2, "#5c677d", 10,
                                                                  wrap=5.4, anchor="UpperCenter")]))

    def submit(replay, card):
        for _ in range(card):
            replay.tap("FlipRight", gap=29)
        replay.tap("Submit", gap=12)

    submit(lv.solve(why), true_id)
    submit(lv.wrong_try(wrong_comment), wrong_id)
    lv.wrong.wait(240)
    return lv


def question_key(number, name):
    """The key of one of a question level's own texts (an answer card's words)."""
    return "/ModeQuestion/Level%d/%s" % (number, name)
