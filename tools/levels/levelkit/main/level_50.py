# Main level 50: seven pieces of pizza from three straight cuts: cuts through the middle give
# six, so every cut must cross the other two apart, leaving a little triangle in the middle.
import math

from levelkit import *

QUESTION = tr({
    "en": "Seven friends, three cuts: cut the pizza into 7 pieces",
    "vi": "Bảy người bạn, ba nhát cắt: hãy cắt bánh pizza thành 7 miếng",
    "es": "Siete amigos, tres cortes: corta la pizza en 7 trozos",
    "gm": "Sieben Freunde, drei Schnitte: Schneide die Pizza in 7 Stücke",
    "ita": "Sette amici, tre tagli: taglia la pizza in 7 pezzi",
    "jp": "友だちは7人、切れるのは3回。ピザを7切れにしよう",
    "kr": "친구는 일곱, 칼질은 세 번! 피자를 7조각으로 잘라요",
    "ru": "Семь друзей, три разреза: разрежь пиццу на 7 кусков",
    "fr": "Sept amis, trois coupes : coupe la pizza en 7 parts",
    "tr": "Yedi arkadaş, üç kesim: Pizzayı 7 parçaya böl",
    "ar": "سبعة أصدقاء وثلاث قطعات: قطّع البيتزا إلى 7 قطع",
    "in": "सात दोस्त, तीन कट: पिज़्ज़ा के 7 टुकड़े करो",
})

HINT = tr({
    "en": "Three cuts through the middle make only six. Make each cut cross the other two at different places, so that a small triangle is left in the middle.",
    "vi": "Ba nhát qua tâm chỉ được sáu miếng. Hãy để mỗi nhát cắt cắt hai nhát kia ở những chỗ khác nhau, để lại một tam giác nhỏ ở giữa.",
    "es": "Tres cortes por el centro solo dan seis. Haz que cada corte cruce a los otros dos en sitios distintos, dejando un triangulito en el medio.",
    "gm": "Drei Schnitte durch die Mitte ergeben nur sechs. Lass jeden Schnitt die anderen beiden an verschiedenen Stellen kreuzen, sodass in der Mitte ein kleines Dreieck bleibt.",
    "ita": "Tre tagli per il centro danno solo sei pezzi. Fai incrociare ogni taglio con gli altri due in punti diversi, lasciando un triangolino in mezzo.",
    "jp": "真ん中を通る3回では6切れだけ。どの切れ目もほかの2本と別々の場所で交わるようにして、真ん中に小さな三角を残そう。",
    "kr": "가운데를 지나게 세 번 자르면 여섯 조각뿐이에요. 칼질마다 다른 두 칼질과 서로 다른 곳에서 만나게 해서, 가운데에 작은 삼각형이 남게 하세요.",
    "ru": "Три разреза через центр дают только шесть кусков. Пусть каждый разрез пересекает два других в разных местах — в середине останется маленький треугольник.",
    "fr": "Trois coupes par le centre ne donnent que six parts. Fais croiser chaque coupe avec les deux autres à des endroits différents, pour laisser un petit triangle au milieu.",
    "tr": "Ortadan geçen üç kesim yalnızca altı parça verir. Her kesim diğer ikisini farklı yerlerde kessin, ortada küçük bir üçgen kalsın.",
    "ar": "ثلاث قطعات عبر المركز تعطي ست قطع فقط. اجعل كل قطع يتقاطع مع القطعين الآخرين في مكانين مختلفين ليبقى مثلث صغير في الوسط.",
    "in": "बीच से गुज़रते तीन कट से सिर्फ़ छह टुकड़े बनते हैं। हर कट बाकी दोनों को अलग-अलग जगह काटे, ताकि बीच में एक छोटा त्रिकोण बचे।",
})

AT = (0.0, -0.6)
RADIUS = 1.75
PIZZA = [[round(RADIUS * math.cos(2 * math.pi * i / 36), 3),
          round(RADIUS * math.sin(2 * math.pi * i / 36), 3)] for i in range(36)]
FRIENDS = "🐶🐱🐭🐹🐰🦊🐻"


def cut(through, degrees, reach=2.35):
    """A stroke across the pizza through `through` (relative to its centre) at `degrees`."""
    dx, dy = math.cos(math.radians(degrees)) * reach, math.sin(math.radians(degrees)) * reach
    x, y = through[0] + AT[0], through[1] + AT[1]
    return (round(x - dx, 3), round(y - dy, 3)), (round(x + dx, 3), round(y + dy, 3))


