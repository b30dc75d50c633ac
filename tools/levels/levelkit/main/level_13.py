# Main level 13: the fish to put back is the picture beside the question.
from levelkit import *

QUESTION = tr({
    "en": "Put the fish back in its bowl!",
    "vi": "Hãy thả con cá về lại bể của nó!",
    "es": "¡Devuelve el pez a su pecera!",
    "gm": "Setz den Fisch zurück in sein Glas!",
    "ita": "Rimetti il pesce nella sua boccia!",
    "jp": "魚を金魚鉢に戻してあげて！",
    "kr": "물고기를 어항에 다시 넣어 주세요!",
    "ru": "Верни рыбку в её аквариум!",
    "fr": "Remets le poisson dans son bocal !",
    "tr": "Balığı kavanozuna geri koy!",
    "ar": "أعد السمكة إلى حوضها!",
    "in": "मछली को वापस उसके कटोरे में डालो!",
})

HINT = tr({
    "en": "The fish is the little picture next to the question. Drag it from there into the bowl.",
    "vi": "Con cá chính là hình nhỏ cạnh câu hỏi. Hãy kéo nó từ đó vào bể.",
    "es": "El pez es el dibujito junto a la pregunta. Arrástralo desde ahí hasta la pecera.",
    "gm": "Der Fisch ist das kleine Bild neben der Frage. Zieh ihn von dort ins Glas.",
    "ita": "Il pesce è la piccola immagine accanto alla domanda. Trascinalo da lì nella boccia.",
    "jp": "魚は問題文の横の小さな絵です。そこから金魚鉢までドラッグしよう。",
    "kr": "물고기는 질문 옆에 있는 작은 그림이에요. 거기서 어항으로 끌어다 놓으세요.",
    "ru": "Рыбка — это маленькая картинка рядом с вопросом. Перетащи её оттуда в аквариум.",
    "fr": "Le poisson, c'est la petite image à côté de la question. Fais-le glisser de là jusqu'au bocal.",
    "tr": "Balık, sorunun yanındaki küçük resim. Onu oradan kavanoza sürükle.",
    "ar": "السمكة هي الصورة الصغيرة بجانب السؤال. اسحبها من هناك إلى الحوض.",
    "in": "मछली सवाल के पास वाली छोटी तस्वीर है। उसे वहाँ से खींचकर कटोरे में डालो।",
})


QUESTION_SIZE = 0.36
QUESTION_WRAP = 4.2


@level("VizirIrav", 13, trick="There is no fish in the room: the fish is the picture beside the question, so drag it from there into the bowl.")
def build():
    lv = Level("VizirIrav", 13)
    lv.scenery(background("#e8f6ff", "#cfe3ff"))
    lines = measure.max_lines(QUESTION, QUESTION_SIZE, QUESTION_WRAP)
    height = lines * QUESTION_SIZE * LINE + 0.35
    card_y = frame.QUESTION_TOP - height / 2
    lv.scenery(obj("Card", (0, card_y), [sprite(shape("rounded-rect", (5.4, height), radius=0.3), 18)]),
               obj("Question", (0.35, card_y), [text(lv.text_key("Question"), QUESTION, QUESTION_SIZE,
                                                     INK, 20, wrap=QUESTION_WRAP)]))
    lv.play_top = frame.QUESTION_TOP - height - 0.1
    lv.outside.add("Fish")  # it sits on the question card, in the band above the play area
    lv.hint(HINT)
    lv.scenery(obj("Table", (0, -2.25), [sprite(shape("rounded-rect", (5.8, 0.32), fill="#a0673a", radius=0.1), 1)]),
               ground(-2.4, "#e9d8c4"),
               obj("Bowl", None, None, [
                   obj("Water", (0, -0.95), [sprite(shape("circle", (2.2, 2.2), fill="#9bd7ff"), 2)]),
                   obj("Glass", (0, -0.85, -0.1), [sprite(shape("circle", (2.5, 2.5), fill="#ffffff33"), 6)]),
                   obj("Rim", (0, 0.32), [sprite(shape("ellipse", (1.4, 0.3), fill="#e6f4ff"), 7)])]),
               obj("Cat", (1.75, -1.45), [picture("🐈", 1.4, 4)]))
    lv.add(drag_piece("Fish", "🐟", (-2.15, card_y), 0.8, 1, radius=0.3, order=24, falseObject=dyn("Cross")),
           drag_piece("Yarn", "🧶", (-1.9, -1.65), 0.9, 2, order=5, falseObject=dyn("Cross")),
           drag_piece("Bone", "🦴", (-1.2, -3.45), 0.9, 3, order=5, falseObject=dyn("Cross")),
           drag_piece("Sock", "🧦", (1.1, -3.45), 0.9, 4, order=5, falseObject=dyn("Cross")),
           # The bowl takes its fish; anything else dropped in spoils the water.
           obj("Bowl", (0, -0.95), [box(1.9, 1.9, trigger=True),
                                    {"type": "PointCheck", "id": 1, "onAction": [show(dyn("Hearts")), play(dyn("Confetti"))]}] +
               [{"type": "PointCheck", "id": i, "isLose": True} for i in (2, 3, 4)]),
           obj("Hearts", (1.0, 0.5), [picture("💕", 0.7, 9)], active=False),
           cross(), confetti((0, -0.9)),
           drag_controller(["Fish", "Yarn", "Bone", "Sock"]))
    lv.solve("the fish is the icon beside the question: drag it from the card into the bowl").drag("Fish", "Bowl")
    lv.wrong_try("no fish in the room, so the yarn goes into the bowl").drag("Yarn", "Bowl").wait(90)
    return lv
