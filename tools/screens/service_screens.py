# Writes the services' overlays: the house advertisement (full screen and banner), the
# consent dialog and the purchase confirmation. They sit on the services' own canvas,
# above every screen of the game.
#
#   python3 tools/screens/service_screens.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_kit import *  # noqa: E402,F401,F403


def ad_overlay():
    banner = node("Banner", [rect((0, 0), (0, 170), anchor=(0, 0), anchor_max=(1, 0),
                                  pivot=(0.5, 0)), image(INK)], [
        node("Tag", [rect((70, 0), (96, 56), anchor=(0, 0.5)), image(GOLD, rounded((96, 56), 0.2),
                                                                      raycast=False)],
             [node("Label", [stretch(), text_component("/Ads/Tag", size=30, color=INK,
                                                       bestFit=True, minFontSize=18)])]),
        emoji("Icon", "🧩", (-330, 0), 110),
        label("Text", (110, 0), (720, 130), key="/Ads/Banner", font=SMALL, color=WHITE,
              bestFit=True, minFontSize=26),
    ], active=False)

    screen_children = [
        node("Glow", [rect((0, 330), (640, 640)), image("#2a9d8f55", circle_sprite(640),
                                                          raycast=False)]),
        node("Tag", [rect((110, -90), (140, 70), anchor=(0, 1)),
                     image(GOLD, rounded((140, 70), 0.25), raycast=False)],
             [node("Label", [stretch(), text_component("/Ads/Tag", size=36, color=INK,
                                                       bestFit=True, minFontSize=20)])]),
        node("Countdown", [rect((-270, -100), (130, 130), anchor=(1, 1)),
                           image(NEUTRAL, circle_sprite(130), raycast=False)],
             [node("Number", [stretch(), text_component(text="5", size=HEADING, color=WHITE)])]),
        node("Close", [rect((-110, -100), (130, 130), anchor=(1, 1)),
                       image(PRIMARY, circle_sprite(130)),
                       {"type": "Button", "onClick": calls(("../..", "AdOverlay.Close"))}],
             [emoji("Icon", "✖️", (0, 0), 70)], active=False),
        emoji("Brain", "🧠", (0, 330), 420),
        label("Headline", (0, 20), (960, 140), key="/Ads/Headline", font=TITLE, color=CREAM,
              bestFit=True, minFontSize=48),
        label("Pitch", (0, -130), (900, 170), key="/Ads/Pitch", font=BODY, color=WHITE),
        node("Card", [rect((0, -400), (820, 220)), image(SECONDARY, rounded((820, 220), 0.4),
                                                         raycast=False)],
             [emoji("Piece", "🧩", (-250, 0), 150), emoji("Idea", "💡", (0, 0), 150),
              emoji("Goal", "🎯", (250, 0), 150)]),
        label("Status", (0, -700), (960, 120), text="", font=BODY, color=CREAM,
              bestFit=True, minFontSize=30),
    ]
    # The opaque backdrop catches every touch while an advertisement is open.
    screen = node("Screen", [stretch(), image(INK)], screen_children, active=False)
    return screen_doc("AdOverlay", [stretch(), {
        "type": "AdOverlay", "screen": "Screen", "banner": "Banner",
        "countdownText": "Screen/Countdown/Number", "statusText": "Screen/Status",
        "closeButton": "Screen/Close"}], [banner, screen])


def screen_doc(name, components, children):
    # Active: the component must wake up to publish itself; its view starts hidden.
    return screen(name, components, children, active=True)


def consent_dialog():
    box_children = [
        emoji("Lock", "🔒", (0, 390), 170),
        label("Title", (0, 250), (840, 110), key="/Consent/Title", font=HEADING),
        label("Message", (0, 20), (820, 330), key="/Consent/Message", font=SMALL,
              color=INK_SOFT),
        button("Accept", (0, -250), (620, 140), PRIMARY,
               calls(("../../..", "ConsentDialog.Accept")), key="/Consent/Accept"),
        button("Decline", (0, -410), (620, 120), NEUTRAL,
               calls(("../../..", "ConsentDialog.Decline")), key="/Consent/Decline",
               font=BODY),
    ]
    view = node("View", veil(), [box("Box", (920, 1080), box_children)], active=False)
    return screen_doc("ConsentDialog", [stretch(), {"type": "ConsentDialog", "view": "View"}],
                      [view])


def purchase_dialog():
    box_children = [
        label("Title", (0, 300), (820, 110), key="/Purchase/Title", font=HEADING),
        emoji("Cart", "🛒", (0, 150), 160),
        label("Product", (0, 10), (820, 100), text="", font=BODY, bestFit=True,
              minFontSize=30),
        node("PricePill", [rect((0, -100), (320, 100)), image(GOLD, rounded((320, 100), 0.5),
                                                              raycast=False)],
             [node("Price", [stretch(), text_component(text="", size=BODY, color=INK)])]),
        button("Buy", (-190, -280), (340, 140), PRIMARY,
               calls(("../../..", "PurchaseDialog.Buy")), key="/Purchase/Buy"),
        button("Cancel", (190, -280), (340, 140), NEUTRAL,
               calls(("../../..", "PurchaseDialog.Cancel")), key="/Purchase/Cancel"),
    ]
    view = node("View", veil(), [box("Box", (900, 800), box_children)], active=False)
    return screen_doc("PurchaseDialog", [stretch(), {
        "type": "PurchaseDialog", "view": "View", "productText": "View/Box/Product",
        "priceText": "View/Box/PricePill/Price"}], [view])


SCREENS = [("AdOverlay", ad_overlay), ("ConsentDialog", consent_dialog),
           ("PurchaseDialog", purchase_dialog)]

if __name__ == "__main__":
    for name, build in SCREENS:
        print(write_screen(name, build()))
