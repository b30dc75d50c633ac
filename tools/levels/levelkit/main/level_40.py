# Main level 40: three cups and one mouse.
from levelkit import *

QUESTION = tr({
    "en": "Where is the mouse?",
    "vi": "Con chuột ở đâu?",
    "es": "¿Dónde está el ratón?",
    "gm": "Wo ist die Maus?",
    "ita": "Dov'è il topo?",
    "jp": "ネズミはどこ？",
    "kr": "쥐는 어디에 있을까요?",
    "ru": "Где мышка?",
    "fr": "Où est la souris ?",
    "tr": "Fare nerede?",
    "ar": "أين الفأر؟",
    "in": "चूहा कहाँ है?",
})

HINT = tr({
    "en": "Look for the tail sticking out. The mouse is under the cup on the right.",
    "vi": "Hãy tìm cái đuôi thò ra ngoài. Con chuột ở dưới chiếc cốc bên phải.",
    "es": "Busca la cola que asoma. El ratón está debajo del vaso de la derecha.",
    "gm": "Such den Schwanz, der herausschaut. Die Maus sitzt unter dem rechten Becher.",
    "ita": "Cerca la coda che spunta. Il topo è sotto il bicchiere a destra.",
    "jp": "はみ出しているしっぽを探そう。ネズミは右のコップの下です。",
    "kr": "삐져나온 꼬리를 찾아보세요. 쥐는 오른쪽 컵 아래에 있어요.",
    "ru": "Поищи торчащий хвост. Мышка под правым стаканом.",
    "fr": "Cherche la queue qui dépasse. La souris est sous le gobelet de droite.",
    "tr": "Dışarı sarkan kuyruğu ara. Fare sağdaki bardağın altında.",
    "ar": "ابحث عن الذيل البارز. الفأر تحت الكوب الذي على اليمين.",
    "in": "बाहर निकली हुई पूँछ ढूँढो। चूहा दाईं ओर वाले कप के नीचे है।",
})


@level("VizirIrav", 40, trick="A pink tail peeks out from under the right-hand cup: lift that one.")
def build():
    lv = Level("VizirIrav", 40)
    lv.scenery(background("#fff9db", "#ffec99"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(ground(-2.1, "#e8590c", order=-10))
    cup = lambda: sprite(trapezoid(0.9, 1.3, 1.3, "#e64980", "#a61e4d", 0.06), 5)
    parts = []
    for i, (x, under) in enumerate([(-1.75, "💨"), (0.0, "💨"), (1.75, "🐭")]):
        mouse = i == 2
        parts.append(obj("Cup%d" % i, (x, -1.45), [cup(), box(1.3, 1.3)],
                         [obj("Band", (0, 0.2), [sprite(shape("rect", (1.05, 0.14), fill="#fcc2d7"), 6)])]))
        parts.append(obj("Under%d" % i, (x, -1.65, 0.2), [
            picture(under, 0.6 if not mouse else 0.8, 2), circle(0.3, trigger=True),
            {"type": "CheckTouchObj", "cols": ["../Cup%d" % i], "target": "../Cheese" if mouse else ".",
             "foundClip": "found" if mouse else "falseAnswer", "foundAction": [WIN if mouse else LOSE]}], layer=10))
    lv.add(obj("Lifter", (0, 0), [{"type": "TapToMoveDirection", "map": "/", "lay": 1, "min": -1.45, "max": 0.9,
                                   "dir": [0, 1]}]),
           *parts,
           obj("Tail", (0, 0), [{"type": "LineRenderer",
                                 "positions": [[1.9, -2.05, 0], [2.0, -2.35, 0], [2.3, -2.45, 0], [2.45, -2.3, 0], [2.35, -2.15, 0]],
                                 "startWidth": 0.1, "endWidth": 0.04, "startColor": "#f783ac", "endColor": "#f783ac",
                                 "capVertices": 3, "sortingOrder": 3}]),
           obj("Cheese", (-1.6, -3.2), [picture("🧀", 0.8, 3)]))
    lv.solve("the tail sticks out from under the right cup: lift that one").drag("Cup2", ("Cup2", (0, 2.35)), moves=16, hold=2)
    lv.wrong_try("the mouse hides under the middle cup").drag("Cup1", ("Cup1", (0, 2.25)), moves=16, hold=2).wait(90)
    return lv
