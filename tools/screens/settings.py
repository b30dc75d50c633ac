# Writes the utility screens: pause, settings, language picker, feedback form, rate prompt,
# message, quit confirmation and the no-internet notice.
#
#   python3 tools/screens/settings.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_kit import *  # noqa: E402,F403

# The twelve interface languages in the picker's order: code, flag, the name in its own
# language (shown under the picker's name, in that language's face).
LANGUAGES = [
    ("en", "🇬🇧", "English"),
    ("fr", "🇫🇷", "Français"),
    ("vi", "🇻🇳", "Tiếng Việt"),
    ("es", "🇪🇸", "Español"),
    ("gm", "🇩🇪", "Deutsch"),
    ("in", "🇮🇳", "हिन्दी"),
    ("ita", "🇮🇹", "Italiano"),
    ("jp", "🇯🇵", "日本語"),
    ("kr", "🇰🇷", "한국어"),
    ("ru", "🇷🇺", "Русский"),
    ("tr", "🇹🇷", "Türkçe"),
    ("ar", "🇸🇦", "العربية"),
]
CODES = [code for code, _, _ in LANGUAGES]
FLAGS = ["emoji:" + flag for _, flag, _ in LANGUAGES]


# The centre of a tall box that stays clear of the advert strip along the bottom edge.
ABOVE_ADVERT = (0, 70)


def modal(name, component, box_size, children, box_pos=(0, 0)):
    """A modal screen: the veil, the panel component, and the cream box holding the rest."""
    return screen(name, veil() + [component], [box("Box", box_size, children, box_pos)])


def title(key, y, glyph=None, width=760):
    kids = [label("Title", (0, y), (width, 110), key=key, font=TITLE, bestFit=True,
                  minFontSize=48)]
    if glyph is not None:
        kids.insert(0, emoji("Picture", glyph, (0, y + 120), 130))
    return kids


def close_button(target, call, box_size):
    """The round close button in the box's top-right corner."""
    x, y = box_size[0] / 2 - 70, box_size[1] / 2 - 70
    return node("Close", [rect((x, y), (100, 100)), image(NEUTRAL, circle_sprite(100)),
                          {"type": "Button", "onClick": calls((target, call))}],
                [emoji("Icon", "✖️", (0, 0), 50)])


def toggle(name, pos, on_glyph, off_glyph, caption_key, target, call):
    """A round setting toggle with its on and off looks (children "On" and "Off")."""
    d = 170
    on = node("On", [stretch(), image(SECONDARY, circle_sprite(d), raycast=False)],
              [emoji("Icon", on_glyph, (0, 0), d * 0.55)])
    off = node("Off", [stretch(), image(LOCKED, circle_sprite(d), raycast=False)],
               [emoji("Icon", off_glyph, (0, 0), d * 0.55)], active=False)
    button_node = node(name, [rect(pos, (d, d)), image("#ffffff00"),
                              {"type": "Button", "onClick": calls((target, call))}], [on, off])
    caption = label(name + " Caption", (pos[0], pos[1] - d / 2 - 42), (260, 72), key=caption_key,
                    font=SMALL, color=INK_SOFT, bestFit=True, minFontSize=26)
    return [button_node, caption]


def wide_button(name, y, color, key, call, target, glyph=None, width=700, height=124,
                text_color=WHITE, args=None, children=None):
    entry = (target, call) if args is None else (target, call, args)
    return button(name, (0, y), (width, height), color, calls(entry), key=key, icon=glyph,
                  text_color=text_color, children=children)


# ---------------------------------------------------------------- pause

