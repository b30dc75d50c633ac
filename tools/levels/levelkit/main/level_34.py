# Main level 34: a claw machine full of prizes.
from levelkit import *

QUESTION = tr({
    "en": "Catch the prize with a hole in the middle",
    "vi": "Gắp món quà có lỗ ở giữa",
    "es": "Atrapa el premio que tiene un agujero en el medio",
    "gm": "Schnapp dir den Preis mit dem Loch in der Mitte",
    "ita": "Prendi il premio con un buco in mezzo",
    "jp": "真ん中に穴があいている景品をつかもう",
    "kr": "가운데에 구멍이 있는 상품을 뽑으세요",
    "ru": "Вытащи приз с дыркой посередине",
    "fr": "Attrape le lot qui a un trou au milieu",
    "tr": "Ortasında delik olan ödülü yakala",
    "ar": "التقط الجائزة التي في وسطها ثقب",
    "in": "बीच में छेद वाला इनाम पकड़ो",
})

HINT = tr({
    "en": "Only the doughnut has a hole in the middle. Tap when the claw is right above it.",
    "vi": "Chỉ có chiếc bánh donut là có lỗ ở giữa. Hãy chạm khi cần gắp ở ngay phía trên nó.",
    "es": "Solo el dónut tiene un agujero en el medio. Toca cuando la garra esté justo encima.",
    "gm": "Nur der Donut hat ein Loch in der Mitte. Tippe, wenn der Greifer genau darüber ist.",
    "ita": "Solo la ciambella ha un buco in mezzo. Tocca quando la pinza è proprio sopra la ciambella.",
    "jp": "真ん中に穴があるのはドーナツだけ。アームがちょうど真上に来たらタップしよう。",
    "kr": "가운데에 구멍이 있는 건 도넛뿐이에요. 집게가 바로 위에 왔을 때 누르세요.",
    "ru": "Дырка посередине есть только у пончика. Нажми, когда захват будет прямо над ним.",
    "fr": "Seul le donut a un trou au milieu. Touche l'écran quand la pince est juste au-dessus.",
    "tr": "Ortasında delik olan tek ödül donut. Kıskaç tam üstüne gelince dokun.",
    "ar": "الدونات وحدها في وسطها ثقب. المس الشاشة عندما يكون الملقط فوقها تمامًا.",
    "in": "बीच में छेद सिर्फ़ डोनट में है। जब पंजा ठीक उसके ऊपर हो, तब छुओ।",
})


@level("VizirIrav", 34, trick="Only one prize has a hole in the middle, the doughnut: time the claw so that it drops right above it.")
def build():
    lv = Level("VizirIrav", 34)
    lv.scenery(background("#e8eaf6", "#c5cae9"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(obj("Machine", (0, -0.95, 0.8), [sprite(shape("rounded-rect", (5.2, 5.0), radius=0.3), -5, color="#ffffff55")]),
               obj("Rail", (0, 1.3, 0.6), [sprite(shape("rect", (4.6, 0.12), fill="#495057"), -4)]),
               obj("Floor", (0, -3.3, 0.6), [sprite(shape("rect", (5.0, 0.2), fill="#7986cb"), -4)]))
    prong = lambda side: shape("polygon", None, fill="#6c757d", outline="#343a40", width=0.04,
                               points=[[0, 0], [0.12 * side, 0], [0.2 * side, -0.45], [0.05 * side, -0.5]])
    claw = obj("Claw", (0, -0.55), [
        sprite(shape("rounded-rect", (0.55, 0.32), fill="#868e96", radius=0.08, outline="#343a40", width=0.04), 5),
        box(0.4, 0.5, trigger=True, offset=(0, -0.45)),
        {"type": "Animator", "states": [
            {"name": "Closed", "clip": {"length": 0.2, "tracks": [
                {"path": "LeftProng", "property": "rotation", "keys": [[0, [0]]]},
                {"path": "RightProng", "property": "rotation", "keys": [[0, [0]]]}]}},
            {"name": "Opened", "clip": {"length": 0.2, "tracks": [
                {"path": "LeftProng", "property": "rotation", "keys": [[0, [0]], [0.2, [-30]]]},
                {"path": "RightProng", "property": "rotation", "keys": [[0, [0]], [0.2, [30]]]}]}}],
         "transitions": [{"from": "Closed", "to": "Opened", "bool": "Open", "value": True},
                         {"from": "Opened", "to": "Closed", "bool": "Open", "value": False}]},
        {"type": "TapFallController", "map": "/", "id": 2, "mObj": "..", "anim": ".", "direct": [0, -1],
         "speed": 0.12, "xObj": "../../Sparkle", "timeDelayFinish": 0.8, "throwSfx": "whoosh",
         "onWin": [call(".", "TapFallController.ShowLXObj")]}],
        [obj("LeftProng", (-0.18, -0.15), [sprite(prong(-1), 4)]),
         obj("RightProng", (0.18, -0.15), [sprite(prong(1), 4)])])
    carrier = obj("Carrier", (-1.9, 1.3), [
        {"type": "Animator", "states": [{"name": "Swing", "clip": {"length": 4, "loop": True, "tracks": [
            {"property": "position", "keys": [[0, [-1.9, 1.3]], [2, [1.9, 1.3]], [4, [-1.9, 1.3]]]}]}}]},
        sprite(shape("rounded-rect", (0.7, 0.3), fill="#adb5bd", radius=0.08), 3)], [claw])
    lv.outside.add("Carrier")  # the claw swings over the whole machine; taps anywhere drop it
    prizes = [("Prize1", "🧸", -1.8, 1), ("Prize4", "🎁", -0.6, 4), ("Prize2", "🍩", 0.6, 2), ("Prize3", "⚽", 1.8, 3)]
    lv.add(carrier, obj("Sparkle", (0, -8), [picture("✨", 0.9, 8)], active=False),
           *[obj(n, (x, -2.75), [picture(g, 0.95, 2), box(0.85, 0.85), {"type": "DragableObj", "id": i}])
             for n, g, x, i in prizes])
    # Any tap drops the claw; this one comes when it hangs over the doughnut.
    lv.solve("the doughnut is the only prize with a hole: drop the claw right above it").wait(49).tap((0, -3.0))
    lv.wrong_try("drop the claw at once").tap((0, -3.0)).wait(200)
    return lv
