# Main level 68: the glass under the tap stands upside down; the water runs off its base
# until the glass is turned the right way up.
from levelkit import *

QUESTION = tr({
    "en": "Fill the glass with water",
    "vi": "Hãy rót đầy nước vào cốc",
    "es": "Llena el vaso de agua",
    "gm": "Füll das Glas mit Wasser",
    "ita": "Riempi il bicchiere d'acqua",
    "jp": "コップに水をいっぱい入れよう",
    "kr": "컵에 물을 가득 채워 주세요",
    "ru": "Наполни стакан водой",
    "fr": "Remplis le verre d'eau",
    "tr": "Bardağı suyla doldur",
    "ar": "املأ الكوب بالماء",
    "in": "गिलास को पानी से भर दो",
})

HINT = tr({
    "en": "Look at the glass: its thick base is on top, it stands upside down. Tap it to turn it over, then open the tap.",
    "vi": "Nhìn kỹ cái cốc: đáy dày nằm ở trên, cốc đang bị úp ngược. Chạm vào cốc để lật lại, rồi mở vòi nước.",
    "es": "Mira el vaso: su base gruesa está arriba, está boca abajo. Tócalo para darle la vuelta y luego abre el grifo.",
    "gm": "Sieh dir das Glas an: Der dicke Boden ist oben, es steht verkehrt herum. Tipp es an, um es umzudrehen, dann dreh den Hahn auf.",
    "ita": "Guarda il bicchiere: il fondo spesso è in alto, è capovolto. Toccalo per girarlo, poi apri il rubinetto.",
    "jp": "コップをよく見て。厚い底が上にある、さかさまだ。タップしてひっくり返してから、じゃ口をひねろう。",
    "kr": "컵을 잘 보세요. 두꺼운 바닥이 위에 있어요, 거꾸로 놓였네요. 컵을 톡 쳐서 뒤집은 다음 수도꼭지를 트세요.",
    "ru": "Присмотрись к стакану: толстое дно сверху, он стоит вверх дном. Нажми на него, чтобы перевернуть, а потом открой кран.",
    "fr": "Regarde le verre : son fond épais est en haut, il est à l'envers. Touche-le pour le retourner, puis ouvre le robinet.",
    "tr": "Bardağa bak: Kalın tabanı üstte, ters duruyor. Çevirmek için ona dokun, sonra musluğu aç.",
    "ar": "انظر إلى الكوب: قاعدته السميكة في الأعلى، إنه مقلوب. المسه لتقلبه ثم افتح الصنبور.",
    "in": "गिलास को ध्यान से देखो: उसका मोटा तला ऊपर है, वह उल्टा रखा है। उसे पलटने के लिए टैप करो, फिर नल खोलो।",
})

WIN_LINE = tr({
    "en": "Right way up, and it fills right up!",
    "vi": "Lật đúng chiều là cốc đầy ngay!",
    "es": "¡Boca arriba se llena enseguida!",
    "gm": "Richtig herum läuft es auch richtig voll!",
    "ita": "Dritto, e si riempie subito!",
    "jp": "正しい向きなら、すぐいっぱい！",
    "kr": "제대로 세우니 금세 가득!",
    "ru": "Перевернул правильно — и налил до краёв!",
    "fr": "À l'endroit, il se remplit tout de suite !",
    "tr": "Doğru çevirince hemen doldu!",
    "ar": "في الاتجاه الصحيح امتلأ في الحال!",
    "in": "सीधा रखा, तो झट से भर गया!",
})

GLASS_AT = (0.35, -2.1)  # under the spout
# The tumbler: 1.5 wide at its rim, 1.2 at its base, 1.9 tall, its base 0.4 thick.
RIM, BASE, HEIGHT, FOOT = 1.5, 1.2, 1.9, 0.4
WALL = 0.09
DROPS_TO_FILL = 34


def tumbler(base_up):
    """The glass's look, the right way up or (base_up) upside down: a clear body with a thick
    base, a rim line at the open end."""
    s = -1 if base_up else 1
    h = HEIGHT / 2
    body = [[-RIM / 2, s * h], [RIM / 2, s * h], [BASE / 2, -s * h], [-BASE / 2, -s * h]]
    foot_top = -s * (h - FOOT)
    foot = [[-BASE / 2 - 0.01, -s * h], [BASE / 2 + 0.01, -s * h],
            [(BASE + (RIM - BASE) * FOOT / HEIGHT) / 2, foot_top],
            [-(BASE + (RIM - BASE) * FOOT / HEIGHT) / 2, foot_top]]
    return [
        obj("Body", (0, 0, 0.02), [sprite(shape("polygon", None, fill="#e3f2fd88", outline="#90caf9",
                                                width=0.07, points=body), 2)]),
        obj("Foot", (0, 0, 0.01), [sprite(shape("polygon", None, fill="#90caf9", outline="#42a5f5",
                                                width=0.05, points=foot), 3)]),
        obj("Rim", (0, s * h, 0), [sprite(shape("ellipse", (RIM, 0.22), fill="#ffffff55",
                                                outline="#90caf9", width=0.05), 4)]),
    ]


