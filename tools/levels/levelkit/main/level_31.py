# Main level 31: what each thing becomes.
from levelkit import *

QUESTION = tr({
    "en": "What does each one become?",
    "vi": "Mỗi thứ sẽ biến thành gì?",
    "es": "¿En qué se convierte cada uno?",
    "gm": "Was wird jeweils daraus?",
    "ita": "Che cosa diventa ognuno?",
    "jp": "それぞれ何になる？",
    "kr": "각각 무엇이 될까요?",
    "ru": "Во что превратится каждый из них?",
    "fr": "Que devient chacun ?",
    "tr": "Her biri neye dönüşür?",
    "ar": "إلامَ يتحوّل كلٌّ منها؟",
    "in": "हर एक किसमें बदलता है?",
})

HINT = tr({
    "en": "A caterpillar becomes a butterfly, a chestnut a tree, corn becomes popcorn and milk becomes cheese.",
    "vi": "Sâu bướm hóa thành bướm, hạt dẻ mọc thành cây, ngô thành bỏng ngô, còn sữa thành phô mai.",
    "es": "La oruga se convierte en mariposa, la castaña en árbol, el maíz en palomitas y la leche en queso.",
    "gm": "Aus der Raupe wird ein Schmetterling, aus der Kastanie ein Baum, aus Mais Popcorn und aus Milch Käse.",
    "ita": "Il bruco diventa farfalla, la castagna un albero, il mais pop-corn e il latte formaggio.",
    "jp": "イモムシはチョウに、クリは木に、トウモロコシはポップコーンに、牛乳はチーズになります。",
    "kr": "애벌레는 나비가, 밤은 나무가, 옥수수는 팝콘이, 우유는 치즈가 돼요.",
    "ru": "Гусеница превращается в бабочку, каштан — в дерево, кукуруза — в попкорн, а молоко — в сыр.",
    "fr": "La chenille devient papillon, la châtaigne un arbre, le maïs du pop-corn et le lait du fromage.",
    "tr": "Tırtıl kelebeğe, kestane ağaca, mısır patlamış mısıra, süt de peynire dönüşür.",
    "ar": "اليرقة تصبح فراشة، والكستناء شجرة، والذرة فشارًا، والحليب جبنًا.",
    "in": "इल्ली तितली बनती है, चेस्टनट से पेड़ उगता है, मक्के से पॉपकॉर्न बनता है और दूध से चीज़ बनती है।",
})


@level("VizirIrav", 31, trick="Each one turns into something that looks nothing like it: the caterpillar a butterfly, the chestnut a tree, corn popcorn, milk cheese.")
def build():
    lv = Level("VizirIrav", 31)
    lv.scenery(background("#fef6e4", "#f9e2c2"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    ys = [1.45, 0.0, -1.45, -2.9]
    starts = [("🐛", 1), ("🌰", 2), ("🌽", 3), ("🥛", 4)]
    ends = [("🌳", 2), ("🧀", 4), ("🦋", 1), ("🍿", 3)]
    points = [connect_point("From%d" % i, (-1.55, y), g, 0, k, 0.72) for i, ((g, k), y) in enumerate(zip(starts, ys))]
    points += [connect_point("To%d" % i, (1.55, y), g, 1, k, -0.72) for i, ((g, k), y) in enumerate(zip(ends, ys))]
    names = ["From%d" % i for i in range(4)] + ["To%d" % i for i in range(4)]
    lv.add(*points, obj("Connect", (0, 0), [{"type": "ConnectController", "map": "/", "timeDelayFinish": 0.8,
                                             "listPoints": ["../" + n for n in names], "number": 8}]))
    r = lv.solve("caterpillar to butterfly, chestnut to tree, corn to popcorn, milk to cheese")
    for a, b in [(0, 2), (1, 0), (2, 3), (3, 1)]:
        r.tap("From%d" % a).tap("To%d" % b)
    w = lv.wrong_try("corn turns into cheese and milk into popcorn")
    for a, b in [(0, 2), (1, 0), (2, 1), (3, 3)]:
        w.tap("From%d" % a).tap("To%d" % b)
    w.wait(60)
    return lv
