# Main level 51: the hedgehog cannot cross the river and there is no bridge: cut the dead tree
# low so that it falls across the water and becomes one.
from levelkit import *

QUESTION = tr({
    "en": "Help the hedgehog get across the river",
    "vi": "Giúp chú nhím qua sông",
    "es": "Ayuda al erizo a cruzar el río",
    "gm": "Hilf dem Igel über den Fluss",
    "ita": "Aiuta il riccio ad attraversare il fiume",
    "jp": "ハリネズミが川をわたれるようにしよう",
    "kr": "고슴도치가 강을 건너게 도와주세요",
    "ru": "Помоги ёжику перебраться через реку",
    "fr": "Aide le hérisson à traverser la rivière",
    "tr": "Kirpinin nehri geçmesine yardım et",
    "ar": "ساعد القنفذ على عبور النهر",
    "in": "साही को नदी पार करने में मदद करो",
})

HINT = tr({
    "en": "There is no bridge, so make one: cut the dead tree close to the ground and it falls across the river. Cut it too high and it is too short.",
    "vi": "Không có cầu thì hãy làm một cái: cắt cây khô sát gốc, nó sẽ đổ ngang qua sông. Cắt cao quá thì nó sẽ quá ngắn.",
    "es": "No hay puente, así que haz uno: corta el árbol seco cerca del suelo y caerá sobre el río. Si lo cortas muy alto, quedará corto.",
    "gm": "Es gibt keine Brücke, also bau eine: Schneide den toten Baum dicht über dem Boden durch, dann fällt er über den Fluss. Zu hoch geschnitten ist er zu kurz.",
    "ita": "Non c'è un ponte, quindi fanne uno: taglia l'albero secco vicino a terra e cadrà sopra il fiume. Tagliato troppo in alto, è troppo corto.",
    "jp": "橋がないなら作ろう。枯れ木を根もと近くで切ると、川の上にたおれる。高く切ると短すぎるよ。",
    "kr": "다리가 없으면 만들면 돼요. 마른 나무를 밑동 가까이에서 자르면 강을 가로질러 쓰러져요. 너무 높이 자르면 짧아요.",
    "ru": "Моста нет — сделай его: срежь сухое дерево у самой земли, и оно упадёт через реку. Срежешь высоко — не хватит длины.",
    "fr": "Il n'y a pas de pont, alors fais-en un : coupe l'arbre mort près du sol et il tombera en travers de la rivière. Coupé trop haut, il est trop court.",
    "tr": "Köprü yok, o zaman bir tane yap: Kuru ağacı yere yakın kes, nehrin üstüne devrilsin. Çok yüksekten kesersen kısa kalır.",
    "ar": "لا يوجد جسر، فاصنع واحدًا: اقطع الشجرة اليابسة قرب الأرض فتسقط فوق النهر. إن قطعتها عاليًا كانت قصيرة جدًا.",
    "in": "पुल नहीं है, तो बना लो: सूखे पेड़ को ज़मीन के पास से काटो, वह नदी के आर-पार गिर जाएगा। बहुत ऊपर काटोगे तो छोटा पड़ेगा।",
})

BANK_TOP = -1.6
NEAR_EDGE = -0.85
FAR_EDGE = 1.15
WATER_TOP = -2.55
TREE_X = -1.55
TREE_H = 3.2
TREE_W = 0.42
# A trunk with two broken-off branches, from its foot.
TREE = [[-TREE_W / 2, 0], [TREE_W / 2, 0], [TREE_W / 2, 1.9], [0.55, 2.3], [0.5, 2.4],
        [TREE_W / 2 - 0.04, 2.15], [TREE_W / 2 - 0.06, TREE_H], [-TREE_W / 2 + 0.06, TREE_H],
        [-TREE_W / 2 + 0.04, 1.5], [-0.5, 1.85], [-0.55, 1.75], [-TREE_W / 2, 1.3]]
LOW_CUT = BANK_TOP + 0.3
HIGH_CUT = BANK_TOP + 1.6


def bank(name, left, right):
    return obj(name, ((left + right) / 2, BANK_TOP - 0.6), [
        sprite(shape("rect", (right - left, 1.2), fill="#74c69d", outline="#40916c", width=0.05), 2),
        box(right - left, 1.2)])