@level("VizirIrav", 68, trick="The glass under the tap stands upside down, its thick base on top: the water only runs off it until the glass is turned over.", taps_win=True)
def build():
    lv = Level("VizirIrav", 68)
    lv.scenery(background("#f1f8e9", "#dcedc8"),
               obj("Counter", (0, -3.55, 0.5), [sprite(shape("rect", (frame.BACKDROP[0], 0.9), fill="#8d6e63"), -6)]))
    lv.ask(QUESTION)
    lv.hint(HINT)
    water = {"type": "FluidSpawner", "emitPoint": "../Tap/Spout/Mouth", "dropInterval": 0.05,
             "dropVelocity": [0, -1.0], "dropSpread": 0.12, "dropletRadius": 0.08,
             "maxCount": 120, "fillColor": "#4fc3f7", "sortingOrder": 3}
    inside = HEIGHT - FOOT - 0.1
    lv.add(
        obj("Water", comps=[water]),
        # The tap: a pipe from the wall on the right, its spout turned down, a knob on top.
        obj("Tap", (0.9, 1.2), [
            box(2.2, 1.3, offset=(0.35, 0)),
            {"type": "PlaySound", "sfx": "waterStream"},
            {"type": "TapToAction", "onTap": [call("../Water", "FluidSpawner.StartDrop"),
                                              call(".", "PlaySound.PlaySfx")]}], [
            obj("Pipe", (0.6, 0, 0.02), [sprite(shape("rounded-rect", (2.7, 0.42), fill="#b0bec5",
                                                       outline="#78909c", width=0.06, radius=0.12), 4)]),
            obj("Spout", (-0.55, -0.3, 0.01), [sprite(shape("rounded-rect", (0.42, 1.0), fill="#b0bec5",
                                                         outline="#78909c", width=0.06, radius=0.14), 5)],
                [obj("Mouth", (0, -0.55))]),
            obj("Stem", (0.25, 0.35, 0.01), [sprite(shape("rect", (0.16, 0.4), fill="#90a4ae"), 5)]),
            obj("Knob", (0.25, 0.6), [sprite(shape("rounded-rect", (0.9, 0.24), fill="#e53935",
                                                   outline="#b71c1c", width=0.05, radius=0.1), 6)])]),
        obj("Floor", (0, -3.2), [box(5.4, 0.3)]),
        # Upside down, the glass is a solid block the water runs off.
        obj("Upside", GLASS_AT, [
            {"type": "PolygonCollider2D", "points": [[-RIM / 2, -HEIGHT / 2], [RIM / 2, -HEIGHT / 2],
                                                     [BASE / 2, HEIGHT / 2], [-BASE / 2, HEIGHT / 2]]},
            box(RIM, HEIGHT, trigger=True),
            {"type": "PlaySound", "sfx": "whoosh"},
            {"type": "TapToAction", "onTap": [call(".", "PlaySound.PlaySfx"), hide("."),
                                              show("../Upright")]}],
            tumbler(base_up=True)),
        # The right way up it holds the water: two walls and the base, and the water inside
        # counts towards a full glass.
        obj("Upright", GLASS_AT, [], tumbler(base_up=False) + [
            obj("LeftWall", (-(RIM + BASE) / 4, 0), [box(WALL, HEIGHT)], rot=4.5),
            obj("RightWall", ((RIM + BASE) / 4, 0), [box(WALL, HEIGHT)], rot=-4.5),
            obj("Base", (0, -HEIGHT / 2 + FOOT / 2), [box(BASE, FOOT)]),
            obj("Inside", (0, 0.1), [
                box(BASE, inside - 0.2, trigger=True),
                # The water stays in the glass: what the player sees filling is the count.
                {"type": "CountingController", "countToWin": DROPS_TO_FILL, "timeDelayWin": 0.8,
                 "onWin": [call("../../Water", "FluidSpawner.StopDrop"), play("../../Confetti")]}])],
            active=False),
        confetti((GLASS_AT[0], GLASS_AT[1] + 1.4)))
    lv.solve("the glass is upside down: turn it over, then open the tap") \
        .tap("Upside").wait(20).tap("Tap").wait(300)
    lv.wrong_try("open the tap over the glass as it stands") \
        .tap("Tap").wait(360)
    return lv
