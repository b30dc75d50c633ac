# Main level 33: two nesting dolls.
from levelkit import *

QUESTION = tr({
    "en": "Find the smallest doll",
    "vi": "Tìm con búp bê nhỏ nhất",
    "es": "Encuentra la muñeca más pequeña",
    "gm": "Finde die kleinste Puppe",
    "ita": "Trova la bambola più piccola",
    "jp": "いちばん小さい人形を見つけよう",
    "kr": "가장 작은 인형을 찾으세요",
    "ru": "Найди самую маленькую куклу",
    "fr": "Trouve la plus petite poupée",
    "tr": "En küçük bebeği bul",
    "ar": "جد أصغر دمية",
    "in": "सबसे छोटी गुड़िया ढूँढो",
})

HINT = tr({
    "en": "Every doll hides a smaller one. Keep opening the big doll: it holds the smallest one of all.",
    "vi": "Mỗi con búp bê giấu một con nhỏ hơn. Hãy mở tiếp con búp bê lớn: bên trong nó là con nhỏ nhất.",
    "es": "Cada muñeca esconde otra más pequeña. Sigue abriendo la muñeca grande: dentro está la más pequeña de todas.",
    "gm": "Jede Puppe versteckt eine kleinere. Öffne die große Puppe immer weiter: In ihr steckt die allerkleinste.",
    "ita": "Ogni bambola ne nasconde una più piccola. Continua ad aprire la bambola grande: dentro c'è la più piccola di tutte.",
    "jp": "人形の中には小さい人形が隠れています。大きい人形を開け続けよう：いちばん小さい人形はその中です。",
    "kr": "인형마다 더 작은 인형이 숨어 있어요. 큰 인형을 계속 열어 보세요. 가장 작은 인형이 그 안에 있어요.",
    "ru": "В каждой кукле спрятана кукла поменьше. Открывай большую куклу дальше: в ней самая маленькая.",
    "fr": "Chaque poupée en cache une plus petite. Continue d'ouvrir la grande poupée : elle contient la plus petite de toutes.",
    "tr": "Her bebeğin içinde daha küçük bir bebek saklı. Büyük bebeği açmaya devam et: en küçüğü onun içinde.",
    "ar": "كل دمية تُخفي دمية أصغر منها. واصل فتح الدمية الكبيرة: ففي داخلها أصغر دمية على الإطلاق.",
    "in": "हर गुड़िया के अंदर एक छोटी गुड़िया छिपी है। बड़ी गुड़िया को खोलते रहो: सबसे छोटी गुड़िया उसी के अंदर है।",
})


# Random taps may win: tapping the dolls open is the answer itself, and random taps keep
# tapping.
@level("VizirIrav", 33, trick="Keep opening: the smallest doll of all hides inside the biggest one.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 33)
    lv.scenery(background("#fdf2f8", "#f5d0e6"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(obj("Shelf", (0, -2.45, 0.5), [sprite(shape("rounded-rect", (5.4, 0.3), fill="#b08968", radius=0.1), 0)]))
    big = [(-1.35, 2.4), (-1.65, 1.8), (-1.925, 1.25), (-2.175, 0.75), (-2.39, 0.32)]
    small = [(-1.8, 1.5), (-2.025, 1.05), (-2.24, 0.62)]
    lv.add(obj("Script", (0, 0), [{"type": "BaseLevel", "levelMap": "/", "onWin": [play(dyn("Burst"))]}]),
           obj("Big", (-1.2, 0), [box(1.92, 2.4, offset=(0, -1.35)),
                                  {"type": "DollTap", "control": "../Script", "isTrue": True,
                                   "showList": ["Big%d" % i for i in range(5)]}],
               [obj("Big%d" % i, (0, y), [picture("🪆", s, 2 + i)], active=(i == 0)) for i, (y, s) in enumerate(big)]),
           obj("Small", (1.35, 0), [box(1.2, 1.5, offset=(0, -1.8)),
                                    {"type": "DollTap", "control": "../Script", "isTrue": False,
                                     "showList": ["Small%d" % i for i in range(3)]}],
               [obj("Small%d" % i, (0, y), [picture("🪆", s, 2 + i)], active=(i == 0)) for i, (y, s) in enumerate(small)]),
           confetti((-1.2, -2.0), "Burst"))
    lv.solve("keep opening: the biggest doll holds the smallest one").taps(("Big", (0, -1.4)), 4, gap=19)
    lv.wrong_try("the small doll must be the smallest").taps(("Small", (0, -1.8)), 3, gap=16).wait(60)
    return lv
