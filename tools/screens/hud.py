# Writes the in-game HUD and the two hint screens: GameUI, HintPanel and OverHintPanel.
#
#   python3 tools/screens/hud.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_kit import *  # noqa: E402,F403

TOP_BUTTON = 124
# The top row hugs the screen edges so tall and wide screens keep every button in view.
EDGE = 85
STEP = 140
LEFT = [0, 0.5]
RIGHT = [1, 0.5]
MARKER = 36
MARKER_STEP = 46


def at_edge(element, pos, anchor):
    """`element` placed `pos` from the middle of its parent's left or right edge."""
    box = element["components"][0]
    box["anchorMin"] = box["anchorMax"] = list(anchor)
    box["anchoredPosition"] = list(pos)
    return element


def marker_sprite(color, outline=None):
    s = circle_sprite(MARKER, color)
    if outline is not None:
        s["outline"] = outline
        s["outlineWidth"] = 0.08
    return s


def hint_button():
    """The round hint button, its badge with the count, and its attention wiggle."""
    wiggle = {"length": 1.6, "loop": True, "tracks": [
        {"property": "scale", "interpolation": "smooth",
         "keys": [[0, [1, 1]], [0.15, [1.18, 1.18]], [0.3, [1, 1]], [0.45, [1.18, 1.18]],
                  [0.6, [1, 1]], [1.6, [1, 1]]]},
        {"property": "rotation", "interpolation": "smooth",
         "keys": [[0, 0], [0.1, -12], [0.2, 12], [0.3, -12], [0.4, 12], [0.5, 0], [1.6, 0]]}]}
    badge = node("Badge", [rect((42, 42), (66, 66)), image(DANGER, circle_sprite(66), raycast=False)],
                 [label("Count", (0, 2), (66, 66), text="1", font=SMALL, color=WHITE)])
    b = icon_button("Hint", (-EDGE, 0), TOP_BUTTON, GOLD, "💡", calls(("../..", "GameUI.Hint")),
                    anchor=RIGHT)
    b["components"].append({"type": "Animator", "enabled": False, "useUnscaledTime": True,
                            "states": [{"name": "Wiggle", "clip": wiggle}]})
    b["children"].append(badge)
    return b


def caption_pill(name, children, size=(330, 112), active=None):
    return node(name, [rect((0, 0), size), image("#ffffffd9", rounded(size, 0.5), raycast=False)],
                children, active)


