# Question level 12: a pile of fruit cards that come in pairs.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "Which card has no twin?",
    "vi": "Lá thẻ nào không có cặp?",
    "es": "¿Qué carta no tiene pareja?",
    "gm": "Welche Karte hat keinen Zwilling?",
    "ita": "Quale carta non ha la sua gemella?",
    "jp": "ペアがいないカードはどれ？",
    "kr": "짝이 없는 카드는 무엇일까요?",
    "ru": "У какой карточки нет пары?",
    "fr": "Quelle carte n'a pas de jumelle ?",
    "tr": "Hangi kartın eşi yok?",
    "ar": "أيُّ بطاقةٍ ليس لها توأم؟",
    "in": "किस कार्ड का कोई जोड़ीदार नहीं है?",
})

HINT = tr({
    "en": "Flip through all 7 cards. Every fruit comes twice except the cherries.",
    "vi": "Hãy lật hết cả 7 lá. Loại quả nào cũng xuất hiện hai lần, trừ quả anh đào.",
    "es": "Pasa las 7 cartas. Todas las frutas salen dos veces menos las cerezas.",
    "gm": "Blättere alle 7 Karten durch. Jede Frucht kommt zweimal vor, nur die Kirschen nicht.",
    "ita": "Sfoglia tutte e 7 le carte. Ogni frutto compare due volte, tranne le ciliegie.",
    "jp": "7枚全部めくってみよう。さくらんぼ以外のフルーツは2回ずつ出てくるよ。",
    "kr": "7장을 모두 넘겨 보세요. 체리만 빼고 모든 과일이 두 번씩 나와요.",
    "ru": "Пролистай все 7 карточек. Каждый фрукт встречается дважды, кроме вишни.",
    "fr": "Fais défiler les 7 cartes. Chaque fruit apparaît deux fois, sauf les cerises.",
    "tr": "7 kartın hepsine bak. Kiraz dışında her meyve iki kez çıkıyor.",
    "ar": "قلِّب البطاقات السبع كلها. كل فاكهة تظهر مرتين إلا الكرز.",
    "in": "सातों कार्ड पलटकर देखो। चेरी को छोड़कर हर फल दो बार आता है।",
})


@level("question", 12, trick="Flip through the whole pile: every fruit comes twice except the cherries.", taps_win=True)
def build():
    lv = question_level(12, QUESTION, HINT, [card_picture(g) for g in ["🍇", "🍌", "🍎", "🍌", "🍒", "🍇", "🍎"]], 4,
                        "the cherries: every other fruit comes twice", 0, "the grapes on top, before looking at the rest",
                        ("#f3e8ff", "#fbf7ff"))
    lv.scenery(obj("Socks", (0, 0.85), [picture("🧦", 1.0, 2)]))
    return lv
