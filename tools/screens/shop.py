# Writes the economy screens: the skin shop, the coin shop and the daily gift.
#
#   python3 tools/screens/shop.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_kit import *  # noqa: E402,F403

# ---------------------------------------------------------------- shared looks

def coin_counter(name, pos):
    """A coin counter: the coin and the number, hopping as coins arrive."""
    return node(name, [rect(pos, (300, 100)), image(WHITE, rounded((300, 100), 0.5)),
                       {"type": "CoinPanel", "coinText": "Count", "coinTransform": "Icon"}],
                [emoji("Icon", "🪙", (-100, 0), 76),
                 label("Count", (40, 0), (180, 90), text="0", font=BODY, align="MiddleLeft")])


def close_button(target, call, pos=(410, 0), anchor=(0.5, 1)):
    return node("Close", [rect((pos[0], pos[1] - 70), (110, 110), anchor=anchor),
                          image(NEUTRAL, circle_sprite(110)),
                          {"type": "Button", "onClick": calls((target, call))}],
                [emoji("Icon", "✖", (0, 0), 56)])


def hint_counter(name, pos, ref_name="Count"):
    return node(name, [rect(pos, (280, 100)), image(WHITE, rounded((280, 100), 0.5))],
                [emoji("Icon", "💡", (-90, 0), 72),
                 label(ref_name, (40, 0), (170, 90), text="x0", font=BODY, align="MiddleLeft")])


# ---------------------------------------------------------------- the coin shop

PACKS = [  # product id, hints, key, shown price, picture
    ("pondra_hint_pack1", 5, "/CoinShop/HintPack1", "$0.99", "💡"),
    ("pondra_hint_pack2", 10, "/CoinShop/HintPack2", "$1.99", "💡"),
    ("pondra_hint_pack3", 20, "/CoinShop/HintPack3", "$3.49", "🔦"),
    ("pondra_hint_pack4", 40, "/CoinShop/HintPack4", "$5.99", "🌟"),
]


def product_row(name, y, glyph, key, product, price, amount=None):
    w, h = 860, 140
    kids = [emoji("Picture", glyph, (-w / 2 + 80, 12 if amount is not None else 0), 90)]
    if amount is not None:
        kids.append(label("Amount", (-w / 2 + 80, -54), (130, 44), text="+%d" % amount,
                          font=SMALL, color=INK, bestFit=True, minFontSize=24))
    kids.append(label("Name", (-70, 0), (400, h - 20), key=key, font=BODY, align="MiddleLeft",
                      bestFit=True, minFontSize=30))
    price_size = (250, 110)
    kids.append(node("Buy", [rect((w / 2 - 145, 0), price_size),
                             image(PRIMARY, rounded(price_size, 0.4)),
                             {"type": "ShopCoinButton", "productId": product, "price": price,
                              "priceText": "Price"},
                             {"type": "Button", "onClick": calls((".", "ShopCoinButton.Buy"))}],
                     [label("Price", (0, 0), (230, 100), text=price, font=BUTTON, color=WHITE,
                            bestFit=True, minFontSize=30)]))
    return node(name, [rect((0, y), (w, h)), image(WHITE, rounded((w, h), 0.3))], kids)


