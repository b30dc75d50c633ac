# Main level 26: animals and their shadows, turned and resized.
from levelkit import *

QUESTION = tr({
    "en": "Match each animal with its shadow",
    "vi": "Nối mỗi con vật với cái bóng của nó",
    "es": "Une cada animal con su sombra",
    "gm": "Ordne jedem Tier seinen Schatten zu",
    "ita": "Abbina ogni animale alla sua ombra",
    "jp": "それぞれの動物を影とつなごう",
    "kr": "각 동물을 그림자와 연결하세요",
    "ru": "Соедини каждое животное с его тенью",
    "fr": "Relie chaque animal à son ombre",
    "tr": "Her hayvanı gölgesiyle eşleştir",
    "ar": "صِل كل حيوان بظلّه",
    "in": "हर जानवर को उसकी परछाईं से जोड़ो",
})

HINT = tr({
    "en": "Shadows can be bigger or smaller than the animal, and some face the other way. Match the shapes: the trunk, the long ears, the long neck and the shell.",
    "vi": "Bóng có thể to hơn hoặc nhỏ hơn con vật, và có cái quay ngược chiều. Hãy nhìn hình dáng: cái vòi, đôi tai dài, cái cổ dài và chiếc vỏ.",
    "es": "Las sombras pueden ser más grandes o más pequeñas que el animal, y algunas miran hacia el otro lado. Fíjate en las formas: la trompa, las orejas largas, el cuello largo y la concha.",
    "gm": "Schatten können größer oder kleiner als das Tier sein, und manche schauen in die andere Richtung. Achte auf die Formen: den Rüssel, die langen Ohren, den langen Hals und das Schneckenhaus.",
    "ita": "Le ombre possono essere più grandi o più piccole dell'animale e alcune guardano dall'altra parte. Osserva le forme: la proboscide, le orecchie lunghe, il collo lungo e il guscio.",
    "jp": "影は動物より大きいことも小さいこともあり、向きが逆のものもあります。形を見よう：長い鼻、長い耳、長い首、そして殻。",
    "kr": "그림자는 동물보다 크거나 작을 수 있고, 반대쪽을 보고 있는 것도 있어요. 모양을 보세요: 긴 코, 긴 귀, 긴 목, 그리고 껍데기.",
    "ru": "Тени бывают больше или меньше животного, а некоторые повёрнуты в другую сторону. Смотри на форму: хобот, длинные уши, длинная шея и раковина.",
    "fr": "Une ombre peut être plus grande ou plus petite que l'animal, et certaines regardent de l'autre côté. Observe les formes : la trompe, les longues oreilles, le long cou et la coquille.",
    "tr": "Gölgeler hayvandan büyük ya da küçük olabilir, bazıları da ters yöne bakar. Şekillere bak: hortum, uzun kulaklar, uzun boyun ve kabuk.",
    "ar": "قد يكون الظل أكبر من الحيوان أو أصغر منه، وبعض الظلال تتجه إلى الجهة الأخرى. انظر إلى الأشكال: الخرطوم والأذنان الطويلتان والرقبة الطويلة والصدفة.",
    "in": "परछाईं जानवर से बड़ी या छोटी हो सकती है, और कुछ उल्टी तरफ़ मुँह किए होती हैं। आकार पर ध्यान दो: सूँड़, लंबे कान, लंबी गर्दन और खोल।",
})


@level("VizirIrav", 26, trick="A shadow can be any size and face either way: match the shapes, the trunk, the ears, the neck and the shell, not the places.")
def build():
    lv = Level("VizirIrav", 26)
    lv.scenery(background("#eef6ff", "#d7e9fb"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    ys = [1.45, 0.0, -1.45, -2.9]
    animals = [("🐘", 1), ("🐇", 2), ("🦒", 3), ("🐌", 4)]
    shadows = [("🐌", 4, 1.15, True), ("🦒", 3, 0.95, False), ("🐘", 1, 0.65, True), ("🐇", 2, 1.05, True)]
    points = [connect_point("Animal%d" % i, (-1.55, y), g, 0, k, 0.72) for i, ((g, k), y) in enumerate(zip(animals, ys))]
    for i, ((g, k, size, flip), y) in enumerate(zip(shadows, ys)):
        p = connect_point("Shadow%d" % i, (1.55, y), g, 1, k, -0.72, size=size)
        p["components"][0].update({"color": "#000000", "flipX": flip})
        points.append(p)
    names = ["Animal%d" % i for i in range(4)] + ["Shadow%d" % i for i in range(4)]
    lv.add(*points, obj("Connect", (0, 0), [{"type": "ConnectController", "map": "/", "timeDelayFinish": 0.8,
                                             "listPoints": ["../" + n for n in names], "number": 8}]))
    r = lv.solve("shadows can be any size and face either way: trunk, ears, neck, shell")
    for a, s in [(0, 2), (1, 3), (2, 1), (3, 0)]:
        r.tap("Animal%d" % a).tap("Shadow%d" % s)
    w = lv.wrong_try("each animal with the shadow across from it")
    for i in range(4):
        w.tap("Animal%d" % i).tap("Shadow%d" % i)
    w.wait(60)
    return lv
