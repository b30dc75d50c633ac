# Main level 21: a flower of rainbow petals to put back together.
from levelkit import *

QUESTION = tr({
    "en": "Rebuild the rainbow flower!",
    "vi": "Hãy ghép lại bông hoa cầu vồng!",
    "es": "¡Reconstruye la flor arcoíris!",
    "gm": "Bau die Regenbogenblume wieder zusammen!",
    "ita": "Ricomponi il fiore arcobaleno!",
    "jp": "虹色の花を元どおりにしよう！",
    "kr": "무지개 꽃을 다시 완성하세요!",
    "ru": "Собери радужный цветок!",
    "fr": "Reconstitue la fleur arc-en-ciel !",
    "tr": "Gökkuşağı çiçeğini yeniden oluştur!",
    "ar": "أعد تركيب زهرة قوس قزح!",
    "in": "इंद्रधनुषी फूल को फिर से जोड़ो!",
})

HINT = tr({
    "en": "Follow the rainbow's order clockwise, starting from the red petal on top: red, orange, yellow, green, blue, purple.",
    "vi": "Xếp theo thứ tự cầu vồng, theo chiều kim đồng hồ, bắt đầu từ cánh hoa đỏ trên cùng: đỏ, cam, vàng, lục, lam, tím.",
    "es": "Sigue el orden del arcoíris en el sentido de las agujas del reloj, empezando por el rojo de arriba: rojo, naranja, amarillo, verde, azul, morado.",
    "gm": "Leg die Blütenblätter im Uhrzeigersinn in der Reihenfolge des Regenbogens, oben mit Rot beginnend: Rot, Orange, Gelb, Grün, Blau, Lila.",
    "ita": "Segui l'arcobaleno in senso orario, partendo dal rosso in alto: rosso, arancione, giallo, verde, blu, viola.",
    "jp": "上の赤から時計回りに、虹の順に並べよう：赤、オレンジ、黄、緑、青、紫。",
    "kr": "맨 위의 빨강부터 시계 방향으로 무지개 순서대로 놓으세요: 빨강, 주황, 노랑, 초록, 파랑, 보라.",
    "ru": "Разложи лепестки по часовой стрелке в порядке цветов радуги, начиная с красного сверху: красный, оранжевый, жёлтый, зелёный, синий, фиолетовый.",
    "fr": "Suis l'ordre de l'arc-en-ciel dans le sens des aiguilles d'une montre, en partant du rouge en haut : rouge, orange, jaune, vert, bleu, violet.",
    "tr": "En üstteki kırmızıdan başlayıp saat yönünde gökkuşağı sırasıyla ilerle: kırmızı, turuncu, sarı, yeşil, mavi, mor.",
    "ar": "رتّبها كألوان قوس قزح باتجاه عقارب الساعة بدءًا من الأحمر في الأعلى: أحمر، برتقالي، أصفر، أخضر، أزرق، بنفسجي.",
    "in": "ऊपर वाले लाल से शुरू करके घड़ी की दिशा में इंद्रधनुष के क्रम में लगाओ: लाल, नारंगी, पीला, हरा, नीला, बैंगनी।",
})


@level("VizirIrav", 21, trick="Each petal has its place: the colours go round the flower in rainbow order, red at the top.")
def build():
    lv = Level("VizirIrav", 21)
    lv.scenery(background("#eafff1", "#c9f7d9"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    ring = [(0.0, 1.12), (0.97, 0.56), (0.97, -0.56), (0.0, -1.12), (-0.97, -0.56), (-0.97, 0.56)]
    colors = ["#ef4444", "#f97316", "#facc15", "#22c55e", "#3b82f6", "#a855f7"]
    slots = [obj("Slot%d" % (i + 1), p, [sprite(shape("circle", (0.98, 0.98)), 2, color="#ffffff66"),
                                        box(0.6, 0.6, trigger=True), {"type": "PointCheckCombine", "id": i + 1}])
             for i, p in enumerate(ring)]
    tray = [(-0.65, -3.05), (1.9, -3.05), (-1.9, -3.05), (1.25, -3.85), (0.65, -3.05), (-1.25, -3.85)]
    petals = [obj("Petal%d" % (i + 1), tray[i], [sprite(shape("circle", (0.98, 0.98), fill=c), 4), circle(0.32),
                                               {"type": "DragableObj", "id": i + 1}])
              for i, c in enumerate(colors)]
    loose = obj("Loose", (0, 0), [{"type": "DragToCombineController", "map": "/", "timeDelayFinish": 0.6,
                                   "piecesCount": 7, "m": dyn("Flower"),
                                   "onWin": [call(dyn("Flower/Loose"), "DragToCombineController.MoveToLv25")]}],
                [obj("Heart", (0.0, -3.85), [sprite(shape("circle", (0.9, 0.9), fill="#92400e"), 6), circle(0.32),
                                             {"type": "DragableObj", "id": 0}])] + petals)
    lv.scenery(obj("Stem", (0, -1.2), [sprite(shape("rounded-rect", (0.22, 1.5), fill="#15803d", radius=0.1), 1)]),
               obj("Leaf", (0.32, -1.2), [sprite(shape("ellipse", (0.7, 0.3), fill="#22a150"), 1)], rot=30),
               obj("Tray", (0, -3.45), [sprite(shape("rounded-rect", (5.4, 1.8), radius=0.3), 1, color="#ffffff99")]))
    lv.add(obj("Flower", (0, 0.65), [{"type": "MoveToCenter", "speed": 0.3, "action": [play(dyn("Confetti"))]}],
               slots + [loose]),
           confetti((0, 0.65)))
    r = lv.solve("rainbow order, clockwise from the red ring at the top")
    for i in range(6):
        r.drag("Flower/Loose/Petal%d" % (i + 1), "Flower/Slot%d" % (i + 1)).wait(30)
    lv.wrong_try("the orange petal first, at the top").drag("Flower/Loose/Petal2", "Flower/Slot1").wait(40)
    return lv
