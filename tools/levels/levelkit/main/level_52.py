# Main level 52: four cucumbers lie every which way and there is one cut: their middles lie on
# one slanted line, and a cut along it halves them all.
import math

from levelkit import *

QUESTION = tr({
    "en": "One cut only: cut all four cucumbers in half",
    "vi": "Chỉ một nhát: cắt đôi cả bốn quả dưa chuột",
    "es": "Un solo corte: parte los cuatro pepinos por la mitad",
    "gm": "Nur ein Schnitt: Halbiere alle vier Gurken",
    "ita": "Un solo taglio: taglia a metà tutti e quattro i cetrioli",
    "jp": "切れるのは1回だけ。キュウリ4本をぜんぶ半分にしよう",
    "kr": "딱 한 번만 잘라서 오이 네 개를 모두 반으로 잘라요",
    "ru": "Только один разрез: разрежь все четыре огурца пополам",
    "fr": "Une seule coupe : coupe les quatre concombres en deux",
    "tr": "Tek kesim: Dört salatalığın hepsini ikiye böl",
    "ar": "قطع واحد فقط: اقسم الخيارات الأربع كلها إلى نصفين",
    "in": "सिर्फ़ एक कट: चारों खीरों को आधा-आधा काटो",
})

HINT = tr({
    "en": "A cut through a cucumber's middle halves it, whichever way it lies. The four middles are on one slanted line: cut along it, from the lowest cucumber to the highest.",
    "vi": "Nhát cắt qua chính giữa quả dưa sẽ chia đôi nó, dù nó nằm kiểu gì. Bốn điểm giữa nằm trên một đường xiên: hãy cắt dọc theo đường đó, từ quả thấp nhất lên quả cao nhất.",
    "es": "Un corte por el centro de un pepino lo parte por la mitad, esté como esté. Los cuatro centros están en una línea inclinada: corta a lo largo de ella, del pepino más bajo al más alto.",
    "gm": "Ein Schnitt durch die Mitte einer Gurke halbiert sie, egal wie sie liegt. Die vier Mitten liegen auf einer schrägen Linie: Schneide an ihr entlang, von der untersten Gurke zur obersten.",
    "ita": "Un taglio per il centro di un cetriolo lo dimezza, comunque sia messo. I quattro centri stanno su una linea obliqua: taglia lungo di essa, dal cetriolo più basso al più alto.",
    "jp": "キュウリの真ん中を通れば、向きに関係なく半分になる。4つの真ん中は1本のななめの線の上。いちばん下からいちばん上へ、その線にそって切ろう。",
    "kr": "오이 한가운데를 지나면 어떻게 놓여 있든 반으로 잘려요. 네 가운데는 비스듬한 한 줄 위에 있어요. 가장 낮은 오이에서 가장 높은 오이까지 그 줄을 따라 자르세요.",
    "ru": "Разрез через середину огурца делит его пополам, как бы он ни лежал. Четыре середины лежат на одной наклонной линии: режь вдоль неё, от нижнего огурца к верхнему.",
    "fr": "Une coupe par le milieu d'un concombre le coupe en deux, quel que soit son sens. Les quatre milieux sont sur une ligne penchée : coupe le long de celle-ci, du concombre le plus bas au plus haut.",
    "tr": "Salatalığın ortasından geçen kesim, nasıl durursa dursun onu ikiye böler. Dört orta nokta eğik bir çizgi üstünde: En alttaki salatalıktan en üsttekine, o çizgi boyunca kes.",
    "ar": "القطع المارّ بمنتصف الخيارة يقسمها نصفين مهما كان اتجاهها. المنتصفات الأربعة على خط مائل واحد: اقطع على طوله من أدنى خيارة إلى أعلاها.",
    "in": "खीरे के बीच से गुज़रता कट उसे आधा कर देता है, वह चाहे जैसे पड़ा हो। चारों बीच एक तिरछी रेखा पर हैं: सबसे नीचे वाले खीरे से सबसे ऊपर वाले तक उसी रेखा पर काटो।",
})

AT = (0.0, -0.85)
SLOPE = 0.3
OFFSET = -0.3
LENGTH, WIDTH = 1.25, 0.42
# The middles lie on y = SLOPE * x + OFFSET; each cucumber lies its own way.
CUCUMBERS = [(-1.8, 80), (-0.5, 5), (0.7, 97), (1.8, 45)]


