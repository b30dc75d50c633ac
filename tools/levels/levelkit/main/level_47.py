# Main level 47: the piñata's rope runs beside the bomb's cord on the left, but it goes on over
# two pulleys and down the right wall, where it can be cut alone.
import math

from levelkit import *

QUESTION = tr({
    "en": "Bring down the piñata, but don't touch the bomb!",
    "vi": "Làm rơi con ngựa piñata xuống, nhưng đừng đụng vào quả bom!",
    "es": "¡Baja la piñata, pero no toques la bomba!",
    "gm": "Hol die Piñata herunter, aber lass die Bombe in Ruhe!",
    "ita": "Fai scendere la pentolaccia, ma non toccare la bomba!",
    "jp": "くす玉を下ろそう。でも爆弾にはさわらないで！",
    "kr": "피냐타를 떨어뜨려요. 하지만 폭탄은 건드리면 안 돼요!",
    "ru": "Опусти пиньяту, но не трогай бомбу!",
    "fr": "Fais tomber la piñata, mais ne touche pas à la bombe !",
    "tr": "Piñatayı indir ama bombaya dokunma!",
    "ar": "أنزل البنياتا، لكن لا تلمس القنبلة!",
    "in": "पिन्याटा नीचे गिराओ, पर बम को मत छूना!",
})

HINT = tr({
    "en": "Next to the piñata, every cut also hits the bomb's cord. Follow the piñata's rope over both wheels: cut it on the right, where it runs down to the wall.",
    "vi": "Cạnh con piñata, nhát cắt nào cũng trúng dây bom. Hãy lần theo sợi dây của piñata qua hai ròng rọc: cắt nó ở bên phải, chỗ nó chạy xuống tường.",
    "es": "Junto a la piñata, cualquier corte da también en la cuerda de la bomba. Sigue la cuerda de la piñata por las dos poleas y córtala a la derecha, donde baja hasta la pared.",
    "gm": "Neben der Piñata trifft jeder Schnitt auch die Schnur der Bombe. Folge dem Seil der Piñata über beide Rollen: Schneide es rechts durch, wo es zur Wand hinunterläuft.",
    "ita": "Vicino alla pentolaccia ogni taglio prende anche la corda della bomba. Segui la corda della pentolaccia sulle due carrucole: tagliala a destra, dove scende verso il muro.",
    "jp": "くす玉の近くだと、どこを切っても爆弾のひもまで切れる。くす玉のロープを2つの滑車の先まで追って、右側の壁へ下りるところで切ろう。",
    "kr": "피냐타 옆에서는 어디를 잘라도 폭탄 줄까지 잘려요. 피냐타 밧줄을 도르래 두 개 너머로 따라가서, 오른쪽 벽으로 내려가는 곳을 자르세요.",
    "ru": "Рядом с пиньятой любой разрез задевает шнур бомбы. Проследи верёвку пиньяты через оба блока и перережь её справа, где она спускается к стене.",
    "fr": "Près de la piñata, chaque coupe touche aussi la corde de la bombe. Suis la corde de la piñata par-dessus les deux poulies : coupe-la à droite, là où elle descend vers le mur.",
    "tr": "Piñatanın yanında her kesim bombanın ipine de değer. Piñatanın ipini iki makaranın üstünden izle: Onu sağda, duvara indiği yerde kes.",
    "ar": "بجانب البنياتا يصيب كل قطع حبل القنبلة أيضًا. تتبّع حبل البنياتا فوق البكرتين واقطعه على اليمين حيث ينزل إلى الجدار.",
    "in": "पिन्याटा के पास हर कट बम की डोरी को भी काट देता है। पिन्याटा की रस्सी को दोनों घिरनियों के पार तक देखो: उसे दाईं ओर काटो, जहाँ वह दीवार तक नीचे जाती है।",
})

WHEEL_Y = 0.95
LEFT_WHEEL = -1.05
RIGHT_WHEEL = 1.55
WHEEL_R = 0.28
PINATA_AT = (-1.33, -0.85)
BOMB_AT = (-0.5, -0.85)
CLEAT_Y = -1.7


def strip(points, width):
    """A band `width` wide along the polyline `points` (mitred corners), counter-clockwise."""
    def unit(dx, dy):
        n = math.hypot(dx, dy)
        return dx / n, dy / n
    left, right = [], []
    for i, (x, y) in enumerate(points):
        dirs = []
        if i > 0:
            dirs.append(unit(x - points[i - 1][0], y - points[i - 1][1]))
        if i < len(points) - 1:
            dirs.append(unit(points[i + 1][0] - x, points[i + 1][1] - y))
        nx = sum(-d[1] for d in dirs)
        ny = sum(d[0] for d in dirs)
        nx, ny = unit(nx, ny)
        cos = nx * -dirs[0][1] + ny * dirs[0][0]
        k = width / 2 / max(cos, 0.3)
        left.append([round(x + nx * k, 3), round(y + ny * k, 3)])
        right.append([round(x - nx * k, 3), round(y - ny * k, 3)])
    return right + left[::-1]


