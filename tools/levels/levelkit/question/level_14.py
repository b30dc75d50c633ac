# Question level 14: a magic square with a star in it.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "Which number hides under the star?",
    "vi": "Con số nào nấp dưới ngôi sao?",
    "es": "¿Qué número se esconde bajo la estrella?",
    "gm": "Welche Zahl versteckt sich unter dem Stern?",
    "ita": "Quale numero si nasconde sotto la stella?",
    "jp": "星の下にかくれている\n数字は？",
    "kr": "별 아래에 숨은 숫자는\n무엇일까요?",
    "ru": "Какое число спряталось под звёздочкой?",
    "fr": "Quel nombre se cache sous l'étoile ?",
    "tr": "Yıldızın altında hangi sayı saklanıyor?",
    "ar": "ما الرقم المختبئ تحت النجمة؟",
    "in": "तारे के नीचे कौन-सी संख्या छिपी है?",
})

HINT = tr({
    "en": "Every row, every column and both diagonals add up to 15. 4 + ? + 8 = 15, so the star hides 3.",
    "vi": "Mỗi hàng, mỗi cột và cả hai đường chéo đều có tổng là 15. 4 + ? + 8 = 15, vậy dưới ngôi sao là số 3.",
    "es": "Cada fila, cada columna y las dos diagonales suman 15. 4 + ? + 8 = 15, así que bajo la estrella hay un 3.",
    "gm": "Jede Zeile, jede Spalte und beide Diagonalen ergeben zusammen 15. 4 + ? + 8 = 15, also versteckt der Stern eine 3.",
    "ita": "Ogni riga, ogni colonna ed entrambe le diagonali fanno 15. 4 + ? + 8 = 15, quindi sotto la stella c'è il 3.",
    "jp": "どの横の列も、縦の列も、2本のななめも、合計は15。4 + ? + 8 = 15 だから、星の下は3。",
    "kr": "모든 가로줄, 세로줄, 두 대각선의 합은 15예요. 4 + ? + 8 = 15이니까 별 아래는 3이에요.",
    "ru": "Сумма в каждой строке, каждом столбце и на обеих диагоналях равна 15. 4 + ? + 8 = 15, значит, под звёздочкой 3.",
    "fr": "Chaque ligne, chaque colonne et les deux diagonales font 15. 4 + ? + 8 = 15, donc l'étoile cache un 3.",
    "tr": "Her satır, her sütun ve iki köşegenin toplamı 15. 4 + ? + 8 = 15, yani yıldızın altında 3 var.",
    "ar": "مجموع كل صف وكل عمود والقطرين يساوي 15. و4 + ؟ + 8 = 15، إذن تحت النجمة الرقم 3.",
    "in": "हर पंक्ति, हर स्तंभ और दोनों विकर्णों का जोड़ 15 है। 4 + ? + 8 = 15, इसलिए तारे के नीचे 3 है।",
})


@level("question", 14, trick="Every line of the square adds up to 15: 4 + ? + 8 = 15, so the star hides 3.", taps_win=True)
def build():
    lv = question_level(14, QUESTION, HINT, [card_number(v) for v in ["6", "3", "9", "12"]], 1,
                        "3: every line of the square adds up to 15", 0, "the first number on top", ("#e9f5db", "#f8fcf3"))
    values = [["2", "7", "6"], ["9", "5", "1"], ["4", None, "8"]]
    cells = []
    for r, row in enumerate(values):
        for c, v in enumerate(row):
            x, y = (c - 1) * 0.74, 2.09 - r * 0.74
            cells.append(obj("Cell%d%d" % (r, c), (x, y, 0.1), [sprite(shape("rounded-rect", (0.66, 0.66), radius=0.1,
                                                                           outline="#c9d3e0", width=0.04), 1)]))
            cells.append(obj("Value%d%d" % (r, c), (x, y), [plain_text(v, 0.42, INK, 2, language="en")] if v else
                             [picture("⭐", 0.5, 3)]))
    lv.scenery(obj("Stage", (0, -0.6), None, cells))
    return lv