def pause_panel():
    size = (880, 1180)
    t = "../.."  # from a button in the box to the screen root
    kids = title("/Pause/Title", 500)
    kids += toggle("Sound", (-250, 310), "🔊", "🔇", "/Settings/SoundText", t, "PausePanel.Sound")
    kids += toggle("Music", (0, 310), "🎵", "🔕", "/Settings/MusicText", t, "PausePanel.Music")
    kids += toggle("Vibration", (250, 310), "📳", "📴", "/Settings/VibrationText", t,
                   "PausePanel.Vibration")
    kids.append(button("Language", (0, 70), (700, 124), WHITE,
                       calls((t, "PausePanel.Language")), key="/Settings/LanguageText",
                       text_color=INK,
                       children=[node("Flag", [rect((-280, 0), (84, 84)),
                                               image(WHITE, FLAGS[0], raycast=False,
                                                     preserveAspect=True)])]))
    kids.append(wide_button("Resume", -105, PRIMARY, "/Pause/ResumeText", "PausePanel.Resume", t,
                            glyph="▶️", height=140))
    half = (340, 124)
    kids.append(button("Retry", (-180, -280), half, SECONDARY, calls((t, "PausePanel.Retry")),
                       key="/Pause/RetryText", icon="🔄"))
    kids.append(button("Levels", (180, -280), half, NEUTRAL,
                       calls((t, "PausePanel.SelectLevel")), key="/Pause/LevelsText", icon="🗂️"))
    kids.append(button("Shop", (-180, -430), half, GOLD, calls((t, "PausePanel.GoToShop")),
                       key="/Pause/ShopText", icon="🛒", text_color=INK))
    kids.append(button("Home", (180, -430), half, NEUTRAL, calls((t, "PausePanel.BackHome")),
                       key="/Common/HomeText", icon="🏠"))
    component = {"type": "PausePanel",
                 "muteObj": "Box/Sound/Off", "unmuteObj": "Box/Sound/On",
                 "muteMusicObj": "Box/Music/Off", "unmuteMusicObj": "Box/Music/On",
                 "vibrationObj": "Box/Vibration/On", "unVibrationObj": "Box/Vibration/Off",
                 "flagImg": "Box/Language/Flag", "flagSprites": FLAGS, "keys": CODES}
    return modal("PausePanel", component, size, kids)


# ---------------------------------------------------------------- settings

def setting_panel():
    size = (900, 1600)
    t = "../.."
    kids = title("/Settings/Title", 690)
    kids.append(close_button(t, "SettingPanel.Deactive", size))
    kids += toggle("Sound", (-250, 490), "🔊", "🔇", "/Settings/SoundText", t,
                   "SettingPanel.Sound")
    kids += toggle("Music", (0, 490), "🎵", "🔕", "/Settings/MusicText", t, "SettingPanel.Music")
    kids += toggle("Vibration", (250, 490), "📳", "📴", "/Settings/VibrationText", t,
                   "SettingPanel.Vibration")
    quality = (700, 124)
    kids.append(node("Quality", [rect((0, 225), quality), image(WHITE, rounded(quality, 0.3)),
                                 {"type": "Button",
                                  "onClick": calls((t, "SettingPanel.LowSettings"))}],
                     [emoji("Icon", "🖥️", (-quality[0] / 2 + 70, 0), 76),
                      label("High", (40, 0), (540, 110), key="/Settings/GraphicsHighText",
                            font=BUTTON, bestFit=True, minFontSize=30),
                      node("Low", [rect((40, 0), (540, 110)),
                                   text_component("/Settings/GraphicsLowText", None, BUTTON,
                                                  INK_SOFT, bestFit=True, minFontSize=30)],
                           active=False)]))
    kids.append(button("Language", (0, 80), quality, WHITE,
                       calls((t, "SettingPanel.Language")), key="/Settings/LanguageText",
                       text_color=INK,
                       children=[node("Flag", [rect((-280, 0), (84, 84)),
                                               image(WHITE, FLAGS[0], raycast=False,
                                                     preserveAspect=True)]),
                                 label("Code", (280, 0), (110, 80), text="EN", font=SMALL,
                                       color=INK_SOFT, mirrorForRightToLeft=False)]))
    kids.append(wide_button("Feedback", -70, SECONDARY, "/Settings/FeedbackText",
                            "SettingPanel.OpenFeedbackForm", t, glyph="✉️"))
    kids.append(wide_button("Rate", -215, GOLD, "/Settings/RateText", "SettingPanel.RateNow", t,
                            glyph="⭐", text_color=INK))
    kids.append(wide_button("Fanpage", -360, NEUTRAL, "/Settings/FanPageText",
                            "SettingPanel.Fanpage", t, glyph="👍"))
    kids.append(wide_button("Restore", -505, NEUTRAL, "/Settings/RestoreText",
                            "SettingPanel.RestorePurchases", t, glyph="♻️"))
    kids.append(label("Version", (0, -660), (700, 70), font=SMALL, color=INK_SOFT))
    component = {"type": "SettingPanel",
                 "muteObj": "Box/Sound/Off", "unmuteObj": "Box/Sound/On",
                 "muteMusicObj": "Box/Music/Off", "unmuteMusicObj": "Box/Music/On",
                 "vibrationObj": "Box/Vibration/On", "unVibrationObj": "Box/Vibration/Off",
                 "lowObj": "Box/Quality/Low", "highObj": "Box/Quality/High",
                 "version": "Box/Version", "langText": "Box/Language/Code",
                 "flagImg": "Box/Language/Flag", "flagSprites": FLAGS, "keys": CODES}
    return modal("SettingPanel", component, size, kids, box_pos=ABOVE_ADVERT)


