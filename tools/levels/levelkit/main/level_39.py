# Main level 39: a drooping plant in soaking wet soil, far from the window.
from levelkit import *

QUESTION = tr({
    "en": "The plant is drooping. Help it!",
    "vi": "Cái cây đang héo rũ. Hãy giúp nó!",
    "es": "La planta está mustia. ¡Ayúdala!",
    "gm": "Die Pflanze lässt den Kopf hängen. Hilf ihr!",
    "ita": "La pianta è appassita. Aiutala!",
    "jp": "植物がしおれている。助けてあげて！",
    "kr": "식물이 시들었어요. 도와주세요!",
    "ru": "Цветок завял. Помоги ему!",
    "fr": "La plante est toute flétrie. Aide-la !",
    "tr": "Bitki boynunu bükmüş. Ona yardım et!",
    "ar": "النبتة ذابلة. ساعدها!",
    "in": "पौधा मुरझा रहा है। उसकी मदद करो!",
})

HINT = tr({
    "en": "Look at the soil: it is soaking wet already. The plant needs light, not water. Move the pot into the sunshine.",
    "vi": "Nhìn đất kìa: đất đã ướt sũng rồi. Cây cần ánh sáng chứ không cần nước. Hãy chuyển chậu ra chỗ có nắng.",
    "es": "Mira la tierra: ya está empapada. La planta necesita luz, no agua. Lleva la maceta al sol.",
    "gm": "Sieh dir die Erde an: Sie ist schon klatschnass. Die Pflanze braucht Licht, kein Wasser. Stell den Topf in die Sonne.",
    "ita": "Guarda la terra: è già fradicia. La pianta ha bisogno di luce, non d'acqua. Sposta il vaso al sole.",
    "jp": "土を見て。もうびしょびしょだよ。必要なのは水じゃなくて光。鉢を日なたに動かそう。",
    "kr": "흙을 보세요. 이미 흠뻑 젖어 있어요. 필요한 건 물이 아니라 빛이에요. 화분을 햇빛 드는 곳으로 옮기세요.",
    "ru": "Посмотри на землю: она и так мокрая. Цветку нужен свет, а не вода. Переставь горшок на солнце.",
    "fr": "Regarde la terre : elle est déjà détrempée. La plante a besoin de lumière, pas d'eau. Mets le pot au soleil.",
    "tr": "Toprağa bak: zaten sırılsıklam. Bitkinin suya değil ışığa ihtiyacı var. Saksıyı güneşe taşı.",
    "ar": "انظر إلى التربة: إنها مبلّلة تمامًا. النبتة تحتاج إلى الضوء لا إلى الماء. انقل الأصيص إلى الشمس.",
    "in": "मिट्टी देखो: वह पहले से ही भीगी हुई है। पौधे को पानी नहीं, रोशनी चाहिए। गमले को धूप में रखो।",
})


@level("VizirIrav", 39, trick="Read the scene before reaching for water: the soil is already soaked and the corner is dark, so the plant needs the sunny spot.")
def build():
    lv = Level("VizirIrav", 39)
    lv.scenery(background("#adb5bd", "#dee2e6"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(ground(-1.9, "#c9a27e", order=-10),
               obj("Window", (1.35, 0.6, 0.5), [sprite(shape("rounded-rect", (1.9, 1.9), fill="#ffe066", radius=0.1,
                                                         outline="#f8f9fa", width=0.12), -8)],
                   [obj("Sun", (0.3, 0.35), [picture("☀️", 0.8, -7)]),
                    obj("Bar", (0, 0), [sprite(shape("rect", (0.08, 1.8), fill="#f8f9fa"), -6)])]),
               obj("SunPatch", (1.3, -2.6, 0.4), [sprite(shape("polygon", None, fill="#fff3bf", points=[
                   [-0.9, -0.55], [1.0, -0.55], [0.75, 0.55], [-0.7, 0.55]]), -9)]),
               obj("Shade", (-1.4, -1.0, 0.3), [sprite(shape("rect", (3.0, 6.0), fill="#49505755"), -5)]),
               obj("Puddle", (-1.55, -2.95), [sprite(shape("ellipse", (1.5, 0.3), fill="#74c0fc"), 1)]),
               obj("Drops", (-1.0, -2.75), [picture("💦", 0.45, 2)]))
    # The pot is the piece; the wilted flower in it gives way to a blooming one in the sun.
    pot = obj("Pot", (-1.55, -2.45), [circle(0.55), {"type": "DragableObj", "id": 1, "falseObject": dyn("Cross")}],
              [obj("Flower", (0, 0.05), [picture("🥀", 1.1, 6)]),
               obj("Tub", (0, -0.45), [sprite(trapezoid(0.75, 0.55, 0.5, "#c2703d", "#8b4513", 0.05), 5)]),
               obj("Bloom", (0, 0.05), [picture("🌷", 1.1, 7)], active=False)])
    lv.add(pot,
           drag_piece("Water", "💧", (0.2, -3.35), 0.7, 2, order=6, falseObject=dyn("Cross")),
           drop_point("Sunshine", (1.3, -2.45), (1.6, 1.2), 1, isNotSetParent=True,
                      onAction=[hide(dyn("Pot/Flower")), show(dyn("Pot/Bloom")), play(dyn("Confetti"))]),
           # More water on soaked soil drowns the roots.
           drop_point("Soil", (-1.55, -2.45), (1.1, 1.1), 2, isLose=True),
           cross(), confetti((1.3, -2.0)),
           drag_controller(["Pot", "Water"]))
    lv.solve("the soil is soaked: the plant needs the sunny spot, not more water").drag("Pot", "Sunshine")
    lv.wrong_try("a drooping plant needs water").drag("Water", "Soil").wait(90)
    return lv
