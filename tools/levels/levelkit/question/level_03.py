# Question level 3: how many cards the pile holds.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "How many cards are in this pile?",
    "vi": "Chồng này có bao nhiêu lá thẻ?",
    "es": "¿Cuántas cartas hay en este montón?",
    "gm": "Wie viele Karten liegen in diesem Stapel?",
    "ita": "Quante carte ci sono in questo mazzo?",
    "jp": "この山には\n何枚のカードがある？",
    "kr": "이 더미에는 카드가\n몇 장 있을까요?",
    "ru": "Сколько карточек в этой стопке?",
    "fr": "Combien y a-t-il de cartes dans cette pile ?",
    "tr": "Bu destede kaç kart var?",
    "ar": "كم بطاقةً في هذه الكومة؟",
    "in": "इस ढेर में कितने कार्ड हैं?",
})

HINT = tr({
    "en": "Don't read the numbers, count the cards: flip until the first one comes back. There are 5.",
    "vi": "Đừng đọc các con số, hãy đếm số thẻ: lật cho đến khi lá đầu tiên quay lại. Có 5 lá.",
    "es": "No leas los números, cuenta las cartas: pásalas hasta que vuelva la primera. Hay 5.",
    "gm": "Lies nicht die Zahlen, zähl die Karten: Blättere, bis die erste wiederkommt. Es sind 5.",
    "ita": "Non leggere i numeri, conta le carte: sfogliale finché non torna la prima. Sono 5.",
    "jp": "数字を読むのではなく、カードを数えよう。最初のカードが戻ってくるまでめくると、5枚だよ。",
    "kr": "숫자를 읽지 말고 카드를 세어 보세요. 첫 카드가 다시 나올 때까지 넘기면 5장이에요.",
    "ru": "Не читай числа, считай карточки: листай, пока не вернётся первая. Их 5.",
    "fr": "Ne lis pas les nombres, compte les cartes : fais-les défiler jusqu'au retour de la première. Il y en a 5.",
    "tr": "Sayıları okuma, kartları say: ilk kart geri gelene kadar çevir. 5 kart var.",
    "ar": "لا تقرأ الأرقام، بل عُدَّ البطاقات: قلِّبها حتى تعود الأولى. عددها 5.",
    "in": "संख्याएँ मत पढ़ो, कार्ड गिनो: तब तक पलटो जब तक पहला कार्ड वापस न आ जाए। कुल 5 हैं।",
})


@level("question", 3, trick="Count the cards of the answer pile itself, not the numbers written on them: five.", taps_win=True)
def build():
    lv = question_level(3, QUESTION, HINT, [card_number(v) for v in "74536"], 2,
                        "5: count the cards of the pile, not the numbers on them", 0, "the first number on top",
                        ("#e2ece9", "#f6fbf9"))
    lv.scenery(obj("Cards", (0, 0.85), [picture("🃏", 1.0, 2)]))
    return lv
