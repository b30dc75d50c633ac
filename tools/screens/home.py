# Writes the home family's screen templates: the home screen, the IQ-pack screen, the
# random-level offer, level selection and the special-level lock screen.
#
#   python3 tools/screens/home.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_kit import (BODY, BUTTON, CREAM, DANGER, FULL, GOLD, HEADING, INK, INK_SOFT, LOCKED,
                    NEUTRAL, PRIMARY, SECONDARY, SKY, SKY_DEEP, SMALL, TITLE, WHITE, box, button,
                    calls, circle_sprite, emoji, icon_button, image, label, node, rect, rounded,
                    screen, stretch, text_component, veil, write_screen)

TOP_LEFT = [0, 1]
TOP_RIGHT = [1, 1]
TOP = [0.5, 1]
BOTTOM = [0.5, 0]
PRESSED_SHADE = "#00000022"

# The screens' own open and close: a quick pop of the content, and a fade of the whole.
def pop_animator(content_path):
    return {"type": "Animator", "useUnscaledTime": True, "states": [
        {"name": "Open", "clip": {"length": 0.25, "loop": False, "tracks": [
            {"path": content_path, "property": "scale",
             "keys": [[0, [0.85, 0.85]], [0.18, [1.04, 1.04]], [0.25, [1, 1]]]}]},
         "next": "Shown"},
        {"name": "Shown", "clip": {"length": 0.1, "loop": False, "tracks": []}},
        {"name": "Close", "clip": {"length": 0.15, "loop": False, "tracks": [
            {"path": content_path, "property": "scale", "keys": [[0, [1, 1]], [0.15, [0.8, 0.8]]]}]}}],
        "transitions": [{"from": "Any", "to": "Close", "trigger": "Close"}]}


def anchored(n, anchor):
    """`n` placed from a side of its parent instead of its centre."""
    n["components"][0]["anchorMin"] = list(anchor)
    n["components"][0]["anchorMax"] = list(anchor)
    return n


def background():
    """The sky gradient every full screen of this family stands on."""
    return node("Background", [stretch(), image(WHITE, rounded((1080, 1920), 0.0,
                                                               gradient=(SKY, SKY_DEEP, 270)),
                                                raycast=False)])


def badge(name, pos, glyph_text="!"):
    """The red dot of a button with something new to play."""
    return node(name, [rect(pos, (70, 70)), image(DANGER, circle_sprite(70), raycast=False)],
                [label("Mark", (0, 0), (70, 70), text=glyph_text, font=SMALL, color=WHITE)])


def look(size, fill):
    return rounded(size, 0.3, fill=fill)


# ----- Home -----------------------------------------------------------------------------

MODE_SIZE = (440, 230)


def mode_button(name, pos, mode, key, glyph, unlock_level, challenge):
    """A challenge-mode button: picture, name, progress and the levels-left badge."""
    w, h = MODE_SIZE
    return node(name, [rect(pos, MODE_SIZE), image(WHITE, look(MODE_SIZE, SECONDARY)),
                       {"type": "Button", "transition": "SpriteSwap",
                        "onClick": calls((".", "ModeButton.OnSelected"))},
                       {"type": "ModeButton", "mode": mode, "text": "Progress",
                        "notiObj": "Badge", "levelToUnlockMode": unlock_level, "button": ".",
                        "lockNormal": look(MODE_SIZE, LOCKED),
                        "lockPress": look(MODE_SIZE, "#8d99a6"),
                        "unlockNormal": look(MODE_SIZE, SECONDARY),
                        "unlockPress": look(MODE_SIZE, "#21867a")}],
                [emoji("Icon", glyph, (-w / 2 + 80, 20), 110),
                 label("Label", (60, 40), (w - 190, 80), key=key, font=BUTTON, color=WHITE,
                       bestFit=True, minFontSize=30),
                 label("Progress", (60, -45), (w - 190, 70), text="00/00", font=BODY,
                       color=WHITE),
                 badge("Badge", (w / 2 - 20, h / 2 - 20))])


