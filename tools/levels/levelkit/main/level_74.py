# Main level 74: the garden hose ends far from the flower and the pot will not move; a hose
# stretches, so its end is pulled over to the flower.
from levelkit import *

QUESTION = tr({
    "en": "Water the flower",
    "vi": "Hãy tưới nước cho bông hoa",
    "es": "Riega la flor",
    "gm": "Gieß die Blume",
    "ita": "Innaffia il fiore",
    "jp": "花に水をあげよう",
    "kr": "꽃에 물을 주세요",
    "ru": "Полей цветок",
    "fr": "Arrose la fleur",
    "tr": "Çiçeği sula",
    "ar": "اسقِ الزهرة",
    "in": "फूल को पानी दो",
})

HINT = tr({
    "en": "The pot is too heavy to move, but the hose is stretchy: pull its end to the right until it hangs over the flower.",
    "vi": "Chậu quá nặng không dời được, nhưng vòi nước co giãn được: kéo đầu vòi sang phải cho đến khi nó ở trên bông hoa.",
    "es": "La maceta pesa demasiado para moverla, pero la manguera se estira: tira de su extremo hacia la derecha hasta que quede sobre la flor.",
    "gm": "Der Topf ist zu schwer zum Verschieben, aber der Schlauch ist dehnbar: Zieh sein Ende nach rechts, bis es über der Blume hängt.",
    "ita": "Il vaso è troppo pesante da spostare, ma il tubo si allunga: tira la sua estremità verso destra finché non è sopra il fiore.",
    "jp": "植木ばちは重くて動かせないけれど、ホースはのびる。先を右へ引っぱって、花の上まで持っていこう。",
    "kr": "화분은 너무 무거워 못 옮기지만 호스는 늘어나요. 호스 끝을 오른쪽으로 당겨 꽃 위까지 가져가세요.",
    "ru": "Горшок слишком тяжёлый, его не сдвинуть, зато шланг тянется: потяни его конец вправо, пока он не окажется над цветком.",
    "fr": "Le pot est trop lourd pour bouger, mais le tuyau s'étire : tire son bout vers la droite jusqu'au-dessus de la fleur.",
    "tr": "Saksı kıpırdatılamayacak kadar ağır ama hortum esnek: Ucunu çiçeğin üstüne gelene kadar sağa çek.",
    "ar": "الأصيص أثقل من أن يُحرَّك، لكن الخرطوم يتمدد: اسحب طرفه إلى اليمين حتى يصير فوق الزهرة.",
    "in": "गमला बहुत भारी है, हिलेगा नहीं, पर पाइप खिंचता है: उसका सिरा दाईं ओर खींचो जब तक वह फूल के ऊपर न आ जाए।",
})

WIN_LINE = tr({
    "en": "A long stretch, and a happy flower!",
    "vi": "Kéo dài một chút là hoa vui ngay!",
    "es": "¡Un buen estirón y una flor feliz!",
    "gm": "Ein langer Zug, und die Blume ist glücklich!",
    "ita": "Una bella allungata e un fiore felice!",
    "jp": "ぐいーんとのばして、花もにっこり！",
    "kr": "쭉 늘였더니 꽃이 활짝 웃어요!",
    "ru": "Немного растянул — и цветок счастлив!",
    "fr": "Un bon étirement, et une fleur heureuse !",
    "tr": "Biraz uzattın, çiçek mutlu oldu!",
    "ar": "مدّة طويلة، وزهرة سعيدة!",
    "in": "थोड़ा-सा खींचा, और फूल खिल उठा!",
})

GROUND_Y = -3.1
TAP_AT = (-2.25, 0.6)
HOSE_Y = 0.35
HOSE_X = -2.05  # where the hose leaves the tap
HOSE_LEN = 1.1
STRETCH_MAX = 3.9  # the hose at its longest: its end over the flower
POT_AT = (HOSE_X + HOSE_LEN * STRETCH_MAX - 0.15, GROUND_Y + 0.5)
DROPS_TO_BLOOM = 26


