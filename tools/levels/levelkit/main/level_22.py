# Main level 22: a race, an overtaking, and the podium to fill in.
from levelkit import *

QUESTION = tr({
    "en": "The rabbit passes the runner in second place. Put them on the podium!",
    "vi": "Thỏ vượt qua người đang về nhì. Hãy xếp họ lên bục trao giải!",
    "es": "El conejo adelanta al que va segundo. ¡Colócalos en el podio!",
    "gm": "Der Hase überholt den Zweiten. Stell alle aufs Siegerpodest!",
    "ita": "Il coniglio supera chi è secondo. Mettili sul podio!",
    "jp": "ウサギが2位の選手を追い抜いた。表彰台に並べよう！",
    "kr": "토끼가 2등을 앞질렀어요. 시상대에 올려 주세요!",
    "ru": "Кролик обгоняет того, кто бежит вторым. Расставь всех на пьедестале!",
    "fr": "Le lapin double le deuxième. Place-les sur le podium !",
    "tr": "Tavşan ikinci sıradakini geçiyor. Onları kürsüye diz!",
    "ar": "الأرنب يتجاوز صاحب المركز الثاني. ضعهم على منصة التتويج!",
    "in": "खरगोश दूसरे नंबर वाले धावक से आगे निकल गया। उन्हें विजय मंच पर सही जगह रखो!",
})

HINT = tr({
    "en": "Passing the second runner only takes his place: the rabbit is second, the fox stays first and the tortoise is third.",
    "vi": "Vượt người thứ hai thì chỉ chiếm chỗ của người đó: thỏ về nhì, cáo vẫn nhất và rùa thứ ba.",
    "es": "Adelantar al segundo solo te pone en su lugar: el conejo es segundo, el zorro sigue primero y la tortuga es tercera.",
    "gm": "Wer den Zweiten überholt, nimmt nur seinen Platz ein: Der Hase ist Zweiter, der Fuchs bleibt Erster, die Schildkröte wird Dritte.",
    "ita": "Superare il secondo ti dà solo il suo posto: il coniglio è secondo, la volpe resta prima e la tartaruga è terza.",
    "jp": "2位を抜いても2位になるだけ。ウサギが2位、キツネはそのまま1位、カメが3位だよ。",
    "kr": "2등을 앞지르면 그 자리를 차지할 뿐이에요. 토끼가 2등, 여우는 그대로 1등, 거북이는 3등이에요.",
    "ru": "Обогнав второго, ты занимаешь только его место: кролик второй, лиса по-прежнему первая, черепаха третья.",
    "fr": "Doubler le deuxième, c'est juste prendre sa place : le lapin est deuxième, le renard reste premier et la tortue est troisième.",
    "tr": "İkinciyi geçen sadece onun yerini alır: tavşan ikinci, tilki hâlâ birinci, kaplumbağa üçüncü.",
    "ar": "من يتجاوز الثاني يأخذ مكانه فقط: الأرنب ثانٍ، والثعلب يبقى الأول، والسلحفاة ثالثة.",
    "in": "दूसरे को पीछे छोड़कर तुम बस उसकी जगह लेते हो: खरगोश दूसरा, लोमड़ी पहली ही रही और कछुआ तीसरा।",
})

QUESTION_SIZE = 0.36


@level("VizirIrav", 22, trick="Overtaking the runner in second place puts you second, not first: fox, rabbit, tortoise.")
def build():
    lv = Level("VizirIrav", 22)
    lv.scenery(background("#fefce8", "#fde68a"))
    lv.ask(QUESTION, size=QUESTION_SIZE)
    lv.hint(HINT)
    # The race as it stands: the fox ahead, the tortoise second, the rabbit catching up.
    lv.scenery(obj("Track", (0, -2.75), [sprite(shape("rounded-rect", (5.6, 1.3), fill="#e76f51", radius=0.3), 1)], [
                   obj("Lane", (0, 0), [sprite(shape("rect", (5.4, 0.06), fill="#ffffff"), 2)]),
                   obj("Finish", (2.45, 0), [sprite(shape("rect", (0.12, 1.2), fill="#ffffff"), 2)]),
                   obj("Overtake", (-0.55, 0.45), [sprite(arrow(1.1, 0.1, 0.22, "#1d3557"), 3)])]))
    steps = [("Slot2", -1.7, 0.85, "2"), ("Slot1", 0.0, 1.35, "1"), ("Slot3", 1.7, 0.6, "3")]
    slots = []
    for name, x, h, number in steps:
        # The slot is where the runner stands, on top of its step.
        slots.append(obj(name, (x, -0.6 + h + 0.45), [
            box(1.3, 1.1, trigger=True),
            {"type": "CheckPointInf", "id": int(number), "isFillOnContact": True,
             "onWin": [hide(dyn(name + "/Wrong"))], "onLose": [show(dyn(name + "/Wrong"))]}],
            [obj("Step", (0, -0.45 - h / 2), [sprite(shape("rounded-rect", (1.5, h), fill="#ffffffcc", radius=0.12,
                                                              outline="#b45309", width=0.05), 2)],
                 [obj("Number", (0, 0), [plain_text(number, 0.45, "#b45309", 4)])]),
             obj("Wrong", (0.55, 0.45, -0.2), [picture("❌", 0.45, 30)], active=False)]))
    runners = [("Fox", "🦊", 1.6, 1), ("Tortoise", "🐢", 0.1, 3), ("Rabbit", "🐇", -1.2, 2)]
    pieces = [obj(name, (x, -2.75), [picture(g, 0.95, 6), circle(0.4),
                                    {"type": "DragableInf", "id": i,
                                     "endDrag": [call(dyn(name), "DragableInf.MoveToPoint", 0.25)]}], layer=10)
              for name, g, x, i in runners]
    lv.add(*slots, *pieces,
           obj("Order", (0, 0), [{"type": "TapToMoveAll", "map": "/", "lay": 1024, "timeDelayFinish": 0.5,
                                  "listChecks": [dyn("Slot1"), dyn("Slot2"), dyn("Slot3")],
                                  "endDragAction": [call(dyn("Order"), "TapToMoveAll.Check")],
                                  "onWin": [play(dyn("Confetti"))]}]),
           confetti((0, 1.3)))
    r = lv.solve("the rabbit takes second place: the fox is still first and the tortoise drops to third")
    r.drag("Fox", "Slot1").wait(30).drag("Rabbit", "Slot2").wait(30).drag("Tortoise", "Slot3").wait(30)
    w = lv.wrong_try("the rabbit overtook someone, so it must have won")
    w.drag("Rabbit", "Slot1").wait(30).drag("Fox", "Slot2").wait(30).drag("Tortoise", "Slot3").wait(60)
    return lv
