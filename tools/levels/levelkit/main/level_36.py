# Main level 36: a food and a home for each of four animals.
from levelkit import *

QUESTION = tr({
    "en": "Give each animal its food and its home",
    "vi": "Cho mỗi con vật thức ăn và ngôi nhà của nó",
    "es": "Dale a cada animal su comida y su casa",
    "gm": "Gib jedem Tier sein Futter und sein Zuhause",
    "ita": "Dai a ogni animale il suo cibo e la sua casa",
    "jp": "それぞれの動物にえさとすみかをあげよう",
    "kr": "각 동물에게 먹이와 집을 찾아 주세요",
    "ru": "Дай каждому животному его еду и его дом",
    "fr": "Donne à chaque animal sa nourriture et sa maison",
    "tr": "Her hayvana yiyeceğini ve evini ver",
    "ar": "أعطِ كل حيوان طعامه وبيته",
    "in": "हर जानवर को उसका खाना और उसका घर दो",
})

HINT = tr({
    "en": "Draw one line per row: food, animal, home. Dog: bone and house. Monkey: banana and palm tree. Camel: cactus and desert. Penguin: fish and ice.",
    "vi": "Vẽ một đường cho mỗi hàng: thức ăn, con vật, ngôi nhà. Chó: khúc xương và ngôi nhà. Khỉ: chuối và cây dừa. Lạc đà: xương rồng và sa mạc. Chim cánh cụt: cá và băng.",
    "es": "Traza una línea por fila: comida, animal, casa. Perro: hueso y casa. Mono: plátano y palmera. Camello: cactus y desierto. Pingüino: pescado y hielo.",
    "gm": "Zieh pro Reihe eine Linie: Futter, Tier, Zuhause. Hund: Knochen und Haus. Affe: Banane und Palme. Kamel: Kaktus und Wüste. Pinguin: Fisch und Eis.",
    "ita": "Traccia una linea per ogni riga: cibo, animale, casa. Cane: osso e casa. Scimmia: banana e palma. Cammello: cactus e deserto. Pinguino: pesce e ghiaccio.",
    "jp": "1列に1本ずつ線を引こう：えさ、動物、すみか。イヌ：骨と家。サル：バナナとヤシの木。ラクダ：サボテンと砂漠。ペンギン：魚と氷。",
    "kr": "한 줄에 선을 하나씩 그으세요: 먹이, 동물, 집. 개: 뼈와 집. 원숭이: 바나나와 야자나무. 낙타: 선인장과 사막. 펭귄: 물고기와 얼음.",
    "ru": "Проведи по одной линии в каждом ряду: еда, животное, дом. Собака: кость и дом. Обезьяна: банан и пальма. Верблюд: кактус и пустыня. Пингвин: рыба и лёд.",
    "fr": "Trace une ligne par rangée : nourriture, animal, maison. Chien : os et maison. Singe : banane et palmier. Chameau : cactus et désert. Manchot : poisson et glace.",
    "tr": "Her sıra için bir çizgi çek: yiyecek, hayvan, ev. Köpek: kemik ve ev. Maymun: muz ve palmiye. Deve: kaktüs ve çöl. Penguen: balık ve buz.",
    "ar": "ارسم خطًا واحدًا لكل صف: الطعام ثم الحيوان ثم البيت. الكلب: عظمة وبيت. القرد: موز ونخلة. الجمل: صبّار وصحراء. البطريق: سمك وجليد.",
    "in": "हर पंक्ति के लिए एक रेखा खींचो: खाना, जानवर, घर। कुत्ता: हड्डी और घर। बंदर: केला और ताड़ का पेड़। ऊँट: कैक्टस और रेगिस्तान। पेंगुइन: मछली और बर्फ़।",
})


@level("VizirIrav", 36, trick="Each animal in the middle links to its food on one side and its home on the other, in one stroke: the penguin eats fish on the ice, the camel lives in the desert.")
def build():
    lv = Level("VizirIrav", 36)
    lv.scenery(background("#e9f5db", "#cfe1b9"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    ys = [1.45, 0.0, -1.45, -2.9]
    foods = [("🐟", 1), ("🦴", 2), ("🌵", 3), ("🍌", 0)]
    animals = [("🐕", 2), ("🐒", 0), ("🐫", 3), ("🐧", 1)]
    homes = [("🧊", 1), ("🏜️", 3), ("🌴", 0), ("🏠", 2)]
    line = lambda: {"type": "LineRenderer", "positions": [], "startWidth": 0.09, "endWidth": 0.09,
                    "startColor": INK, "endColor": INK, "capVertices": 4, "sortingOrder": 1}
    points = [connect_point("Food%d" % i, (-2.0, y), g, 0, k, 0.62, card=1.15, kind="ConnectPoint230", isLeft=True)
              for i, ((g, k), y) in enumerate(zip(foods, ys))]
    points += [connect_point("Home%d" % i, (2.0, y), g, 2, k, -0.62, card=1.15, kind="ConnectPoint230", isLeft=False)
               for i, ((g, k), y) in enumerate(zip(homes, ys))]
    for i, ((g, k), y) in enumerate(zip(animals, ys)):
        p = connect_point("Animal%d" % i, (0, y), g, 1, k, 0.0, card=1.15, kind="ConnectMidPoint",
                          leftTrans="LeftAnchor", righTrans="RightAnchor", leftLine="LeftLine", rightLine="RightLine")
        p["components"][3]["startTrans"] = "Centre"
        p["children"] = [c for c in p["children"] if c["name"] != "Anchor"] + [
            obj("Centre", (0, 0)),
            obj("LeftAnchor", (-0.62, 0), [sprite(shape("circle", (0.18, 0.18), fill=INK), 4)]),
            obj("RightAnchor", (0.62, 0), [sprite(shape("circle", (0.18, 0.18), fill=INK), 4)]),
            obj("LeftLine", (0, 0), [line()]), obj("RightLine", (0, 0), [line()])]
        points.append(p)
    lv.add(*points, obj("Connect", (0, 0), [{"type": "ConnectMultiController", "map": "/", "timeDelayFinish": 0.8,
                                             "listPoints": ["../Animal%d" % i for i in range(4)]}]))
    r = lv.solve("one stroke per row: food, animal, home")
    for food, animal, home in [(1, 0, 3), (3, 1, 2), (2, 2, 1), (0, 3, 0)]:
        r.drag("Food%d" % food, "Home%d" % home, via=["Animal%d" % animal]).wait(12)
    w = lv.wrong_try("each row straight across")
    for i in range(4):
        w.drag("Food%d" % i, "Home%d" % i, via=["Animal%d" % i]).wait(12)
    w.wait(60)
    return lv
