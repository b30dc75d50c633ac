# Main level 9: the only fish in the room hangs on the wall.
from levelkit import *

QUESTION = tr({
    "en": "The cat is hungry.\nFeed it!",
    "vi": "Mèo đang đói.\nHãy cho nó ăn!",
    "es": "El gato tiene hambre.\n¡Dale de comer!",
    "gm": "Die Katze hat Hunger.\nFüttere sie!",
    "ita": "Il gatto ha fame.\nDagli da mangiare!",
    "jp": "猫はおなかがすいている。\nごはんをあげよう！",
    "kr": "고양이가 배고파요.\n먹이를 주세요!",
    "ru": "Кошка голодна.\nНакорми её!",
    "fr": "Le chat a faim.\nDonne-lui à manger !",
    "tr": "Kedi aç.\nOnu besle!",
    "ar": "القطة جائعة.\nأطعمها!",
    "in": "बिल्ली भूखी है।\nउसे खाना खिलाओ!",
})

HINT = tr({
    "en": "Cats love fish. The only fish in the room is in the painting on the wall: tap it.",
    "vi": "Mèo rất thích cá. Con cá duy nhất trong phòng nằm trong bức tranh trên tường: chạm vào nó.",
    "es": "A los gatos les encanta el pescado. El único pez de la habitación está en el cuadro de la pared: tócalo.",
    "gm": "Katzen lieben Fisch. Der einzige Fisch im Zimmer ist auf dem Bild an der Wand: Tippe darauf.",
    "ita": "I gatti adorano il pesce. L'unico pesce nella stanza è nel quadro sul muro: toccalo.",
    "jp": "猫は魚が大好き。部屋にいる魚は壁の絵の中だけ。タップしよう。",
    "kr": "고양이는 생선을 좋아해요. 방 안의 유일한 물고기는 벽에 걸린 그림 속에 있어요. 눌러 보세요.",
    "ru": "Кошки обожают рыбу. Единственная рыба в комнате — на картине на стене: нажми на неё.",
    "fr": "Les chats adorent le poisson. Le seul poisson de la pièce est sur le tableau au mur : touche-le.",
    "tr": "Kediler balığa bayılır. Odadaki tek balık duvardaki tablonun içinde: ona dokun.",
    "ar": "القطط تحب السمك. السمكة الوحيدة في الغرفة موجودة في اللوحة على الحائط: المسها.",
    "in": "बिल्लियों को मछली बहुत पसंद है। कमरे में इकलौती मछली दीवार की तस्वीर में है: उस पर टैप करो।",
})



@level("VizirIrav", 9, trick="Cats eat fish, and the only fish in the room is the one in the painting: feed the cat the picture.")
def build():
    lv = Level("VizirIrav", 9)
    lv.scenery(background("#e9d8a6", "#f6efd9"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.add(obj("Painting", (0.9, 0.9), None, [
        obj("Frame", (0, 0, 0.2), [sprite(shape("rounded-rect", (2.0, 1.5), fill="#fefae0", radius=0.08,
                                                outline="#b08968", width=0.14), 1)]),
        obj("Fish", (0, 0), [picture("🐟", 0.95, 2), box(1.2, 1.0),
                             {"type": "SelectionHandler", "isCorrect": True}])]))
    for name, e, x in (("Carrot", "🥕", -1.75), ("Banana", "🍌", -0.6), ("Broccoli", "🥦", 0.55)):
        lv.add(obj(name, (x, -1.5), [picture(e, 0.95, 3), box(1.0, 1.0),
                                     {"type": "SelectionHandler", "isCorrect": False}]))
    lv.scenery(obj("Floor", (0, -4.3, 0.8), [sprite(shape("rect", (9.4, 3.6), fill="#bc8a5f"), -50)]),
               obj("Table", (-0.6, -2.15, 0.5), [sprite(shape("rounded-rect", (3.7, 0.3), fill="#a0522d", radius=0.1), 1)],
                   [obj("LegL", (-1.5, -0.75), [sprite(shape("rect", (0.2, 1.3), fill="#8b4513"), 1)]),
                    obj("LegR", (1.5, -0.75), [sprite(shape("rect", (0.2, 1.3), fill="#8b4513"), 1)])]),
               obj("Cat", (1.75, -2.9), [picture("🐈", 1.3, 3)]),
               obj("Clock", (-1.45, 0.95), [picture("🕰️", 0.9, 2)], [
                   obj("Shelf", (0, -0.5), [sprite(shape("rounded-rect", (1.5, 0.14), fill="#8b5a2b", radius=0.05), 1)])]))
    lv.solve("cats eat fish, and the only fish is the one in the painting").tap("Painting/Fish")
    lv.wrong_try("the food on the table: the carrot is nearest to hand").tap("Carrot")
    return lv
