# Question level 11: two orange circles in different company.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "Which orange circle is bigger?",
    "vi": "Hình tròn màu cam nào lớn hơn?",
    "es": "¿Qué círculo naranja es más grande?",
    "gm": "Welcher orangefarbene Kreis ist größer?",
    "ita": "Quale cerchio arancione è più grande?",
    "jp": "大きいのは\nどちらのオレンジの円？",
    "kr": "어느 주황색 원이 더 클까요?",
    "ru": "Какой оранжевый круг больше?",
    "fr": "Quel cercle orange est le plus grand ?",
    "tr": "Hangi turuncu daire daha büyük?",
    "ar": "أيُّ الدائرتين البرتقاليتين أكبر؟",
    "in": "कौन-सा नारंगी गोला बड़ा है?",
})

LEFT = tr({
    "en": "The left one",
    "vi": "Hình bên trái",
    "es": "El de la izquierda",
    "gm": "Der linke",
    "ita": "Quello a sinistra",
    "jp": "左の円",
    "kr": "왼쪽 원",
    "ru": "Левый",
    "fr": "Celui de gauche",
    "tr": "Soldaki",
    "ar": "الدائرة اليسرى",
    "in": "बाईं ओर वाला",
})

RIGHT = tr({
    "en": "The right one",
    "vi": "Hình bên phải",
    "es": "El de la derecha",
    "gm": "Der rechte",
    "ita": "Quello a destra",
    "jp": "右の円",
    "kr": "오른쪽 원",
    "ru": "Правый",
    "fr": "Celui de droite",
    "tr": "Sağdaki",
    "ar": "الدائرة اليمنى",
    "in": "दाईं ओर वाला",
})

SAME = tr({
    "en": "Both are the same size",
    "vi": "Hai hình to bằng nhau",
    "es": "Los dos son iguales",
    "gm": "Beide sind gleich groß",
    "ita": "Sono uguali",
    "jp": "どちらも同じ大きさ",
    "kr": "둘 다 같아요",
    "ru": "Они одинаковые",
    "fr": "Ils ont la même taille",
    "tr": "İkisi de aynı boyda",
    "ar": "هما بالحجم نفسه",
    "in": "दोनों बराबर हैं",
})

HINT = tr({
    "en": "Both orange circles are exactly the same size. The big and small circles around them fool your eyes.",
    "vi": "Hai hình tròn màu cam to bằng nhau. Những hình tròn to và nhỏ xung quanh đã đánh lừa mắt bạn.",
    "es": "Los dos círculos naranjas son exactamente iguales. Los círculos grandes y pequeños que los rodean engañan a tus ojos.",
    "gm": "Beide orangefarbenen Kreise sind genau gleich groß. Die großen und kleinen Kreise drumherum täuschen deine Augen.",
    "ita": "I due cerchi arancioni sono identici. I cerchi grandi e piccoli intorno ingannano i tuoi occhi.",
    "jp": "2つのオレンジの円はまったく同じ大きさ。まわりの大きい円と小さい円が目をだましているんだ。",
    "kr": "두 주황색 원은 크기가 똑같아요. 주변의 큰 원과 작은 원이 눈을 속이는 거예요.",
    "ru": "Оба оранжевых круга совершенно одинаковые. Большие и маленькие круги вокруг обманывают глаз.",
    "fr": "Les deux cercles orange ont exactement la même taille. Les grands et les petits cercles autour trompent tes yeux.",
    "tr": "İki turuncu daire de tam olarak aynı boyda. Etraflarındaki büyük ve küçük daireler gözünü yanıltıyor.",
    "ar": "الدائرتان البرتقاليتان بالحجم نفسه تمامًا. الدوائر الكبيرة والصغيرة حولهما تخدع عينيك.",
    "in": "दोनों नारंगी गोले बिल्कुल बराबर हैं। उनके चारों ओर के बड़े और छोटे गोले तुम्हारी आँखों को धोखा देते हैं।",
})


@level("question", 11, trick="The circles around them fool the eye: both orange circles are exactly the same size.", taps_win=True)
def build():
    cards = [card_text(question_key(11, k), v, 0.46, 2.9) for k, v in (("Left", LEFT), ("Right", RIGHT), ("Same", SAME))]
    lv = question_level(11, QUESTION, HINT, cards, 2, "the same size: the circles around them fool the eye", 1,
                        "the circle among the small ones looks bigger", ("#fff1e6", "#fffaf5"))
    import math
    ring = lambda cx, cy, r, n, d, name: [obj("%s%d" % (name, i), (round(cx + r * math.cos(2 * math.pi * i / n + math.pi / 2), 4),
                                                                   round(cy + r * math.sin(2 * math.pi * i / n + math.pi / 2), 4)),
                                              [sprite(shape("circle", (d, d), fill="#a8b2c1"), 2)]) for i in range(n)]
    lv.scenery(obj("Stage", (0, -0.45), None,
                   [obj("LeftCore", (-1.35, 1.28), [sprite(shape("circle", (0.62, 0.62), fill="#f77f00"), 3)]),
                    obj("RightCore", (1.4, 1.28), [sprite(shape("circle", (0.62, 0.62), fill="#f77f00"), 3)])]
                   + ring(-1.35, 1.28, 0.92, 6, 0.78, "Big") + ring(1.4, 1.28, 0.52, 8, 0.2, "Small")))
    return lv