def home_screen():
    iq_size = (900, 170)
    children = [
        background(),
        node("Decor", [stretch()],
             [emoji("Star%d" % i, g, (x, y), 90) for i, (g, x, y) in enumerate([
                 ("🧩", -440, 130), ("⭐", 450, 200), ("💡", -390, 300), ("✨", 390, 310)])]),
        icon_button("Settings", (90, -100), 130, NEUTRAL, "⚙️",
                    calls(("..", "Home.OnClickSetting")), anchor=TOP_LEFT),
        node("NoAds", [rect((290, -100), (240, 110), anchor=TOP_LEFT),
                       image(WHITE, rounded((240, 110), 0.5, fill=DANGER)),
                       {"type": "Button", "onClick": calls(("..", "Home.OnClickRemoveAds"))}],
             [emoji("Icon", "🚫", (-75, 0), 70),
              label("Label", (35, 0), (140, 90), key="/Home/NoAdsText", font=SMALL,
                    color=WHITE, bestFit=True, minFontSize=24)]),
        icon_button("Shop", (-250, -100), 130, GOLD, "🛍️",
                    calls(("..", "Home.OnClickShopSkin")), anchor=TOP_RIGHT),
        node("Daily", [rect((-90, -100), (130, 130), anchor=TOP_RIGHT),
                       image(SECONDARY, circle_sprite(130)),
                       {"type": "Button", "onClick": calls(("..", "Home.OnClickDailyRewardBtn"))}],
             [emoji("Icon", "🎁", (0, 0), 80)]),
        node("Countdown", [rect((-110, -205), (200, 60), anchor=TOP_RIGHT),
                           text_component(text="", size=SMALL, color=INK, align="MiddleLeft",
                                          mirrorForRightToLeft=False)],
             [emoji("Clock", "⏰", (-130, 0), 48)]),
        label("Title", (0, 480), (960, 170), text="PONDRA", font=140, color=INK),
        label("Tagline", (0, 375), (960, 70), key="/Home/Tagline", font=BODY, color=INK_SOFT,
              bestFit=True, minFontSize=30),
        emoji("Hero", "🧠", (0, 225), 200),
        button("Play", (0, 20), (780, 190), PRIMARY, calls(("..", "Home.PlayNow")),
               text="Level 1", font=TITLE, icon="▶️"),
        label("Update", (0, -120), (960, 60), key="/Home/NewLevelAreComingSoon", font=SMALL,
              color=INK_SOFT, bestFit=True, minFontSize=26),
        mode_button("Emoji", (-235, -290), "emoji", "/Home/EmojiText", "😀", 15, 1),
        mode_button("Question", (235, -290), "question", "/Home/QuestionText", "❓", 35, 2),
        node("IQMode", [rect((0, -520), iq_size), image(WHITE, look(iq_size, NEUTRAL)),
                        {"type": "Button", "transition": "SpriteSwap",
                         "onClick": calls(("..", "Home.OnClickIQMode"))},
                        {"type": "NoiHomeIQPack", "iqPackBtn": ".", "notiObj": "Badge",
                         "button": ".", "levelUnlockIQPack": 30,
                         "lockNormal": look(iq_size, LOCKED), "lockPress": look(iq_size, "#8d99a6"),
                         "unlockNormal": look(iq_size, NEUTRAL),
                         "unlockPress": look(iq_size, "#3a6985")}],
             [emoji("Icon", "🧩", (-330, 0), 120),
              label("Label", (40, 0), (600, 110), key="/Home/IQModeText", font=HEADING,
                    color=WHITE, bestFit=True, minFontSize=32),
              badge("Badge", (iq_size[0] / 2 - 20, iq_size[1] / 2 - 20))]),
        button("Levels", (-235, -730), (440, 160), NEUTRAL,
               calls(("..", "Home.OnClickSelectLevel")), key="/Home/SelectLevelText",
               font=BUTTON, icon="🗂️"),
        button("Special", (235, -730), (440, 160), GOLD,
               calls(("..", "Home.OnClickSpecialLevel")), key="/Home/SpecialText",
               font=BUTTON, text_color=INK, icon="⭐"),
    ]
    # The badges start hidden; the buttons decide when they show.
    for child in children:
        for grand in child.get("children", []):
            if grand["name"] == "Badge":
                grand["active"] = False
    components = [
        stretch(), image(SKY, raycast=False),
        {"type": "Home", "notiHome": "IQMode", "levelText": "Play/Label",
         "updateText": "Update", "noAdsBtn": "NoAds", "specialBtn": "Special",
         "homeCountdownText": "Countdown"},
        {"type": "ModeButtonManager", "buttons": ["Emoji", "Question"]},
    ]
    return screen("Home", components, children)


