# Main level 72: a valve wheel lifts the gate that holds the water back; turned clockwise, the
# way a hand turns things, it only presses the shut gate down: valves open anticlockwise.
from levelkit import *

QUESTION = tr({
    "en": "Open the valve and fill the bucket",
    "vi": "Hãy mở van và đổ đầy xô nước",
    "es": "Abre la válvula y llena el cubo",
    "gm": "Öffne das Ventil und füll den Eimer",
    "ita": "Apri la valvola e riempi il secchio",
    "jp": "バルブを開けてバケツをいっぱいにしよう",
    "kr": "밸브를 열어 양동이를 채우세요",
    "ru": "Открой вентиль и наполни ведро",
    "fr": "Ouvre la vanne et remplis le seau",
    "tr": "Vanayı aç ve kovayı doldur",
    "ar": "افتح الصمام واملأ الدلو",
    "in": "वाल्व खोलो और बाल्टी भर दो",
})

HINT = tr({
    "en": "Valves open anticlockwise, like the arrow on the wheel: turn it to the left and the gate lifts.",
    "vi": "Van mở theo chiều ngược kim đồng hồ, như mũi tên trên tay quay: xoay sang trái, cửa chắn sẽ nâng lên.",
    "es": "Las válvulas se abren en sentido antihorario, como indica la flecha de la rueda: gírala a la izquierda y la compuerta sube.",
    "gm": "Ventile öffnet man gegen den Uhrzeigersinn, wie der Pfeil auf dem Rad zeigt: Dreh es nach links, dann hebt sich der Schieber.",
    "ita": "Le valvole si aprono in senso antiorario, come la freccia sul volantino: giralo a sinistra e la paratia si alza.",
    "jp": "バルブは反時計回りで開く。ハンドルの矢印のとおり左に回すと、せきが上がるよ。",
    "kr": "밸브는 시계 반대 방향으로 열려요. 손잡이의 화살표처럼 왼쪽으로 돌리면 막이가 올라가요.",
    "ru": "Вентили открывают против часовой стрелки, как показывает стрелка на маховике: поверни его влево, и заслонка поднимется.",
    "fr": "Une vanne s'ouvre dans le sens inverse des aiguilles d'une montre, comme la flèche sur le volant : tourne-le vers la gauche et la trappe se lève.",
    "tr": "Vanalar saat yönünün tersine açılır, tekerlekteki ok gibi: Sola çevir, kapak kalkar.",
    "ar": "تُفتح الصمامات عكس اتجاه عقارب الساعة، كما يشير السهم على العجلة: أدِرها إلى اليسار فترتفع البوابة.",
    "in": "वाल्व घड़ी की उल्टी दिशा में खुलते हैं, जैसे पहिये पर बना तीर: उसे बाईं ओर घुमाओ और फाटक उठ जाएगा।",
})

WIN_LINE = tr({
    "en": "Lefty-loosey! The water flows at last.",
    "vi": "Xoay trái là mở! Cuối cùng nước cũng chảy.",
    "es": "¡A la izquierda se afloja! Por fin corre el agua.",
    "gm": "Links herum geht's auf! Endlich fließt das Wasser.",
    "ita": "A sinistra si apre! Finalmente l'acqua scorre.",
    "jp": "左に回せば開く！やっと水が流れた。",
    "kr": "왼쪽으로 돌리면 열려요! 드디어 물이 흘러요.",
    "ru": "Влево — открыть! Наконец-то вода потекла.",
    "fr": "À gauche, ça s'ouvre ! L'eau coule enfin.",
    "tr": "Sola çevir, açılsın! Su sonunda akıyor.",
    "ar": "إلى اليسار يُفتح! أخيرًا جرى الماء.",
    "in": "बाएँ घुमाओ, खुल जाओ! आखिरकार पानी बह निकला।",
})

THICK = 0.16
TANK_LEFT, TANK_RIGHT = -2.5, -1.0
TANK_FLOOR, TANK_TOP = -1.1, 1.5
PIPE_TOP, PIPE_END = -0.45, 0.55
GATE_X = -0.8
GATE_SHUT = TANK_FLOOR + THICK / 2 + 0.36  # its bottom on the floor
GATE_OPEN = GATE_SHUT + 0.75
WHEEL_AT = (1.55, 0.7)
BUCKET_AT = (1.85, -3.0)
DROPS = 120
DROPS_TO_FILL = 28
# The gate's travel per degree turned: a turn of about 200° opens it.
RISE_PER_DEGREE = 0.004
METAL = "#90a4ae"
EDGE = "#607d8b"


