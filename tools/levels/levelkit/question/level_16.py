# Question level 16: three balances and four balls.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "Which ball is the lightest?",
    "vi": "Quả bóng nào nhẹ nhất?",
    "es": "¿Qué bola es la más ligera?",
    "gm": "Welche Kugel ist am leichtesten?",
    "ita": "Quale palla è la più leggera?",
    "jp": "いちばん軽いボールはどれ？",
    "kr": "가장 가벼운 공은 무엇일까요?",
    "ru": "Какой шар самый лёгкий?",
    "fr": "Quelle boule est la plus légère ?",
    "tr": "En hafif top hangisi?",
    "ar": "أيُّ كرةٍ هي الأخفّ؟",
    "in": "सबसे हल्की गेंद कौन-सी है?",
})

HINT = tr({
    "en": "The heavier side of a scale goes down. Red is heavier than blue, blue than green, green than yellow. Size doesn't matter: yellow is the lightest.",
    "vi": "Bên nặng hơn của cân sẽ hạ xuống. Đỏ nặng hơn xanh dương, xanh dương nặng hơn xanh lá, xanh lá nặng hơn vàng. Kích thước không quan trọng: quả vàng nhẹ nhất.",
    "es": "El lado más pesado de la balanza baja. La roja pesa más que la azul, la azul más que la verde y la verde más que la amarilla. El tamaño no importa: la amarilla es la más ligera.",
    "gm": "Die schwerere Seite der Waage geht nach unten. Rot ist schwerer als Blau, Blau schwerer als Grün, Grün schwerer als Gelb. Die Größe zählt nicht: Gelb ist am leichtesten.",
    "ita": "Il piatto più pesante scende. La rossa pesa più della blu, la blu più della verde, la verde più della gialla. La grandezza non conta: la gialla è la più leggera.",
    "jp": "重いほうのお皿が下がるよ。赤は青より重く、青は緑より重く、緑は黄色より重い。大きさは関係なし。いちばん軽いのは黄色。",
    "kr": "저울은 무거운 쪽이 내려가요. 빨강은 파랑보다, 파랑은 초록보다, 초록은 노랑보다 무거워요. 크기는 상관없어요. 노랑이 가장 가벼워요.",
    "ru": "Более тяжёлая чаша весов опускается. Красный тяжелее синего, синий тяжелее зелёного, зелёный тяжелее жёлтого. Размер не важен: жёлтый самый лёгкий.",
    "fr": "Le côté le plus lourd de la balance descend. La rouge est plus lourde que la bleue, la bleue que la verte, la verte que la jaune. La taille ne compte pas : la jaune est la plus légère.",
    "tr": "Terazinin ağır tarafı aşağı iner. Kırmızı maviden, mavi yeşilden, yeşil sarıdan ağır. Boyut önemli değil: en hafifi sarı.",
    "ar": "الكفة الأثقل في الميزان تنزل. الأحمر أثقل من الأزرق، والأزرق أثقل من الأخضر، والأخضر أثقل من الأصفر. الحجم لا يهم: الأصفر هو الأخف.",
    "in": "तराज़ू का भारी पलड़ा नीचे जाता है। लाल नीली से भारी है, नीली हरी से, और हरी पीली से। आकार से कोई फ़र्क नहीं पड़ता: पीली सबसे हल्की है।",
})


def balance(name, pos, tilt, left, right):
    """A balance tipped `tilt` degrees (positive: the left pan down) with a ball on each pan;
    a ball is (emoji, size)."""
    import math
    half = 0.9292
    dy = round(half * math.sin(math.radians(abs(tilt))), 4)
    down, up = (-dy, dy) if tilt > 0 else (dy, -dy)
    parts = [obj("Post", (0, -0.35, 0.1), [sprite(shape("rect", (0.08, 0.7), fill="#6c757d"), 1)]),
             obj("Foot", (0, -0.72, 0.1), [sprite(shape("polygon", None, fill="#495057",
                                                        points=[[-0.3, -0.06], [0.3, -0.06], [0, 0.18]]), 1)]),
             obj("Beam", (0, 0), [sprite(shape("rect", (1.9, 0.07), fill="#495057"), 2)], rot=tilt)]
    for side, x, y, (glyph, size) in (("-1", -half, down, left), ("1", half, up, right)):
        parts.append(obj("Pan" + side, (x, y - 0.1), [sprite(shape("rounded-rect", (0.62, 0.09), fill="#6c757d", radius=0.04), 2)]))
        parts.append(obj("Ball" + side, (x, y - 0.1 + size / 2 + 0.04), [picture(glyph, size, 3)]))
    return obj(name, pos, None, parts)


@level("question", 16, trick="The heavier side goes down whatever the size: red beats blue, blue beats green, green beats the big yellow ball.", taps_win=True)
def build():
    lv = question_level(16, QUESTION, HINT, [card_picture(g, 1.3) for g in ["🔵", "🟡", "🔴", "🟢"]], 1,
                        "yellow: red > blue > green > yellow, whatever the size", 0, "the first card",
                        ("#eef4ed", "#f9fbf9"))
    lv.scenery(obj("Stage", (0, -0.5), None, [
        balance("ScaleA", (-1.35, 2.15), 12, ("🔴", 0.42), ("🔵", 0.42)),
        balance("ScaleB", (1.35, 2.15), -12, ("🟢", 0.42), ("🔵", 0.42)),
        balance("ScaleC", (0.0, 0.85), -12, ("🟡", 0.78), ("🟢", 0.4))]))
    return lv