# ----- IQ packs -------------------------------------------------------------------------

PACK_SIZE = (920, 205)
PACK_COUNT = 5
PACK_GLYPHS = ["🧩", "🔍", "🧮", "🧠", "🏆"]


def pack_button(index, pos):
    """One pack: picture, name, how it opens, how far the player got, and a done mark."""
    w, h = PACK_SIZE
    coming = index < 0
    markers = [] if coming else [
        node("Step%d" % i, [rect((-200 + i * 52, -68), (36, 36)),
                            image(WHITE, circle_sprite(36), raycast=False)])
        for i in range(10)]
    fields = {"type": "IQPackButton", "idPack": index, "unlockText": "Info/Unlock",
              "mainImg": "Picture", "lockPackImg": "emoji:🔒",
              "unlockPackImg": "emoji:" + (PACK_GLYPHS[index] if not coming else "🔒")}
    if not coming:
        fields.update({"completeText": "Info/Count", "completeImg": "Medal",
                       "normalSprite": "emoji:🎖️", "completeSprite": "emoji:🏆",
                       "completeObj": "Done",
                       "stepMarkers": ["Info/Step%d" % i for i in range(10)],
                       "stepDoneColor": GOLD, "stepTodoColor": "#ffffff55"})
    number = PACK_COUNT + 1 if coming else index + 1
    title = [
        label("Name", (-130, 45), (300, 80), key="/IQPack/PackText", font=HEADING, color=WHITE,
              align="MiddleLeft", bestFit=True, minFontSize=30, mirrorForRightToLeft=False),
        label("Number", (40, 45), (100, 80), text=str(number), font=HEADING, color=GOLD)]
    if not coming:
        title.append(label("Count", (190, 45), (160, 60), key="/IQPack/TenLevels", font=SMALL,
                           color="#ffffffcc", align="MiddleRight", bestFit=True, minFontSize=22))
    info = node("Info", [rect((50, 0), (560, h))], title + [
        label("Unlock", (-20, -25), (520, 60), text="", font=SMALL, color=WHITE,
              align="MiddleLeft", bestFit=True, minFontSize=24)] + markers)
    kids = [node("Picture", [rect((-w / 2 + 110, 0), (150, 150)),
                             image(WHITE, "emoji:🔒", raycast=False, preserveAspect=True)]),
            info]
    if not coming:
        kids += [node("Medal", [rect((w / 2 - 80, 30), (90, 90)),
                                image(WHITE, "emoji:🎖️", raycast=False, preserveAspect=True)]),
                 node("Done", [rect((w / 2 - 80, -65), (70, 70)),
                               image(WHITE, "emoji:✅", raycast=False, preserveAspect=True)],
                      active=False)]
    color = LOCKED if coming else NEUTRAL
    return node("Pack%d" % index if not coming else "ComingSoon",
                [rect(pos, PACK_SIZE), image(color, rounded(PACK_SIZE, 0.25)),
                 {"type": "Button", "onClick": calls((".", "IQPackButton.OnClickBtn"))}, fields],
                kids)