# ---------------------------------------------------------------- language picker

def language_panel():
    size = (940, 1560)
    t = "../../.."  # from a language button in the grid to the screen root
    kids = title("/Language/Title", 680, width=620)
    kids.append(close_button("../..", "LanguagePanel.Close", size))
    cell = (420, 170)
    buttons = []
    for i, (code, flag, native) in enumerate(LANGUAGES):
        column, row = i % 2, i // 2
        pos = (-220 + 440 * column, 490 - 185 * row)
        buttons.append(node(code, [rect(pos, cell), image(WHITE, rounded(cell, 0.3)),
                                   {"type": "Button",
                                    "onClick": calls((t, "LanguagePanel.Select", [code]))}],
                            [node("Selected", [stretch(), image(
                                SECONDARY, rounded(cell, 0.3, fill="#ffffff00",
                                                   outline=WHITE, outline_width=0.08),
                                raycast=False)], active=False),
                             emoji("Flag", flag, (-cell[0] / 2 + 70, 0), 90),
                             # The picker's names are Latin whatever the language shown.
                             label("Label", (50, 28), (290, 76), font=BODY, bestFit=True,
                                   minFontSize=28, language="en", mirrorForRightToLeft=False),
                             label("Native", (50, -40), (290, 64), text=native, font=SMALL,
                                   color=INK_SOFT, wrap=False, language=code,
                                   mirrorForRightToLeft=False)]))
    kids.append(node("Holder", [rect((0, 0), (900, 1200))], buttons))
    kids.append(wide_button("Ok", -625, PRIMARY, "/Common/OkText", "LanguagePanel.Close",
                            "../..", width=420))
    component = {"type": "LanguagePanel", "holder": "Box/Holder",
                 "texts": ["Box/Holder/%s/Label" % code for code in CODES],
                 "flagSprites": FLAGS, "defC": INK, "pickC": SECONDARY}
    return modal("LanguagePanel", component, size, kids, box_pos=ABOVE_ADVERT)


# ---------------------------------------------------------------- feedback form

def feed_back_panel():
    size = (900, 1100)
    t = "../.."
    kids = title("/FeedbackPanel/Title", 350, glyph="✉️")
    kids.append(close_button(t, "FeedBackPanel.Close", size))
    field = (780, 440)
    kids.append(node("Field", [rect((0, 20), field),
                               image(WHITE, rounded(field, 0.3, outline=LOCKED,
                                                    outline_width=0.04))],
                     [node("Typed", [stretch(30), text_component(None, "", BODY, INK,
                                                                 "UpperLeft")]),
                      node("Placeholder", [stretch(30), text_component(
                          "/FeedbackPanel/Placeholder", None, BODY, LOCKED, "UpperLeft")])]))
    kids.append(wide_button("Send", -350, PRIMARY, "/FeedbackPanel/SendText",
                            "FeedBackPanel.OnClickSendBtn", t, glyph="📨", width=480))
    component = {"type": "FeedBackPanel", "feedback": "Box/Field/Typed",
                 "placeholder": "Box/Field/Placeholder"}
    return modal("FeedBackPanel", component, size, kids)


# ---------------------------------------------------------------- rate prompt

def star_shape(size, fill, outline=None):
    """A five-pointed star polygon `size` design pixels across."""
    import math
    r_out, r_in = size / 200.0, size / 200.0 * 0.45
    points = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi / 2 + i * math.pi / 5
        points.append([round(r * math.cos(a), 4), round(r * math.sin(a), 4)])
    s = {"shape": "polygon", "points": points, "fill": fill}
    if outline is not None:
        s["outline"] = outline
        s["outlineWidth"] = 0.06
    return s


