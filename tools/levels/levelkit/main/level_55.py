# Main level 55: the apple hangs right over the basket, but a branch is in the way and rolls it
# into the pond: cut the branch away first, then the apple's stalk.
from levelkit import *

QUESTION = tr({
    "en": "Drop the apple into the basket",
    "vi": "Thả quả táo rơi vào giỏ",
    "es": "Haz caer la manzana en la cesta",
    "gm": "Lass den Apfel in den Korb fallen",
    "ita": "Fai cadere la mela nel cestino",
    "jp": "リンゴをかごに落とそう",
    "kr": "사과를 바구니에 떨어뜨려요",
    "ru": "Урони яблоко в корзину",
    "fr": "Fais tomber la pomme dans le panier",
    "tr": "Elmayı sepete düşür",
    "ar": "أسقط التفاحة في السلة",
    "in": "सेब को टोकरी में गिराओ",
})

HINT = tr({
    "en": "The branch below the apple would roll it into the pond. Cut the branch away first, then cut the apple's stalk.",
    "vi": "Cành cây bên dưới sẽ làm quả táo lăn xuống ao. Hãy cắt cành đi trước, rồi mới cắt cuống táo.",
    "es": "La rama de abajo haría rodar la manzana hasta el estanque. Corta primero la rama y luego el rabito de la manzana.",
    "gm": "Der Ast unter dem Apfel würde ihn in den Teich rollen lassen. Schneide zuerst den Ast weg, dann den Stiel des Apfels.",
    "ita": "Il ramo sotto la mela la farebbe rotolare nello stagno. Taglia prima il ramo, poi il picciolo della mela.",
    "jp": "リンゴの下の枝があると、池まで転がってしまう。先に枝を切ってから、リンゴの軸を切ろう。",
    "kr": "사과 아래 나뭇가지가 있으면 사과가 연못으로 굴러가요. 먼저 가지를 자르고, 그다음 사과 꼭지를 자르세요.",
    "ru": "Ветка под яблоком скатит его в пруд. Сначала срежь ветку, потом черенок яблока.",
    "fr": "La branche sous la pomme la ferait rouler dans la mare. Coupe d'abord la branche, puis la queue de la pomme.",
    "tr": "Elmanın altındaki dal onu gölete yuvarlar. Önce dalı kes, sonra elmanın sapını.",
    "ar": "الغصن تحت التفاحة سيدحرجها إلى البركة. اقطع الغصن أولًا، ثم اقطع عنق التفاحة.",
    "in": "सेब के नीचे की डाल उसे लुढ़काकर तालाब में गिरा देगी। पहले डाल काटो, फिर सेब की डंठल।",
})

APPLE_X = 0.3
STALK_TOP = 1.35
APPLE_Y = 0.05
APPLE_R = 0.34
# The lower branch, from the trunk down towards the pond.
BRANCH_A = (-1.75, -0.3)
BRANCH_B = (1.75, -1.1)
BRANCH_T = 0.24
GROUND_TOP = -3.1
POND_LEFT = 1.1


def branch_outline():
    (ax, ay), (bx, by) = BRANCH_A, BRANCH_B
    h = BRANCH_T / 2
    return [[ax, ay - h], [bx, by - h * 0.6], [bx, by + h * 0.6], [ax, ay + h]]


