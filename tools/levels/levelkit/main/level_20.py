# Main level 20: four friends at a table for eight.
from levelkit import *

QUESTION = tr({
    "en": "Seat the 4 friends so that nobody sits next to or across from another.",
    "vi": "Hãy xếp chỗ cho 4 người bạn sao cho không ai ngồi cạnh hay đối diện người khác.",
    "es": "Sienta a los 4 amigos de modo que nadie quede al lado ni enfrente de otro.",
    "gm": "Setz die 4 Freunde so hin, dass niemand neben oder gegenüber einem anderen sitzt.",
    "ita": "Fai sedere i 4 amici in modo che nessuno sia accanto o di fronte a un altro.",
    "jp": "4人の友だちを、だれも隣や向かいに人がいないように座らせよう。",
    "kr": "아무도 다른 친구의 옆이나 맞은편에 앉지 않도록 4명의 친구를 앉히세요.",
    "ru": "Рассади 4 друзей так, чтобы никто не сидел рядом или напротив другого.",
    "fr": "Place les 4 amis de sorte que personne ne soit à côté ou en face d'un autre.",
    "tr": "4 arkadaşı kimse bir başkasının yanında ya da karşısında oturmayacak şekilde yerleştir.",
    "ar": "أجلس الأصدقاء الأربعة بحيث لا يجلس أحد بجانب آخر أو مقابله.",
    "in": "4 दोस्तों को ऐसे बिठाओ कि कोई किसी के बगल में या सामने न बैठे।",
})

HINT = tr({
    "en": "Use every column once and switch sides each time: top, bottom, top, bottom.",
    "vi": "Mỗi cột chỉ dùng một lần và đổi bên liên tục: trên, dưới, trên, dưới.",
    "es": "Usa cada columna una vez y cambia de lado cada vez: arriba, abajo, arriba, abajo.",
    "gm": "Nimm jede Spalte einmal und wechsle jedes Mal die Seite: oben, unten, oben, unten.",
    "ita": "Usa ogni colonna una sola volta e cambia lato ogni volta: sopra, sotto, sopra, sotto.",
    "jp": "どの列も1回ずつ使い、毎回反対側にしよう：上、下、上、下。",
    "kr": "각 열을 한 번씩만 쓰고 매번 반대쪽에 앉히세요: 위, 아래, 위, 아래.",
    "ru": "Займи каждый столбец один раз и каждый раз меняй сторону: сверху, снизу, сверху, снизу.",
    "fr": "Utilise chaque colonne une fois et change de côté à chaque fois : en haut, en bas, en haut, en bas.",
    "tr": "Her sütunu bir kez kullan ve her seferinde taraf değiştir: üst, alt, üst, alt.",
    "ar": "استخدم كل عمود مرة واحدة وبدّل الجهة في كل مرة: أعلى، أسفل، أعلى، أسفل.",
    "in": "हर कॉलम एक बार इस्तेमाल करो और हर बार तरफ़ बदलो: ऊपर, नीचे, ऊपर, नीचे।",
})


QUESTION_SIZE = 0.34


@level("VizirIrav", 20, trick="One friend per column, switching sides: a checkerboard keeps everyone apart.")
def build():
    lv = Level("VizirIrav", 20)
    lv.scenery(background("#fff1e6", "#ffd9c2"))
    lv.ask(QUESTION, size=QUESTION_SIZE)
    lv.hint(HINT)
    xs = [-1.65, -0.55, 0.55, 1.65]
    seats = [obj("%s%d" % (row, i), (x, y), [sprite(shape("rounded-rect", (0.78, 0.78), fill="#94a3b8", radius=0.18), 2),
                                            box(0.7, 0.7, trigger=True), {"type": "PointCheckTrigger"}])
             for row, y in (("Top", 0.85), ("Bottom", -1.25)) for i, x in enumerate(xs)]
    lv.scenery(obj("Table", (0, -0.2), [sprite(shape("rounded-rect", (4.6, 1.1), fill="#c68642", radius=0.2), 3)]),
               obj("Bench", (0, -3.2), [sprite(shape("rounded-rect", (5.2, 1.1), radius=0.3), 1, color="#ffffffaa")]))
    guests = [obj("Guest%d" % i, (x, -3.2), [picture(g, 0.85, 6), circle(0.32),
                                            {"type": "DragDontAction", "id": i + 1}], tag="Block", layer=10)
              for i, (x, g) in enumerate(zip([-1.8, -0.6, 0.6, 1.8], ["😀", "😎", "🤠", "🥳"]))]
    lv.add(obj("Seats", None, None, seats), *guests,
           obj("Seating", (0, 0), [{"type": "TapToMoveAll", "map": "/", "lay": 1024, "endDragAction": [
               call(dyn("Rows"), "CheckListPoint.CheckWin")]}]),
           obj("Rows", (0, 0), [{"type": "CheckListPoint", "map": "/", "timeDelayFinish": 0.6,
                                 "topPoints": [dyn("Seats/Top%d" % i) for i in range(4)],
                                 "botPoints": [dyn("Seats/Bottom%d" % i) for i in range(4)],
                                 "onWin": [play(dyn("Confetti")), show(dyn("Cake"))]}]),
           obj("Cake", (0, -0.15), [picture("🎂", 0.8, 5)], active=False),
           confetti((0, -0.2)))
    r = lv.solve("one friend per column, switching sides: a checkerboard")
    for i, seat in enumerate(["Top0", "Bottom1", "Top2", "Bottom3"]):
        r.drag("Guest%d" % i, "Seats/" + seat).wait(20)
    w = lv.wrong_try("all four friends side by side on one bench of the table")
    for i in range(4):
        w.drag("Guest%d" % i, "Seats/Top%d" % i).wait(20)
    return lv