@level("VizirIrav", 50, trick="Three cuts through the middle make only six slices: each cut must cross the other two apart, leaving a small triangle, to make seven.")
def build():
    lv = Level("VizirIrav", 50)
    lv.scenery(background("#fff3e0", "#ffe0b2"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(*[obj("Friend %d" % (i + 1), (-2.1 + 0.7 * i, -3.15), [picture(g, 0.62, 2)])
                 for i, g in enumerate(FRIENDS)])
    lv.add(
        obj("Board", AT, [sprite(shape("circle", (2 * RADIUS + 0.5, 2 * RADIUS + 0.5),
                                       fill="#c08552", outline="#8d5b4c", width=0.06), 0)]),
        # Seen from above: the slices lie still where they are cut.
        obj("Pizza", AT, [
            sprite(shape("polygon", None, fill="#ffb703", outline="#d4a373", width=0.22,
                         gradient=("#ffd166", "#f4a261", 90), points=PIZZA), 3),
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "useAutoMass": True,
             "gravityScale": 0, "linearDrag": 10, "angularDrag": 10},
            {"type": "PolygonCollider2D", "points": PIZZA},
            {"type": "Sliceable", "outline": "Points", "points": PIZZA}], tag="Block"),
        # The strokes used, out of three.
        obj("Cuts", (-2.1, 1.4), [picture("🔪", 0.55, 6)],
            [obj("Count", (0.65, 0, -0.1), [plain_text("0/3", 0.42, "#bc4749", 30)])]),
        obj("Share", (0, 0, -1), [plain_text("", 0.32, "#6a040f", 30)], active=False),
        cross("Wrong", (0, AT[1], -0.5), size=1.2),
        confetti((0, AT[1])),
        obj("Timer", comps=[{"type": "CountingToActionNew", "timeToAction": 3.0,
                             "action": [call("../Judge", "CutToShare.ShowFalseAndReplay", 1.0)]}]),
        obj("Strokes", comps=[{"type": "CounterAction", "numberOfCount": 3, "tmp": "../Cuts/Count",
                               "action": [call("../Timer", "CountingToActionNew.CountDown")]}]),
        obj("Knife", comps=[
            {"type": "SpriteSlicer", "onStroke": [call("../Strokes", "CounterAction.Increase")]},
            {"type": "SliceLine"},
            {"type": "SliceStrokeController", "sliceLine": ".", "currentPieceList": ["../Pizza"],
             "isLimit": True, "maxSliceCut": 3}]),
        # Any seven pieces do: the shares are shown, not judged.
        obj("Judge", comps=[{"type": "CutToShare", "strokeController": "../Knife",
                             "totalTargetPiece": 7, "delta": 100, "textObj": "../Share",
                             "falseObject": "../Wrong",
                             "onWin": [call("../Timer", "CountingToActionNew.StopCount"),
                                       play("../Confetti")]}]))
    solve = lv.solve("cut so that the three cuts cross apart and leave a triangle in the middle")
    for through, degrees in (((0.0, 0.5), 0), ((0.0, -0.3), 56), ((0.0, -0.3), 124)):
        a, b = cut(through, degrees)
        solve.drag(a, b, moves=14, hold=0).wait(20)
    wrong = lv.wrong_try("cut the pizza three times through its middle, as usual")
    for degrees in (0, 60, 120):
        a, b = cut((0.0, 0.0), degrees)
        wrong.drag(a, b, moves=14, hold=0).wait(20)
    wrong.wait(60)
    return lv


WIN_LINE = tr({
    "en": "Miss the middle, gain a slice: seven from three!",
    "vi": "Tránh chính giữa, thêm một miếng: ba nhát ra bảy!",
    "es": "Evita el centro y gana un trozo: ¡siete con tres!",
    "gm": "Die Mitte verfehlt, ein Stück gewonnen: sieben aus drei!",
    "ita": "Evita il centro e guadagni una fetta: sette con tre!",
    "jp": "真ん中を外せば1切れ増える。3回で7切れ！",
    "kr": "가운데를 피하면 한 조각 더! 세 번에 일곱 조각!",
    "ru": "Мимо центра — и кусок в плюс: семь из трёх!",
    "fr": "Évite le centre, gagne une part : sept avec trois !",
    "tr": "Ortayı ıskala, bir dilim kazan: Üç kesimden yedi parça!",
    "ar": "ابتعد عن المركز تكسب قطعة: سبع من ثلاث!",
    "in": "बीच से बचो, एक टुकड़ा बढ़ाओ: तीन कट, सात टुकड़े!",
})