def iq_pack_screen():
    packs = [pack_button(i, (0, 460 - i * 225)) for i in range(PACK_COUNT)]
    packs.append(pack_button(-1, (0, 460 - PACK_COUNT * 225)))
    children = [
        background(),
        icon_button("Exit", (90, -100), 130, NEUTRAL, "🏠",
                    calls(("..", "IQPackPanel.OnClickExitBtn")), anchor=TOP_LEFT),
        anchored(label("Title", (0, -110), (700, 120), key="/IQPack/Title", font=TITLE,
                       color=INK, bestFit=True, minFontSize=40), TOP),
        node("Packs", [rect((0, -40), (1080, 1600))], packs),
    ]
    components = [stretch(), image(SKY), pop_animator("Packs"),
                  {"type": "IQPackPanel", "totalPackAvalble": PACK_COUNT,
                   "iQPackButtons": ["Packs/Pack%d" % i for i in range(PACK_COUNT)] +
                   ["Packs/ComingSoon"]}]
    return screen("IQPackPanel", components, children)


# ----- Random-level offer and lock screen -------------------------------------------------

def random_level_screen():
    content = box("Box", (900, 900), [
        emoji("Dice", "🎲", (0, 300), 170),
        label("Message", (0, 110), (780, 200), text="", font=BODY, color=INK, bestFit=True,
              minFontSize=28),
        button("Random", (0, -80), (700, 160), PRIMARY,
               calls(("../..", "PlayRandomLevelPanel.OnClickPlayRandom")), key="/Common/RandomLevel",
               icon="🔀"),
        button("Normal", (0, -270), (700, 160), SECONDARY,
               calls(("../..", "PlayRandomLevelPanel.OnClickNormalMode")), text="Level 1",
               icon="▶️"),
        icon_button("Close", (400, 400), 110, NEUTRAL, "✖️",
                    calls(("../..", "PlayRandomLevelPanel.Close"))),
    ])
    components = veil() + [pop_animator("Box"),
                           {"type": "PlayRandomLevelPanel", "messageText": "Box/Message",
                            "currentLevelNomarlMode": "Box/Normal/Label"}]
    return screen("PlayRandomLevelPanel", components, [content])


def lock_screen():
    content = box("Box", (900, 860), [
        emoji("Lock", "🔒", (0, 270), 180),
        label("Message", (0, 70), (780, 200), text="", font=BODY, color=INK, bestFit=True,
              minFontSize=28),
        label("Current", (0, -90), (780, 70), text="Level 1", font=HEADING, color=INK_SOFT),
        button("PlayNow", (0, -240), (700, 160), PRIMARY,
               calls(("../..", "LockPanel.OnClickPlayNow")), key="/NewChallenge/PlayNowText",
               icon="▶️"),
        icon_button("Close", (400, 380), 110, NEUTRAL, "✖️", calls(("../..", "LockPanel.Close"))),
    ])
    components = veil() + [pop_animator("Box"),
                           {"type": "LockPanel", "currentLevelText": "Box/Current",
                            "messageText": "Box/Message"}]
    return screen("LockPanel", components, [content])


# ----- Level selection --------------------------------------------------------------------

CELL = (290, 230)
COLUMNS, ROWS = 3, 4


def video_icon(pos, size):
    """The mark of something a rewarded video opens; shown by the code when it applies."""
    return node("Video", [rect(pos, (size, size)),
                          image(WHITE, "emoji:📺", raycast=False, preserveAspect=True)],
                active=False)


def level_button(index):
    col, row = index % COLUMNS, index // COLUMNS
    pos = ((col - 1) * 320, 390 - row * 260)
    w, h = CELL
    return node("Level%d" % index,
                [rect(pos, CELL), image(WHITE, look(CELL, SECONDARY)),
                 {"type": "Button", "onClick": calls((".", "LevelBtn.OnClick"))},
                 {"type": "LevelBtn", "bgImg": ".", "levelTmp": "Caption",
                  "currentObj": "Current", "doneObj": "Done", "lockObj": "Lock",
                  "iconAds": "Video", "normalColor": WHITE, "doneColor": WHITE,
                  "lockColor": "#ffffffcc", "currentColor": WHITE}],
                [label("Caption", (0, -35), (w - 30, 90), text="Level", font=BODY, color=WHITE,
                       bestFit=True, minFontSize=26),
                 node("Done", [rect((w / 2 - 40, h / 2 - 40), (60, 60)),
                               image(WHITE, "emoji:⭐", raycast=False, preserveAspect=True)],
                      active=False),
                 node("Lock", [rect((0, 60), (70, 70)),
                               image(WHITE, "emoji:🔒", raycast=False, preserveAspect=True)],
                      active=False),
                 node("Current", [rect((0, 65), (70, 70)),
                                  image(WHITE, "emoji:👇", raycast=False, preserveAspect=True)],
                      active=False),
                 video_icon((-w / 2 + 40, h / 2 - 40), 60)])


