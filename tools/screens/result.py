# Writes the screens after a level: the win screen, the fail screen, the continue offer and
# its rewind, the hearts panel, and the challenge and end-of-content announcements.
#
#   python3 tools/screens/result.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_kit import *  # noqa: E402,F403

# Special level n is previewed by entry n - 1; the bonus levels cycle through these pictures.
SPECIAL_PREVIEWS = ["🎁", "🎈", "🧩", "🚀", "🍀", "🎯", "🪄", "🦄", "🍩", "🏝"]
SPECIAL_LEVELS = 60
CHALLENGE_ICONS = ["😀", "❓"]  # challenge row 0 = emoji mode, 1 = question mode


def panel_root(name, component, children, dim=True):
    """A full-screen panel root: the veil (or nothing), the panel component."""
    comps = (veil() if dim else [stretch()]) + [component]
    return screen(name, comps, children)


def pill(name, pos, size, color=WHITE, children=None, active=None):
    return node(name, [rect(pos, size), image(color, rounded(size, 0.5), raycast=False)],
                children, active)


def emoji_sprites(glyphs):
    return ["emoji:" + g for g in glyphs]


def heart_row(name, y, count, spacing=150, diameter=120, alpha=1):
    """A row of heart pictures (the UI images the screens light up one by one)."""
    x0 = -spacing * (count - 1) / 2
    kids = []
    for i in range(count):
        kids.append(node("Heart%d" % i, [
            rect((x0 + i * spacing, 0), (diameter, diameter)),
            image("#ffffff" if alpha else "#ffffff00", "emoji:❤", raycast=False,
                  preserveAspect=True)]))
    return node(name, [rect((0, y), (spacing * count, diameter))], kids)


# ---------------------------------------------------------------- the win screen

