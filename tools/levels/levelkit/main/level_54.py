# Main level 54: the watermelon is far too wide for the jar's neck: cut it into strips and the
# funnel lets them slide in.
import math

from levelkit import *

QUESTION = tr({
    "en": "Put the watermelon in the jar",
    "vi": "Hãy cho quả dưa hấu vào lọ",
    "es": "Mete la sandía en el tarro",
    "gm": "Tu die Wassermelone ins Glas",
    "ita": "Metti l'anguria nel barattolo",
    "jp": "スイカをびんに入れよう",
    "kr": "수박을 병에 넣어 주세요",
    "ru": "Положи арбуз в банку",
    "fr": "Mets la pastèque dans le bocal",
    "tr": "Karpuzu kavanoza koy",
    "ar": "ضع البطيخة في البرطمان",
    "in": "तरबूज़ को मर्तबान में डालो",
})

HINT = tr({
    "en": "The watermelon is too wide for the jar's neck. Cut it into narrow strips: each one slides down the funnel into the jar.",
    "vi": "Quả dưa hấu quá rộng so với miệng lọ. Hãy cắt nó thành những dải hẹp: mỗi dải sẽ trượt xuống phễu vào lọ.",
    "es": "La sandía es demasiado ancha para el cuello del tarro. Córtala en tiras estrechas: cada una resbala por el embudo hasta el tarro.",
    "gm": "Die Melone ist zu breit für den Hals des Glases. Schneide sie in schmale Streifen: Jeder rutscht durch den Trichter ins Glas.",
    "ita": "L'anguria è troppo larga per il collo del barattolo. Tagliala a strisce strette: ognuna scivola nell'imbuto fino al barattolo.",
    "jp": "スイカはびんの口には大きすぎる。細長く切れば、1切れずつじょうごをすべって中に入るよ。",
    "kr": "수박이 병 입구보다 너무 넓어요. 가늘게 썰면 한 조각씩 깔때기를 타고 병 안으로 들어가요.",
    "ru": "Арбуз слишком широк для горлышка банки. Нарежь его узкими полосками: каждая соскользнёт по воронке в банку.",
    "fr": "La pastèque est trop large pour le goulot du bocal. Coupe-la en bandes étroites : chacune glisse dans l'entonnoir jusqu'au bocal.",
    "tr": "Karpuz kavanozun ağzı için çok geniş. Onu ince şeritler halinde kes: Her biri huniden kayıp kavanoza girer.",
    "ar": "البطيخة أعرض من فوهة البرطمان. قطّعها شرائح رفيعة فتنزلق كل شريحة في القمع إلى البرطمان.",
    "in": "तरबूज़ मर्तबान के मुँह के लिए बहुत चौड़ा है। उसे पतली पट्टियों में काटो: हर पट्टी कीप से फिसलकर मर्तबान में चली जाएगी।",
})

NECK = 0.95            # the jar's opening
NECK_TOP = -1.55
FUNNEL_TOP = 0.15
FUNNEL_HALF = 2.2      # half the funnel's width at its top
WALL = 0.12
JAR_BOTTOM = -3.2
JAR_HALF = 1.1
# The slice of watermelon: a half disc, rind down.
R = 1.3
MELON = [[round(R * math.cos(math.pi * i / 16), 3), round(-0.25 + 0.85 * math.sin(math.pi * i / 16), 3)]
         for i in range(17)][::-1]
MELON = [[x, -y] for x, y in MELON]   # flat side up, round side down
MELON_AT = (0.0, 0.75)


def wall(name, a, b, look=True):
    """A static wall from a to b."""
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    comps = [box(length, WALL)]
    if look:
        comps.insert(0, sprite(shape("rounded-rect", (length, WALL), fill="#adb5bd", radius=0.05), 2))
    return obj(name, (round(mx, 3), round(my, 3)), comps, rot=round(angle, 2))


