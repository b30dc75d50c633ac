# Main level 15: a balloon to pop, and nothing sharp in sight but a cactus.
from levelkit import *

QUESTION = tr({
    "en": "Pop the balloon!",
    "vi": "Làm nổ quả bóng bay!",
    "es": "¡Revienta el globo!",
    "gm": "Bring den Ballon zum Platzen!",
    "ita": "Fai scoppiare il palloncino!",
    "jp": "風船を割ろう！",
    "kr": "풍선을 터뜨려요!",
    "ru": "Лопни воздушный шарик!",
    "fr": "Fais éclater le ballon !",
    "tr": "Balonu patlat!",
    "ar": "افقع البالون!",
    "in": "गुब्बारा फोड़ो!",
})

HINT = tr({
    "en": "No pin anywhere, but the cactus has spines. Drag the balloon onto the cactus.",
    "vi": "Không có cây kim nào, nhưng cây xương rồng có gai. Kéo quả bóng vào cây xương rồng.",
    "es": "No hay ningún alfiler, pero el cactus tiene espinas. Arrastra el globo hasta el cactus.",
    "gm": "Nirgends eine Nadel, aber der Kaktus hat Stacheln. Zieh den Ballon auf den Kaktus.",
    "ita": "Nessuno spillo in giro, ma il cactus ha le spine. Trascina il palloncino sul cactus.",
    "jp": "針はないけど、サボテンにはトゲがある。風船をサボテンまでドラッグしよう。",
    "kr": "바늘은 없지만 선인장에는 가시가 있어요. 풍선을 선인장으로 끌어다 놓으세요.",
    "ru": "Иголки нигде нет, зато у кактуса есть колючки. Перетащи шарик на кактус.",
    "fr": "Pas d'épingle en vue, mais le cactus a des épines. Fais glisser le ballon sur le cactus.",
    "tr": "Hiç iğne yok ama kaktüsün dikenleri var. Balonu kaktüsün üstüne sürükle.",
    "ar": "لا توجد إبرة، لكن للصبار أشواكًا. اسحب البالون إلى الصبار.",
    "in": "कहीं सुई नहीं है, पर कैक्टस में काँटे हैं। गुब्बारे को कैक्टस पर खींचो।",
})


@level("VizirIrav", 15, trick="Tapping does not pop a balloon and no pin is in sight: the cactus's spines do it.")
def build():
    lv = Level("VizirIrav", 15)
    lv.scenery(background("#fdf2e9", "#ffe0f0"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(ground(-2.9, "#e9c9a0"),
               obj("Shelf", (0, -2.95), [sprite(shape("rounded-rect", (6.0, 0.22), fill="#a0673a", radius=0.08), 1)]),
               obj("Pot", (1.7, -2.55), [sprite(trapezoid(0.8, 0.6, 0.55, "#c2703d", "#8b4513", 0.05), 3)]),
               obj("Bunting", (0, 1.85), None, [obj("Flag%d" % i, (x, 0), [sprite(triangle(0.5, 0.45, c), 1)], rot=180)
                                                for i, (x, c) in enumerate(zip([-2.0, -1.2, -0.4, 0.4, 1.2, 2.0],
                                                                               ["#ef476f", "#ffd166", "#06d6a0", "#118ab2", "#ef476f", "#ffd166"]))]))
    balloon = drag_piece("Balloon", "🎈", (-1.2, 0.5), 1.5, 1, radius=0.6, order=6, falseObject=dyn("Cross"))
    lv.add(balloon,
           drop_point("Cactus", (1.7, -1.95), (1.0, 1.3), 1, isNotSetParent=True,
                      onAction=[hide(dyn("Balloon")), show(dyn("Pop")), play(dyn("Confetti"))]),
           obj("CactusPicture", (1.7, -1.95), [picture("🌵", 1.1, 4)]),
           drop_point("Teddy", (-1.7, -2.35), (1.1, 1.1), 2),
           obj("TeddyPicture", (-1.7, -2.35), [picture("🧸", 1.1, 4)]),
           drop_point("Gift", (0.1, -2.4), (1.0, 1.0), 3),
           obj("GiftPicture", (0.1, -2.4), [picture("🎁", 0.95, 4)]),
           obj("Pop", (1.7, -1.3), [picture("💥", 1.3, 9)], active=False),
           cross(), confetti((1.7, -1.3)),
           drag_controller(["Balloon"]))
    lv.solve("no pin anywhere: the cactus's spines pop the balloon").drag("Balloon", "Cactus")
    lv.wrong_try("a balloon pops when you poke it hard enough").taps("Balloon", 4, gap=20).wait(60)
    return lv