def rate_panel():
    size = (920, 940)
    t = "../.."
    kids = title("/Rate/Title", 270, glyph="😍")
    kids.append(label("Message", (0, 145), (800, 110), key="/Rate/MessageText", font=BODY))
    star = 150
    stars = []
    for i in range(5):
        stars.append(node("Star%d" % (i + 1),
                          [rect((-340 + 170 * i, 0), (star, star)),
                           image(WHITE, star_shape(star, LOCKED), preserveAspect=True),
                           {"type": "Button", "transition": "None",
                            "onClick": calls(("../../..", "RatePanel.SetStar", [i]))}]))
    kids.append(node("Stars", [rect((0, -30), (860, 180))], stars))
    submit = (420, 130)
    kids.append(node("Submit", [rect((-230, -300), submit),
                                image(WHITE, rounded(submit, 0.3, fill=NEUTRAL)),
                                {"type": "Button", "onClick": calls((t, "RatePanel.RateNow"))}],
                     [label("Label", (0, 0), (380, 120), key="/Rate/SubmitText", font=BUTTON,
                            color=WHITE, bestFit=True, minFontSize=30)]))
    kids.append(button("Later", (230, -300), submit, LOCKED, calls((t, "RatePanel.Later")),
                       key="/Rate/LaterText", text_color=INK))
    # The hand first points at the fifth star, then (once chosen) at the submit button.
    kids.append(node("EndHand", [rect((-200, -400), (10, 10))]))
    kids.append(emoji("Hand", "👆", (340, -160), 110))
    component = {"type": "RatePanel", "ratePanel": "Box",
                 "starImgs": ["Box/Stars/Star%d" % (i + 1) for i in range(5)],
                 "starActiveSprite": "emoji:⭐",
                 "starDeactiveSprite": star_shape(star, LOCKED),
                 "starDeactivesSprite2": star_shape(star, "#fff1c1", outline=GOLD),
                 "rateBtnImg": "Box/Submit", "rateBtn": "Box/Submit", "submitBtn": "Box/Submit",
                 "canRateImg": rounded(submit, 0.3, fill=PRIMARY),
                 "notRateImg": rounded(submit, 0.3, fill=NEUTRAL),
                 "hand": "Box/Hand", "endHand": "Box/EndHand"}
    return modal("RatePanel", component, size, kids)


# ---------------------------------------------------------------- message, quit, no internet

def message_panel():
    size = (900, 760)
    kids = [emoji("Picture", "💬", (0, 290), 110),
            label("Title", (0, 175), (780, 100), key="/Common/MessageText", font=HEADING,
                  bestFit=True, minFontSize=40),
            label("Message", (0, -10), (780, 260), font=BODY),
            wide_button("Ok", -270, SECONDARY, "/Common/OkText", "MessagePanel.Deactive",
                        "../..", width=400)]
    component = {"type": "MessagePanel", "messageText": "Box/Message", "titleText": "Box/Title"}
    return modal("MessagePanel", component, size, kids)


def quit_panel():
    size = (880, 800)
    t = "../.."
    kids = [emoji("Picture", "👋", (0, 300), 130),
            label("Title", (0, 170), (780, 100), key="/Quit/Title", font=HEADING, bestFit=True,
                  minFontSize=40),
            label("Message", (0, 20), (780, 170), key="/Quit/MessageText", font=BODY)]
    half = (360, 130)
    kids.append(button("Stay", (-200, -270), half, SECONDARY, calls((t, "QuitPanel.Close")),
                       key="/Quit/StayText"))
    kids.append(button("Quit", (200, -270), half, DANGER, calls((t, "QuitPanel.Quit")),
                       key="/Quit/QuitText"))
    component = {"type": "QuitPanel", "messageText": "Box/Message"}
    return modal("QuitPanel", component, size, kids)


def no_internet_panel():
    size = (880, 760)
    kids = [emoji("Picture", "📡", (0, 280), 130),
            label("Title", (0, 150), (780, 100), key="/NoInternet/Title", font=HEADING,
                  bestFit=True, minFontSize=40),
            label("Message", (0, -20), (780, 200), key="/NoInternet/MessageText", font=BODY),
            wide_button("Ok", -270, SECONDARY, "/Common/OkText", "UINoInternetPanel.Deactive",
                        "../..", width=400)]
    return modal("UINoInternetPanel", {"type": "UINoInternetPanel"}, size, kids)


SCREENS = [("PausePanel", pause_panel), ("SettingPanel", setting_panel),
           ("LanguagePanel", language_panel), ("FeedBackPanel", feed_back_panel),
           ("RatePanel", rate_panel), ("MessagePanel", message_panel),
           ("QuitPanel", quit_panel), ("UINoInternetPanel", no_internet_panel)]

if __name__ == "__main__":
    for name, build in SCREENS:
        print(write_screen(name, build()))
