# Main level 93: get the ball out of the pipe. It lies at the bottom of a narrow pipe where
# no finger reaches and a magnet does not pull it; a ping-pong ball floats, so pour the
# bucket of water into the pipe and the water lifts it out.
from levelkit import *

QUESTION = tr({
    "en": "Get the ball out of the pipe",
    "vi": "Hãy lấy quả bóng ra khỏi ống",
    "es": "Saca la pelota del tubo",
    "gm": "Hol den Ball aus dem Rohr",
    "ita": "Tira fuori la pallina dal tubo",
    "jp": "パイプのボールを出そう",
    "kr": "관 속에서 공을 꺼내 보세요",
    "ru": "Достань мячик из трубы",
    "fr": "Sors la balle du tuyau",
    "tr": "Topu borunun içinden çıkar",
    "ar": "أخرج الكرة من الأنبوب",
    "in": "गेंद को पाइप से बाहर निकालो",
})

HINT = tr({
    "en": "No finger fits in the pipe and the magnet cannot pull a plastic ball. But a ping-pong ball floats: pour the bucket of water into the pipe.",
    "vi": "Ngón tay không lọt vào ống, nam châm cũng chẳng hút được bóng nhựa. Nhưng bóng bàn thì nổi: hãy đổ xô nước vào ống.",
    "es": "Ningún dedo cabe en el tubo y el imán no atrae una pelota de plástico. Pero una pelota de ping-pong flota: echa el cubo de agua en el tubo.",
    "gm": "Kein Finger passt ins Rohr, und der Magnet zieht keinen Plastikball an. Aber ein Tischtennisball schwimmt: Gieß den Eimer Wasser ins Rohr.",
    "ita": "Nel tubo non entra nessun dito e la calamita non attira la plastica. Ma una pallina da ping-pong galleggia: versa il secchio d'acqua nel tubo.",
    "jp": "パイプには指が入らないし、磁石はプラスチックのボールを引きつけない。でもピンポン玉は水にうく。バケツの水をパイプに注ごう。",
    "kr": "관에는 손가락이 들어가지 않고, 자석은 플라스틱 공을 끌어당기지 못해요. 하지만 탁구공은 물에 떠요. 양동이의 물을 관에 부어 보세요.",
    "ru": "Палец в трубу не пролезет, а магнит пластик не притянет. Зато мячик для пинг-понга не тонет: вылей в трубу ведро воды.",
    "fr": "Aucun doigt n'entre dans le tuyau et l'aimant n'attire pas le plastique. Mais une balle de ping-pong flotte : verse le seau d'eau dans le tuyau.",
    "tr": "Boruya parmak sığmaz, mıknatıs da plastik topu çekmez. Ama pinpon topu suda yüzer: kovadaki suyu boruya dök.",
    "ar": "لا يدخل أي إصبع في الأنبوب، والمغناطيس لا يجذب كرة بلاستيكية. لكن كرة تنس الطاولة تطفو: اسكب دلو الماء في الأنبوب.",
    "in": "पाइप में उँगली नहीं जाती और चुंबक प्लास्टिक की गेंद नहीं खींचता। पर पिंग-पॉन्ग की गेंद तैरती है: बाल्टी का पानी पाइप में डाल दो।",
})

WIN_LINE = tr({
    "en": "Up it floats, no fingers needed!",
    "vi": "Bóng tự nổi lên, chẳng cần ngón tay!",
    "es": "¡Sube flotando, sin meter ni un dedo!",
    "gm": "Der schwimmt ganz von allein nach oben!",
    "ita": "Sale a galla, senza nemmeno un dito!",
    "jp": "指を使わず、ぷかぷか浮いてきた！",
    "kr": "손가락 하나 안 대고 둥실 떠올랐어요!",
    "ru": "Всплыл сам, и пальцы не понадобились!",
    "fr": "Elle remonte toute seule, sans les doigts !",
    "tr": "Parmak bile değmeden yüzüp çıktı!",
    "ar": "طفت وحدها، بلا حاجة إلى أصابع!",
    "in": "बिना उँगली लगाए, तैरकर ऊपर आ गई!",
})

TABLE_TOP = -2.9
PIPE_X = 0.55
PIPE_INNER = 0.78  # wide enough for the ball, far too narrow for a hand
PIPE_WALL = 0.14
PIPE_TOP = 0.2
PIPE_HEIGHT = PIPE_TOP - TABLE_TOP
BALL_R = 0.3
BUCKET_AT = (-1.75, TABLE_TOP + 0.65)
MAGNET_AT = (1.95, TABLE_TOP + 0.6)


