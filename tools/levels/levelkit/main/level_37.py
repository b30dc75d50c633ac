# Main level 37: a tall teapot and a short one with a high spout.
from levelkit import *

QUESTION = tr({
    "en": "Which teapot holds more tea?",
    "vi": "Ấm trà nào đựng được nhiều trà hơn?",
    "es": "¿En qué tetera cabe más té?",
    "gm": "In welche Teekanne passt mehr Tee?",
    "ita": "Quale teiera contiene più tè?",
    "jp": "お茶がたくさん入るのはどっちのポット？",
    "kr": "차가 더 많이 들어가는 주전자는?",
    "ru": "В какой чайник поместится больше чая?",
    "fr": "Quelle théière contient le plus de thé ?",
    "tr": "Hangi demlik daha çok çay alır?",
    "ar": "أيّ إبريق يتّسع لشاي أكثر؟",
    "in": "किस केतली में ज़्यादा चाय आएगी?",
})

HINT = tr({
    "en": "Fill a teapot and the tea pours out of the spout once it reaches it. The small pot's spout is higher: it holds more.",
    "vi": "Rót trà vào ấm, trà sẽ tràn ra khi chạm tới vòi. Vòi của ấm nhỏ cao hơn nên nó đựng được nhiều hơn.",
    "es": "Al llenar una tetera, el té sale por el pitorro en cuanto llega a él. El pitorro de la tetera pequeña está más alto: cabe más.",
    "gm": "Füllt man eine Kanne, läuft der Tee aus der Tülle, sobald er sie erreicht. Die kleine Kanne hat die höhere Tülle: In sie passt mehr.",
    "ita": "Riempiendo una teiera, il tè esce dal beccuccio appena lo raggiunge. Il beccuccio della teiera piccola è più in alto: ne contiene di più.",
    "jp": "お茶は注ぎ口の高さまで来るとこぼれ出る。小さいポットの注ぎ口のほうが高いから、たくさん入る。",
    "kr": "차를 부으면 주둥이 높이에 닿는 순간 흘러나와요. 작은 주전자의 주둥이가 더 높으니 더 많이 들어가요.",
    "ru": "Чай выливается из носика, как только доходит до него. У маленького чайника носик выше — в него войдёт больше.",
    "fr": "Quand on remplit une théière, le thé sort par le bec dès qu'il l'atteint. Le bec de la petite est plus haut : elle en contient plus.",
    "tr": "Demliği doldurunca çay emziğe ulaştığı an dışarı akar. Küçük demliğin emziği daha yüksekte: o daha çok alır.",
    "ar": "عندما تملأ الإبريق يسيل الشاي من فوهته متى بلغها. فوهة الإبريق الصغير أعلى، فهو يتّسع لأكثر.",
    "in": "केतली भरते समय चाय टोंटी तक पहुँचते ही बाहर गिरने लगती है। छोटी केतली की टोंटी ऊँची है, इसलिए उसमें ज़्यादा आती है।",
})

CARD_SIZE = (2.4, 3.6)
BASE = -CARD_SIZE[1] / 2 + 0.3  # where both pots stand, inside their cards


def teapot(width, height, spout_top, color):
    """A teapot standing on BASE: body, lid, handle and a spout whose opening is at
    `spout_top` above the base; tea can never rise higher than that opening."""
    top = BASE + height
    tip = BASE + spout_top
    spout = shape("polygon", None, fill=color, outline="#495057", width=0.04, points=[
        [width / 2 - 0.08, BASE + 0.2], [width / 2 - 0.08, BASE + 0.55], [width / 2 + 0.3, tip],
        [width / 2 + 0.44, tip - 0.04]])
    return [obj("Spout", (0, 0), [sprite(spout, 1)]),
            obj("Body", (0, BASE + height / 2), [sprite(shape("rounded-rect", (width, height), fill=color, radius=0.35,
                                                              outline="#495057", width=0.04), 2)]),
            obj("Lid", (0, top + 0.08), [sprite(shape("ellipse", (width * 0.6, 0.22), fill=color,
                                                      outline="#495057", width=0.04), 3)]),
            obj("LidKnob", (0, top + 0.24), [sprite(shape("circle", (0.18, 0.18), fill="#495057"), 3)]),
            obj("Handle", (-width / 2 - 0.12, BASE + height * 0.55), [sprite(shape("ellipse", (0.5, height * 0.55),
                                                                                   fill="#ffffff00", outline="#495057",
                                                                                   width=0.09), 1)])]


@level("VizirIrav", 37, trick="Tea pours out once it reaches the spout: the short teapot with the higher spout holds more than the tall one.")
def build():
    lv = Level("VizirIrav", 37)
    lv.scenery(background("#fff4e6", "#ffe8cc"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    pots = [((-1.3, -1.15), teapot(1.0, 2.4, 0.9, "#a5d8ff")),
            ((1.3, -1.15), teapot(1.25, 1.5, 2.0, "#ffc9c9"))]
    lv.add(level91(pots, 1, size=CARD_SIZE, end_move=(0, -1.0), target_scale=1.05))
    lv.solve("the tea can only rise to the spout: the short pot's spout is higher").tap("Quiz/Answer1")
    lv.wrong_try("the taller teapot looks bigger").tap("Quiz/Answer0")
    return lv