# Random taps may win: random drags are cuts, and one across the branch followed by one
# across the stalk drops the apple into the basket.
@level("VizirIrav", 55, trick="The branch under the apple would roll it into the pond: cut the branch away first, and only then the stalk, so that the apple drops straight into the basket.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 55)
    lv.scenery(background("#e3fafc", "#f4fce3"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.add(
        obj("Trunk", (-2.15, -0.9), [sprite(shape("rect", (0.55, 4.6), fill="#8d6e63", outline="#5d4037", width=0.06), 1)]),
        obj("Upper Branch", (-0.6, STALK_TOP + 0.1), [
            sprite(shape("rounded-rect", (3.4, 0.26), fill="#8d6e63", outline="#5d4037", width=0.05, radius=0.1), 2)],
            [obj("Leaves", (1.3, 0.2, -0.1), [picture("🌿", 0.7, 3)])]),
        obj("Branch", comps=[
            sprite(shape("polygon", None, fill="#8d6e63", outline="#5d4037", width=0.05,
                         points=branch_outline()), 2),
            {"type": "Rigidbody2D", "bodyType": "Static"},
            {"type": "PolygonCollider2D", "points": branch_outline()},
            {"type": "Sliceable", "outline": "Points", "points": branch_outline()}]),
        obj("Apple", (APPLE_X, APPLE_Y), [
            picture("🍎", 0.8, 5),
            circle(APPLE_R),
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "angularDrag": 0.5}], tag="Block"),
        obj("Stalk", (APPLE_X, STALK_TOP), [{"type": "Rope", "nodes": [[0, 0, 0], [0, APPLE_Y + APPLE_R - 0.05 - STALK_TOP, 0]],
                                           "HangFirstSegment": True, "HangLastSegment": True,
                                           "belowHook": "../Apple"}]),
        obj("Ground", ((-2.7 + POND_LEFT) / 2, GROUND_TOP - 0.3), [
            sprite(shape("rect", (POND_LEFT + 2.7, 0.6), fill="#94d82d"), 1), box(POND_LEFT + 2.7, 0.6)]),
        obj("Pond", ((POND_LEFT + 2.7) / 2, GROUND_TOP - 0.25), [
            sprite(shape("rounded-rect", (2.7 - POND_LEFT, 0.7), fill="#4dabf7", radius=0.2), 1),
            box(2.7 - POND_LEFT, 0.5, trigger=True),
            {"type": "TriggerCutObject", "controller": "../Judge", "typeTrigger": "Save", "dieEffect": "Splash"}],
            [obj("Look", (0, 10)), obj("Bed", (0, -0.4), [box(2.7 - POND_LEFT, 0.2)]),
             dust((0, 0.3), name="Splash", color="#a5d8ff")]),
        # The bank beyond the pond stops what rolls off the branch.
        obj("Bank", (2.63, -1.2), [box(0.14, 3.6)]),
        obj("Basket", (APPLE_X, GROUND_TOP + 0.45), [
            picture("🧺", 1.1, 4),
            box(1.0, 1.0, trigger=True),
            {"type": "TriggerCutObject", "controller": "../Judge", "typeTrigger": "Kill"}],
            [obj("Look", (0, 10))]),
        cross("Wrong", (0.3, -1.6, -0.5), size=1.2),
        confetti((APPLE_X, GROUND_TOP + 1.0)),
        obj("Rope Knife", comps=[{"type": "SliceController"}]),
        obj("Knife", comps=[
            {"type": "SpriteSlicer"},
            {"type": "SliceLine"},
            {"type": "SliceStrokeController", "sliceLine": ".", "currentPieceList": ["../Branch"]}]),
        obj("Judge", comps=[{"type": "CutToKill", "totalKill": 1, "timeDelayCheck": 1.0,
                             "winParticle": "../Confetti", "onLose": [show("../Wrong")]}]))
    lv.solve("the branch would roll the apple into the pond: cut the branch first, then the stalk") \
        .drag((-0.3, -0.2), (-0.3, -1.4), moves=10, hold=0).wait(60) \
        .drag((APPLE_X - 0.8, 0.8), (APPLE_X + 0.8, 0.8), moves=10, hold=0).wait(60)
    lv.wrong_try("cut the apple's stalk straight away") \
        .drag((APPLE_X - 0.8, 0.8), (APPLE_X + 0.8, 0.8), moves=10, hold=0).wait(120)
    return lv


WIN_LINE = tr({
    "en": "Clear the way first, then let gravity do the rest!",
    "vi": "Dọn đường trước, rồi để trọng lực lo phần còn lại!",
    "es": "Primero despeja el camino y deja que la gravedad haga el resto.",
    "gm": "Erst den Weg frei machen, den Rest erledigt die Schwerkraft!",
    "ita": "Prima libera la strada, poi la gravità fa il resto!",
    "jp": "まずは道をあけて、あとは重力におまかせ！",
    "kr": "먼저 길을 비우고, 나머지는 중력에게 맡겨요!",
    "ru": "Сначала расчисти путь, а остальное сделает сила тяжести!",
    "fr": "D'abord dégager le passage, la gravité fait le reste !",
    "tr": "Önce yolu aç, gerisini yerçekimi halleder!",
    "ar": "أفسح الطريق أولًا، ودع الجاذبية تتولى الباقي!",
    "in": "पहले रास्ता साफ़ करो, बाकी गुरुत्वाकर्षण कर देगा!",
})