def coin_shop():
    rows = []
    y = 200
    for i, (product, hints, key, price, glyph) in enumerate(PACKS):
        rows.append(product_row("Pack%d" % (i + 1), y, glyph, key, product, price, hints))
        y -= 160
    rows.append(product_row("RemoveAds", y - 10, "🚫", "/CoinShop/RemoveAds",
                            "pondra_remove_ads", "$2.99"))
    restore_size = (400, 100)
    rows.append(node("Restore", [rect((-220, y - 150), restore_size),
                                 image(WHITE, rounded(restore_size, 0.5, fill=CREAM,
                                                      outline=INK_SOFT, outline_width=0.04)),
                                 {"type": "Button", "onClick": calls(("../..",
                                                                      "CoinShopPanel.Restore"))}],
                     [label("Label", (0, 0), (380, 90), key="/CoinShop/Restore", font=SMALL,
                            color=INK_SOFT, bestFit=True, minFontSize=24)]))
    rows.append(button("Skins", (220, y - 150), restore_size, SECONDARY,
                       calls(("../..", "CoinShopPanel.OpenSkins")), key="/Shop/Title",
                       font=SMALL + 4, icon="🐱"))
    box_children = [
        emoji("Bag", "🛍", (-300, 620), 110),
        label("Title", (40, 620), (560, 120), key="/CoinShop/Title", font=TITLE, bestFit=True,
              minFontSize=48),
        close_button("../..", "CoinShopPanel.Close", pos=(410, -40)),
        label("YourHints", (-150, 490), (420, 80), key="/CoinShop/YourHints", font=SMALL,
              color=INK_SOFT, align="MiddleRight", bestFit=True, minFontSize=26),
        hint_counter("HintRow", (200, 490)),
        button("WatchVideo", (0, 355), (860, 140), SECONDARY,
               calls(("../..", "CoinShopPanel.WatchAds")), key="/CoinShop/WatchForHint",
               icon="🎬"),
    ] + rows
    root_components = veil() + [{"type": "CoinShopPanel", "totalHint": "Box/HintRow/Count",
                                 "removeAdsBtn": "Box/RemoveAds"}]
    return screen("CoinShopPanel", root_components,
                  [box("Box", (980, 1460), box_children, pos=(0, 70))])


# ---------------------------------------------------------------- the skin shop

SKINS = [  # picture, price, videos (0: bought with coins)
    ("🐱", 0, 0), ("🐶", 150, 0), ("🐼", 300, 0), ("🦊", 0, 3),
    ("🐸", 500, 0), ("🐵", 0, 5), ("🐯", 800, 0), ("🦄", 1200, 0),
]
TILE = (225, 310)


def tile_sprite(fill, outline=None):
    return rounded(TILE, 0.3, fill=fill, outline=outline, outline_width=0.1 if outline else None)


def bar_sprite(fill):
    return rounded((205, 92), 0.4, fill=fill)


def skin_tile(i, pos):
    w, h = TILE
    return node("Tile%d" % (i + 1), [
        rect(pos, TILE), image(WHITE, tile_sprite(WHITE)),
        {"type": "ShopButton", "nameText": "Name", "priceText": "Bar/Price", "panelImg": ".",
         "iconImg": "Icon", "buttonSprite": "Bar", "lockSprite": bar_sprite(PRIMARY),
         "unlockSprite": bar_sprite(NEUTRAL), "currentSprite": bar_sprite(SECONDARY),
         "normalBtnSprite": tile_sprite(WHITE), "selectedBtnSprite": tile_sprite(CREAM, GOLD),
         "shop": "../../.."},
        {"type": "Button", "onClick": calls((".", "ShopButton.OnClick"))}], [
        node("Icon", [rect((0, 72), (130, 130)), image(WHITE, "emoji:" + SKINS[i][0],
                                                     raycast=False, preserveAspect=True)]),
        label("Name", (0, -28), (w - 20, 50), text="", font=SMALL - 6, bestFit=True,
              minFontSize=22),
        node("Bar", [rect((0, -h / 2 + 52), (205, 92)), image(WHITE, bar_sprite(PRIMARY),
                                                             raycast=False)],
             [label("Price", (0, 0), (195, 88), text="", font=SMALL - 6, color=WHITE,
                    bestFit=True, minFontSize=18, lineSpacing=0.9)]),
    ])


def skin_items():
    items = []
    for i, (glyph, price, videos) in enumerate(SKINS):
        item = {"id": i, "type": 0, "price": price, "icon": "emoji:" + glyph,
                "name": "/Shop/Skin%d" % (i + 1)}
        if i == 0:
            item["isFree"] = True
        if videos:
            item["isAds"] = True
            item["totalAds"] = videos
        items.append(item)
    return items


