# Main level 49: halve an L-shaped chocolate bar with one cut: the line through the centres of
# the two rectangles it is made of halves both, so it halves the L.
from levelkit import *

QUESTION = tr({
    "en": "Break the chocolate into two equal halves with one straight cut",
    "vi": "Cắt thanh sô-cô-la thành hai nửa bằng nhau chỉ với một nhát thẳng",
    "es": "Parte el chocolate en dos mitades iguales con un solo corte recto",
    "gm": "Teile die Schokolade mit einem geraden Schnitt in zwei gleiche Hälften",
    "ita": "Dividi il cioccolato in due metà uguali con un solo taglio dritto",
    "jp": "まっすぐ1回切って、チョコを同じ大きさの半分に分けよう",
    "kr": "한 번 곧게 잘라서 초콜릿을 똑같은 두 쪽으로 나눠요",
    "ru": "Одним прямым разрезом раздели шоколадку на две равные половины",
    "fr": "Coupe le chocolat en deux moitiés égales d'un seul trait droit",
    "tr": "Çikolatayı tek düz kesimle iki eşit yarıya ayır",
    "ar": "اقسم الشوكولاتة إلى نصفين متساويين بقطع مستقيم واحد",
    "in": "एक सीधे कट से चॉकलेट को दो बराबर आधों में बाँटो",
})

HINT = tr({
    "en": "The L is a big rectangle and a small one. Any straight cut through a rectangle's centre halves it, so cut along the line through both centres.",
    "vi": "Hình chữ L gồm một hình chữ nhật lớn và một hình nhỏ. Nhát thẳng nào đi qua tâm hình chữ nhật cũng chia đôi nó, vậy hãy cắt theo đường nối hai tâm.",
    "es": "La L es un rectángulo grande y uno pequeño. Cualquier corte recto por el centro de un rectángulo lo parte por la mitad: corta por la línea que une los dos centros.",
    "gm": "Das L ist ein großes und ein kleines Rechteck. Jeder gerade Schnitt durch die Mitte eines Rechtecks halbiert es, also schneide entlang der Linie durch beide Mitten.",
    "ita": "La L è un rettangolo grande più uno piccolo. Ogni taglio dritto per il centro di un rettangolo lo dimezza: taglia lungo la linea che passa per i due centri.",
    "jp": "Lの形は大きい長方形と小さい長方形。長方形の真ん中を通る直線はそれを半分にする。2つの真ん中を結ぶ線で切ろう。",
    "kr": "L자는 큰 직사각형과 작은 직사각형이에요. 직사각형의 한가운데를 지나는 직선은 그것을 반으로 나눠요. 두 가운데를 잇는 선을 따라 자르세요.",
    "ru": "Буква Г — это большой и маленький прямоугольники. Любой прямой разрез через центр прямоугольника делит его пополам: режь по линии через оба центра.",
    "fr": "Le L est un grand rectangle et un petit. Toute coupe droite passant par le centre d'un rectangle le coupe en deux : coupe le long de la ligne qui passe par les deux centres.",
    "tr": "L, büyük ve küçük iki dikdörtgendir. Bir dikdörtgenin merkezinden geçen her düz kesim onu ikiye böler: İki merkezden geçen çizgi boyunca kes.",
    "ar": "شكل L مستطيل كبير وآخر صغير. كل قطع مستقيم يمر بمركز مستطيل يقسمه نصفين، فاقطع على الخط المارّ بالمركزين.",
    "in": "L एक बड़ा और एक छोटा आयत है। आयत के बीच से गुज़रता हर सीधा कट उसे आधा करता है, तो दोनों बीचों से गुज़रती रेखा पर काटो।",
})

# Two rectangles: A, the tall one on the left, and B, the foot on the right.
A = (-1.8, 0.2, -1.6, 1.1)   # left, right, bottom, top
B = (0.2, 1.8, -1.6, -0.45)
CHOCOLATE = [[A[0], A[2]], [B[1], B[2]], [B[1], B[3]], [A[1], B[3]], [A[1], A[3]], [A[0], A[3]]]
CENTRE_A = ((A[0] + A[1]) / 2, (A[2] + A[3]) / 2)
CENTRE_B = ((B[0] + B[1]) / 2, (B[2] + B[3]) / 2)
SLOPE = (CENTRE_B[1] - CENTRE_A[1]) / (CENTRE_B[0] - CENTRE_A[0])
AT = (0.0, -0.5)


