# Question level 18: three cards and one honest one.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "Only one card tells the truth. Which one?",
    "vi": "Chỉ có một lá thẻ nói thật. Đó là lá nào?",
    "es": "Solo una carta dice la verdad. ¿Cuál?",
    "gm": "Nur eine Karte sagt die Wahrheit. Welche?",
    "ita": "Solo una carta dice la verità. Quale?",
    "jp": "本当のことを言っている\nカードは1枚だけ。どれ？",
    "kr": "진실을 말하는 카드는\n하나뿐이에요. 어느 카드일까요?",
    "ru": "Правду говорит только одна карточка. Какая?",
    "fr": "Une seule carte dit la vérité. Laquelle ?",
    "tr": "Sadece bir kart doğruyu söylüyor. Hangisi?",
    "ar": "بطاقةٌ واحدةٌ فقط تقول الحقيقة. أيُّها؟",
    "in": "सिर्फ़ एक कार्ड सच बोल रहा है। कौन-सा?",
})

BOTH_LIE = tr({
    "en": "Cards 1 and 2 are both lying.",
    "vi": "Lá số 1 và lá số 2 đều nói dối.",
    "es": "Las cartas 1 y 2 mienten las dos.",
    "gm": "Karte 1 und Karte 2 lügen beide.",
    "ita": "Le carte 1 e 2 mentono entrambe.",
    "jp": "カード1もカード2も\nうそをついている。",
    "kr": "1번과 2번 카드 모두\n거짓말을 해요.",
    "ru": "И карточка 1, и карточка 2 лгут.",
    "fr": "Les cartes 1 et 2 mentent toutes les deux.",
    "tr": "1 ve 2 numaralı kartların ikisi de yalan söylüyor.",
    "ar": "البطاقتان 1 و2 تكذبان كلتاهما.",
    "in": "कार्ड 1 और कार्ड 2 दोनों झूठ बोल रहे हैं।",
})

CARD2_LIES = tr({
    "en": "Card 2 is lying.",
    "vi": "Lá số 2 đang nói dối.",
    "es": "La carta 2 miente.",
    "gm": "Karte 2 lügt.",
    "ita": "La carta 2 mente.",
    "jp": "カード2は\nうそをついている。",
    "kr": "2번 카드는\n거짓말을 해요.",
    "ru": "Карточка 2 лжёт.",
    "fr": "La carte 2 ment.",
    "tr": "2 numaralı kart yalan söylüyor.",
    "ar": "البطاقة 2 تكذب.",
    "in": "कार्ड 2 झूठ बोल रहा है।",
})

CARD3_LIES = tr({
    "en": "Card 3 is lying.",
    "vi": "Lá số 3 đang nói dối.",
    "es": "La carta 3 miente.",
    "gm": "Karte 3 lügt.",
    "ita": "La carta 3 mente.",
    "jp": "カード3は\nうそをついている。",
    "kr": "3번 카드는\n거짓말을 해요.",
    "ru": "Карточка 3 лжёт.",
    "fr": "La carte 3 ment.",
    "tr": "3 numaralı kart yalan söylüyor.",
    "ar": "البطاقة 3 تكذب.",
    "in": "कार्ड 3 झूठ बोल रहा है।",
})

HINT = tr({
    "en": "Try each card as the only honest one. If card 1 were honest, card 3 would be too. If card 3 were honest, card 2 would be too. Only card 2 works.",
    "vi": "Hãy thử từng lá là lá duy nhất nói thật. Nếu lá 1 nói thật thì lá 3 cũng nói thật. Nếu lá 3 nói thật thì lá 2 cũng vậy. Chỉ có lá 2 là hợp lý.",
    "es": "Prueba cada carta como la única sincera. Si la 1 dijera la verdad, la 3 también. Si la 3 dijera la verdad, la 2 también. Solo funciona la 2.",
    "gm": "Probiere jede Karte als einzige ehrliche aus. Wäre Karte 1 ehrlich, wäre es Karte 3 auch. Wäre Karte 3 ehrlich, wäre es Karte 2 auch. Nur Karte 2 passt.",
    "ita": "Prova ogni carta come l'unica sincera. Se la 1 dicesse il vero, lo direbbe anche la 3. Se la 3 dicesse il vero, lo direbbe anche la 2. Funziona solo la 2.",
    "jp": "1枚ずつ「これだけが本当」と考えてみよう。カード1が本当ならカード3も本当になる。カード3が本当ならカード2も本当になる。うまくいくのはカード2だけ。",
    "kr": "카드를 하나씩 '유일한 진실'이라고 가정해 보세요. 1번이 진실이면 3번도 진실이 돼요. 3번이 진실이면 2번도 진실이 돼요. 맞아떨어지는 건 2번뿐이에요.",
    "ru": "Представь по очереди, что правду говорит только одна карточка. Если права карточка 1, то права и карточка 3. Если права карточка 3, то права и карточка 2. Подходит только карточка 2.",
    "fr": "Essaie chaque carte comme la seule honnête. Si la carte 1 disait vrai, la carte 3 aussi. Si la carte 3 disait vrai, la carte 2 aussi. Seule la carte 2 convient.",
    "tr": "Her kartı tek dürüst kart sayarak dene. 1. kart doğru söylüyorsa 3. kart da doğru söylüyor olur. 3. kart doğru söylüyorsa 2. kart da öyle olur. Yalnızca 2. kart uyuyor.",
    "ar": "جرِّب كل بطاقة على أنها الصادقة الوحيدة. لو صدقت البطاقة 1 لصدقت البطاقة 3 أيضًا. ولو صدقت البطاقة 3 لصدقت البطاقة 2 أيضًا. لا يصح إلا البطاقة 2.",
    "in": "हर कार्ड को अकेला सच्चा मानकर देखो। अगर कार्ड 1 सच्चा हो, तो कार्ड 3 भी सच्चा होगा। अगर कार्ड 3 सच्चा हो, तो कार्ड 2 भी सच्चा होगा। सिर्फ़ कार्ड 2 सही बैठता है।",
})


def liar_card(number, key, value):
    return [obj("Badge", (-1.2, 0.7, -0.01), [sprite(shape("circle", (0.52, 0.52), fill="#457b9d"), 0)]),
            obj("BadgeNumber", (-1.2, 0.7, -0.02), [plain_text(number, 0.34, "#ffffff", 0, language="en")])] + \
        card_text(key, value, 0.3, 2.8, (0.05, -0.15))


@level("question", 18, trick="Try each card as the only honest one: only card 2 leaves exactly one true statement.", taps_win=True)
def build():
    cards = [liar_card(str(i + 1), question_key(18, k), v)
             for i, (k, v) in enumerate((("Card2Lies", CARD2_LIES), ("Card3Lies", CARD3_LIES), ("BothLie", BOTH_LIE)))]
    lv = question_level(18, QUESTION, HINT, cards, 1, "card 2: with it alone honest everything fits", 0, "the first card",
                        ("#e2eafc", "#f6f8fe"))
    lv.scenery(obj("Detective", (0, 0.8), [picture("🕵️", 1.1, 2)]))
    return lv
