# Main level 92: put the moon in the glass. The moon is far away and stays where it is; held
# up in front of it, the glass has the whole moon inside it.
from levelkit import *

QUESTION = tr({
    "en": "Put the moon in the glass",
    "vi": "Hãy bỏ mặt trăng vào trong cốc",
    "es": "Mete la luna en el vaso",
    "gm": "Steck den Mond ins Glas",
    "ita": "Metti la luna nel bicchiere",
    "jp": "月をコップに入れよう",
    "kr": "달을 컵 속에 넣어 보세요",
    "ru": "Помести луну в стакан",
    "fr": "Mets la lune dans le verre",
    "tr": "Ayı bardağın içine koy",
    "ar": "ضع القمر في الكوب",
    "in": "चाँद को गिलास में डालो",
})

HINT = tr({
    "en": "The moon is far away and will not move. Lift the glass up in front of it until the whole moon is inside the glass.",
    "vi": "Mặt trăng ở rất xa và không nhúc nhích. Hãy nhấc cốc lên trước mặt trăng cho đến khi cả mặt trăng nằm gọn trong cốc.",
    "es": "La luna está muy lejos y no se mueve. Levanta el vaso delante de ella hasta que toda la luna quede dentro.",
    "gm": "Der Mond ist weit weg und bewegt sich nicht. Heb das Glas vor ihn, bis der ganze Mond im Glas ist.",
    "ita": "La luna è lontana e non si sposta. Alza il bicchiere davanti a lei finché tutta la luna è dentro.",
    "jp": "月は遠くて動かせない。コップを月の前まで持ち上げて、月がまるごとコップに入るようにしよう。",
    "kr": "달은 아주 멀리 있어서 움직이지 않아요. 컵을 달 앞으로 들어 올려 달이 통째로 컵 안에 들어오게 하세요.",
    "ru": "Луна далеко и не сдвинется. Подними стакан и поднеси его к луне, чтобы она целиком оказалась внутри.",
    "fr": "La lune est loin et ne bouge pas. Lève le verre devant elle jusqu'à ce que toute la lune soit dedans.",
    "tr": "Ay çok uzakta ve yerinden kıpırdamaz. Bardağı ayın önüne kaldır, ay bütünüyle bardağın içinde kalsın.",
    "ar": "القمر بعيد جدًا ولن يتحرك. ارفع الكوب أمامه حتى يصبح القمر كله داخل الكوب.",
    "in": "चाँद बहुत दूर है और हिलेगा नहीं। गिलास को उठाकर उसके सामने ले जाओ, ताकि पूरा चाँद गिलास के अंदर दिखे।",
})

WIN_LINE = tr({
    "en": "From down here, the moon fits in a glass!",
    "vi": "Nhìn từ dưới này, mặt trăng vừa khít trong cốc!",
    "es": "¡Desde aquí abajo, la luna cabe en un vaso!",
    "gm": "Von hier unten passt der Mond in ein Glas!",
    "ita": "Da quaggiù, la luna entra in un bicchiere!",
    "jp": "ここから見れば、月もコップにすっぽり！",
    "kr": "여기서 보면 달도 컵에 쏙 들어가요!",
    "ru": "Отсюда луна помещается в стакан!",
    "fr": "D'ici, la lune tient dans un verre !",
    "tr": "Buradan bakınca ay bir bardağa sığıyor!",
    "ar": "من هنا في الأسفل، يتسع الكوب للقمر!",
    "in": "यहाँ नीचे से देखो, चाँद गिलास में समा गया!",
})

MOON_AT = (-1.35, 0.45)
MOON = 0.85  # the moon's width
GLASS_AT = (1.25, -2.45)
# The glass: wider at the rim than at the base.
RIM, BASE, HEIGHT = 1.45, 1.1, 1.8
TABLE_TOP = -3.3
GLASS_OUTLINE = [[-BASE / 2, -HEIGHT / 2], [BASE / 2, -HEIGHT / 2], [RIM / 2, HEIGHT / 2],
                 [-RIM / 2, HEIGHT / 2]]


def glass_look():
    """A clear tumbler with a little water in it."""
    h, w = HEIGHT / 2, 0.35  # water up to 0.35 of the height
    water_top = -h + HEIGHT * w
    half_at = BASE / 2 + (RIM - BASE) / 2 * w
    return [
        obj("Body", (0, 0, 0.02), [sprite(shape("polygon", None, fill="#e3f2fd44", outline="#e3f2fd",
                                                width=0.07, points=GLASS_OUTLINE), 6)]),
        obj("Water", (0, 0, 0.01), [sprite(shape("polygon", None, fill="#64b5f677", points=[
            [-BASE / 2 + 0.05, -h + 0.05], [BASE / 2 - 0.05, -h + 0.05],
            [half_at - 0.05, water_top], [-half_at + 0.05, water_top]]), 5)]),
        obj("Rim", (0, h, 0), [sprite(shape("ellipse", (RIM, 0.2), fill="#ffffff33",
                                            outline="#e3f2fd", width=0.05), 7)]),
        obj("Shine", (-0.38, 0.1, 0), [sprite(shape("rounded-rect", (0.1, 1.1), fill="#ffffff66",
                                                    radius=0.05), 7)], rot=-6),
    ]


@level("VizirIrav", 92, trick="Nobody can move the moon: it is the glass that moves, held up in front of the moon until the whole moon lies inside it.")
def build():
    lv = Level("VizirIrav", 92)
    stars = [(-2.2, 1.2), (0.3, 1.3), (1.9, 0.9), (-0.4, -0.6), (2.3, -0.4), (-2.3, -1.3), (0.6, 0.3), (-1.0, -2.3)]
    lv.scenery(background("#0b1d3a", "#2b4a7e"),
               *[obj("Star%d" % i, (x, y, 0.6), [picture("✨", 0.35 if i % 2 else 0.28, -40)])
                 for i, (x, y) in enumerate(stars)],
               ground(TABLE_TOP, "#6d4c41"),
               obj("TableEdge", (0, TABLE_TOP - 0.06, 0.4), [sprite(shape("rect", (frame.BACKDROP[0], 0.12),
                                                                    fill="#8d6e63"), -45)]))
    lv.ask(QUESTION, color="#f1f5ff")
    lv.hint(HINT)
    lv.add(
        # Far away in the sky: it does not follow a finger.
        obj("Moon", MOON_AT, [
            picture("🌕", MOON, 2),
            {"type": "PolygonCollider2D", "isTrigger": True,
             "points": [[-0.3, -0.3], [0.3, -0.3], [0.3, 0.3], [-0.3, 0.3]]},
            {"type": "CheckInsideGlass", "listPols": ["../Glass"], "target": "../Glass/Middle",
             "foundAction": [show("../Glass/Glow"), play("../Confetti"), WIN]}]),
        obj("Glass", GLASS_AT, [
            {"type": "PolygonCollider2D", "isTrigger": True, "points": GLASS_OUTLINE},
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "DragObject", "speed": 14.0}],
            glass_look() + [
                obj("Middle", (0, 0.15)),
                obj("Glow", (0, 0.15, 0.05), [sprite(shape("circle", (1.3, 1.3), fill="#fff59d55"), 1),
                                              pop_animation()], active=False)],
            tag="Player"),
        confetti((0, -0.5)))
    lv.solve("the moon stays where it is: hold the glass up in front of it") \
        .drag("Glass", "Moon", moves=30, hold=50).wait(90)
    lv.wrong_try("drag the moon down into the glass") \
        .drag("Moon", ("Glass", (0, 0.1)), moves=30, hold=20).wait(120)
    return lv
