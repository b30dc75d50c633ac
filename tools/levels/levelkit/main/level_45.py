# Main level 45: the mouse gets what falls off the table; a piece tips off while most of it
# hangs over the edge, so the cut goes well back from the edge.
from levelkit import *

QUESTION = tr({
    "en": "The mouse gets what falls off the table. Give it more than half the cheese!",
    "vi": "Chuột được phần rơi khỏi bàn. Hãy cho nó hơn nửa miếng phô mai!",
    "es": "El ratón se queda lo que cae de la mesa. ¡Dale más de la mitad del queso!",
    "gm": "Die Maus bekommt, was vom Tisch fällt. Gib ihr mehr als den halben Käse!",
    "ita": "Al topo va ciò che cade dal tavolo. Dagli più di metà del formaggio!",
    "jp": "ネズミはテーブルから落ちた分をもらえる。チーズを半分より多くあげよう！",
    "kr": "생쥐는 식탁에서 떨어진 만큼 먹어요. 치즈를 절반 넘게 주세요!",
    "ru": "Мышке достаётся то, что упадёт со стола. Дай ей больше половины сыра!",
    "fr": "La souris a ce qui tombe de la table. Donne-lui plus de la moitié du fromage !",
    "tr": "Fare masadan düşeni alır. Ona peynirin yarısından fazlasını ver!",
    "ar": "للفأر ما يسقط عن الطاولة. أعطه أكثر من نصف الجبن!",
    "in": "मेज़ से जो गिरेगा वह चूहे का। उसे आधे से ज़्यादा पनीर दो!",
})

HINT = tr({
    "en": "A piece falls off as soon as more of it hangs over the edge than lies on the table. Cut well back from the edge, a little right of the cheese's left end.",
    "vi": "Một miếng sẽ rơi khi phần chìa ra ngoài mép nhiều hơn phần nằm trên bàn. Hãy cắt lùi vào xa mép bàn, hơi lệch phải đầu trái miếng phô mai.",
    "es": "Un trozo se cae en cuanto cuelga más fuera del borde que sobre la mesa. Corta lejos del borde, un poco a la derecha del extremo izquierdo del queso.",
    "gm": "Ein Stück fällt, sobald mehr davon über die Kante ragt, als auf dem Tisch liegt. Schneide weit hinter der Kante, etwas rechts vom linken Ende des Käses.",
    "ita": "Un pezzo cade appena ne sporge dal bordo più di quanto ne resti sul tavolo. Taglia ben lontano dal bordo, poco a destra dell'estremità sinistra del formaggio.",
    "jp": "はみ出た部分がテーブルの上の部分より多ければ、そのかけらは落ちる。ふちからずっと奥、チーズの左はしの少し右を切ろう。",
    "kr": "가장자리 밖으로 나온 부분이 식탁 위 부분보다 많으면 그 조각은 떨어져요. 가장자리에서 한참 안쪽, 치즈 왼쪽 끝의 조금 오른쪽을 자르세요.",
    "ru": "Кусок падает, как только за край свисает больше, чем лежит на столе. Режь далеко от края, чуть правее левого конца сыра.",
    "fr": "Un morceau tombe dès qu'il dépasse plus du bord qu'il ne repose sur la table. Coupe loin du bord, un peu à droite du bout gauche du fromage.",
    "tr": "Bir parça, kenardan taşan kısmı masadaki kısmından fazla olunca düşer. Kenarın çok gerisinden, peynirin sol ucunun biraz sağından kes.",
    "ar": "تسقط القطعة ما إن يتدلّى منها خارج الحافة أكثر مما يستقر على الطاولة. اقطع بعيدًا عن الحافة، يمين الطرف الأيسر للجبن بقليل.",
    "in": "कोई टुकड़ा तभी गिर जाता है जब उसका ज़्यादा हिस्सा किनारे से बाहर लटके। किनारे से काफ़ी पीछे, पनीर के बाएँ सिरे से थोड़ा दाईं ओर काटो।",
})

TABLE_TOP = -0.6
EDGE_X = 0.2
CHEESE_LEFT = -1.6
CHEESE_RIGHT = 1.4
CHEESE_H = 0.6
HALF_W = (CHEESE_RIGHT - CHEESE_LEFT) / 2
CHEESE = [[-HALF_W, -CHEESE_H / 2], [HALF_W, -CHEESE_H / 2], [HALF_W, CHEESE_H / 2],
          [-HALF_W, CHEESE_H / 2]]