def win_screen():
    card = (960, 1480)
    top = [
        icon_button("HomeTop", (-380, 640), 120, NEUTRAL, "🏠",
                    calls(("../..", "ResultPanel.ToHome"))),
        icon_button("ReplayTop", (380, 640), 120, NEUTRAL, "🔄",
                    calls(("../..", "ResultPanel.Retry"))),
    ]
    head = [
        emoji("Trophy", "🏆", (0, 520), 200),
        label("WinText", (0, 355), (860, 140), key="/Result/YouWinText", font=TITLE,
              color=PRIMARY, bestFit=True, minFontSize=44),
        label("LevelText", (0, 245), (800, 90), text="Level 1", font=HEADING, color=INK,
              bestFit=True, minFontSize=36),
        pill("IQRow", (0, 135), (480, 104), WHITE, [
            emoji("Brain", "🧠", (-175, 0), 76),
            label("IQText", (60, 0), (340, 96), text="IQ: 0.00", font=BODY, color=INK,
                  align="MiddleLeft")]),
        pill("IQBadge", (0, 135), (480, 104), GOLD, [
            emoji("Brain", "🧠", (-175, 0), 76),
            label("IQText2", (60, 0), (340, 96), text="IQ: 0.00", font=BODY, color=INK,
                  align="MiddleLeft")], active=False),
    ]
    offers = [
        button("GetMoreHint", (0, -120), (620, 120), NEUTRAL,
               calls(("../..", "ResultPanel.WatchAds")), key="/Result/FreeHintText", font=BODY,
               icon="💡"),
        button("RemoveAds", (0, -120), (620, 120), GOLD,
               calls(("../..", "ResultPanel.RemoveAds")), key="/Result/RemoveAdsText", font=BODY,
               text_color=INK, icon="🚫"),
        node("PlayChallenge", [rect((0, -150), (860, 220)),
                               image(WHITE, rounded((860, 220), 0.3), raycast=False)], [
            node("ModeIcon", [rect((-330, 0), (150, 150)),
                              image(WHITE, "emoji:" + CHALLENGE_ICONS[0], raycast=False,
                                    preserveAspect=True)]),
            label("NewChallengeText", (60, 45), (640, 90), text="EMOJI", font=SMALL,
                  color=INK, bestFit=True, minFontSize=26),
            button("Play", (60, -50), (380, 96), SECONDARY,
                   calls(("../../..", "ResultPanel.PlayChallengeMode")),
                   key="/Result/PlayChallengeText", font=SMALL, icon="▶")], active=False),
        pill("Noti", (0, -140), (860, 150), "#fff1c1", [
            label("NotiText", (0, 0), (800, 140), key="/Result/CompleteAllPack", font=SMALL,
                  color=INK, bestFit=True, minFontSize=26)], active=False),
    ]
    normal = node("Normal", [rect((0, -470), (900, 480))], [
        # Going on pays the win: the coins are credited before the next level is set up.
        button("Next", (0, 140), (660, 160), PRIMARY,
               calls(("../../..", "ResultPanel.SkipEndGame"), ("../../..", "ResultPanel.Next")),
               key="/Result/NextText", icon="▶"),
        button("NextPack", (0, 140), (660, 160), PRIMARY,
               calls(("../../..", "ResultPanel.PlayNextPack")), key="/Result/PlayNextPackText",
               icon="🧠"),
        node("PlayNormalBig", [rect((0, 140), (660, 160)),
                               image(SECONDARY, rounded((660, 160), 0.3)),
                               {"type": "Button",
                                "onClick": calls(("../../..", "ResultPanel.PlayNormalMode"))}],
             [emoji("Icon", "▶", (-260, 0), 90),
              label("Label", (40, 0), (500, 150), text="Level 1", font=BUTTON, color=WHITE,
                    bestFit=True, minFontSize=32)]),
        node("PlayNormalSmall", [rect((0, -10), (660, 110)),
                                 image(SECONDARY, rounded((660, 110), 0.3)),
                                 {"type": "Button",
                                  "onClick": calls(("../../..",
                                                    "ResultPanel.PlayNormalMode"))}],
             [emoji("Icon", "▶", (-270, 0), 64),
              label("Label", (40, 0), (520, 100), text="Level 1", font=BODY, color=WHITE,
                    bestFit=True, minFontSize=28)]),
        button("Replay", (-170, -150), (310, 110), NEUTRAL,
               calls(("../../..", "ResultPanel.Retry")), key="/Result/ReplayText", font=BODY,
               icon="🔄"),
        button("Home", (170, -150), (310, 110), NEUTRAL,
               calls(("../../..", "ResultPanel.ToHome")), key="/Common/HomeText", font=BODY,
               icon="🏠"),
    ])
    special = node("Special", [rect((0, -440), (900, 560))], [
        label("SpecialTitle", (0, 230), (860, 80), key="/Result/SpecialLevelText",
              font=HEADING, color=PRIMARY, bestFit=True, minFontSize=32),
        node("Preview", [rect((0, 80), (200, 200)),
                         image(WHITE, "emoji:" + SPECIAL_PREVIEWS[0], raycast=False,
                               preserveAspect=True)]),
        button("PlaySpecial", (0, -100), (660, 140), GOLD,
               calls(("../../..", "ResultPanel.OnClickPlaySpecialLevel")),
               key="/Result/PlaySpecialText", text_color=INK, icon="🎬"),
        button("SkipSpecial", (0, -225), (440, 90), NEUTRAL,
               calls(("../../..", "ResultPanel.SkipEndGame"), ("../../..", "ResultPanel.Next")),
               key="/Result/NextText", font=SMALL),
    ], active=False)
    card_node = box("Card", card, top + head + offers + [normal, special])
    panel = {
        "type": "ResultPanel",
        "levelText": "Card/LevelText", "winText": "Card/WinText",
        "iqText": "Card/IQRow/IQText", "iqText2": "Card/IQBadge/IQText2",
        "newChallengeLevelText": "Card/PlayChallenge/NewChallengeText",
        "normalLevelTextSmall": "Card/Normal/PlayNormalSmall/Label",
        "normalLevelTextBig": "Card/Normal/PlayNormalBig/Label",
        "notiIQText": "Card/Noti/NotiText",
        "getMoreHintBtn": "Card/GetMoreHint", "removeAdsBtn": "Card/RemoveAds",
        "activeNormalMode": ["Card/IQRow", "Card/ReplayTop"],
        "activeIQMode": ["Card/IQBadge"],
        "noti": "Card/Noti",
        "playNormalBig": "Card/Normal/PlayNormalBig",
        "playNormalSmall": "Card/Normal/PlayNormalSmall",
        "playNextPackIQ": "Card/Normal/NextPack",
        "replayBtn": "Card/Normal/Replay", "homeBtn": "Card/Normal/Home",
        "nextLevelBtn": "Card/Normal/Next", "homeTopBtn": "Card/HomeTop",
        "playChallengeSmall": "Card/PlayChallenge",
        "modeIcon": "Card/PlayChallenge/ModeIcon",
        "iconList": emoji_sprites(CHALLENGE_ICONS),
        "special": "Card/Special", "normal": "Card/Normal",
        "previewSpecialImg": "Card/Special/Preview",
        "previewSpecialSprites": emoji_sprites(
            [SPECIAL_PREVIEWS[i % len(SPECIAL_PREVIEWS)] for i in range(SPECIAL_LEVELS)]),
        "specialLevelBtn": "Card/Special/PlaySpecial",
    }
    return panel_root("ResultPanel", panel, [card_node])


