# Main level 46: three puppies, one bent sausage and one cut: a straight cut across both legs
# of the bend, just above it, makes three fair pieces.
from levelkit import *

QUESTION = tr({
    "en": "One cut: share the sausage fairly among three puppies",
    "vi": "Một nhát cắt: chia đều xúc xích cho ba chú cún",
    "es": "Un corte: reparte la salchicha por igual entre tres cachorros",
    "gm": "Ein Schnitt: Teile die Wurst gerecht unter drei Welpen",
    "ita": "Un taglio: dividi la salsiccia tra tre cuccioli in parti uguali",
    "jp": "切れるのは1回だけ。ソーセージを3匹の子犬に公平に分けよう",
    "kr": "딱 한 번만 잘라서 소시지를 강아지 세 마리에게 똑같이 나눠 주세요",
    "ru": "Один разрез: раздели колбаску поровну на трёх щенков",
    "fr": "Une coupe : partage la saucisse entre trois chiots à parts égales",
    "tr": "Tek kesim: Sucuğu üç yavru köpeğe eşit paylaştır",
    "ar": "بقطعٍ واحد فقط، قسّم النقانق بالعدل بين الجراء الثلاثة",
    "in": "एक कट: सॉसेज तीन पिल्लों में बराबर बाँटो",
})

HINT = tr({
    "en": "The sausage is bent, so one straight cut can go through it twice. Cut straight across both sides, just above the bend.",
    "vi": "Cây xúc xích bị uốn cong nên một nhát thẳng có thể cắt qua nó hai lần. Hãy cắt ngang qua cả hai bên, ngay trên chỗ uốn.",
    "es": "La salchicha está doblada, así que un corte recto puede atravesarla dos veces. Corta en horizontal por los dos lados, justo encima de la curva.",
    "gm": "Die Wurst ist gebogen, also kann ein gerader Schnitt sie zweimal treffen. Schneide quer durch beide Seiten, knapp über der Biegung.",
    "ita": "La salsiccia è piegata, quindi un taglio dritto può attraversarla due volte. Taglia in orizzontale entrambi i lati, appena sopra la curva.",
    "jp": "ソーセージは曲がっているから、まっすぐ1回で2か所切れる。曲がり目のすぐ上で、両側を横に切ろう。",
    "kr": "소시지가 구부러져 있어서 한 번 곧게 자르면 두 군데가 잘려요. 구부러진 곳 바로 위에서 양쪽을 가로로 자르세요.",
    "ru": "Колбаска согнута, и один прямой разрез пройдёт через неё дважды. Режь поперёк обеих сторон чуть выше изгиба.",
    "fr": "La saucisse est pliée : une coupe droite peut la traverser deux fois. Coupe à l'horizontale les deux côtés, juste au-dessus du coude.",
    "tr": "Sucuk bükülmüş, yani tek düz kesim onu iki kez keser. Bükümün hemen üstünden iki yanı birden yatay kes.",
    "ar": "النقانق منحنية، فقطعٌ مستقيم واحد يمرّ بها مرتين. اقطع أفقيًا عبر الجانبين، فوق الانحناء مباشرة.",
    "in": "सॉसेज मुड़ा हुआ है, इसलिए एक सीधा कट उसे दो जगह काट सकता है। मोड़ के ठीक ऊपर दोनों तरफ़ आड़ा काटो।",
})

import math

PLATE_TOP = -1.95
OUTER = 1.3        # the bend's outer radius
INNER = 0.8        # and inner radius: each side is 0.5 thick
LEG_H = 2.1        # how far the straight sides rise above the bend's centre
CENTRE_Y = OUTER   # the bend's centre above the plate


def _arc(cx, cy, r, a0, a1, steps):
    return [[round(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)), 3),
             round(cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps)), 3)]
            for i in range(steps + 1)]


# Counter-clockwise: the outer bend, the right side with its round tip, the inner bend, the
# left side with its tip.
TIP = (OUTER - INNER) / 2
SAUSAGE = (_arc(0, 0, OUTER, 180, 360, 16)
           + _arc(INNER + TIP, LEG_H, TIP, 0, 180, 6)
           + _arc(0, 0, INNER, 360, 180, 12)
           + _arc(-INNER - TIP, LEG_H, TIP, 0, 180, 6))
SAUSAGE_AT = (0.0, PLATE_TOP + CENTRE_Y)