# Random taps may win: a random drag is a cut, and one low across the trunk fells the tree
# across the river.
@level("VizirIrav", 51, trick="There is no bridge, so make one: cut the dead tree close to its foot and it falls across the river; cut high and it is too short.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 51)
    lv.scenery(background("#d8f3dc", "#e9f5ff"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.add(
        obj("River", ((NEAR_EDGE + FAR_EDGE) / 2, WATER_TOP - 0.6), [
            sprite(shape("rect", (FAR_EDGE - NEAR_EDGE + 0.4, 1.6), gradient=("#48cae4", "#0077b6", 90)), 0),
            box(FAR_EDGE - NEAR_EDGE, 1.2, trigger=True),
            {"type": "TriggerCutObject", "controller": "../Judge", "typeTrigger": "Save",
             "dieEffect": "Splash"}],
            [obj("Look", (0, 10)), obj("Splash", (0, 0.6), [{
                "type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.4,
                "emissionRate": 0, "bursts": [{"time": 0, "count": 40}], "startLifetime": [0.4, 0.8],
                "startSpeed": [2, 4], "startSize": [0.08, 0.16], "startColor": "#90e0ef",
                "gravity": [0, -6], "shape": "Circle", "shapeRadius": 0.8, "sortingOrder": 40}])]),
        bank("Near Bank", -2.7, NEAR_EDGE),
        bank("Far Bank", FAR_EDGE, 2.7),
        # The top of the far bank: the fallen tree resting on it is a bridge.
        obj("Landing", ((FAR_EDGE + 2.7) / 2, BANK_TOP + 0.25), [
            box(2.7 - FAR_EDGE, 0.5, trigger=True),
            {"type": "TriggerCutObject", "controller": "../Judge", "typeTrigger": "Kill"}],
            [obj("Look", (0, 10))]),
        obj("Hedgehog", (-2.25, BANK_TOP + 0.35), [picture("🦔", 0.8, 5)]),
        obj("Home", (2.2, BANK_TOP + 0.45), [picture("🏡", 0.9, 3)]),
        obj("Tree", (TREE_X, BANK_TOP), [
            sprite(shape("polygon", None, fill="#7f5539", outline="#582f0e", width=0.06,
                         gradient=("#9c6644", "#6f4518", 0), points=TREE), 4),
            {"type": "Rigidbody2D", "bodyType": "Static"},
            {"type": "PolygonCollider2D", "points": TREE},
            {"type": "Sliceable", "outline": "Points", "points": TREE}], rot=-12, tag="Block"),
        cross("Wrong", (0.15, -0.5, -0.5), size=1.2),
        confetti((0.15, BANK_TOP + 0.5)),
        obj("Knife", comps=[
            {"type": "SpriteSlicer"},
            {"type": "SliceLine"},
            {"type": "SliceStrokeController", "sliceLine": ".", "currentPieceList": ["../Tree"],
             "isLimit": True, "maxSliceCut": 1}]),
        obj("Judge", comps=[{"type": "CutToKill", "totalKill": 1, "timeDelayCheck": 1.0,
                             "winParticle": "../Confetti", "onLose": [show("../Wrong")]}]))
    lv.solve("no bridge: cut the tree near its foot so it falls across the river") \
        .drag((TREE_X - 0.7, LOW_CUT), (TREE_X + 0.7, LOW_CUT), moves=12, hold=0).wait(60)
    lv.wrong_try("cut the tree high up, where a branch is") \
        .drag((TREE_X - 0.9, HIGH_CUT), (TREE_X + 0.9, HIGH_CUT), moves=12, hold=0).wait(60)
    return lv


WIN_LINE = tr({
    "en": "No bridge? The tree was one all along, standing up!",
    "vi": "Không có cầu ư? Cái cây chính là cây cầu đang đứng đấy!",
    "es": "¿Sin puente? ¡El árbol ya lo era, solo que de pie!",
    "gm": "Keine Brücke? Der Baum war die ganze Zeit eine, nur stehend!",
    "ita": "Niente ponte? L'albero lo era già, solo in piedi!",
    "jp": "橋がない？木が立ったままの橋だったんだ！",
    "kr": "다리가 없다고요? 나무가 서 있는 다리였죠!",
    "ru": "Нет моста? Дерево и было мостом, только стоячим!",
    "fr": "Pas de pont ? L'arbre en était un, debout !",
    "tr": "Köprü yok mu? Ağaç zaten ayakta duran bir köprüydü!",
    "ar": "لا جسر؟ الشجرة كانت جسرًا واقفًا طوال الوقت!",
    "in": "पुल नहीं? पेड़ ही तो खड़ा हुआ पुल था!",
})
