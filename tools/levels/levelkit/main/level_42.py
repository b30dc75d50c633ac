# Main level 42: the thirsty flower under a rain cloud; shaking the phone makes it rain.
from levelkit import *

QUESTION = tr({
    "en": "The flower is thirsty. Give it water!",
    "vi": "Bông hoa đang khát. Hãy tưới nước cho nó!",
    "es": "La flor tiene sed. ¡Dale agua!",
    "gm": "Die Blume hat Durst. Gib ihr Wasser!",
    "ita": "Il fiore ha sete. Dagli dell'acqua!",
    "jp": "花がのどをからしている。水をあげて！",
    "kr": "꽃이 목말라요. 물을 주세요!",
    "ru": "Цветок хочет пить. Напои его!",
    "fr": "La fleur a soif. Donne-lui de l'eau !",
    "tr": "Çiçek susamış. Ona su ver!",
    "ar": "الزهرة عطشى. اسقِها الماء!",
    "in": "फूल प्यासा है। उसे पानी दो!",
})

HINT = tr({
    "en": "The cloud is full of rain, but tapping it only squeezes out a drop. Shake your phone to shake the rain out of it.",
    "vi": "Đám mây đầy nước mưa, nhưng chạm vào chỉ nhỏ ra một giọt. Hãy lắc điện thoại để lắc mưa rơi xuống.",
    "es": "La nube está llena de lluvia, pero al tocarla solo cae una gota. Agita el teléfono para sacudirle la lluvia.",
    "gm": "Die Wolke ist voller Regen, aber Antippen drückt nur einen Tropfen heraus. Schüttle dein Handy, um den Regen herauszuschütteln.",
    "ita": "La nuvola è piena di pioggia, ma toccandola esce solo una goccia. Scuoti il telefono per farne uscire la pioggia.",
    "jp": "雲は雨でいっぱい。でもタップしても一滴だけ。スマホをふって雨をふり落とそう。",
    "kr": "구름에는 비가 가득하지만 톡 치면 한 방울만 떨어져요. 휴대폰을 흔들어 비를 털어 내세요.",
    "ru": "Туча полна дождя, но от нажатия падает лишь капля. Потряси телефон, чтобы вытрясти из неё дождь.",
    "fr": "Le nuage est plein de pluie, mais le toucher ne fait tomber qu'une goutte. Secoue ton téléphone pour en faire tomber la pluie.",
    "tr": "Bulut yağmurla dolu ama dokununca sadece bir damla düşüyor. Yağmuru silkelemek için telefonunu salla.",
    "ar": "السحابة مليئة بالمطر، لكن لمسها لا يُسقط إلا قطرة. هزّ هاتفك لتنفض المطر منها.",
    "in": "बादल बारिश से भरा है, पर छूने से बस एक बूँद गिरती है। फ़ोन हिलाओ ताकि बादल से बारिश झड़ जाए।",
})

CLOUD_AT = (0.0, 1.1)
POT_AT = (0.3, -2.6)
POT = [[-0.6, 0.4], [0.6, 0.4], [0.45, -0.4], [-0.45, -0.4]]
METER_AT = (-1.7, -0.9)
DROPS_TO_BLOOM = 30


@level("VizirIrav", 42, trick="The cloud holds the water but a tap squeezes out only one drop: shake the phone to shake the rain out of it.")
def build():
    lv = Level("VizirIrav", 42)
    lv.scenery(background("#e3f2fd", "#fffde7"),
               ground(-3.1, "#a5d6a7"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    rain = {"type": "FluidSpawner", "emitPoint": "../Cloud/Spout", "dropInterval": 0.05,
            "dropVelocity": [0, -1.5], "dropSpread": 0.45, "dropletRadius": 0.07,
            "maxCount": 160, "prewarm": 40, "fillColor": "#4fc3f7", "sortingOrder": 3}
    lv.add(
        obj("Rain", comps=[rain]),
        obj("Cloud", CLOUD_AT, [
            picture("🌧️", 2.6, 5),
            circle(1.0),
            {"type": "TapToActionNew", "onTap": [call("../Rain", "FluidSpawner.Drop")]},
            {"type": "ShakeDetection", "action": [call("../Rain", "FluidSpawner.StartDrop")]}],
            [obj("Spout", (0.1, -0.7))]),
        obj("Floor", (0, -3.25), [box(5.4, 0.3)]),
        obj("Pot", POT_AT, [sprite(shape("polygon", None, fill="#c8744a", outline="#8d4a2b",
                                         width=0.06, points=POT), 4),
                            box(1.2, 0.8)]),
        obj("Wilted", (POT_AT[0] + 0.05, POT_AT[1] + 0.95), [picture("🥀", 1.2, 3)]),
        obj("Bloom", (POT_AT[0], POT_AT[1] + 1.05), [picture("🌻", 1.4, 3)], active=False),
        # How much the soil has drunk: a bar that fills from its left end.
        obj("Meter", METER_AT, [sprite(shape("rounded-rect", (1.7, 0.4), fill="#ffffffaa",
                                              outline="#0288d1", width=0.05, radius=0.1), 5)],
            [obj("Level", (-0.8, 0, -0.1), [], [
                obj("Water", (0.8, 0), [sprite(shape("rounded-rect", (1.6, 0.3), fill="#4fc3f7",
                                                     radius=0.08), 6)])], scale=(0.1, 1))]),
        # The soil of the pot drinks what falls on it; the flower blooms when it has had enough.
        obj("Soil", (POT_AT[0], POT_AT[1] + 0.45), [
            box(1.0, 0.3, trigger=True),
            {"type": "CountingController", "countToWin": DROPS_TO_BLOOM, "isRemove": True,
             "trans": "../Meter/Level", "o": "../Cloud", "timeDelayWin": 1.0,
             "onWin": [call("../Rain", "FluidSpawner.StopDrop"), hide("../Wilted"),
                       show("../Bloom"), play("../Confetti")]}]),
        confetti((POT_AT[0], POT_AT[1] + 1.2)))
    lv.solve("the cloud is full of rain: shake the phone to shake it out").shake().wait(30)
    lv.wrong_try("tap the rain cloud to squeeze water out of it").taps("Cloud", 6, gap=15).wait(90)
    return lv