def pipe_look():
    """A clear pipe: glass walls, a darker rim at the mouth."""
    mid = -PIPE_HEIGHT / 2
    side = PIPE_INNER / 2 + PIPE_WALL / 2
    return [
        obj("Glass", (0, mid, 0.05), [sprite(shape("rect", (PIPE_INNER, PIPE_HEIGHT), fill="#dfeff766"), 2)]),
        obj("Rim", (0, 0.03, 0), [sprite(shape("rounded-rect", (PIPE_INNER + 2 * PIPE_WALL + 0.12, 0.16),
                                                fill="#78909c", radius=0.06), 9)]),
    ] + [obj(name, (x, mid, 0), [sprite(shape("rect", (PIPE_WALL, PIPE_HEIGHT), fill="#90a4ae"), 8),
                                 box(PIPE_WALL, PIPE_HEIGHT)])
         for name, x in (("WallLeft", -side), ("WallRight", side))] + [
        obj("Bottom", (0, -PIPE_HEIGHT + PIPE_WALL / 2, 0), [box(PIPE_INNER + 2 * PIPE_WALL, PIPE_WALL)])]


def water_look():
    """The water poured into the pipe, up to the brim."""
    h = PIPE_HEIGHT - 0.1
    return obj("Water", (0, -0.1 - h / 2, 0.04), [
        sprite(shape("rect", (PIPE_INNER, h), fill="#4fc3f799"), 3), pop_animation()], active=False)


@level("VizirIrav", 93, trick="The ball lies deep in a pipe no finger can reach and the magnet does not pull plastic: a ping-pong ball floats, so pour the water in and it rises out by itself.")
def build():
    lv = Level("VizirIrav", 93)
    lv.scenery(background("#e8f4fd", "#fdf6e3"),
               ground(TABLE_TOP, "#a1887f"),
               obj("TableEdge", (0, TABLE_TOP - 0.06, 0.4), [sprite(shape("rect", (frame.BACKDROP[0], 0.12),
                                                                    fill="#8d6e63"), -45)]))
    lv.ask(QUESTION)
    lv.hint(HINT)
    pour = [show(dyn("Pipe/Water")), show(dyn("Bucket/Stream")), call(dyn("Ball"), "Block.Watered")]
    lv.add(
        obj("Pipe", (PIPE_X, PIPE_TOP), [], pipe_look() + [water_look()]),
        # Just above the rim: what is held here is poured or dropped into the pipe.
        obj("Mouth", (PIPE_X, PIPE_TOP + 0.4), [
            box(PIPE_INNER + 0.3, 0.7, trigger=True),
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 0}], tag="PipeMouth"),
        # A ping-pong ball: light plastic that floats up once water is round it.
        obj("Ball", (PIPE_X, TABLE_TOP + PIPE_WALL + BALL_R + 0.02), [
            sprite(shape("circle", (2 * BALL_R, 2 * BALL_R), fill="#ff9f43", outline="#e67e22",
                         width=0.04), 12),
            circle(BALL_R),
            {"type": "Rigidbody2D", "bodyType": "Dynamic"},
            {"type": "Block", "material": "Wood", "isCutable": False}],
            [obj("Shine", (-0.09, 0.1, -0.01), [sprite(shape("circle", (0.14, 0.14), fill="#ffffffcc"), 13)])],
            tag="Ball"),
        # The ball is out once it rises past the rim: it stops there, sitting on the water.
        obj("Out", (PIPE_X, PIPE_TOP + 0.75), [
            box(PIPE_INNER, 0.3, trigger=True),
            {"type": "TriggerActionOnce", "s": "Ball", "action": [
                call(dyn("Ball"), "Rigidbody2D.SetSimulated", False), play(dyn("Confetti")), WIN]}]),
        obj("Bucket", BUCKET_AT, [
            picture("🪣", 1.2, 10), box(1.0, 1.0, trigger=True),
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "DragHandler"},
            {"type": "TriggerActionOnce", "s": "PipeMouth", "action": pour}], [
            obj("Stream", (0.4, -0.65, 0.02), [picture("💦", 0.7, 11), pop_animation()], active=False)]),
        # A magnet pulls metal only: held over the pipe it does nothing to the plastic ball.
        obj("Magnet", MAGNET_AT, [
            picture("🧲", 1.0, 10), box(0.9, 0.9, trigger=True),
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "DragHandler"},
            {"type": "TriggerActionAll", "s": "PipeMouth", "action": [show(dyn("Magnet/Nope"))]}], [
            obj("Nope", (0.4, 0.4, -0.5), [picture("❌", 0.5, 40), pop_animation()], active=False)]),
        confetti((PIPE_X, 1.0)))
    lv.solve("a ping-pong ball floats: pour the water into the pipe") \
        .drag("Bucket", ("Mouth", (-0.5, 0.35)), moves=24, hold=20).wait(180)
    lv.wrong_try("pull the ball up with a finger, then with the magnet") \
        .drag("Ball", "Mouth", moves=24, hold=20) \
        .drag("Magnet", "Mouth", moves=24, hold=20).wait(240)
    return lv
