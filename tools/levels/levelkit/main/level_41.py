# Main level 41: share a wedge of cake fairly; the thin end holds far less than it looks.
from levelkit import *

QUESTION = tr({
    "en": "Cut the cake so that both get the same amount",
    "vi": "Hãy cắt bánh sao cho hai bạn được phần bằng nhau",
    "es": "Corta el pastel para que los dos reciban lo mismo",
    "gm": "Schneide den Kuchen so, dass beide gleich viel bekommen",
    "ita": "Taglia la torta in modo che abbiano entrambi la stessa quantità",
    "jp": "2人が同じ量になるようにケーキを切ろう",
    "kr": "두 사람이 똑같이 먹도록 케이크를 잘라 주세요",
    "ru": "Разрежь торт так, чтобы обоим досталось поровну",
    "fr": "Coupe le gâteau pour que les deux en aient autant",
    "tr": "Pastayı ikisi de eşit pay alacak şekilde kes",
    "ar": "اقطع الكعكة بحيث يحصل كلاهما على القدر نفسه",
    "in": "केक ऐसे काटो कि दोनों को बराबर मिले",
})

HINT = tr({
    "en": "The thin end of a wedge holds much less cake than it looks. Cut straight down about three quarters of the way towards the wide end.",
    "vi": "Đầu nhọn của miếng bánh ít hơn nhiều so với vẻ ngoài. Hãy cắt thẳng xuống ở khoảng ba phần tư quãng đường về phía đầu rộng.",
    "es": "La punta de una porción tiene mucho menos pastel de lo que parece. Corta en vertical a unas tres cuartas partes del camino hacia el lado ancho.",
    "gm": "Die Spitze eines Kuchenstücks enthält viel weniger, als es aussieht. Schneide senkrecht, etwa drei Viertel des Weges zum breiten Ende hin.",
    "ita": "La punta di una fetta contiene molta meno torta di quanto sembri. Taglia dritto verso il basso a circa tre quarti della strada verso il lato largo.",
    "jp": "ケーキの細い先は見た目よりずっと少ない。太い方へ4分の3ほど進んだところで、まっすぐ下に切ろう。",
    "kr": "조각 케이크의 뾰족한 끝은 보기보다 훨씬 적어요. 넓은 쪽으로 4분의 3쯤 간 곳에서 똑바로 아래로 자르세요.",
    "ru": "В узком конце куска торта гораздо меньше, чем кажется. Режь прямо вниз примерно на трёх четвертях пути к широкому краю.",
    "fr": "La pointe d'une part contient bien moins de gâteau qu'il n'y paraît. Coupe tout droit vers le bas, aux trois quarts du chemin vers le côté large.",
    "tr": "Dilimin ince ucu göründüğünden çok daha az pasta taşır. Geniş uca doğru yolun dörtte üçünde dümdüz aşağı kes.",
    "ar": "الطرف الرفيع من القطعة فيه كعك أقل بكثير مما يبدو. اقطع عموديًا عند نحو ثلاثة أرباع المسافة نحو الطرف العريض.",
    "in": "टुकड़े के पतले सिरे में जितना दिखता है उससे बहुत कम केक होता है। चौड़े सिरे की ओर लगभग तीन-चौथाई दूरी पर सीधा नीचे काटो।",
})

# The wedge: its tip on the left, its wide end on the right. A straight cut at x halves it
# where ((x - TIP) / LENGTH)^2 = 1/2, three quarters of the way along, not in the middle.
TIP = -2.3
WIDE = 2.1
HALF_HEIGHT = 1.1
CAKE = [[TIP, 0.0], [WIDE, -HALF_HEIGHT], [WIDE, HALF_HEIGHT]]
FAIR_X = round(TIP + (WIDE - TIP) / 2 ** 0.5, 2)
MIDDLE_X = round((TIP + WIDE) / 2, 2)
CAKE_Y = -0.6


@level("VizirIrav", 41, trick="The thin end of a wedge holds little cake: the fair cut is three quarters of the way to the wide end, not in the middle.")
def build():
    lv = Level("VizirIrav", 41)
    lv.scenery(background("#fff1e6", "#fde2e4"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(obj("Girl", (-1.6, -3.1), [picture("👧", 1.3, 2)]),
               obj("Boy", (1.6, -3.1), [picture("👦", 1.3, 2)]))
    lv.add(
        obj("Plate", (0, CAKE_Y - 1.35), [sprite(shape("ellipse", (5.2, 0.7), fill="#f8f9fa",
                                                       outline="#ced4da", width=0.06), 1),
                                          box(5.0, 0.3, offset=(0, 0.1))]),
        obj("Cake", (0, CAKE_Y), [
            # Sponge under a rim of pink icing.
            sprite(shape("polygon", None, fill="#f6d7a7", outline="#ff8fab", width=0.13,
                         gradient=("#fbe8c8", "#eab676", 0), points=CAKE), 3),
            {"type": "Rigidbody2D", "bodyType": "Static", "useAutoMass": True},
            {"type": "PolygonCollider2D", "points": CAKE},
            {"type": "Sliceable", "outline": "Points", "points": CAKE}], tag="Block"),
        obj("Knife", comps=[
            {"type": "SpriteSlicer"},
            {"type": "SliceLine"},
            {"type": "SliceStrokeController", "sliceLine": ".", "currentPieceList": ["../Cake"]}]),
        obj("Share", (0, 0, -1), [plain_text("", 0.5, "#6a040f", 30)], active=False),
        cross("Wrong", (0, CAKE_Y, -0.5), size=1.2),
        confetti((0, 0.5)),
        obj("Judge", comps=[{"type": "CutToShare", "strokeController": "../Knife",
                             "totalTargetPiece": 2, "delta": 5, "textObj": "../Share",
                             "falseObject": "../Wrong", "onWin": [play("../Confetti")]}]))
    lv.solve("the thin end holds little cake: cut three quarters of the way to the wide end") \
        .drag((FAIR_X, 1.6), (FAIR_X, -2.2), moves=14, hold=0)
    lv.wrong_try("cut the wedge in the middle of its length") \
        .drag((MIDDLE_X, 1.6), (MIDDLE_X, -2.2), moves=14, hold=0)
    return lv