# ---------------------------------------------------------------- the fail screen

def fail_screen():
    size = (940, 1500)
    kids = [
        icon_button("HomeTop", (-370, 640), 110, NEUTRAL, "🏠",
                    calls(("../..", "ResultPanelFail.Home"))),
        emoji("Face", "😵", (0, 560), 170),
        label("Title", (0, 420), (800, 110), key="/Fail/Title", font=TITLE, color=DANGER,
              bestFit=True, minFontSize=44),
        label("ModeLevel", (0, 330), (800, 70), text="Classic 001", font=SMALL,
              color=INK_SOFT, bestFit=True, minFontSize=26),
        label("LevelText", (0, 255), (800, 80), text="Level 1", font=HEADING, color=INK,
              bestFit=True, minFontSize=32),
        node("Hearts", [rect((0, 120), (860, 160))], [
            node("Less5", [rect((0, 0), (800, 130))], [heart_row("Row", 0, 5, alpha=0)],
                 active=False),
            node("More5", [rect((0, 0), (400, 130))], [
                emoji("Heart", "❤", (-70, 0), 120),
                label("Count", (80, 0), (200, 110), text="x0", font=HEADING, color=DANGER,
                      align="MiddleLeft")], active=False),
        ]),
        pill("Cooldown", (0, 15), (420, 80), "#ffe3e3", [
            emoji("Clock", "⏱", (-150, 0), 56),
            label("LiveText", (30, 0), (300, 72), text="", font=SMALL, color=DANGER,
                  align="MiddleLeft")]),
        button("Continue", (0, -110), (700, 130), SECONDARY,
               calls(("../..", "ResultPanelFail.OnContinue")), key="/Fail/ContinueText",
               icon="🎬"),
        button("Skip", (0, -255), (700, 130), GOLD,
               calls(("../..", "ResultPanelFail.FreeGift")), key="/Fail/SkipText",
               text_color=INK, icon="⏭"),
        node("NoHeart", [rect((0, -180), (860, 300))], [
            label("Message", (0, 95), (840, 90), key="/Fail/NoHeartText", font=SMALL,
                  color=INK_SOFT, bestFit=True, minFontSize=24),
            button("WatchToRetry", (0, -10), (700, 120), SECONDARY,
                   calls(("../../..", "ResultPanelFail.WatchAdToRetry")),
                   key="/Fail/WatchToRetryText", font=BODY, icon="🎬"),
        ], active=False),
        button("GetHearts", (0, -400), (700, 120), DANGER,
               calls(("../..", "ResultPanelFail.OpenHeartPanel")), key="/Fail/GetHeartsText",
               font=BODY, icon="❤"),
        button("Retry", (0, -400), (700, 140), PRIMARY,
               calls(("../..", "ResultPanelFail.Retry")), key="/Fail/RetryText", icon="🔄"),
        node("PlayNormal", [rect((0, -560), (700, 110)),
                            image(NEUTRAL, rounded((700, 110), 0.3)),
                            {"type": "Button",
                             "onClick": calls(("../..", "ResultPanelFail.PlayNormalMode"))}],
             [emoji("Icon", "▶", (-290, 0), 64),
              label("Label", (40, 0), (560, 100), text="Level 1", font=BODY, color=WHITE,
                    bestFit=True, minFontSize=28)], active=False),
    ]
    panel = {
        "type": "ResultPanelFail",
        "liveText": "Box/Cooldown/LiveText", "levelText": "Box/ModeLevel",
        "challengeLevelText": "Box/LevelText", "levelText2": "Box/PlayNormal/Label",
        "currentLiveText": "Box/Hearts/More5/Count",
        "adBtn": "Box/NoHeart/WatchToRetry",
        "liveBtn": "Box/NoHeart", "heartBtnObj": "Box/GetHearts",
        "skipObj": "Box/Skip", "continueBtn": "Box/Continue",
        "playNormalBtn": "Box/PlayNormal", "heartObj": "Box/Hearts",
        "more5Heart": "Box/Hearts/More5", "less5Heart": "Box/Hearts/Less5",
        "heartImgs": ["Box/Hearts/Less5/Row/Heart%d" % i for i in range(5)],
        "cooldownObj": ["Box/Cooldown"],
        "heartColor": "#ffffff",
    }
    return panel_root("ResultPanelFail", panel, [box("Box", size, kids)])


