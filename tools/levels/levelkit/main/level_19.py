# Main level 19: the scale must show zero.
from levelkit import *

QUESTION = tr({
    "en": "Make the scale show zero!",
    "vi": "Hãy làm cho cân chỉ số 0!",
    "es": "¡Haz que la báscula marque cero!",
    "gm": "Bring die Waage auf null!",
    "ita": "Fai segnare zero alla bilancia!",
    "jp": "はかりを0にしよう！",
    "kr": "저울이 0을 가리키게 하세요!",
    "ru": "Сделай так, чтобы весы показали ноль!",
    "fr": "Fais en sorte que la balance affiche zéro !",
    "tr": "Terazinin sıfır göstermesini sağla!",
    "ar": "اجعل الميزان يشير إلى الصفر!",
    "in": "वज़न मशीन पर शून्य दिखाओ!",
})

HINT = tr({
    "en": "A tiny ladybug is sitting on the scale too. Take the apple, the banana and the ladybug off.",
    "vi": "Trên cân còn có một chú bọ rùa tí hon. Hãy lấy quả táo, quả chuối và cả con bọ rùa ra.",
    "es": "Sobre la báscula también hay una mariquita diminuta. Quita la manzana, el plátano y la mariquita.",
    "gm": "Auf der Waage sitzt auch ein winziger Marienkäfer. Nimm den Apfel, die Banane und den Marienkäfer herunter.",
    "ita": "Sulla bilancia c'è anche una minuscola coccinella. Togli la mela, la banana e la coccinella.",
    "jp": "はかりの上には小さなテントウムシもいます。リンゴとバナナとテントウムシを下ろそう。",
    "kr": "저울 위에 아주 작은 무당벌레도 앉아 있어요. 사과, 바나나, 무당벌레를 모두 내려놓으세요.",
    "ru": "На весах сидит ещё и крошечная божья коровка. Сними яблоко, банан и божью коровку.",
    "fr": "Une minuscule coccinelle est aussi posée sur la balance. Enlève la pomme, la banane et la coccinelle.",
    "tr": "Terazinin üstünde minicik bir uğur böceği de var. Elmayı, muzu ve uğur böceğini indir.",
    "ar": "هناك أيضًا دعسوقة صغيرة جدًا على الميزان. أنزل التفاحة والموزة والدعسوقة.",
    "in": "वज़न मशीन पर एक नन्ही लेडीबग भी बैठी है। सेब, केला और लेडीबग, तीनों को हटाओ।",
})


# Random taps may win: any drop off the plate counts and a drag picks the nearest piece, so
# random shoves clear the plate, ladybug and all.
@level("VizirIrav", 19, trick="Everything must leave the plate, the tiny ladybug too.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 19)
    lv.scenery(background("#fff7ed", "#fde2c8"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(ground(-2.0, "#caa57a"),
               obj("Body", (0, -1.55), [sprite(shape("rounded-rect", (3.2, 1.3), fill="#e5e7eb", radius=0.2), 2)]),
               obj("Screen", (0, -1.72), [sprite(shape("rounded-rect", (1.9, 0.6), fill="#111827", radius=0.1), 3)]),
               obj("PlateTop", (0, -0.8), [sprite(shape("ellipse", (3.3, 0.5), fill="#f9fafb"), 4)]))
    lv.add(drag_piece("Apple", "🍎", (-0.65, -0.3), 0.95, 1, radius=0.361, order=6, notAutoMove=True),
           drag_piece("Banana", "🍌", (0.6, -0.3), 0.95, 2, radius=0.361, order=6, notAutoMove=True),
           drag_piece("Ladybug", "🐞", (0.05, -0.62), 0.38, 3, order=7, notAutoMove=True),
           obj("Plate", (0, -0.45), [box(3.0, 1.1, trigger=True), {"type": "PointCheckOverlap"}]),
           obj("Reading", (0, -1.72, -0.1), [plain_text("1.3 kg", 0.4, "#4ade80", 4)]),
           obj("Zero", (0, -1.72, -0.1), [plain_text("0.0 kg", 0.4, "#4ade80", 4)], active=False),
           confetti((0, -0.5)),
           drag_controller(["Apple", "Banana", "Ladybug"], placements=100, delay=0.5,
                           onWin=[hide(dyn("Reading")), show(dyn("Zero")), play(dyn("Confetti"))]))
    r = lv.solve("everything must leave the plate, the tiny ladybug as well")
    r.drag("Apple", (-1.8, -2.8)).wait(20).drag("Banana", (1.8, -2.8)).wait(20).drag("Ladybug", (0.0, -3.2))
    w = lv.wrong_try("take the apple and the banana off, the ladybug stays")
    w.drag("Apple", (-1.8, -2.8)).wait(20).drag("Banana", (1.8, -2.8)).wait(60)
    return lv
