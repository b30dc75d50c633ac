# Question level 13: three hoses and one tap.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "Which flower gets the water?",
    "vi": "Bông hoa nào được tưới nước?",
    "es": "¿Qué flor recibe el agua?",
    "gm": "Welche Blume bekommt das Wasser?",
    "ita": "Quale fiore riceve l'acqua?",
    "jp": "水がとどくのはどの花？",
    "kr": "물을 받는 꽃은\n어느 것일까요?",
    "ru": "Какой цветок получит воду?",
    "fr": "Quelle fleur reçoit l'eau ?",
    "tr": "Su hangi çiçeğe gidiyor?",
    "ar": "أيُّ زهرةٍ يصلها الماء؟",
    "in": "पानी किस फूल तक पहुँचेगा?",
})

HINT = tr({
    "en": "Follow only the hose that is fixed to the tap; the other two are just lying there. It winds to the right and back to the tulip.",
    "vi": "Chỉ lần theo ống nước được nối vào vòi; hai ống kia chỉ nằm đó thôi. Nó vòng sang phải rồi quay về bông tulip.",
    "es": "Sigue solo la manguera que está conectada al grifo; las otras dos solo están tiradas. Da una vuelta hacia la derecha y vuelve hasta el tulipán.",
    "gm": "Folge nur dem Schlauch, der am Wasserhahn hängt; die anderen zwei liegen bloß herum. Er macht einen Bogen nach rechts und führt zurück zur Tulpe.",
    "ita": "Segui solo il tubo attaccato al rubinetto; gli altri due sono solo appoggiati lì. Fa una curva a destra e torna al tulipano.",
    "jp": "蛇口につながっているホースだけをたどろう。ほかの2本は置いてあるだけ。右へ回ってからチューリップにもどるよ。",
    "kr": "수도꼭지에 연결된 호스만 따라가 보세요. 나머지 두 개는 그냥 놓여 있을 뿐이에요. 오른쪽으로 돌았다가 튤립으로 돌아와요.",
    "ru": "Следи только за шлангом, который прикреплён к крану; два других просто лежат. Он делает петлю вправо и возвращается к тюльпану.",
    "fr": "Suis seulement le tuyau branché au robinet ; les deux autres traînent là. Il fait un détour par la droite et revient à la tulipe.",
    "tr": "Yalnızca musluğa bağlı hortumu takip et; diğer ikisi sadece orada duruyor. Sağa kıvrılıp laleye geri dönüyor.",
    "ar": "تتبَّع الخرطوم الموصول بالصنبور فقط، فالخرطومان الآخران ملقيان هناك لا أكثر. إنه ينعطف يمينًا ثم يعود إلى زهرة التوليب.",
    "in": "सिर्फ़ उसी पाइप को देखो जो नल से जुड़ा है; बाकी दो बस पड़े हुए हैं। वह दाईं ओर घूमकर वापस ट्यूलिप तक आता है।",
})


def hose(name, points, fixed):
    """A garden hose along a curve through `points`; a loose one ends in a plain cap."""
    def bezier(p, t):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = p
        u = 1 - t
        return (round(u ** 3 * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t ** 3 * x3, 4),
                round(u ** 3 * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t ** 3 * y3, 4))
    line = [list(bezier(points, k / 24)) for k in range(25)]
    parts = [obj(name, (0, 0), [{"type": "LineRenderer", "positions": line, "startWidth": 0.12, "endWidth": 0.12,
                                 "startColor": "#2d6a4f", "endColor": "#2d6a4f", "capVertices": 3, "sortingOrder": 1}])]
    if not fixed:
        parts.append(obj(name + "End", tuple(points[0]), [sprite(shape("circle", (0.17, 0.17), fill="#2d6a4f"), 2)]))
    return parts


@level("question", 13, trick="Follow only the hose fixed to the tap: it winds across the others to the tulip.", taps_win=True)
def build():
    lv = question_level(13, QUESTION, HINT, [card_picture(g) for g in ["🌻", "🌷", "🌹"]], 1,
                        "the tulip: only the hose fixed to the tap carries water", 0, "the sunflower stands nearest the tap",
                        ("#d8f3dc", "#f4fbf5"))
    top, bottom = 1.75, -0.05
    stage = [obj("Tap", (-2.05, top + 0.1), [picture("🚰", 0.7, 3)])]
    stage += [obj("Flower%d" % i, (x, bottom + 0.2), [picture(g, 0.7, 3)]) for i, (x, g) in enumerate([(-1.7, "🌻"), (0.0, "🌷"), (1.7, "🌹")])]
    # The tap's hose starts at its spout and crosses the others on its way to the tulip.
    stage += hose("HoseA", [(-1.75, top), (2.2, top - 0.2), (-2.2, bottom + 1.0), (0.0, bottom + 0.5)], True)
    stage += hose("HoseB", [(0.3, top + 0.15), (1.6, top - 0.9), (-2.6, bottom + 1.4), (-1.7, bottom + 0.5)], False)
    stage += hose("HoseC", [(1.6, top + 0.15), (0.2, top - 0.7), (2.6, bottom + 1.2), (1.7, bottom + 0.5)], False)
    lv.scenery(obj("Stage", (0, 0), None, stage))
    return lv
