# Question level 17: the numbers on a clock face.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "How many times does the digit 1 appear on this clock face?",
    "vi": "Chữ số 1 xuất hiện bao nhiêu lần trên mặt đồng hồ này?",
    "es": "¿Cuántas veces aparece el dígito 1 en esta esfera de reloj?",
    "gm": "Wie oft kommt die Ziffer 1 auf diesem Zifferblatt vor?",
    "ita": "Quante volte compare la cifra 1 su questo quadrante?",
    "jp": "この文字盤に数字の「1」は\n何回出てくる？",
    "kr": "이 시계 판에 숫자 1은\n몇 번 나올까요?",
    "ru": "Сколько раз цифра 1 встречается на этом циферблате?",
    "fr": "Combien de fois le chiffre 1 apparaît-il sur ce cadran ?",
    "tr": "Bu saat kadranında 1 rakamı kaç kez geçiyor?",
    "ar": "كم مرة يظهر الرقم 1 على وجه هذه الساعة؟",
    "in": "इस घड़ी पर अंक 1 कितनी बार आता है?",
})

HINT = tr({
    "en": "Count digits, not numbers: 1, 10, 11 (twice) and 12. That makes 5.",
    "vi": "Hãy đếm chữ số chứ không phải con số: 1, 10, 11 (hai lần) và 12. Tổng cộng là 5.",
    "es": "Cuenta dígitos, no números: 1, 10, 11 (dos veces) y 12. En total, 5.",
    "gm": "Zähl Ziffern, nicht Zahlen: 1, 10, 11 (zweimal) und 12. Das macht 5.",
    "ita": "Conta le cifre, non i numeri: 1, 10, 11 (due volte) e 12. In tutto fanno 5.",
    "jp": "数ではなく数字を数えよう。1、10、11（2回）、12で、合計5回。",
    "kr": "수가 아니라 숫자를 세어 보세요. 1, 10, 11(두 번), 12, 모두 5번이에요.",
    "ru": "Считай цифры, а не числа: 1, 10, 11 (дважды) и 12. Всего 5.",
    "fr": "Compte les chiffres, pas les nombres : 1, 10, 11 (deux fois) et 12. Ça fait 5.",
    "tr": "Sayıları değil, rakamları say: 1, 10, 11 (iki kez) ve 12. Toplam 5.",
    "ar": "عُدَّ الأرقام المفردة لا الأعداد: 1 و10 و11 (مرتان) و12. المجموع 5.",
    "in": "संख्याएँ नहीं, अंक गिनो: 1, 10, 11 (दो बार) और 12। कुल 5 हुए।",
})


@level("question", 17, trick="Count digits, not numbers: 1, 10, 11 twice and 12 make five ones.", taps_win=True)
def build():
    lv = question_level(17, QUESTION, HINT, [card_number(v) for v in "6453"], 2, "5: 1, 10, 11 twice and 12", 1,
                        "eleven counted once", ("#fefae0", "#fffdf2"), question_size=0.32)
    import math
    hours = [obj("Hour%d" % h, (round(0.76 * math.sin(math.radians(30 * h)), 4), round(1.15 + 0.76 * math.cos(math.radians(30 * h)), 4)),
                 [plain_text(str(h), 0.25, INK, 2, language="en")]) for h in range(1, 13)]
    lv.scenery(obj("Stage", (0, -0.3), None, [
        obj("Face", (0, 1.15, 0.1), [sprite(shape("circle", (2.05, 2.05), outline="#495057", width=0.06), 1)])] + hours + [
        obj("Hub", (0, 1.15), [sprite(shape("circle", (0.12, 0.12), fill="#495057"), 4)]),
        obj("HourHand", (0.16, 1.24), [sprite(shape("rect", (0.38, 0.06), fill="#495057"), 3)], rot=30),
        obj("MinuteHand", (0, 1.42), [sprite(shape("rect", (0.05, 0.54), fill="#495057"), 3)])]))
    return lv