def on_line(x):
    """The point of the line through both centres at x, in the level's space."""
    return (x + AT[0], round(CENTRE_A[1] + SLOPE * (x - CENTRE_A[0]) + AT[1], 3))


@level("VizirIrav", 49, trick="An L is two rectangles and any cut through a rectangle's centre halves it: the one fair cut runs through both centres, not down the middle.")
def build():
    lv = Level("VizirIrav", 49)
    lv.scenery(background("#f8f0e3", "#eddcd2"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(obj("Friend 1", (-1.5, -3.2), [picture("🐰", 1.0, 2)]),
               obj("Friend 2", (1.5, -3.2), [picture("🐻", 1.0, 2)]))
    lv.add(
        obj("Table", (0, -0.8), [sprite(shape("rounded-rect", (5.0, 4.0), fill="#e3c9a8",
                                                outline="#b08968", width=0.06, radius=0.3), 0)]),
        # Seen from above: it lies still where it is cut.
        obj("Chocolate", AT, [
            sprite(shape("polygon", None, fill="#7f4f24", outline="#582f0e", width=0.1,
                         gradient=("#936639", "#6f4518", 45), points=CHOCOLATE), 3),
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "useAutoMass": True,
             "gravityScale": 0, "linearDrag": 8, "angularDrag": 8},
            {"type": "PolygonCollider2D", "points": CHOCOLATE},
            {"type": "Sliceable", "outline": "Points", "points": CHOCOLATE}], tag="Block"),
        obj("Share", (0, 0, -1), [plain_text("", 0.5, "#fff8e7", 30)], active=False),
        cross("Wrong", (0, -0.5, -0.5), size=1.2),
        confetti((0, -0.3)),
        obj("Knife", comps=[
            {"type": "SpriteSlicer"},
            {"type": "SliceLine"},
            {"type": "SliceStrokeController", "sliceLine": ".", "currentPieceList": ["../Chocolate"]}]),
        obj("Judge", comps=[{"type": "CutToShare", "strokeController": "../Knife",
                             "totalTargetPiece": 2, "delta": 3, "textObj": "../Share",
                             "falseObject": "../Wrong", "onWin": [play("../Confetti")]}]))
    lv.solve("the line through the centres of both rectangles halves each, so it halves the L") \
        .drag(on_line(-2.5), on_line(2.5), moves=16, hold=0)
    lv.wrong_try("cut straight down the middle of the bar") \
        .drag((0.0, 1.0), (0.0, -2.5), moves=14, hold=0)
    return lv


WIN_LINE = tr({
    "en": "Two rectangles, two centres, one line: geometry is delicious!",
    "vi": "Hai hình chữ nhật, hai tâm, một đường thẳng: hình học ngon tuyệt!",
    "es": "Dos rectángulos, dos centros, una línea: ¡la geometría está riquísima!",
    "gm": "Zwei Rechtecke, zwei Mitten, eine Linie: Geometrie ist lecker!",
    "ita": "Due rettangoli, due centri, una linea: la geometria è deliziosa!",
    "jp": "長方形2つ、真ん中2つ、線は1本。図形っておいしい！",
    "kr": "직사각형 둘, 가운데 둘, 선 하나! 기하학은 달콤해요!",
    "ru": "Два прямоугольника, два центра, одна линия: геометрия — это вкусно!",
    "fr": "Deux rectangles, deux centres, une ligne : la géométrie, c'est délicieux !",
    "tr": "İki dikdörtgen, iki merkez, tek çizgi: Geometri çok lezzetli!",
    "ar": "مستطيلان ومركزان وخط واحد: ما ألذّ الهندسة!",
    "in": "दो आयत, दो बीच, एक रेखा: ज्यामिति तो बड़ी स्वादिष्ट है!",
})
