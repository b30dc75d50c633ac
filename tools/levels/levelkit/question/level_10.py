# Question level 10: picture sums with doughnuts, cookies and juice.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "Solve the last line.",
    "vi": "Hãy giải dòng cuối cùng.",
    "es": "Resuelve la última línea.",
    "gm": "Löse die letzte Zeile.",
    "ita": "Risolvi l'ultima riga.",
    "jp": "最後の式を解こう。",
    "kr": "마지막 줄을 풀어 보세요.",
    "ru": "Реши последнюю строку.",
    "fr": "Résous la dernière ligne.",
    "tr": "Son satırı çöz.",
    "ar": "حُلَّ السطر الأخير.",
    "in": "आख़िरी पंक्ति हल करो।",
})

HINT = tr({
    "en": "Look closely: the second line has two cookies, so one cookie is 3 and the juice is 2. Multiply before adding: 4 + 3 × 2 = 10.",
    "vi": "Nhìn kỹ nhé: dòng thứ hai có hai cái bánh quy, nên mỗi cái là 3 và hộp nước là 2. Nhân trước, cộng sau: 4 + 3 × 2 = 10.",
    "es": "Mira bien: en la segunda línea hay dos galletas, así que cada una vale 3 y el zumo vale 2. Multiplica antes de sumar: 4 + 3 × 2 = 10.",
    "gm": "Schau genau hin: In der zweiten Zeile sind zwei Kekse, also ist ein Keks 3 und der Saft 2. Punkt vor Strich: 4 + 3 × 2 = 10.",
    "ita": "Guarda bene: nella seconda riga ci sono due biscotti, quindi un biscotto vale 3 e il succo 2. Prima la moltiplicazione: 4 + 3 × 2 = 10.",
    "jp": "よく見て。2行目にはクッキーが2枚あるから、クッキー1枚は3、ジュースは2。かけ算が先：4 + 3 × 2 = 10。",
    "kr": "잘 보세요. 둘째 줄에는 쿠키가 두 개 있으니 쿠키 하나는 3, 주스는 2예요. 곱셈을 먼저 해요: 4 + 3 × 2 = 10.",
    "ru": "Посмотри внимательно: во второй строке два печенья, значит, одно печенье — 3, а сок — 2. Сначала умножение: 4 + 3 × 2 = 10.",
    "fr": "Regarde bien : la deuxième ligne contient deux biscuits, donc un biscuit vaut 3 et le jus vaut 2. La multiplication d'abord : 4 + 3 × 2 = 10.",
    "tr": "Dikkatli bak: ikinci satırda iki kurabiye var, yani bir kurabiye 3, meyve suyu 2. Önce çarpma yapılır: 4 + 3 × 2 = 10.",
    "ar": "انظر جيدًا: في السطر الثاني قطعتا بسكويت، فالقطعة الواحدة تساوي 3 والعصير يساوي 2. الضرب قبل الجمع: 4 + 3 × 2 = 10.",
    "in": "ध्यान से देखो: दूसरी पंक्ति में दो बिस्कुट हैं, यानी एक बिस्कुट 3 का और जूस 2 का। पहले गुणा करो: 4 + 3 × 2 = 10।",
})


@level("question", 10, trick="Look closely, the second line holds two cookies, and multiply before adding: 4 + 3 × 2 = 10.", taps_win=True)
def build():
    lv = question_level(10, QUESTION, HINT, [card_number(v) for v in ["14", "10", "16", "13"]], 1,
                        "10: one cookie is 3, the juice is 2, and multiplication comes first", 0,
                        "left to right: four plus three, times two", ("#ffe5ec", "#fff7f9"))
    rows = [
        [("e", "🍩"), ("t", "+"), ("e", "🍩"), ("t", "+"), ("e", "🍩"), ("t", "="), ("t", "12")],
        [("e", "🍩"), ("t", "+"), ("ee", "🍪"), ("t", "="), ("t", "10")],
        [("e", "🍪"), ("t", "+"), ("e", "🧃"), ("t", "="), ("t", "5")],
        [("e", "🍩"), ("t", "+"), ("e", "🍪"), ("t", "×"), ("e", "🧃"), ("t", "="), ("t", "?")],
    ]
    items = []
    for r, row in enumerate(rows):
        widths = [1.0 if kind == "ee" else 0.54 for kind, _ in row]
        x = -sum(widths) / 2
        y = 2.5 - r * 0.58
        for i, ((kind, value), w) in enumerate(zip(row, widths)):
            cx = x + w / 2
            name = "Row%dItem%d" % (r, i)
            if kind == "e":
                items.append(obj(name, (cx, y), [picture(value, 0.52, 2)]))
            elif kind == "ee":
                items.append(obj(name + "_0", (cx - 0.25, y), [picture(value, 0.5, 2)]))
                items.append(obj(name + "_1", (cx + 0.25, y), [picture(value, 0.5, 2)]))
            else:
                items.append(obj(name, (cx, y), [plain_text(value, 0.42, INK, 2, language="en")]))
            x += w
    lv.scenery(obj("Stage", (0, -0.45), None, items))
    return lv