# ---------------------------------------------------------------- continue and rewind

def continue_screen():
    kids = [
        emoji("Face", "💔", (0, 420), 150),
        label("Title", (0, 300), (800, 110), key="/Continue/Title", font=TITLE, color=DANGER,
              bestFit=True, minFontSize=44),
        node("Ring", [rect((0, 80), (300, 300)),
                      image("#f1dede", circle_sprite(300), raycast=False)], [
            node("Fill", [stretch(),
                          image(DANGER, circle_sprite(300), raycast=False, imageType="Filled",
                                fillMethod="Radial360", fillOrigin="Top", fillAmount=1)]),
            node("Hole", [rect((0, 0), (230, 230)),
                          image(CREAM, circle_sprite(230), raycast=False)]),
            label("Time", (0, 0), (200, 160), text="5", font=110, color=INK)]),
        label("Message", (0, -140), (800, 110), key="/Continue/MessageText", font=BODY,
              color=INK, bestFit=True, minFontSize=28),
        button("Continue", (0, -290), (660, 140), SECONDARY,
               calls(("../..", "ContinuePanel.OnClickContinueBtn")),
               key="/Continue/ContinueText", icon="🎬"),
        node("NoThanks", [rect((0, -430), (440, 90)), image("#00000000", rounded((440, 90))),
                          {"type": "Button",
                           "onClick": calls(("../..", "ContinuePanel.OnClickNoTksBtn"))}],
             [label("Label", (0, 0), (440, 90), key="/Continue/NoThanksText", font=SMALL,
                    color=INK_SOFT)], active=False),
    ]
    panel = {"type": "ContinuePanel", "timeCountdown": 5, "noTksBtn": "Box/NoThanks",
             "timeText": "Box/Ring/Time", "fillImg": "Box/Ring/Fill"}
    return panel_root("ContinuePanel", panel, [box("Box", (900, 1040), kids)])


def scroll_back_screen():
    markers = []
    spacing = 78
    for i in range(10):
        markers.append(node("Step%d" % (i + 1), [
            rect((-spacing * 4.5 + i * spacing, 0), (60, 60)),
            image(WHITE, circle_sprite(60, LOCKED), raycast=False)]))
    kids = [
        emoji("Rewind", "⏪", (0, 300), 150),
        label("Title", (0, 170), (800, 100), key="/ScrollBack/Title", font=HEADING,
              color=INK, bestFit=True, minFontSize=36),
        label("Step", (0, 20), (400, 180), text="07", font=150, color=PRIMARY),
        node("Markers", [rect((0, -130), (800, 80))], markers),
        label("Message", (0, -250), (800, 90), key="/ScrollBack/MessageText", font=SMALL,
              color=INK_SOFT, bestFit=True, minFontSize=26),
    ]
    panel = {"type": "ScrollBackPanel", "currentLevelText": "Box/Step",
             "levelList": ["Box/Markers/Step%d" % (i + 1) for i in range(10)],
             "lockSpr": circle_sprite(60, LOCKED), "currentSpr": circle_sprite(60, PRIMARY),
             "completeSpr": circle_sprite(60, SECONDARY)}
    return panel_root("ScrollBackPanel", panel, [box("Box", (900, 780), kids)])


