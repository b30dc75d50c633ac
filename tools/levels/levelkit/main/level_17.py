# Main level 17: the hours on the clocks double.
from levelkit import *

QUESTION = tr({
    "en": "What comes next?",
    "vi": "Tiếp theo là gì?",
    "es": "¿Qué viene después?",
    "gm": "Was kommt als Nächstes?",
    "ita": "Cosa viene dopo?",
    "jp": "次に来るのはどれ？",
    "kr": "다음에 올 것은?",
    "ru": "Что дальше?",
    "fr": "Quelle est la suite ?",
    "tr": "Sırada ne var?",
    "ar": "ما الذي يأتي بعد ذلك؟",
    "in": "आगे क्या आएगा?",
})

HINT = tr({
    "en": "The hours double: 1, 2, 4, 8, then 16. Sixteen o'clock is 4 o'clock.",
    "vi": "Số giờ tăng gấp đôi: 1, 2, 4, 8, rồi 16. 16 giờ chính là 4 giờ chiều.",
    "es": "Las horas se duplican: 1, 2, 4, 8 y luego 16. Las 16:00 son las 4 de la tarde.",
    "gm": "Die Stunden verdoppeln sich: 1, 2, 4, 8, dann 16. 16 Uhr ist auf dem Zifferblatt die 4.",
    "ita": "Le ore raddoppiano: 1, 2, 4, 8, poi 16. Le 16 sono le 4 del pomeriggio.",
    "jp": "時刻が2倍になっていきます：1、2、4、8、そして16。16時は4時です。",
    "kr": "시간이 두 배씩 늘어나요: 1, 2, 4, 8, 그다음은 16. 16시는 4시예요.",
    "ru": "Число часов удваивается: 1, 2, 4, 8, потом 16. А 16 часов — это 4 на циферблате.",
    "fr": "Les heures doublent : 1, 2, 4, 8, puis 16. Et 16 h, c'est 4 heures sur l'horloge.",
    "tr": "Saatler ikiye katlanıyor: 1, 2, 4, 8, sonra 16. Saat 16, kadranda 4'tür.",
    "ar": "الساعات تتضاعف: 1، 2، 4، 8، ثم 16. والساعة 16 هي الرابعة.",
    "in": "घंटे दोगुने होते जाते हैं: 1, 2, 4, 8, फिर 16। 16 बजे का मतलब है 4 बजे।",
})


@level("VizirIrav", 17, trick="The hours double, 1, 2, 4, 8, 16, and sixteen o'clock shows as four on a dial.")
def build():
    lv = Level("VizirIrav", 17)
    lv.scenery(background("#f3e8ff", "#ddd6fe"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    xs = [-2.2, -1.1, 0.0, 1.1, 2.2]
    lv.scenery(obj("Cards", None, None,
                   [obj("Card%d" % i, (x, 1.2), [sprite(shape("rounded-rect", (0.98, 0.98), radius=0.2,
                                                              outline=CARD_EDGE, width=0.04), 2)])
                    for i, x in enumerate(xs)] +
                   [obj("Clock%d" % i, (x, 1.2), [picture(g, 0.78, 4)])
                    for i, (x, g) in enumerate(zip(xs, ["🕐", "🕑", "🕓", "🕗"]))]),
               obj("Mark", (2.2, 1.2, -0.1), [plain_text("?", 0.6, "#7c3aed", 5)]),
               obj("Tray", (0, -2.3), [sprite(shape("rounded-rect", (5.2, 1.5), radius=0.3), 1, color="#ffffffaa")]))
    lv.add(drag_piece("Twelve", "🕛", (-1.6, -2.3), 0.95, 12, radius=0.35, falseObject=dyn("Cross")),
           drag_piece("Ten", "🕙", (0.0, -2.3), 0.95, 10, radius=0.35, falseObject=dyn("Cross")),
           drag_piece("Four", "🕓", (1.6, -2.3), 0.95, 4, radius=0.35, falseObject=dyn("Cross")),
           obj("Gap", (2.2, 1.2), [box(0.98, 0.98, trigger=True), {"type": "PoinCheckTT", "id": 4}]),
           drag_controller(["Twelve", "Ten", "Four"],
                           onWin=[play(dyn("Confetti")), hide(stat("Mark"))]),
           confetti((1.0, 1.2)), cross())
    lv.solve("the hours double: 1, 2, 4, 8, 16, and 16:00 shows as four o'clock").drag("Four", "Gap")
    lv.wrong_try("eight plus four: twelve o'clock").drag("Twelve", "Gap")
    return lv