# The piñata's rope: up the left wheel, over both wheels, down the right wall to its cleat.
ROPE_PATH = [[PINATA_AT[0], PINATA_AT[1] + 0.55], [LEFT_WHEEL - WHEEL_R, WHEEL_Y],
             [LEFT_WHEEL, WHEEL_Y + WHEEL_R], [RIGHT_WHEEL, WHEEL_Y + WHEEL_R],
             [RIGHT_WHEEL + WHEEL_R, WHEEL_Y], [RIGHT_WHEEL + WHEEL_R, CLEAT_Y]]
ROPE = strip(ROPE_PATH, 0.09)
# The bomb's cord hangs from the left wheel's axle and winds round the piñata's rope all the
# way down, so that no cut beside the piñata misses it, then leaves it for the bomb.
_ROPE_X = PINATA_AT[0]
_TOP, _BOTTOM = WHEEL_Y - 0.25, PINATA_AT[1] + 0.5
_TURNS = 8
_WIND = [[LEFT_WHEEL, WHEEL_Y]] + [
    [round(_ROPE_X + (0.13 if i % 2 else -0.13), 3),
     round(_TOP - (_TOP - _BOTTOM) * i / (_TURNS - 1), 3)] for i in range(_TURNS)]
CORD = strip(_WIND + [[BOMB_AT[0] - 0.25, BOMB_AT[1] + 0.3]], 0.06)


def part(name, outline, fill, dark, order):
    return obj(name, comps=[
        sprite(shape("polygon", None, fill=fill, outline=dark, width=0.02, points=outline), order),
        {"type": "PolygonCollider2D", "points": outline, "isTrigger": True},
        {"type": "Sliceable", "outline": "Points", "points": outline}])


@level("VizirIrav", 47, trick="Any cut beside the piñata also cuts the bomb's cord: follow its rope over the two pulleys and cut it where it runs down the far wall.")
def build():
    lv = Level("VizirIrav", 47)
    lv.scenery(background("#fff0f6", "#f3f0ff"), ground(-3.1, "#b2f2bb"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(obj("Kids", (0.1, -2.55), [picture("🧒", 1.0, 2)]),
               obj("Kid", (-1.0, -2.55), [picture("👧", 1.0, 2)]))
    wheel = lambda name, x: obj(name, (x, WHEEL_Y), [
        sprite(shape("circle", (2 * WHEEL_R, 2 * WHEEL_R), fill="#adb5bd", outline="#495057",
                     width=0.06), 5)],
        [obj("Axle", (0, 0, -0.1), [sprite(shape("circle", (0.1, 0.1), fill="#495057"), 6)])])
    lv.add(
        wheel("Left Wheel", LEFT_WHEEL), wheel("Right Wheel", RIGHT_WHEEL),
        obj("Cleat", (RIGHT_WHEEL + WHEEL_R, CLEAT_Y), [
            sprite(shape("rounded-rect", (0.4, 0.16), fill="#6c757d", radius=0.05), 5)]),
        part("Rope", ROPE, "#b08968", "#7f5539", 3),
        part("Bomb Cord", CORD, "#343a40", "#212529", 4),
        obj("Bomb", BOMB_AT, [picture("💣", 0.9, 6)]),
        obj("Pinata", PINATA_AT, [
            picture("🪅", 1.1, 6),
            box(0.8, 0.9),
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}]),
        obj("Floor", (-1.65, -3.4), [box(2.1, 0.6)]),
        obj("Boom", BOMB_AT, [{
            "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.5,
            "emissionRate": 0, "bursts": [{"time": 0, "count": 60}], "startLifetime": [0.4, 0.9],
            "startSpeed": [3, 6], "startSize": [0.15, 0.35], "startColor": "#fd7e14",
            "gravity": [0, -2], "shape": "Circle", "shapeRadius": 0.3, "sortingOrder": 40}]),
        cross("Wrong", (0, -0.3, -0.5), size=1.2),
        confetti((PINATA_AT[0] + 0.8, -2.0)),
        obj("Knife", comps=[
            {"type": "SpriteSlicer",
             "onProperCut": [call("../Pinata", "Rigidbody2D.SetIsKinematic", False)]},
            {"type": "SliceLine"},
            {"type": "SliceStrokeController", "sliceLine": ".", "cutToWin": "../Judge",
             "currentPieceList": ["../Rope", "../Bomb Cord"]}]),
        obj("Judge", comps=[{"type": "CutToWin", "strokeController": "../Knife",
                             "bomb": "../Bomb Cord", "cutObjects": ["../Bomb", "../Pinata"],
                             "bombEffect": "../Boom", "explosion": "firework",
                             "winParticle": "../Confetti", "falseObject": "../Wrong"}]))
    lv.solve("follow the piñata's rope over both wheels and cut it alone on the right wall") \
        .drag((1.2, -0.6), (2.3, -0.6), moves=10, hold=0)
    lv.wrong_try("cut the rope right above the piñata") \
        .drag((-2.2, 0.0), (-0.3, 0.0), moves=12, hold=0).wait(30)
    return lv