def page(index, x):
    return node("Page%d" % index,
                [rect((x, 0), (1000, 1060)),
                 {"type": "PageController",
                  "listBtns": ["Level%d" % i for i in range(COLUMNS * ROWS)]}],
                [level_button(i) for i in range(COLUMNS * ROWS)])


def drifting_pattern(spacing=240):
    """Faint stars on a regular grid one repeat larger than the screen, drifting without end."""
    stars = []
    for row in range(-7, 8):
        for col in range(-4, 5):
            stars.append(node("Star%d_%d" % (row + 7, col + 4),
                              [rect((col * spacing + (spacing / 2 if row % 2 else 0),
                                     row * spacing), (70, 70)),
                               image("#ffffff38", "emoji:⭐", raycast=False, preserveAspect=True)]))
    return node("Decor", [rect((0, 0), (1080 + 2 * spacing, 1920 + 2 * spacing)),
                          {"type": "ScrollBackground", "scrollSpeed": [-0.4, 0.4],
                           "wrapSize": [spacing, 2 * spacing]}], stars)


def select_level_screen():
    distance = 1500
    children = [
        background(),
        drifting_pattern(),
        icon_button("Home", (90, -100), 130, NEUTRAL, "🏠",
                    calls(("..", "SelectLevelPanel.OnClickHome")), anchor=TOP_LEFT),
        anchored(label("Title", (0, -110), (700, 110), key="/SelectLevel/Title", font=HEADING,
                       color=INK, bestFit=True, minFontSize=36), TOP),
        anchored(label("Page", (0, -220), (500, 80), text="Page 1", font=BODY, color=INK_SOFT),
                 TOP),
        node("Strip", [rect((0, 10), (1000, 1060))],
             [page(0, -distance), page(1, 0), page(2, distance)]),
        icon_button("Previous", (-420, 130), 140, NEUTRAL, "⬅️",
                    calls(("..", "SelectLevelPanel.OnClickPrevious")), anchor=BOTTOM),
        icon_button("Next", (420, 130), 140, NEUTRAL, "➡️",
                    calls(("..", "SelectLevelPanel.OnClickNext")), anchor=BOTTOM),
        anchored(button("Play", (0, 130), (560, 160), PRIMARY,
                        calls(("..", "SelectLevelPanel.OnClickPlayBtn")), text="Level 1",
                        font=HEADING, icon="▶️", children=[video_icon((240, 55), 80)]), BOTTOM),
    ]
    components = [
        stretch(), image(SKY),
        {"type": "SwiftController"},
        {"type": "SelectLevelPanel", "sController": ".",
         "unlockLevelSprite": look(CELL, SECONDARY), "lockLevelSprite": look(CELL, LOCKED),
         "currentLevelSprite": look(CELL, PRIMARY),
         "listPages": ["Strip/Page0", "Strip/Page1", "Strip/Page2"],
         "chapterTmp": "Page", "levelPlayTmp": "Play/Label", "pageStrip": "Strip",
         "slideDistance": distance, "adsIcon": "Play/Video"},
    ]
    return screen("SelectLevelPanel", components, children)


SCREENS = [("Home", home_screen), ("IQPackPanel", iq_pack_screen),
           ("PlayRandomLevelPanel", random_level_screen), ("LockPanel", lock_screen),
           ("SelectLevelPanel", select_level_screen)]

if __name__ == "__main__":
    for name, build in SCREENS:
        print(write_screen(name, build()))
