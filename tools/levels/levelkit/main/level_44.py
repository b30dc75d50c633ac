# Main level 44: a rock hangs from two ropes over the lamb; cut the far rope first so it swings
# over the wolf, then the other.
from levelkit import *

QUESTION = tr({
    "en": "Drop the rock on the wolf only",
    "vi": "Chỉ thả hòn đá trúng con sói thôi",
    "es": "Deja caer la roca solo sobre el lobo",
    "gm": "Lass den Stein nur auf den Wolf fallen",
    "ita": "Fai cadere il masso solo sul lupo",
    "jp": "岩はオオカミにだけ落とそう",
    "kr": "바위를 늑대에게만 떨어뜨려요",
    "ru": "Урони камень только на волка",
    "fr": "Fais tomber le rocher sur le loup seulement",
    "tr": "Kayayı yalnızca kurdun üstüne düşür",
    "ar": "أسقط الصخرة على الذئب وحده",
    "in": "पत्थर सिर्फ़ भेड़िये पर गिराओ",
})

HINT = tr({
    "en": "Cut the rope on the right first: the rock swings over to the wolf's side. Wait until it hangs still, then cut the other rope.",
    "vi": "Cắt sợi dây bên phải trước: hòn đá sẽ đu sang phía con sói. Đợi nó đứng yên rồi cắt sợi dây còn lại.",
    "es": "Corta primero la cuerda de la derecha: la roca se balancea hacia el lado del lobo. Espera a que quede quieta y corta la otra.",
    "gm": "Schneide zuerst das rechte Seil durch: Der Stein schwingt zur Seite des Wolfs. Warte, bis er still hängt, dann schneide das andere.",
    "ita": "Taglia prima la corda a destra: il masso oscilla verso il lupo. Aspetta che sia fermo, poi taglia l'altra corda.",
    "jp": "先に右のロープを切ると、岩はオオカミの上へゆれる。止まるのを待って、もう一本を切ろう。",
    "kr": "오른쪽 밧줄을 먼저 자르면 바위가 늑대 쪽으로 흔들려 가요. 멈출 때까지 기다린 다음 다른 밧줄을 자르세요.",
    "ru": "Сначала перережь правую верёвку: камень качнётся к волку. Подожди, пока он замрёт, и режь вторую.",
    "fr": "Coupe d'abord la corde de droite : le rocher se balance du côté du loup. Attends qu'il s'immobilise, puis coupe l'autre.",
    "tr": "Önce sağdaki ipi kes: Kaya kurdun tarafına sallanır. Durmasını bekle, sonra öbür ipi kes.",
    "ar": "اقطع الحبل الأيمن أولًا فتتأرجح الصخرة نحو الذئب. انتظر حتى تسكن، ثم اقطع الحبل الآخر.",
    "in": "पहले दाईं रस्सी काटो: पत्थर झूलकर भेड़िये की ओर चला जाएगा। उसके रुकने तक रुको, फिर दूसरी रस्सी काटो।",
})

BEAM_Y = 1.45
ANCHOR_X = 1.5
ROCK_AT = (0.0, -0.65)
ROCK_R = 0.42
ANIMAL_Y = -2.75
GROUND_TOP = -3.3


def rope(name, x):
    """A cord from the beam at x down to the top of the rock, holding it."""
    end = (ROCK_AT[0] - x, ROCK_AT[1] + ROCK_R - 0.05 - BEAM_Y)
    return obj(name, (x, BEAM_Y), [{"type": "Rope", "nodes": [[0, 0, 0], [end[0], end[1], 0]],
                                    "HangFirstSegment": True, "HangLastSegment": True,
                                    "belowHook": "../Rock", "bendLimit": 60}])


def animal(name, x, glyph, kind):
    """A target on the grass: the rock landing on it counts; its picture is child 0."""
    return obj(name, (x, ANIMAL_Y), [
        box(1.0, 0.9, trigger=True),
        {"type": "TriggerCutObject", "controller": "../Judge", "typeTrigger": kind,
         "dieEffect": "Dust"}],
        [obj("Look", comps=[picture(glyph, 1.15, 3)]), dust(color="#8d6e63", count=50)])


@level("VizirIrav", 44, trick="The rock hangs over the lamb from two ropes: cut the far rope first so that it swings over the wolf, wait for it to hang still, then cut the other.")
def build():
    lv = Level("VizirIrav", 44)
    lv.scenery(background("#fdf6e3", "#e9f5db"), ground(GROUND_TOP, "#95d5b2"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.add(
        obj("Beam", (0, BEAM_Y + 0.12), [sprite(shape("rounded-rect", (4.4, 0.28), fill="#9c6644",
                                                      outline="#6f4518", width=0.05, radius=0.08), 2)]),
        obj("Rock", ROCK_AT, [
            picture("🪨", 1.0, 6),
            box(0.84, 0.72),
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "linearDrag": 4.0, "angularDrag": 4.0}],
            tag="Block"),
        rope("Left Rope", -ANCHOR_X),
        rope("Right Rope", ANCHOR_X),
        obj("Grass", (0, GROUND_TOP - 0.3), [box(5.4, 0.6)]),
        animal("Wolf", -ANCHOR_X, "🐺", "Kill"),
        animal("Lamb", 0.0, "🐑", "Save"),
        animal("Bunny", ANCHOR_X, "🐇", "Save"),
        cross("Wrong", (0, ANIMAL_Y + 1.0, -0.5), size=1.2),
        confetti((-ANCHOR_X, ANIMAL_Y + 1.0)),
        obj("Knife", comps=[{"type": "SliceController"}]),
        obj("Judge", comps=[{"type": "CutToKill", "totalKill": 1, "timeDelayCheck": 1.0,
                             "winParticle": "../Confetti", "onLose": [show("../Wrong")]}]))
    lv.solve("cut the right rope, let the rock swing over the wolf and settle, then cut the left one") \
        .drag((1.0, 0.8), (2.4, 0.8), moves=10, hold=0).wait(300) \
        .drag((-2.5, 0.1), (-0.9, 0.1), moves=10, hold=0)
    lv.wrong_try("cut both ropes at once, right over the lamb") \
        .drag((-2.3, 0.7), (2.3, 0.7), moves=16, hold=0).wait(120)
    return lv
