# Main level 18: the road is blocked, and the pavement has an open manhole.
from levelkit import *

QUESTION = tr({
    "en": "Make the road safe for the bus!",
    "vi": "Hãy làm cho con đường an toàn để xe buýt đi qua!",
    "es": "¡Haz que la carretera sea segura para el autobús!",
    "gm": "Mach die Straße sicher für den Bus!",
    "ita": "Rendi la strada sicura per l'autobus!",
    "jp": "バスが安全に通れる道にしよう！",
    "kr": "버스가 안전하게 지나갈 수 있도록 길을 정리하세요!",
    "ru": "Сделай дорогу безопасной для автобуса!",
    "fr": "Rends la route sûre pour le bus !",
    "tr": "Yolu otobüs için güvenli hâle getir!",
    "ar": "اجعل الطريق آمنًا للحافلة!",
    "in": "बस के लिए सड़क को सुरक्षित बनाओ!",
})

HINT = tr({
    "en": "Move the rock and the box off the road, and put the barrier on the open manhole so that nobody falls in.",
    "vi": "Hãy dời hòn đá và cái thùng ra khỏi đường, rồi đặt rào chắn lên miệng cống đang mở để không ai bị rơi xuống.",
    "es": "Quita la roca y la caja de la carretera, y pon la valla sobre la alcantarilla abierta para que nadie se caiga.",
    "gm": "Räum den Stein und die Kiste von der Straße und stell die Absperrung auf den offenen Schacht, damit niemand hineinfällt.",
    "ita": "Togli il sasso e la scatola dalla strada e metti la transenna sul tombino aperto, così nessuno ci cade dentro.",
    "jp": "岩と箱を道路からどかして、開いたマンホールの上にバリケードを置こう。誰も落ちないように。",
    "kr": "바위와 상자를 길 밖으로 옮기고, 아무도 빠지지 않도록 열린 맨홀 위에 바리케이드를 놓으세요.",
    "ru": "Убери камень и коробку с дороги, а заграждение поставь на открытый люк, чтобы никто не упал.",
    "fr": "Enlève le rocher et le carton de la route, et mets la barrière sur la bouche d'égout ouverte pour que personne ne tombe dedans.",
    "tr": "Kayayı ve kutuyu yoldan çek, bariyeri de kimse düşmesin diye açık rögarın üstüne koy.",
    "ar": "أبعد الصخرة والصندوق عن الطريق، وضع الحاجز على فتحة الصرف المكشوفة حتى لا يسقط فيها أحد.",
    "in": "पत्थर और डिब्बे को सड़क से हटाओ, और बैरियर को खुले मैनहोल पर रखो ताकि कोई उसमें न गिरे।",
})


@level("VizirIrav", 18, trick="Clearing the road is not enough: the barrier belongs over the open manhole on the pavement.")
def build():
    lv = Level("VizirIrav", 18)
    lv.scenery(background("#bfe6ff", "#eaf7ff"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(ground(-0.9, "#8fd17a"),
               obj("Sidewalk", (0, 1.45), [sprite(shape("rect", (9.4, 1.1), fill="#d1d5db"), 1)]),
               obj("Road", (0, 0), [sprite(shape("rect", (9.4, 1.8), fill="#4b5563"), 1)]),
               obj("Dashes", None, None, [obj("Dash%d" % i, (x, 0), [sprite(shape("rect", (0.5, 0.1), fill="#f8fafc"), 2)])
                                          for i, x in enumerate([-3.65, -2.6, -1.55, -0.5, 0.55, 1.6, 2.65, 3.7])]),
               obj("Manhole", (1.2, 1.45), [sprite(shape("ellipse", (0.85, 0.5), fill="#111827"), 2)]),
               obj("Tree", (-2.2, 1.75), [picture("🌳", 0.9, 2)]),
               obj("Bush", (-1.3, -2.6), [picture("🌲", 1.1, 2)]))
    lv.add(drag_piece("Rock", "🪨", (-0.65, 0.2), 0.95, 1, radius=0.361, notAutoMove=True),
           drag_piece("Box", "📦", (0.55, -0.3), 0.9, 2, radius=0.342, notAutoMove=True),
           drag_piece("Barrier", "🚧", (1.65, 0.25), 0.9, 3, radius=0.342, notAutoMove=True),
           obj("RoadArea", (0.3, 0), [box(4.8, 1.6, trigger=True),
                                       {"type": "PointCheckCorrect", "isCheckOverlapIncorrect": True}]),
           obj("HoleArea", (1.2, 1.45), [box(1.0, 0.8, trigger=True),
                                         {"type": "PointCheckCorrect", "id": 3, "speedChild": 0.15}]),
           obj("Bus", (-2.15, 0.05), [picture("🚌", 1.4, 6)]),
           obj("BusGone", (2.1, 0.05), [picture("🚌", 1.4, 6)], active=False),
           confetti((0.5, 0.5)),
           drag_controller(["Rock", "Box", "Barrier"], delay=0.5,
                           onWin=[hide(dyn("Bus")), show(dyn("BusGone")), play(dyn("Confetti"))],
                           listCheckCorrectPoints=[dyn("RoadArea"), dyn("HoleArea")]))
    r = lv.solve("clear the road, and the barrier warns of the open manhole on the pavement")
    r.drag("Rock", (-1.5, -2.5)).wait(20).drag("Box", (0.5, -2.6)).wait(20).drag("Barrier", "HoleArea")
    w = lv.wrong_try("clear the road and leave the barrier anywhere")
    w.drag("Rock", (-1.5, -2.5)).wait(20).drag("Box", (0.5, -2.6)).wait(20).drag("Barrier", (2.0, -2.6)).wait(40)
    return lv