CHEESE_AT = ((CHEESE_LEFT + CHEESE_RIGHT) / 2, TABLE_TOP + CHEESE_H / 2)
FLOOR_TOP = -3.1
# A piece right of a cut at x tips off while its middle is past the edge: x > 2 * EDGE - RIGHT.
CUT_X = -0.55
CUT_Y = (TABLE_TOP + CHEESE_H + 0.4, TABLE_TOP - 0.25)


# Random taps may win: a random drag is a cut, and any cut well back from the edge (a
# third of the cheese's length) tips more than half of it off.
@level("VizirIrav", 45, trick="A piece tips off the table while most of it hangs over the edge: cut far back from the edge, not at it, and more than half the cheese falls to the mouse.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 45)
    lv.scenery(background("#fff8e1", "#ffe0b2"), ground(FLOOR_TOP, "#bc8a5f"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    table_w = EDGE_X + 2.7
    lv.add(
        obj("Table", (EDGE_X - table_w / 2, TABLE_TOP - 0.15), [
            sprite(shape("rounded-rect", (table_w, 0.3), fill="#8d5524", outline="#5d3a1a",
                         width=0.05, radius=0.05), 2),
            box(table_w, 0.3)],
            [obj("Leg", (table_w / 2 - 0.35, -1.1), [sprite(shape("rect", (0.22, 1.95), fill="#7a4a1f"), 1)])]),
        obj("Floor", (0, FLOOR_TOP - 0.3), [box(5.4, 0.6)]),
        obj("Cheese", CHEESE_AT, [
            sprite(shape("polygon", None, fill="#ffd43b", outline="#f08c00", width=0.08,
                         gradient=("#ffe066", "#fcc419", 90), points=CHEESE), 3),
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "useAutoMass": True},
            {"type": "PolygonCollider2D", "points": CHEESE},
            {"type": "Sliceable", "outline": "Points", "points": CHEESE}], tag="Block"),
        obj("Mouse", (2.0, FLOOR_TOP + 0.5), [picture("🐭", 0.9, 4)]),
        # What the mouse dreams of, so that the yellow bar reads as cheese.
        obj("Wish", (2.15, FLOOR_TOP + 1.3), [picture("💭", 1.0, 4)],
            [obj("Cheese Picture", (0.02, 0.08), [picture("🧀", 0.45, 5)])]),
        obj("Happy", (2.0, FLOOR_TOP + 1.4), [picture("😋", 0.8, 6)], active=False),
        obj("Timer", comps=[{"type": "CountingToActionNew", "timeToAction": 4.0,
                             "action": [call("../Plate", "CutToWin2.ShowFalseAndReplay", 1.0)]}]),
        obj("Knife", comps=[
            {"type": "SpriteSlicer", "onProperCut": [call("../Timer", "CountingToActionNew.CountDown")]},
            {"type": "SliceLine"},
            {"type": "SliceStrokeController", "sliceLine": ".", "currentPieceList": ["../Cheese"]}]),
        smoke := dust((1.2, FLOOR_TOP + 0.4), name="Crumbs", color="#ffd43b"),
        cross("Wrong", (1.2, FLOOR_TOP + 1.4, -0.5), size=1.0),
        confetti((1.2, FLOOR_TOP + 1.5)),
        # What falls past the edge lands in the mouse's corner and is eaten there.
        obj("Plate", (1.45, FLOOR_TOP + 0.35), [
            box(2.5, 0.7, trigger=True),
            {"type": "CutToWin2", "startBlock": "../Cheese", "percentToWin": 0.5,
             "smoke": "../Crumbs", "falseObject": "../Wrong",
             "onWin": [call("../Timer", "CountingToActionNew.StopCount"), hide("../Wish"),
                       show("../Happy"),
                       play("../Confetti")]}]))
    lv.solve("a piece tips off while most of it hangs out: cut well back from the edge") \
        .drag((CUT_X, CUT_Y[0]), (CUT_X, CUT_Y[1]), moves=10, hold=0).wait(60)
    lv.wrong_try("cut the cheese right at the table's edge") \
        .drag((EDGE_X, CUT_Y[0]), (EDGE_X, CUT_Y[1]), moves=10, hold=0).wait(60)
    return lv