# Random taps may win: random drags are cuts, and enough of them cut the watermelon into
# strips that slide into the jar.
@level("VizirIrav", 54, trick="The watermelon is far too wide for the jar's neck: cut it into narrow strips and they slide down the funnel into the jar.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 54)
    lv.scenery(background("#fff5f5", "#f8f9fa"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    n = NECK / 2 + WALL / 2
    lv.add(
        wall("Funnel Left", (-FUNNEL_HALF, FUNNEL_TOP), (-n, NECK_TOP + 0.35)),
        wall("Funnel Right", (n, NECK_TOP + 0.35), (FUNNEL_HALF, FUNNEL_TOP)),
        wall("Neck Left", (-n, NECK_TOP + 0.4), (-n, NECK_TOP - 0.35)),
        wall("Neck Right", (n, NECK_TOP + 0.4), (n, NECK_TOP - 0.35)),
        obj("Jar", (0, (JAR_BOTTOM + NECK_TOP) / 2 - 0.2), [
            sprite(shape("rounded-rect", (2 * JAR_HALF, NECK_TOP - JAR_BOTTOM - 0.3), fill="#e7f5ff88",
                         outline="#74c0fc", width=0.08, radius=0.3), 1)]),
        wall("Jar Left", (-JAR_HALF, NECK_TOP - 0.4), (-JAR_HALF, JAR_BOTTOM), look=False),
        wall("Jar Right", (JAR_HALF, NECK_TOP - 0.4), (JAR_HALF, JAR_BOTTOM), look=False),
        wall("Jar Bottom", (-JAR_HALF, JAR_BOTTOM), (JAR_HALF, JAR_BOTTOM), look=False),
        wall("Jar Shoulder Left", (-JAR_HALF, NECK_TOP - 0.4), (-n, NECK_TOP - 0.35), look=False),
        wall("Jar Shoulder Right", (n, NECK_TOP - 0.35), (JAR_HALF, NECK_TOP - 0.4), look=False),
        obj("Melon", MELON_AT, [
            sprite(shape("polygon", None, fill="#ff6b6b", outline="#2b9348", width=0.16,
                         gradient=("#ff8787", "#e03131", 90), points=MELON), 3),
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "useAutoMass": True},
            {"type": "PolygonCollider2D", "points": MELON},
            {"type": "Sliceable", "outline": "Points", "points": MELON}], tag="Block"),
        dust((0, -2.6), name="Plop", color="#ff8787"),
        confetti((0, -1.0)),
        obj("Knife", comps=[
            {"type": "SpriteSlicer"},
            {"type": "SliceLine"},
            {"type": "SliceStrokeController", "sliceLine": ".", "currentPieceList": ["../Melon"]}]),
        # Inside the jar: what arrives is counted by mass.
        obj("Inside", (0, (JAR_BOTTOM + NECK_TOP) / 2 - 0.4), [
            box(2 * JAR_HALF - 0.3, 1.0, trigger=True),
            {"type": "CutToWin2", "startBlock": "../Melon", "percentToWin": 0.6, "smoke": "../Plop",
             "onWin": [play("../Confetti")]}]))
    solve = lv.solve("too wide for the neck: cut it into narrow strips that slide into the jar")
    for x in (-0.45, 0.45, -0.9, 0.9):
        solve.drag((x, 2.0), (x, -1.0), moves=10, hold=0).wait(40)
    solve.wait(120)
    lv.wrong_try("cut the watermelon in half") \
        .drag((0.0, 2.0), (0.0, -1.0), moves=10, hold=0).wait(200)
    return lv


WIN_LINE = tr({
    "en": "If it won't fit whole, it fits in strips!",
    "vi": "Nguyên quả không vừa thì cắt dải là vừa!",
    "es": "¡Si entera no cabe, en tiras sí!",
    "gm": "Was im Ganzen nicht passt, passt in Streifen!",
    "ita": "Se intera non entra, a strisce sì!",
    "jp": "まるごとが入らないなら、細く切れば入る！",
    "kr": "통째로 안 들어가면 길게 썰면 되죠!",
    "ru": "Целиком не лезет — полосками влезет!",
    "fr": "Si elle n'entre pas entière, elle entre en bandes !",
    "tr": "Bütün sığmıyorsa, şerit şerit sığar!",
    "ar": "ما لا يدخل كاملًا يدخل شرائح!",
    "in": "साबुत नहीं घुसा, तो पट्टियों में घुस गया!",
})
