# Main level 75: the old riddle "what goes up when the rain comes down?"; the balloon, the
# rocket and the kite go up in any weather, the umbrella goes up when it rains: raise it.
from levelkit import *

QUESTION = tr({
    "en": "What goes up when the rain comes down?",
    "vi": "Cái gì đi lên khi mưa rơi xuống?",
    "es": "¿Qué sube cuando la lluvia baja?",
    "gm": "Was geht hoch, wenn der Regen runterkommt?",
    "ita": "Cosa sale quando la pioggia scende?",
    "jp": "雨が下りてくると、上がるものはなあに？",
    "kr": "비가 내려오면 올라가는 것은 무엇일까요?",
    "ru": "Что поднимается, когда дождь опускается?",
    "fr": "Qu'est-ce qui monte quand la pluie descend ?",
    "tr": "Yağmur inince ne yukarı çıkar?",
    "ar": "ما الذي يرتفع حين ينزل المطر؟",
    "in": "बारिश नीचे आए तो ऊपर क्या जाता है?",
})

HINT = tr({
    "en": "The balloon, the rocket and the kite go up in any weather. An umbrella goes up when it rains: raise the closed umbrella up to open it.",
    "vi": "Bóng bay, tên lửa và diều lúc nào cũng bay lên được. Chiếc ô thì được bật lên khi trời mưa: đẩy chiếc ô đang gập lên để mở nó.",
    "es": "El globo, el cohete y la cometa suben con cualquier tiempo. El paraguas se abre hacia arriba cuando llueve: empuja hacia arriba el paraguas cerrado.",
    "gm": "Ballon, Rakete und Drachen steigen bei jedem Wetter. Ein Schirm geht hoch, wenn es regnet: Schieb den zugeklappten Schirm nach oben, um ihn aufzuspannen.",
    "ita": "Il palloncino, il razzo e l'aquilone salgono con ogni tempo. L'ombrello si alza quando piove: spingi in su l'ombrello chiuso per aprirlo.",
    "jp": "風船もロケットもたこも、天気に関係なく上がる。雨がふると上がるのはかさ。とじたかさを上へ押して開こう。",
    "kr": "풍선, 로켓, 연은 날씨와 상관없이 올라가요. 비가 오면 올라가는 건 우산이죠. 접힌 우산을 위로 밀어 펼치세요.",
    "ru": "Шарик, ракета и воздушный змей взлетают в любую погоду. А зонт поднимают, когда идёт дождь: толкни сложенный зонт вверх, чтобы раскрыть его.",
    "fr": "Le ballon, la fusée et le cerf-volant montent par tous les temps. Le parapluie, lui, se lève quand il pleut : pousse le parapluie fermé vers le haut pour l'ouvrir.",
    "tr": "Balon, roket ve uçurtma her havada yükselir. Şemsiye ise yağmur yağınca açılır: Kapalı şemsiyeyi açmak için yukarı it.",
    "ar": "البالون والصاروخ والطائرة الورقية ترتفع في أي طقس. أما المظلة فتُرفع حين يهطل المطر: ادفع المظلة المطوية إلى الأعلى لتفتحها.",
    "in": "गुब्बारा, रॉकेट और पतंग हर मौसम में ऊपर जाते हैं। छाता बारिश में ऊपर जाता है: बंद छाते को ऊपर धकेलकर खोलो।",
})

WIN_LINE = tr({
    "en": "Up goes the umbrella, down comes the rain!",
    "vi": "Ô bật lên, mưa rơi xuống!",
    "es": "¡Arriba el paraguas, abajo la lluvia!",
    "gm": "Schirm hoch, Regen runter!",
    "ita": "Su l'ombrello, giù la pioggia!",
    "jp": "かさは上へ、雨は下へ！",
    "kr": "우산은 위로, 비는 아래로!",
    "ru": "Зонт вверх, дождь вниз!",
    "fr": "Le parapluie monte, la pluie descend !",
    "tr": "Şemsiye yukarı, yağmur aşağı!",
    "ar": "المظلة إلى الأعلى والمطر إلى الأسفل!",
    "in": "छाता ऊपर, बारिश नीचे!",
})

ROW_Y = -0.9
# The three that go up whatever the weather: picked, the try is lost.
DECOYS = [("Balloon", "🎈", -2.0), ("Rocket", "🚀", -0.7), ("Kite", "🪁", 0.6)]
UMBRELLA_X = 1.9


def decoy(name, glyph, x):
    return obj(name, (x, ROW_Y), [
        picture(glyph, 1.05, 4), box(1.1, 1.2),
        {"type": "TapToActionNew", "falseObj": "Cross",
         "onTap": [call(".", "TapToActionNew.Onfalse"), LOSE]}], [cross("Cross", (0, 0, -0.1), 0.55, 8)])


def rain():
    """Rain from the top of the screen, all the time."""
    return obj("Rain", (0, 3.2), [{
        "type": "ParticleSystem", "playOnAwake": True, "looping": True, "duration": 1.0,
        "emissionRate": 90, "startLifetime": [1.2, 1.6], "startSpeed": [5, 6], "startSize": [0.05, 0.08],
        "startColor": "#64b5f6", "gravity": [0, -4], "shape": "Circle", "shapeRadius": 2.8,
        "startRotation": [-90, -90], "sortingOrder": 1}])


@level("VizirIrav", 75, trick="The balloon, the rocket and the kite go up in any weather; what goes up when the rain comes down is the umbrella, raised over the head to open.")
def build():
    lv = Level("VizirIrav", 75)
    lv.scenery(background("#b0bec5", "#cfd8dc"),
               ground(-2.3, "#90a4ae"),
               obj("Cloud", (-1.2, 1.1), [picture("🌧️", 2.0, 2)]),
               obj("Cloud2", (0.45, 1.4), [picture("☁️", 1.4, 2)]),
               rain())
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.add(
        *[decoy(*d) for d in DECOYS],
        # Raised up over the head, the umbrella opens.
        drag_piece("Umbrella", "🌂", (UMBRELLA_X, ROW_Y), 1.1, 1, falseObject=dyn("Cross")),
        obj("Overhead", (UMBRELLA_X - 0.2, ROW_Y + 2.0), [
            box(1.4, 0.9, trigger=True),
            {"type": "PointCheck", "id": 1,
             "onAction": [hide("../Umbrella"), show("../Open"), call("../Open", "PlaySound.PlaySfx"),
                          play("../Confetti")]}]),
        obj("Open", (UMBRELLA_X - 0.2, ROW_Y + 2.0), [picture("☔", 1.6, 6), pop_animation(),
                                                     {"type": "PlaySound", "sfx": "whoosh"}], active=False),
        cross(),
        drag_controller(["Umbrella"]),
        confetti((UMBRELLA_X - 0.6, ROW_Y + 1.0)))
    lv.solve("an umbrella goes up when it rains: push the closed umbrella up") \
        .drag("Umbrella", "Overhead", moves=16, hold=10).wait(60)
    lv.wrong_try("a balloon goes up, rain or shine") \
        .tap("Balloon").wait(90)
    return lv
