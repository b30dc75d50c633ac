# Main level 43: the elephant goes into the fridge once the fridge is pinched big enough.
from levelkit import *

QUESTION = tr({
    "en": "Put the elephant in the fridge",
    "vi": "Hãy cho con voi vào tủ lạnh",
    "es": "Mete el elefante en la nevera",
    "gm": "Steck den Elefanten in den Kühlschrank",
    "ita": "Metti l'elefante nel frigorifero",
    "jp": "ゾウを冷蔵庫に入れよう",
    "kr": "코끼리를 냉장고에 넣어 주세요",
    "ru": "Засунь слона в холодильник",
    "fr": "Mets l'éléphant dans le frigo",
    "tr": "Fili buzdolabına koy",
    "ar": "ضع الفيل في الثلاجة",
    "in": "हाथी को फ्रिज में रखो",
})

HINT = tr({
    "en": "The fridge is far too small, so make it bigger: spread two fingers on it. Then drag the elephant inside.",
    "vi": "Tủ lạnh quá nhỏ, vậy hãy làm nó to ra: đặt hai ngón tay lên và kéo giãn ra. Rồi kéo con voi vào trong.",
    "es": "La nevera es demasiado pequeña, así que agrándala: separa dos dedos sobre ella. Luego arrastra el elefante dentro.",
    "gm": "Der Kühlschrank ist viel zu klein, also mach ihn größer: Zieh ihn mit zwei Fingern auseinander. Dann zieh den Elefanten hinein.",
    "ita": "Il frigorifero è troppo piccolo, quindi ingrandiscilo: allarga due dita sopra di esso. Poi trascina dentro l'elefante.",
    "jp": "冷蔵庫が小さすぎるなら大きくしよう。2本の指で広げてから、ゾウを中へドラッグ。",
    "kr": "냉장고가 너무 작으니 크게 만들어요. 두 손가락으로 벌린 다음 코끼리를 안으로 끌어다 놓으세요.",
    "ru": "Холодильник слишком мал, так увеличь его: разведи на нём два пальца. Потом перетащи слона внутрь.",
    "fr": "Le frigo est bien trop petit, alors agrandis-le : écarte deux doigts dessus. Puis fais glisser l'éléphant dedans.",
    "tr": "Buzdolabı çok küçük, o zaman büyüt: Üzerinde iki parmağını aç. Sonra fili içeri sürükle.",
    "ar": "الثلاجة صغيرة جدًا، فكبّرها: باعِد بين إصبعين عليها. ثم اسحب الفيل إلى داخلها.",
    "in": "फ्रिज बहुत छोटा है, तो उसे बड़ा करो: उस पर दो उँगलियाँ फैलाओ। फिर हाथी को अंदर खींचो।",
})

FRIDGE = (1.6, 2.6)
FRIDGE_AT = (1.3, -1.4)
SMALL = 0.55


def fridge_look(inside, door):
    return shape("rounded-rect", FRIDGE, fill=inside, radius=0.18, outline=door, width=0.12)


CLOSED = fridge_look("#e8f1f8", "#90a4ae")
OPEN = fridge_look("#37474f", "#e8f1f8")
SHUT = fridge_look("#d6e6f2", "#607d8b")


@level("VizirIrav", 43, trick="The fridge is far too small for an elephant: pinch it bigger with two fingers first, then the elephant fits.")
def build():
    lv = Level("VizirIrav", 43)
    lv.scenery(background("#eef7ff", "#d7ecff"),
               ground(-2.8, "#cfd8dc"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.add(
        obj("Fridge", FRIDGE_AT, [
            sprite(CLOSED, 2),
            # Two fingers on the box pinch it; the round door takes the elephant once open.
            box(*FRIDGE, trigger=True),
            circle(0.8, trigger=True, enabled=False),
            {"type": "ZoomHandler", "tagTarget": "Fridge", "colRaycast": ".#BoxCollider2D",
             "colTrigger": ".#CircleCollider2D", "level43": True,
             "refrigerator": ".", "openImg": OPEN, "lockImg": SHUT,
             "endElephant": "Inside", "endWin": "../Goal", "winParticle": "../Confetti"}],
            [obj("Handle", (-0.6, 0.3, -0.1), [sprite(shape("rounded-rect", (0.1, 0.7), fill="#90a4ae", radius=0.05), 3)]),
             obj("Inside", (0, 0))], scale=SMALL, tag="Fridge"),
        obj("Elephant", (-1.3, -1.6), [
            picture("🐘", 1.6, 4),
            circle(0.7),
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True},
            {"type": "DragObject"}], tag="Player"),
        obj("Goal", (0, -1.2)),
        confetti((0, 0)))
    lv.solve("the fridge is too small: pinch it bigger, then drag the elephant in") \
        .pinch("Fridge", 2.5).wait(20).drag("Elephant", "Fridge", moves=24, hold=30)
    lv.wrong_try("drag the elephant straight onto the little fridge") \
        .drag("Elephant", "Fridge", moves=24, hold=30).wait(60)
    return lv