def _area_above(points, h):
    """The area of the outline above the line y = h (clipped to that half-plane)."""
    out = []
    for i, p in enumerate(points):
        q = points[(i + 1) % len(points)]
        if p[1] >= h:
            out.append(p)
        if (p[1] >= h) != (q[1] >= h):
            t = (h - p[1]) / (q[1] - p[1])
            out.append([p[0] + t * (q[0] - p[0]), h])
    return abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(out, out[1:] + out[:1]))) / 2


# Three equal parts: the two side tops above the cut hold two thirds of the whole.
_TOTAL = _area_above(SAUSAGE, -10)
_lo, _hi = -INNER, LEG_H
for _ in range(40):
    _mid = (_lo + _hi) / 2
    _lo, _hi = (_mid, _hi) if _area_above(SAUSAGE, _mid) > _TOTAL * 2 / 3 else (_lo, _mid)
FAIR_H = round(_lo, 2)
CUT_Y = round(SAUSAGE_AT[1] + FAIR_H, 2)
PUPPY_Y = -2.95


# Random taps may win: a random drag is a cut, and a level stroke across both sides
# near the bend makes three fair enough pieces.
@level("VizirIrav", 46, trick="The sausage is bent in a U: one straight cut across both sides just above the bend makes three fair pieces with a single stroke.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 46)
    lv.scenery(background("#f0f7ff", "#fff4e6"), ground(-3.45, "#e9c46a"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(*[obj("Puppy %d" % (i + 1), (x, PUPPY_Y), [picture("🐶", 1.0, 4)])
                 for i, x in enumerate((-1.8, 0.0, 1.8))])
    lv.add(
        # What topples off the plate stays on the screen.
        obj("Floor", (0, -3.7), [box(5.4, 0.5)]),
        obj("Left Wall", (-2.65, -1.1), [box(0.1, 4.6)]),
        obj("Right Wall", (2.65, -1.1), [box(0.1, 4.6)]),
        obj("Plate", (0, PLATE_TOP - 0.12), [
            sprite(shape("ellipse", (4.4, 0.5), fill="#ffffff", outline="#adb5bd", width=0.05), 1),
            box(4.2, 0.24)]),
        obj("Sausage", SAUSAGE_AT, [
            sprite(shape("polygon", None, fill="#c0392b", outline="#7b241c", width=0.08,
                         gradient=("#e06c4f", "#a93226", 0), points=SAUSAGE), 3),
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "useAutoMass": True},
            {"type": "PolygonCollider2D", "points": SAUSAGE},
            {"type": "Sliceable", "outline": "Points", "points": SAUSAGE}], tag="Block"),
        # The cuts left, beside a pair of scissors.
        obj("Cuts", (-2.1, 1.3), [picture("✂️", 0.6, 6)],
            [obj("Number", (0.5, 0, -0.1), [plain_text("1", 0.5, "#c0392b", 30)])]),
        obj("Share", (0, 0, -1), [plain_text("", 0.42, "#1d3557", 30)], active=False),
        cross("Wrong", (0, -0.4, -0.5), size=1.2),
        confetti((0, -0.5)),
        obj("Timer", comps=[{"type": "CountingToActionNew", "timeToAction": 3.0,
                             "action": [call("../Judge", "CutToShare.ShowFalseAndReplay", 1.0)]}]),
        obj("Knife", comps=[
            {"type": "SpriteSlicer", "onProperCut": [call("../Timer", "CountingToActionNew.CountDown")]},
            {"type": "SliceLine"},
            {"type": "SliceStrokeController", "sliceLine": ".", "currentPieceList": ["../Sausage"],
             "isLimit": True, "maxSliceCut": 1, "currentSliceText": "../Cuts/Number"}]),
        obj("Judge", comps=[{"type": "CutToShare", "strokeController": "../Knife",
                             "totalTargetPiece": 3, "delta": 8, "textObj": "../Share",
                             "falseObject": "../Wrong",
                             "onWin": [call("../Timer", "CountingToActionNew.StopCount"),
                                       play("../Confetti")],
                             "onLose": [call("../Timer", "CountingToActionNew.StopCount")]}]))
    lv.solve("the sausage is bent: one cut across both sides just above the bend makes three") \
        .drag((-2.4, CUT_Y), (2.4, CUT_Y), moves=14, hold=0)
    lv.wrong_try("cut the sausage in the middle of its bend") \
        .drag((0.0, PLATE_TOP + 0.9), (0.0, PLATE_TOP - 0.35), moves=12, hold=0).wait(30) \
        .drag((-2.4, CUT_Y), (2.4, CUT_Y), moves=14, hold=0)
    return lv
