# Main level 4: the colour words are painted in other colours.
from levelkit import *

QUESTION = tr({
    "en": "Tap the word RED",
    "vi": "Chạm vào chữ ĐỎ",
    "es": "Toca la palabra ROJO",
    "gm": "Tippe auf das Wort ROT",
    "ita": "Tocca la parola ROSSO",
    "jp": "「あか」の文字をタップしよう",
    "kr": "빨강이라는 글자를 누르세요",
    "ru": "Нажми на слово КРАСНЫЙ",
    "fr": "Touche le mot ROUGE",
    "tr": "KIRMIZI kelimesine dokun",
    "ar": "المس كلمة أحمر",
    "in": "लाल शब्द पर टैप करो",
})

BLUE = tr({
    "en": "BLUE",
    "vi": "XANH DƯƠNG",
    "es": "AZUL",
    "gm": "BLAU",
    "ita": "BLU",
    "jp": "あお",
    "kr": "파랑",
    "ru": "СИНИЙ",
    "fr": "BLEU",
    "tr": "MAVİ",
    "ar": "أزرق",
    "in": "नीला",
})

GREEN = tr({
    "en": "GREEN",
    "vi": "XANH LÁ",
    "es": "VERDE",
    "gm": "GRÜN",
    "ita": "VERDE",
    "jp": "みどり",
    "kr": "초록",
    "ru": "ЗЕЛЁНЫЙ",
    "fr": "VERT",
    "tr": "YEŞİL",
    "ar": "أخضر",
    "in": "हरा",
})

PURPLE = tr({
    "en": "PURPLE",
    "vi": "TÍM",
    "es": "MORADO",
    "gm": "LILA",
    "ita": "VIOLA",
    "jp": "むらさき",
    "kr": "보라",
    "ru": "ФИОЛЕТОВЫЙ",
    "fr": "VIOLET",
    "tr": "MOR",
    "ar": "بنفسجي",
    "in": "बैंगनी",
})

RED = tr({
    "en": "RED",
    "vi": "ĐỎ",
    "es": "ROJO",
    "gm": "ROT",
    "ita": "ROSSO",
    "jp": "あか",
    "kr": "빨강",
    "ru": "КРАСНЫЙ",
    "fr": "ROUGE",
    "tr": "KIRMIZI",
    "ar": "أحمر",
    "in": "लाल",
})

HINT = tr({
    "en": "Read the words, not their colours. The word RED is painted green.",
    "vi": "Hãy đọc chữ, đừng nhìn màu. Chữ ĐỎ được tô màu xanh lá.",
    "es": "Lee las palabras, no sus colores. La palabra ROJO está pintada de verde.",
    "gm": "Lies die Wörter, nicht ihre Farben. Das Wort ROT ist grün gefärbt.",
    "ita": "Leggi le parole, non i colori. La parola ROSSO è scritta in verde.",
    "jp": "色ではなく文字を読もう。「あか」という文字は緑色だよ。",
    "kr": "색이 아니라 글자를 읽으세요. 빨강이라는 글자는 초록색이에요.",
    "ru": "Читай слова, а не их цвет. Слово КРАСНЫЙ написано зелёным.",
    "fr": "Lis les mots, pas leurs couleurs. Le mot ROUGE est écrit en vert.",
    "tr": "Renklere değil, kelimelere bak. KIRMIZI kelimesi yeşile boyanmış.",
    "ar": "اقرأ الكلمات لا ألوانها. كلمة أحمر مكتوبة باللون الأخضر.",
    "in": "रंग नहीं, शब्द पढ़ो। लाल शब्द हरे रंग में लिखा है।",
})



# Random taps may win: a pick among four words: a wrong pick loses, but a lucky first tap can
# land on the right one.
@level("VizirIrav", 4, trick="Read the words, not their colours: the word RED is the one painted green.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 4)
    lv.scenery(background("#f1f5f9", "#ffffff"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    words = [("Blue", BLUE, "#e63946"), ("Green", GREEN, "#7b2cbf"), ("Red", RED, "#2a9d8f"),
             ("Purple", PURPLE, "#1d4ed8")]
    # Long bars, one word each, so that the longest word ("ФИОЛЕТОВЫЙ") still reads large.
    bar = (4.6, 1.05)
    lv.add(level91([((0, 1.35 - 1.25 * i), [label(lv.text_key(k), w, measure.fit_size(w, bar[0] - 0.4, 0.55), c)])
                    for i, (k, w, c) in enumerate(words)], 2, size=bar, end_move=(0, -0.5), target_scale=1.1))
    lv.solve("the word RED is written in green; the red word says BLUE").tap("Quiz/Answer2")
    lv.wrong_try("the word painted red").tap("Quiz/Answer0")
    return lv