# ---------------------------------------------------------------- hearts

def heart_screen():
    hearts = []
    for i in range(5):
        hearts.append(emoji("Heart%d" % i, "❤", (-300 + i * 150, 0), 120))
    kids = [
        node("Close", [rect((390, 500), (110, 110)), image(NEUTRAL, circle_sprite(110)),
                       {"type": "Button", "onClick": calls(("../..", "HeartPanel.Close"))}],
             [emoji("Icon", "✖", (0, 0), 56)]),
        emoji("Broken", "💔", (0, 420), 150),
        label("Title", (0, 290), (760, 110), key="/Heart/Title", font=TITLE, color=DANGER,
              bestFit=True, minFontSize=40),
        node("Row", [rect((0, 150), (800, 130))],
             [node("Slots", [rect((0, 0), (800, 130))],
                   [node("Slot%d" % i, [rect((-300 + i * 150, 0), (110, 110)),
                                        image("#f1dede", circle_sprite(110), raycast=False)])
                    for i in range(5)])] + hearts),
        pill("Cooldown", (0, 20), (620, 80), "#ffe3e3", [
            label("Caption", (-95, 0), (370, 72), key="/Heart/NextHeartText", font=SMALL,
                  color=DANGER, align="MiddleRight", bestFit=True, minFontSize=22),
            label("LiveText", (190, 0), (180, 72), text="", font=SMALL, color=DANGER,
                  align="MiddleLeft")]),
        button("Watch", (0, -130), (680, 140), SECONDARY,
               calls(("../..", "HeartPanel.GetHeart")), key="/Heart/GetHeartText", icon="🎬"),
        node("Refill", [rect((0, -290), (680, 130)), image(GOLD, rounded((680, 130), 0.3)),
                        {"type": "Button",
                         "onClick": calls(("../..", "HeartPanel.OnBuyHeart"))}], [
            label("Label", (0, 0), (620, 120), key="/Heart/RefillText", font=BODY,
                  color=INK, bestFit=True, minFontSize=28)]),
        label("Hint", (0, -420), (780, 80), key="/Heart/WaitText", font=SMALL,
              color=INK_SOFT, bestFit=True, minFontSize=22),
    ]
    panel = {"type": "HeartPanel", "hearts": ["Box/Row/Heart%d" % i for i in range(5)],
             "liveText": "Box/Cooldown/LiveText"}
    return panel_root("HeartPanel", panel, [box("Box", (900, 1120), kids)])


# ---------------------------------------------------------------- announcements

def backdrop(colors):
    return rounded((1080, 1920), 0.0, gradient=(colors[0], colors[1], 90))


CHALLENGE_BACKDROPS = [("#ffe8a3", "#ffb4a2"), ("#c8e7ff", "#b8c0ff")]


def new_challenge_screen():
    kids = [
        node("Background", [stretch(), image(WHITE, backdrop(CHALLENGE_BACKDROPS[0]),
                                              raycast=True)]),
        label("Title", (0, 700), (940, 140), key="/NewChallenge/Title", font=TITLE,
              color=INK, bestFit=True, minFontSize=44),
        node("Glow", [rect((0, 330), (520, 520)),
                      image("#ffffff88", circle_sprite(520), raycast=False)]),
        node("Preview", [rect((0, 330), (360, 360)),
                         image(WHITE, "emoji:" + CHALLENGE_ICONS[0], raycast=False,
                               preserveAspect=True)]),
        label("Mode", (0, 0), (900, 140), text="EMOJI", font=110, color=PRIMARY,
              bestFit=True, minFontSize=50),
        label("Message", (0, -130), (900, 120), key="/NewChallenge/MessageText", font=BODY,
              color=INK, bestFit=True, minFontSize=28),
        button("PlayNow", (0, -360), (700, 170), PRIMARY,
               calls(("..", "NewChallengePanel.PlayNow")), key="/NewChallenge/PlayNowText",
               icon="▶"),
        node("Continue", [rect((0, -560), (700, 130)), image(WHITE, rounded((700, 130), 0.3)),
                          {"type": "Button",
                           "onClick": calls(("..", "NewChallengePanel.ContinueNormalMode"))}],
             [label("Caption", (0, 25), (640, 60), key="/NewChallenge/ContinueText",
                    font=SMALL, color=INK_SOFT, bestFit=True, minFontSize=24),
              label("Level", (0, -28), (640, 60), text="Level 1", font=BODY, color=INK,
                    bestFit=True, minFontSize=26)]),
    ]
    panel = {"type": "NewChallengePanel", "modeText": "Mode", "messageText": "Message",
             "lvText": "Continue/Level", "previewImg": "Preview",
             "previewSprites": emoji_sprites(CHALLENGE_ICONS),
             "backgroundPreview": "Background",
             "backgroundSprite": [backdrop(c) for c in CHALLENGE_BACKDROPS],
             "clip": "newChallenge"}
    return panel_root("NewChallengePanel", panel, kids, dim=False)