def tab(name, x, key, index):
    size = (430, 110)
    return node(name, [rect((x, 0), size), image(WHITE, rounded(size, 0.5, fill=NEUTRAL)),
                       {"type": "Button", "onClick": calls(("../../..", "ShopPanel.ActiveTab",
                                                            [index]))}],
                [node("Label", [rect((0, 0), (400, 100)),
                                text_component(key, None, BUTTON - 6, WHITE, bestFit=True,
                                               minFontSize=28)])])


def skin_shop():
    xs = [-366, -122, 122, 366]
    tiles = [skin_tile(i, (xs[i % 4], 10 if i < 4 else -320)) for i in range(len(SKINS))]
    free = node("FreeCoin", [rect((0, -150), (760, 420)),
                             image(WHITE, rounded((760, 420), 0.4, fill=GOLD)),
                             {"type": "Button", "onClick": calls(("../../..",
                                                                   "ShopPanel.OnClickFreeCoin"))}],
                [emoji("Video", "🎬", (0, 110), 150),
                 label("Caption", (0, -10), (700, 80), key="/Shop/FreeCoins", font=BODY,
                       bestFit=True, minFontSize=28),
                 label("Reward", (0, -110), (500, 100), text="100<sprite=0>", font=TITLE,
                       bestFit=True, minFontSize=40)], active=False)
    box_children = [
        label("Title", (0, 700), (640, 120), key="/Shop/Title", font=TITLE, bestFit=True,
              minFontSize=48),
        close_button("../..", "ShopPanel.Close", pos=(420, -30)),
        coin_counter("Coins", (-320, 590)),
        node("Stage", [rect((0, 420), (300, 300)), image(WHITE, circle_sprite(300))],
             [node("Hero", [rect((0, 0), (220, 220)),
                            image(WHITE, "emoji:🐱", raycast=False, preserveAspect=True)])]),
        node("Tabs", [rect((0, 200), (900, 110))],
             [tab("Skins", -225, "/Shop/SkinsTab", 0), tab("Coins", 225, "/Shop/CoinsTab", 1)]),
        node("Grid", [rect((0, -170), (980, 700))], tiles + [free]),
    ]
    root_components = veil() + [
        {"type": "ShopPanel",
         "buttons": ["Box/Grid/Tile%d" % (i + 1) for i in range(len(SKINS))],
         "itemList": ".", "heroAni": "Box/Stage/Hero", "startCoinFly": "Box/Grid/FreeCoin",
         "rewardEffect": "CoinFly", "freeCoinText": "Box/Grid/FreeCoin/Reward",
         "coinReward": 100, "tabImages": ["Box/Tabs/Skins", "Box/Tabs/Coins"],
         "freeCoinBtn": "Box/Grid/FreeCoin"},
        {"type": "ItemList", "skinList": skin_items(), "coinList": []},
    ]
    fly = node("CoinFly", [stretch(), {"type": "RewardEffect", "coinSprite": "emoji:🪙",
                                       "targets": ["../Box/Coins/Icon"] * 3}])
    return screen("ShopPanel", root_components, [box("Box", (1020, 1560), box_children, pos=(0, 110)), fly])


# ---------------------------------------------------------------- the daily gift

DAY = (215, 270)


def day_sprite(fill, size=DAY, outline=None):
    return rounded(size, 0.3, fill=fill, outline=outline, outline_width=0.08 if outline else None)


def day_tile(i, pos, size=DAY, glyph="💡"):
    w, h = size
    return node("Day%d" % (i + 1), [
        rect(pos, size), image(WHITE, day_sprite(WHITE, size), raycast=False),
        {"type": "UIDailyBtnGroup", "dayImg": ".", "dayText": "DayText",
         "rewardText": "Reward", "tickComplete": "Tick",
         "todaySprite": day_sprite(GOLD, size, PRIMARY),
         "todaySprite2": day_sprite("#ffe7a8", size, PRIMARY),
         "doneSprite": day_sprite("#cfe8d5", size), "tomorrowSprite": day_sprite(WHITE, size)}], [
        label("DayText", (0, h / 2 - 40), (w - 16, 60), text="", font=SMALL, bestFit=True,
              minFontSize=22),
        emoji("Gift", glyph, (0, 5), 100),
        label("Reward", (0, -h / 2 + 42), (w - 16, 60), text="x1", font=BODY, bestFit=True,
              minFontSize=24),
        node("Tick", [rect((w / 2 - 36, -h / 2 + 40), (58, 58)),
                      image(WHITE, "emoji:✅", raycast=False, preserveAspect=True)],
             active=False),
    ])