def plank(name, x0, y0, x1, y1, fill=METAL):
    """A solid piece of the tank or the pipe from (x0, y0) to (x1, y1)."""
    w, h = max(abs(x1 - x0), THICK), max(abs(y1 - y0), THICK)
    return obj(name, ((x0 + x1) / 2, (y0 + y1) / 2), [
        sprite(shape("rect", (w, h), fill=fill, outline=EDGE, width=0.03), 4), box(w, h)])


def wheel():
    """The valve's hand wheel: a rim, four spokes and the arrow that says which way opens."""
    spokes = [obj("Spoke%d" % i, (0, 0, -0.01), [sprite(shape("rect", (1.5, 0.12), fill="#c62828"), 6)],
                  rot=45 * i) for i in range(4)]
    return obj("Wheel", WHEEL_AT, [
        sprite(shape("circle", (1.7, 1.7), fill="#00000000", outline="#c62828", width=0.2), 7),
        circle(0.95),
        {"type": "DragRotateToMove", "tranMoveObject": "../Gate", "dir": [0, 1],
         "speedMove": RISE_PER_DEGREE, "minY": GATE_SHUT, "maxY": GATE_OPEN, "rob": "switchpad"}],
        spokes + [
            obj("Hub", (0, 0, -0.02), [sprite(shape("circle", (0.42, 0.42), fill="#8e0000"), 8)]),
            # Engraved on the rim: open turns this way.
            obj("Open", (0, 1.2, -0.03), [picture("🔄", 0.5, 9)])])


@level("VizirIrav", 72, trick="The valve wheel lifts the gate only when it turns anticlockwise, as its arrow shows: the usual clockwise turn just presses the shut gate down.")
def build():
    lv = Level("VizirIrav", 72)
    lv.scenery(background("#eef6f8", "#dfe9e2"),
               ground(-3.55, "#9ccc65"),
               obj("Post", (WHEEL_AT[0], (WHEEL_AT[1] + PIPE_TOP) / 2, 0.4), [
                   sprite(shape("rect", (0.18, WHEEL_AT[1] - PIPE_TOP), fill=EDGE), -2)]))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.add(
        standing_water("../Tank/Source", DROPS, interval=0.01),
        obj("Tank", children=[
            plank("Floor", TANK_LEFT, TANK_FLOOR, PIPE_END, TANK_FLOOR),
            plank("LeftWall", TANK_LEFT, TANK_FLOOR, TANK_LEFT, TANK_TOP),
            plank("RightWall", TANK_RIGHT, PIPE_TOP, TANK_RIGHT, TANK_TOP),
            plank("PipeTop", TANK_RIGHT, PIPE_TOP, PIPE_END, PIPE_TOP),
            obj("Source", ((TANK_LEFT + TANK_RIGHT) / 2, TANK_TOP - 0.3))]),
        # The gate in the pipe; the wheel moves it up and down.
        obj("Gate", (GATE_X, GATE_SHUT), [
            sprite(shape("rect", (0.16, 0.72), fill="#ffb300", outline="#e65100", width=0.04), 5),
            box(0.16, 0.72)]),
        wheel(),
        obj("Bucket", BUCKET_AT, [picture("🪣", 1.5, 5)], [
            obj("LeftSide", (-0.62, 0.05), [box(0.1, 1.1)], rot=-8),
            obj("RightSide", (0.62, 0.05), [box(0.1, 1.1)], rot=8),
            obj("Bottom", (0, -0.55), [box(1.1, 0.12)]),
            obj("Inside", (0, -0.05), [
                box(1.0, 0.8, trigger=True),
                {"type": "CountingController", "countToWin": DROPS_TO_FILL, "timeDelayWin": 0.8,
                 "onWin": [play("../../Confetti")]}])]),
        confetti((BUCKET_AT[0], BUCKET_AT[1] + 1.2)))
    lv.solve("valves open anticlockwise, the way the arrow on the wheel points") \
        .wait(90).turn("Wheel", 240, frames=60).wait(300)
    lv.wrong_try("turn the wheel clockwise, as you would a key") \
        .wait(90).turn("Wheel", -240, frames=60).wait(300)
    return lv