def ellipse(angle):
    """A cucumber's outline: an ellipse turned by `angle` degrees (the same turned half way
    round, so that any cut through its middle halves it)."""
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    pts = []
    for i in range(20):
        t = 2 * math.pi * i / 20
        x, y = LENGTH / 2 * math.cos(t), WIDTH / 2 * math.sin(t)
        pts.append([round(x * c - y * s, 3), round(x * s + y * c, 3)])
    return pts


def middle(x):
    return (x + AT[0], round(SLOPE * x + OFFSET + AT[1], 3))


def cucumber(i, x, angle):
    outline = ellipse(angle)
    return obj("Cucumber %d" % (i + 1), middle(x), [
        sprite(shape("polygon", None, fill="#52b788", outline="#1b4332", width=0.07,
                     gradient=("#74c69d", "#2d6a4f", angle + 90), points=outline), 3),
        {"type": "Rigidbody2D", "bodyType": "Dynamic", "useAutoMass": True,
         "gravityScale": 0, "linearDrag": 10, "angularDrag": 10},
        {"type": "PolygonCollider2D", "points": outline},
        {"type": "Sliceable", "outline": "Points", "points": outline}], tag="Block")


@level("VizirIrav", 52, trick="The cucumbers lie every which way, but their middles lie on one slanted line: one cut along it halves all four.")
def build():
    lv = Level("VizirIrav", 52)
    lv.scenery(background("#f1f8e9", "#fffde7"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.add(
        obj("Board", AT, [sprite(shape("rounded-rect", (5.1, 3.9), fill="#e9c46a", outline="#bc6c25",
                                       width=0.08, radius=0.35), 0)]),
        *[cucumber(i, x, a) for i, (x, a) in enumerate(CUCUMBERS)],
        obj("Cuts", (-2.0, -3.25), [picture("🔪", 0.55, 6)],
            [obj("Number", (0.5, 0, -0.1), [plain_text("1", 0.45, "#bc4749", 30)])]),
        obj("Share", (0, 0, -1), [plain_text("", 0.3, "#081c15", 30)], active=False),
        cross("Wrong", (0, AT[1], -0.5), size=1.2),
        confetti((0, AT[1])),
        obj("Timer", comps=[{"type": "CountingToActionNew", "timeToAction": 3.0,
                             "action": [call("../Judge", "CutToShare.ShowFalseAndReplay", 1.0)]}]),
        obj("Knife", comps=[
            {"type": "SpriteSlicer", "onProperCut": [call("../Timer", "CountingToActionNew.CountDown")]},
            {"type": "SliceLine"},
            {"type": "SliceStrokeController", "sliceLine": ".",
             "currentPieceList": ["../Cucumber %d" % (i + 1) for i in range(len(CUCUMBERS))],
             "isLimit": True, "maxSliceCut": 1, "currentSliceText": "../Cuts/Number"}]),
        obj("Judge", comps=[{"type": "CutToShare", "strokeController": "../Knife",
                             "totalTargetPiece": 2 * len(CUCUMBERS), "delta": 5,
                             "textObj": "../Share", "falseObject": "../Wrong",
                             "onWin": [call("../Timer", "CountingToActionNew.StopCount"),
                                       play("../Confetti")],
                             "onLose": [call("../Timer", "CountingToActionNew.StopCount")]}]))
    lv.solve("the four middles lie on one slanted line: cut along it") \
        .drag(middle(-2.45), middle(2.45), moves=18, hold=0)
    lv.wrong_try("cut straight across, along the row the cucumbers seem to make") \
        .drag((-2.4, middle(-0.5)[1]), (2.4, middle(-0.5)[1]), moves=16, hold=0).wait(30)
    return lv


WIN_LINE = tr({
    "en": "Four middles in a row: one slice for a whole salad!",
    "vi": "Bốn điểm giữa thẳng hàng: một nhát cho cả đĩa salad!",
    "es": "Cuatro centros en fila: ¡un corte para toda la ensalada!",
    "gm": "Vier Mitten in einer Reihe: ein Schnitt für den ganzen Salat!",
    "ita": "Quattro centri in fila: un taglio per tutta l'insalata!",
    "jp": "真ん中が4つ一直線。1回でサラダができた！",
    "kr": "가운데 넷이 한 줄로! 한 번에 샐러드 완성!",
    "ru": "Четыре середины в ряд: один разрез на целый салат!",
    "fr": "Quatre milieux alignés : une coupe pour toute la salade !",
    "tr": "Dört orta nokta bir hizada: Bütün salata tek kesimle!",
    "ar": "أربعة منتصفات على خط واحد: قطع واحد لسلطة كاملة!",
    "in": "चार बीच एक सीध में: एक कट में पूरा सलाद!",
})