def daily_gift():
    xs = [-348, -116, 116, 348]
    tiles = [day_tile(i, (xs[i], 220)) for i in range(4)]
    tiles += [day_tile(4, (-348, -70)), day_tile(5, (-116, -70)),
              day_tile(6, (232, -70), size=(447, 270), glyph="🎁")]
    claim_size = (620, 150)
    box_children = [
        node("GiftIcon", [rect((-330, 650), (120, 120)),
                          image(WHITE, "emoji:🎁", raycast=False, preserveAspect=True)],
             [node("Badge", [rect((44, 44), (40, 40)), image(DANGER, circle_sprite(40),
                                                               raycast=False)])]),
        label("Title", (40, 650), (560, 120), key="/Daily/Title", font=TITLE, bestFit=True,
              minFontSize=48),
        label("Ready", (0, 530), (820, 70), key="/Daily/GiftReady", font=BODY, color=SECONDARY,
              bestFit=True, minFontSize=28),
        label("Later", (0, 530), (820, 70), key="/Daily/SeeYouTomorrow", font=BODY,
              color=INK_SOFT, bestFit=True, minFontSize=28),
        hint_counter("HintRow", (0, 420)),
    ] + tiles + [
        label("NextGift", (0, -232), (700, 50), key="/Daily/NextGift", font=SMALL,
              color=INK_SOFT, bestFit=True, minFontSize=24),
        node("Claim", [rect((0, -345), claim_size),
                       image(WHITE, rounded(claim_size, 0.4, fill=SECONDARY)),
                       {"type": "Button", "onClick": calls(("../..",
                                                            "DailyRewardManager.OnClickClaimBtn"))}],
             [node("Label", [rect((0, 0), (580, 140)),
                             text_component("/Daily/Claim", None, BUTTON, WHITE, bestFit=True,
                                            minFontSize=30)]),
              node("Countdown", [rect((0, 0), (580, 140)),
                                 text_component(None, "00:00:00", HEADING, WHITE)],
                   active=False)]),
        button("Double", (0, -510), claim_size, PRIMARY,
               calls(("../..", "DailyRewardManager.OnClickX2RewardBtn")), key="/Daily/ClaimX2",
               icon="🎬"),
        icon_button("Home", (0, -665), 130, NEUTRAL, "🏠", calls(("../..", "UIDailyGiftPanel.ToHome"))),
    ]
    root_components = veil() + [
        {"type": "UIDailyGiftPanel", "totalHintText": "Box/HintRow/Count",
         "countdownText": "Box/Claim/Countdown", "claimText": "Box/Claim/Label",
         "notiText": "Box/NextGift", "claimBtn": "Box/Claim", "manager": "."},
        {"type": "DailyRewardManager", "dailyGiftsList": [1, 2, 2, 3, 3, 4, 5],
         "clampBtn": "Box/Claim", "x2RewardBtn": "Box/Double", "claimText": "Box/Claim/Label",
         "groupRewardList": ["Box/Day%d" % (i + 1) for i in range(7)],
         "normalSprite": rounded(claim_size, 0.4, fill=SECONDARY),
         "claimedSprite": rounded(claim_size, 0.4, fill=LOCKED),
         "notiClaimReward": "Box/Ready", "offSprite": "Box/Later", "haveGift": "Box/GiftIcon/Badge",
         "panel": "."},
    ]
    return screen("UIDailyGiftPanel", root_components, [box("Box", (1000, 1520), box_children)])


SCREENS = [("CoinShopPanel", coin_shop), ("ShopPanel", skin_shop),
           ("UIDailyGiftPanel", daily_gift)]

if __name__ == "__main__":
    for name, build in SCREENS:
        print(write_screen(name, build()))
