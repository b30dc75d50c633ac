# Main level 3: the egg needs warmth: hold it instead of tapping it.
from levelkit import *

QUESTION = tr({
    "en": "Help the chick come out",
    "vi": "Giúp chú gà con chui ra",
    "es": "Ayuda al pollito a salir",
    "gm": "Hilf dem Küken heraus",
    "ita": "Aiuta il pulcino a uscire",
    "jp": "ひよこを外に出してあげよう",
    "kr": "병아리가 나오게 도와주세요",
    "ru": "Помоги цыплёнку вылупиться",
    "fr": "Aide le poussin à sortir",
    "tr": "Civcivin çıkmasına yardım et",
    "ar": "ساعد الكتكوت على الخروج",
    "in": "चूज़े को बाहर आने में मदद करो",
})

HINT = tr({
    "en": "Eggs need warmth, not knocks. Keep your finger on the egg until the ring is full.",
    "vi": "Trứng cần hơi ấm, không cần gõ. Giữ ngón tay trên quả trứng cho đến khi vòng tròn đầy.",
    "es": "Los huevos necesitan calor, no golpes. Mantén el dedo sobre el huevo hasta que se llene el círculo.",
    "gm": "Eier brauchen Wärme, keine Schläge. Halte den Finger auf dem Ei, bis der Ring voll ist.",
    "ita": "Le uova hanno bisogno di calore, non di colpi. Tieni il dito sull'uovo finché il cerchio non è pieno.",
    "jp": "卵に必要なのはたたくことじゃなく、ぬくもり。輪がいっぱいになるまで卵を押し続けよう。",
    "kr": "알에는 두드림이 아니라 온기가 필요해요. 원이 꽉 찰 때까지 알을 계속 누르고 있으세요.",
    "ru": "Яйцу нужно тепло, а не удары. Держи палец на яйце, пока круг не заполнится.",
    "fr": "Un œuf a besoin de chaleur, pas de coups. Garde ton doigt sur l'œuf jusqu'à ce que le cercle soit plein.",
    "tr": "Yumurtanın vurmaya değil sıcaklığa ihtiyacı var. Halka dolana kadar parmağını yumurtada tut.",
    "ar": "البيض يحتاج إلى الدفء لا إلى الطرق. أبقِ إصبعك على البيضة حتى تمتلئ الدائرة.",
    "in": "अंडे को ठोकर नहीं, गर्माहट चाहिए। घेरा भरने तक अंडे पर उंगली रखे रहो।",
})



@level("VizirIrav", 3, trick="Tapping the egg does nothing: it needs warmth, so keep a finger on it until the ring is full.")
def build():
    lv = Level("VizirIrav", 3)
    lv.scenery(background("#ffe8d6", "#fff8f0"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(obj("Nest", (0, -1.5, 0.5), [sprite(shape("ellipse", (3.4, 1.1), fill="#c8a165",
                                                         outline="#8d6e3f", width=0.08), 1)]))
    lv.add(obj("Ring", (0, -0.3, 0.1), [sprite(shape("circle", (3.2, 3.2), fill="#00000000",
                                                     outline="#ffb703", width=0.2), 2,
                                               fillMethod="Radial360", fillOrigin="Top",
                                               fillAmount=0.0)]),
           obj("Egg", (0, -0.3), [
               picture("🥚", 2.3, 3), circle(1.15),
               {"type": "Lv44HoldToWin", "countImg": "../Ring", "timeCount": 2.0, "action": [
                   show("../Chick"), hide("../Ring"), hide("."), WIN]}]),
           obj("Chick", (0, -0.3), [picture("🐣", 2.3, 3)], active=False))
    lv.solve("keep the finger on the egg for two seconds (it needs warmth, not knocks)").hold("Egg", 150)
    lv.wrong_try("knock on the shell to help the chick out").taps("Egg", 6, gap=8)
    return lv
