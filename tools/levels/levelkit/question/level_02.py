# Question level 2: apples, a tomato and a peach.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "How many apples are there?",
    "vi": "Có bao nhiêu quả táo?",
    "es": "¿Cuántas manzanas hay?",
    "gm": "Wie viele Äpfel sind es?",
    "ita": "Quante mele ci sono?",
    "jp": "りんごはいくつある？",
    "kr": "사과는 몇 개일까요?",
    "ru": "Сколько здесь яблок?",
    "fr": "Combien y a-t-il de pommes ?",
    "tr": "Kaç tane elma var?",
    "ar": "كم تفاحةً هنا؟",
    "in": "यहाँ कितने सेब हैं?",
})

HINT = tr({
    "en": "The green apple is an apple too, but the tomato and the peach are not. That makes 4.",
    "vi": "Quả táo xanh cũng là táo, còn quả cà chua và quả đào thì không. Vậy là 4 quả.",
    "es": "La manzana verde también es una manzana, pero el tomate y el melocotón no. Son 4.",
    "gm": "Der grüne Apfel ist auch ein Apfel, die Tomate und der Pfirsich aber nicht. Also 4.",
    "ita": "Anche la mela verde è una mela, ma il pomodoro e la pesca no. Quindi sono 4.",
    "jp": "青りんごもりんごだけど、トマトと桃はりんごじゃないよ。だから4つ。",
    "kr": "초록 사과도 사과지만 토마토와 복숭아는 아니에요. 그래서 4개예요.",
    "ru": "Зелёное яблоко — тоже яблоко, а помидор и персик — нет. Значит, 4.",
    "fr": "La pomme verte est aussi une pomme, mais pas la tomate ni la pêche. Ça fait 4.",
    "tr": "Yeşil elma da bir elmadır ama domates ve şeftali değildir. Yani 4 tane.",
    "ar": "التفاحة الخضراء تفاحة أيضًا، أما الطماطم والخوخة فلا. إذن الجواب 4.",
    "in": "हरा सेब भी सेब ही है, पर टमाटर और आड़ू नहीं। तो कुल 4 हुए।",
})


@level("question", 2, trick="A green apple is an apple too, while the red tomato and the peach are not: four.", taps_win=True)
def build():
    lv = question_level(2, QUESTION, HINT, [card_number(v) for v in "5346"], 2,
                        "4: the green apple counts, the tomato and the peach do not", 1, "three red apples",
                        ("#fde2e4", "#fff5f6"))
    fruit = ["🍎", "🍅", "🍏", "🍎", "🍑", "🍎"]
    lv.scenery(obj("Stage", (0, -0.55), None, [obj("Fruit%d" % i, ((i % 3 - 1) * 1.5, 2.1 if i < 3 else 1.05),
                                                  [picture(g, 0.95, 2)]) for i, g in enumerate(fruit)]))
    return lv