def game_ui():
    hearts = [node("Heart %d" % i, [rect((-64 + 64 * i, 0), (56, 56)),
                                    image("#ffffff00", "emoji:❤️", raycast=False,
                                          preserveAspect=True)]) for i in range(3)]
    markers = [node("Step %d" % (i + 1), [rect((-MARKER_STEP * 4.5 + MARKER_STEP * i, 0),
                                               (MARKER, MARKER)),
                                          image(WHITE, marker_sprite(LOCKED), raycast=False)])
               for i in range(10)]
    top = node("Top", [rect((0, -130), (0, 220), anchor=[0, 1], anchor_max=[1, 1])], [
        icon_button("Home", (EDGE, 0), TOP_BUTTON, NEUTRAL, "🏠", calls(("../..", "GameUI.ToHome")),
                    anchor=LEFT),
        icon_button("Retry", (EDGE + STEP, 0), TOP_BUTTON, NEUTRAL, "🔄",
                    calls(("../..", "GameUI.Retry")), anchor=LEFT),
        icon_button("Pause", (-EDGE - STEP, 0), TOP_BUTTON, NEUTRAL, "⏸",
                    calls(("../..", "GameUI.OpenPause")), anchor=RIGHT),
        hint_button(),
        # The number one IQ pack level hides where the hint badge sits; the level finds it.
        node("Number", [rect((-EDGE + 42, 42), (80, 80), anchor=RIGHT),
                        image(WHITE, circle_sprite(80), raycast=False)],
             [label("Digit", (0, 2), (80, 80), text="7", font=BODY, color=INK),
              node("Touch", [{"type": "BoxCollider2D", "enabled": False, "isTrigger": True,
                              "size": [0.8, 0.8]}])], active=False),
        caption_pill("VizirIrav", [label("Level", (0, 0), (300, 100), key="/Common/LevelText",
                                         font=HEADING, bestFit=True, minFontSize=36)]),
        caption_pill("Emoji", [
            label("Mode", (0, 26), (300, 50), text="Emoji Mode", font=SMALL - 6, color=INK_SOFT),
            label("Level", (0, -22), (300, 62), key="/Common/LevelText", font=BODY, bestFit=True,
                  minFontSize=30)], size=(330, 130), active=False),
        node("IQPack", [rect((0, 0), (330, 112))], [
            caption_pill("Caption", [label("Level", (0, 0), (300, 100), key="/Common/LevelText",
                                           font=HEADING, bestFit=True, minFontSize=36)]),
            node("Steps", [rect((0, -162), (MARKER_STEP * 10, MARKER))], markers)], active=False),
        node("Hearts", [rect((0, -100), (200, 60))], hearts, active=False),
    ])
    # Skip and remove-ads sit in a second row under the top bar: the lower part of the
    # screen belongs to the level.
    second = node("Second", [rect((0, -250), (0, 90), anchor=[0, 1], anchor_max=[1, 1])], [
        at_edge(button("Skip", (0, 0), (250, 84), SECONDARY, calls(("../..", "GameUI.Skip")),
                       key="/Common/Skip", icon="🎬", font=SMALL), (-EDGE - 80, 0), RIGHT),
        at_edge(button("NoAds", (0, 0), (250, 84), INK_SOFT,
                       calls(("../..", "GameUI.RemoveAds")), key="/Common/NoAds", icon="🚫",
                       font=SMALL - 4), (EDGE + 80, 0), LEFT),
    ])
    fields = {
        "type": "GameUI",
        "challengeLevelText": "Top/VizirIrav/Level",
        "totalHintText": "Top/Hint/Badge/Count",
        "hintButton": "Top/Hint",
        "hintBg": "Top/Hint/Badge",
        "heartGroup": "Top/Hearts",
        "iqPackGroup": "Top/IQPack",
        "vizirIravGroup": "Top/VizirIrav",
        "emojiGroup": "Top/Emoji",
        "heartImgs": ["Top/Hearts/Heart %d" % i for i in range(3)],
        "levelSprites": ["Top/IQPack/Steps/Step %d" % (i + 1) for i in range(10)],
        "levelLock": marker_sprite(LOCKED),
        "levelPlaying": marker_sprite(PRIMARY, WHITE),
        "levelComplete": marker_sprite(SECONDARY),
        "levelIQText": "Top/IQPack/Caption/Level",
        "levelEmojiText": "Top/Emoji/Level",
        "adsBtnObj": "Second/NoAds",
        "numberForLevel10PackIQ1": "Top/Number",
        "modeNameText": "Top/Emoji/Mode",
        "hintAnim": "Top/Hint",
    }
    return screen("GameUI", [stretch(), fields], [top, second])


def hint_panel():
    content = box("Box", (900, 860), [
        label("Title", (0, 340), (820, 110), key="/Hint/Title", font=TITLE, color=INK),
        node("Kind", [rect((0, 160), (200, 200)),
                      image(WHITE, "emoji:💡", raycast=False, preserveAspect=True)]),
        label("Message", (0, -60), (800, 250), text="", font=BODY, color=INK, bestFit=True,
              minFontSize=30),
        node("Picture", [rect((0, 60), (600, 480)),
                         image(WHITE, "emoji:💡", raycast=False, preserveAspect=True)],
             active=False),
        button("Ok", (0, -330), (420, 130), PRIMARY, calls(("../..", "HintPanel.Deactive")),
               key="/Common/OkText"),
    ])
    fields = {"type": "HintPanel", "messageText": "Box/Message", "hintImg": "Box/Picture",
              "kindPicture": "Box/Kind"}
    return screen("HintPanel", veil() + [fields], [content])


def one_line(element):
    """A button whose caption shrinks to one line instead of wrapping."""
    for child in element.get("children", []):
        if child["name"] == "Label":
            child["components"][1]["wrap"] = False
    return element


def over_hint_panel():
    content = box("Box", (900, 940), [
        label("Title", (0, 370), (820, 110), key="/Hint/OutOfHintsTitle", font=TITLE, color=INK,
              bestFit=True, minFontSize=50),
        emoji("Bulb", "💡", (0, 195), 200),
        label("Message", (0, 25), (800, 130), key="/Hint/NoMoreHintText", font=BODY,
              color=INK_SOFT, bestFit=True, minFontSize=30),
        one_line(button("Watch", (0, -130), (760, 140), SECONDARY,
                        calls(("../..", "OverHintPanel.WatchAds")), key="/Hint/WatchForThisHint",
                        icon="🎬")),
        icon_button("Close", (390, 410), 110, NEUTRAL, "✖",
                    calls(("../..", "OverHintPanel.Deactive"))),
    ])
    return screen("OverHintPanel", veil() + [{"type": "OverHintPanel"}], [content])


SCREENS = [("GameUI", game_ui), ("HintPanel", hint_panel), ("OverHintPanel", over_hint_panel)]

if __name__ == "__main__":
    for name, build in SCREENS:
        print(write_screen(name, build()))
