# Main level 25: a locked front door and a doormat.
from levelkit import *

QUESTION = tr({
    "en": "Open the door!",
    "vi": "Hãy mở cửa!",
    "es": "¡Abre la puerta!",
    "gm": "Öffne die Tür!",
    "ita": "Apri la porta!",
    "jp": "ドアを開けよう！",
    "kr": "문을 열어 주세요!",
    "ru": "Открой дверь!",
    "fr": "Ouvre la porte !",
    "tr": "Kapıyı aç!",
    "ar": "افتح الباب!",
    "in": "दरवाज़ा खोलो!",
})

HINT = tr({
    "en": "People often hide a spare key under the doormat. Drag the mat away and tap the key.",
    "vi": "Người ta hay giấu chìa khóa dự phòng dưới tấm thảm chùi chân. Hãy kéo tấm thảm ra rồi chạm vào chìa khóa.",
    "es": "Mucha gente esconde una llave de repuesto bajo el felpudo. Aparta el felpudo y toca la llave.",
    "gm": "Viele verstecken einen Ersatzschlüssel unter der Fußmatte. Zieh die Matte weg und tipp auf den Schlüssel.",
    "ita": "Spesso si nasconde una chiave di riserva sotto lo zerbino. Sposta lo zerbino e tocca la chiave.",
    "jp": "合いかぎは玄関マットの下にかくしてあることが多いよ。マットをどかして、かぎをタップしよう。",
    "kr": "사람들은 여분의 열쇠를 현관 매트 밑에 숨겨 두곤 해요. 매트를 치우고 열쇠를 누르세요.",
    "ru": "Запасной ключ часто прячут под коврик у двери. Отодвинь коврик и нажми на ключ.",
    "fr": "On cache souvent une clé de secours sous le paillasson. Déplace le paillasson et touche la clé.",
    "tr": "Yedek anahtar çoğu zaman paspasın altına saklanır. Paspası kenara çek ve anahtara dokun.",
    "ar": "كثيرًا ما يخبّئ الناس مفتاحًا احتياطيًا تحت ممسحة الباب. اسحب الممسحة جانبًا ثم المس المفتاح.",
    "in": "लोग अक्सर अतिरिक्त चाबी दरवाज़े के पायदान के नीचे छिपाते हैं। पायदान को हटाओ और चाबी पर टैप करो।",
})


@level("VizirIrav", 25, trick="The spare key is under the doormat: push the mat aside and tap the key.")
def build():
    lv = Level("VizirIrav", 25)
    lv.scenery(background("#f6e7d3", "#e7cba9"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(ground(-1.5, "#b7a48b"),
               obj("Frame", (0, 0.45), [sprite(shape("rounded-rect", (2.6, 3.7), fill="#6b4226", radius=0.2), 2)]),

               obj("Knob", (0.75, 0.25), [sprite(shape("circle", (0.22, 0.22), fill="#facc15"), 4)]),
               obj("Lock", (0.75, -0.1), [picture("🔒", 0.4, 5)]),
               obj("Lamp", (1.75, 1.75), [picture("💡", 0.6, 3)]))
    mat = obj("Mat", (0, -2.2, -0.3), [sprite(shape("rounded-rect", (2.9, 0.95), fill="#a0522d", radius=0.12), 11),
                                      box(2.9, 0.95), {"type": "DragHandler"}],
              [obj("Stripe%d" % i, (x, 0, -0.01), [sprite(shape("rect", (0.12, 0.8), fill="#7a3e1d"), 12)])
               for i, x in enumerate([-1.0, -0.5, 0.0, 0.5, 1.0])])
    # The door is locked: trying it is the wrong answer.
    lv.add(obj("Door", (0, 0.4), [sprite(shape("rounded-rect", (2.2, 3.4), fill="#9c6b3f", radius=0.15), 3),
                                  box(2.2, 3.4), {"type": "SelectionHandler", "isCorrect": False}]),
           obj("Key", (0.35, -2.2), [picture("🔑", 0.65, 9), box(0.7, 0.7), {"type": "SelectionHandler", "isCorrect": True}]),
           mat,
           obj("Plant", (-2.0, -1.65, -0.3), [picture("🪴", 1.3, 11), box(1.0, 1.2), {"type": "DragHandler"}]))
    lv.solve("the spare key is under the doormat: drag the mat aside and tap the key").drag("Mat", ("Mat", (0.3, -1.5)), moves=20).tap("Key")
    lv.wrong_try("push the door, it may not be locked").tap("Door").wait(90)
    return lv