def finish_challenge_screen():
    kids = [
        emoji("Medal", "🏅", (0, 520), 170),
        label("Title", (0, 380), (820, 120), key="/FinishChallenge/Title", font=TITLE,
              color=PRIMARY, bestFit=True, minFontSize=44),
        node("Preview", [rect((0, 170), (240, 240)),
                         image(WHITE, "emoji:" + CHALLENGE_ICONS[0], raycast=False,
                               preserveAspect=True)]),
        label("Mode", (0, -20), (820, 110), text="EMOJI", font=HEADING, color=INK,
              bestFit=True, minFontSize=36),
        label("Message", (0, -140), (820, 120), key="/FinishChallenge/MessageText",
              font=BODY, color=INK_SOFT, bestFit=True, minFontSize=26),
        node("PlayNormal", [rect((0, -360), (700, 150)),
                            image(SECONDARY, rounded((700, 150), 0.3)),
                            {"type": "Button",
                             "onClick": calls(("../..", "FinishChallengePanel.PlayNormalLevel"))}],
             [label("Caption", (0, 30), (640, 60), key="/FinishChallenge/PlayNormalText",
                    font=SMALL, color=WHITE, bestFit=True, minFontSize=24),
              label("Level", (0, -32), (640, 64), text="Level 1", font=BODY, color=WHITE,
                    bestFit=True, minFontSize=26)]),
    ]
    panel = {"type": "FinishChallengePanel", "modeText": "Box/Mode",
             "playText": "Box/PlayNormal/Level", "previewImg": "Box/Preview",
             "previewSprites": emoji_sprites(CHALLENGE_ICONS), "clip": "newChallenge"}
    return panel_root("FinishChallengePanel", panel, [box("Box", (920, 1260), kids)])


def finish_endless_screen():
    kids = [
        emoji("Party", "🎉", (0, 330), 190),
        label("Title", (0, 170), (800, 120), key="/FinishEndless/Title", font=TITLE,
              color=PRIMARY, bestFit=True, minFontSize=44),
        label("Message", (0, -10), (800, 200), key="/Common/AvailableNextUpdateText",
              font=BODY, color=INK, bestFit=True, minFontSize=28),
        button("Ok", (0, -250), (520, 140), SECONDARY,
               calls(("../..", "FinishEndlessPanel.Close")), key="/Common/OkText", icon="🏠"),
    ]
    panel = {"type": "FinishEndlessPanel", "messageText": "Box/Message"}
    return panel_root("FinishEndlessPanel", panel, [box("Box", (880, 900), kids)])


SCREENS = [("ResultPanel", win_screen), ("ResultPanelFail", fail_screen),
           ("ContinuePanel", continue_screen),
           ("ScrollBackPanel", scroll_back_screen), ("HeartPanel", heart_screen),
           ("NewChallengePanel", new_challenge_screen),
           ("FinishChallengePanel", finish_challenge_screen),
           ("FinishEndlessPanel", finish_endless_screen)]

if __name__ == "__main__":
    for name, build in SCREENS:
        print(write_screen(name, build()))
