# Main level 32: a cookie jar and a napkin on a plate.
from levelkit import *

QUESTION = tr({
    "en": "Eat the cookie",
    "vi": "Ăn chiếc bánh quy",
    "es": "Cómete la galleta",
    "gm": "Iss den Keks",
    "ita": "Mangia il biscotto",
    "jp": "クッキーを食べよう",
    "kr": "쿠키를 먹으세요",
    "ru": "Съешь печенье",
    "fr": "Mange le biscuit",
    "tr": "Kurabiyeyi ye",
    "ar": "كُل البسكويتة",
    "in": "कुकी खाओ",
})

HINT = tr({
    "en": "The cookie on the jar is only a picture. Slide the napkin off the plate and bite the real cookie four times.",
    "vi": "Chiếc bánh trên hũ chỉ là hình vẽ. Hãy kéo tấm khăn ra khỏi đĩa và cắn chiếc bánh thật bốn lần.",
    "es": "La galleta del tarro es solo un dibujo. Aparta la servilleta del plato y muerde la galleta de verdad cuatro veces.",
    "gm": "Der Keks auf dem Glas ist nur ein Bild. Schieb die Serviette vom Teller und beiß viermal vom echten Keks ab.",
    "ita": "Il biscotto sul barattolo è solo un disegno. Togli il tovagliolo dal piatto e mordi quattro volte il biscotto vero.",
    "jp": "ビンのクッキーはただの絵です。お皿のナプキンをどかして、本物のクッキーを4回かじろう。",
    "kr": "병에 있는 쿠키는 그림일 뿐이에요. 접시 위의 냅킨을 치우고 진짜 쿠키를 네 번 베어 무세요.",
    "ru": "Печенье на банке — это просто картинка. Сдвинь салфетку с тарелки и откуси настоящее печенье четыре раза.",
    "fr": "Le biscuit sur le bocal n'est qu'un dessin. Fais glisser la serviette hors de l'assiette et croque quatre fois le vrai biscuit.",
    "tr": "Kavanozdaki kurabiye sadece bir resim. Peçeteyi tabaktan kaydır ve gerçek kurabiyeden dört ısırık al.",
    "ar": "البسكويتة المرسومة على البرطمان مجرد صورة. اسحب المنديل عن الصحن وخذ أربع قضمات من البسكويتة الحقيقية.",
    "in": "मर्तबान पर बनी कुकी बस एक तस्वीर है। प्लेट से नैपकिन हटाओ और असली कुकी को चार बार काटो।",
})


@level("VizirIrav", 32, trick="The cookie on the jar is only a picture: the real one waits under the napkin, and takes four bites.")
def build():
    lv = Level("VizirIrav", 32)
    lv.scenery(background("#fff0f3", "#ffd6e0"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    bites = [(45, 0.45), (180, 0.5), (270, 0.5)]
    stages = [bitten_disc(1.1, bites[:k]) for k in range(1, 4)]
    stages.append(shape("polygon", None, fill="#d4a056", outline="#8b5a2b", width=0.05,
                        points=[[-0.3, -0.1], [0.1, -0.25], [0.35, 0.05], [0.0, 0.2]]))
    lv.scenery(ground(-2.4, "#c08552", order=-20),
               obj("Plate", (0.4, -1.9, 0.5), [sprite(shape("ellipse", (3.6, 1.6)), 0)]),
)
    # The jar only has a picture of a cookie on it: biting that is the wrong answer.
    lv.add(obj("Jar", (-1.3, 0.85, 0.5), [sprite(shape("rounded-rect", (2.0, 2.3), fill="#cfe8ff90", radius=0.3), 0),
                                         box(2.0, 2.3), {"type": "SelectionHandler", "isCorrect": False}], [
               obj("Lid", (0, 1.2), [sprite(shape("rounded-rect", (1.6, 0.35), fill="#e76f51", radius=0.1), 1)]),
               obj("Picture", (0, -0.1), [picture("🍪", 1.2, 1)])], layer=4),
           obj("Mover", (0, 0), [{"type": "TapToMoveController", "map": "/", "lay": 1}]),
           obj("Cookie", (0.4, -1.7, 0.1), [sprite(bitten_disc(1.1, []), 2), circle(1.1),
                                           {"type": "TapCookie", "levelMap": "/", "cookie": ".", "cookieList": stages,
                                            "endGame": "../Crumbs", "eatList": ["eat"], "yummy": "yummy"}],
               [obj("Chip%d" % i, p, [sprite(shape("circle", (d, d), fill="#4e2a0e"), 3)])
                for i, (p, d) in enumerate([((-0.4, 0.3), 0.2), ((0.35, -0.35), 0.18), ((-0.2, -0.5), 0.16)])],
               layer=10),
           obj("Napkin", (0.4, -1.7), [sprite(shape("rounded-rect", (2.9, 2.7), fill="#f1f1f1", radius=0.15), 5), box(2.9, 2.7)],
               [obj("Check%d" % i, p, [sprite(shape("rect", s, fill="#e63946a0"), 6)])
                for i, (p, s) in enumerate([((0, 0.6), (2.9, 0.18)), ((0, -0.6), (2.9, 0.18)),
                                            ((-0.6, 0), (0.18, 2.7)), ((0.6, 0), (0.18, 2.7))])]),
           dust((0.4, -1.7), "Crumbs", "#d4a056", 40))
    lv.solve("the cookie on the jar is a picture: slide the napkin off and bite the real cookie 4 times")\
        .drag(("Napkin", (0.8, -0.5)), (2.2, -3.7), moves=16, hold=2).wait(8).taps("Cookie", 4, gap=20)
    lv.wrong_try("bite the cookie on the jar").tap("Jar").wait(90)
    return lv