@level("VizirIrav", 74, trick="The flower pot will not move and the hose ends far from it: a hose stretches, so pull its end over the flower.")
def build():
    lv = Level("VizirIrav", 74)
    lv.scenery(background("#e3f2fd", "#f1f8e9"),
               ground(GROUND_Y + 0.15, "#8bc34a"),
               obj("Wall", (-2.6, 0, 0.5), [sprite(shape("rect", (0.5, frame.BACKDROP[1]), fill="#bcaaa4"), -8)]))
    lv.ask(QUESTION)
    lv.hint(HINT)
    water = {"type": "FluidSpawner", "emitPoint": "../Nozzle", "dropInterval": 0.05,
             "dropVelocity": [0.2, -1.0], "dropSpread": 0.1, "dropletRadius": 0.08,
             "maxCount": 90, "prewarm": 30, "fillColor": "#4fc3f7", "sortingOrder": 3}
    lv.add(
        obj("Water", comps=[water]),
        # The garden tap on the wall: it opens the water.
        obj("Tap", TAP_AT, [
            box(0.9, 0.9),
            {"type": "PlaySound", "sfx": "waterStream"},
            {"type": "TapToAction", "onTap": [call("../Water", "FluidSpawner.StartDrop"),
                                              call(".", "PlaySound.PlaySfx")]}], [
            obj("Body", (0.05, -0.1), [sprite(shape("rounded-rect", (0.6, 0.45), fill="#b0bec5",
                                                    outline="#607d8b", width=0.05, radius=0.1), 5)]),
            obj("Stem", (0.05, 0.2), [sprite(shape("rect", (0.12, 0.25), fill="#78909c"), 5)]),
            obj("Knob", (0.05, 0.36), [sprite(shape("rounded-rect", (0.6, 0.16), fill="#e53935",
                                                    outline="#b71c1c", width=0.04, radius=0.07), 6)])]),
        # The hose grows to the right from the tap as it is pulled; its nozzle goes along.
        obj("Hose", (HOSE_X, HOSE_Y), [
            box(HOSE_LEN, 0.5, offset=(HOSE_LEN / 2, 0)),
            {"type": "DragToScaleObject", "min": 1, "max": STRETCH_MAX, "directScale": [4, 0],
             "moveWithObject": "../Nozzle", "distance": HOSE_LEN * (1 - STRETCH_MAX),
             "targetScale": STRETCH_MAX, "activeClip": "boing"}], [
            obj("Tube", (HOSE_LEN / 2, 0), [sprite(shape("rounded-rect", (HOSE_LEN, 0.22), fill="#43a047",
                                                         outline="#1b5e20", width=0.04, radius=0.1), 4)])]),
        obj("Nozzle", (HOSE_X + HOSE_LEN, HOSE_Y - 0.05), [
            sprite(shape("rounded-rect", (0.34, 0.3), fill="#fbc02d", outline="#f57f17", width=0.04,
                         radius=0.06), 5)]),
        obj("Ground", (0, GROUND_Y), [box(5.4, 0.3)],
            [obj("Drain", (0, 0.25), [
                # What falls on the ground soaks away, so the tap never runs dry.
                box(5.4, 0.2, trigger=True),
                {"type": "CountingController", "countToWin": 100000, "isRemove": True}])]),
        obj("Pot", POT_AT, [
            sprite(shape("polygon", None, fill="#c8744a", outline="#8d4a2b", width=0.06,
                         points=[[-0.5, 0.4], [0.5, 0.4], [0.38, -0.4], [-0.38, -0.4]]), 4),
            box(1.0, 0.8),
            # A heavy pot: pushing it only makes it shudder.
            {"type": "PlaySound", "sfx": "bodydropchest"},
            {"type": "TapToAction", "onTap": [call(".", "PlaySound.PlaySfx")]}], [
            obj("Wilted", (0.05, 0.9), [picture("🥀", 1.1, 3)]),
            obj("Bloom", (0, 1.0), [picture("🌷", 1.2, 3)], active=False),
            obj("Soil", (0, 0.45), [
                box(0.9, 0.3, trigger=True),
                {"type": "CountingController", "countToWin": DROPS_TO_BLOOM, "isRemove": True,
                 "timeDelayWin": 0.8,
                 "onWin": [hide("../Wilted"), show("../Bloom"), play("../../Confetti")]}])]),
        confetti((POT_AT[0], POT_AT[1] + 1.3)))
    lv.solve("turn on the tap, then stretch the hose: pull its end over the flower") \
        .tap("Tap").wait(20).drag(("Hose", (HOSE_LEN - 0.2, 0)), (POT_AT[0] + 0.3, HOSE_Y),
                                  moves=40, hold=20).wait(300)
    lv.wrong_try("turn on the tap and push the heavy pot towards the water") \
        .tap("Tap").wait(20).drag("Pot", (POT_AT[0] - 2.0, POT_AT[1]), moves=30, hold=10).wait(300)
    return lv
