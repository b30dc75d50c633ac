# Main level 48: the room is too dark to read and the lamp has no bulb; the sun is behind the
# curtain, so cut the curtain down.
from levelkit import *

QUESTION = tr({
    "en": "It's too dark to read. Light up the room!",
    "vi": "Tối quá không đọc được. Hãy làm căn phòng sáng lên!",
    "es": "Está demasiado oscuro para leer. ¡Ilumina la habitación!",
    "gm": "Es ist zu dunkel zum Lesen. Mach das Zimmer hell!",
    "ita": "È troppo buio per leggere. Illumina la stanza!",
    "jp": "暗くて本が読めない。部屋を明るくしよう！",
    "kr": "너무 어두워서 책을 못 읽어요. 방을 밝혀 주세요!",
    "ru": "Слишком темно, чтобы читать. Сделай в комнате светло!",
    "fr": "Il fait trop sombre pour lire. Éclaire la pièce !",
    "tr": "Okumak için çok karanlık. Odayı aydınlat!",
    "ar": "الظلام شديد ولا يمكن القراءة. أنِر الغرفة!",
    "in": "पढ़ने के लिए बहुत अँधेरा है। कमरे में रोशनी करो!",
})

HINT = tr({
    "en": "The lamp has no bulb, so the switch is no use. It's a sunny day outside: cut the curtain down and let the sun in.",
    "vi": "Đèn không có bóng nên công tắc vô dụng. Bên ngoài trời đang nắng: hãy cắt rèm xuống cho nắng chiếu vào.",
    "es": "La lámpara no tiene bombilla, así que el interruptor no sirve. Fuera hace sol: corta la cortina y deja entrar el sol.",
    "gm": "Die Lampe hat keine Birne, der Schalter nützt also nichts. Draußen scheint die Sonne: Schneide den Vorhang herunter und lass sie herein.",
    "ita": "La lampada non ha la lampadina, quindi l'interruttore non serve. Fuori c'è il sole: taglia la tenda e fallo entrare.",
    "jp": "電球がないからスイッチはむだ。外は晴れ！カーテンを切り落として日の光を入れよう。",
    "kr": "전등에 전구가 없어서 스위치는 소용없어요. 밖은 화창해요. 커튼을 잘라 내고 햇빛을 들이세요.",
    "ru": "В лампе нет лампочки, выключатель не поможет. А на улице солнце: срежь штору и впусти его.",
    "fr": "La lampe n'a pas d'ampoule, l'interrupteur ne sert à rien. Dehors il fait beau : coupe le rideau et laisse entrer le soleil.",
    "tr": "Lambanın ampulü yok, düğme işe yaramaz. Dışarısı güneşli: Perdeyi kesip indir ve güneşi içeri al.",
    "ar": "المصباح بلا لمبة، فلا فائدة من المفتاح. الجو مشمس في الخارج: اقطع الستارة ودع الشمس تدخل.",
    "in": "लैंप में बल्ब नहीं है, इसलिए स्विच बेकार है। बाहर धूप खिली है: पर्दा काट गिराओ और धूप अंदर आने दो।",
})

WINDOW_AT = (0.35, 0.15)
WINDOW = (2.5, 2.1)
CURTAIN_W, CURTAIN_H = 2.9, 2.5
CURTAIN = [[-CURTAIN_W / 2, -CURTAIN_H / 2], [CURTAIN_W / 2, -CURTAIN_H / 2],
           [CURTAIN_W / 2, CURTAIN_H / 2], [-CURTAIN_W / 2, CURTAIN_H / 2]]
FLOOR_TOP = -3.0
WALL_TOP = 1.75


# Random taps may win: a random drag across the curtain cuts it, and any cut of it lets the
# sun in.
@level("VizirIrav", 48, trick="The lamp has no bulb, so the switch does nothing: the sun is shining behind the curtain, so cut the curtain down to light the room.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 48)
    lv.scenery(background("#ffe8cc", "#fff4e6"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    wx, wy = WINDOW_AT
    lv.add(
        # The wall is dark until the sun comes in.
        obj("Wall", (0, (WALL_TOP + FLOOR_TOP) / 2, 0.9), [
            sprite(shape("rect", (8, WALL_TOP - FLOOR_TOP), fill="#fff3bf"), -90, color="#3b3b58")]),
        obj("Window", WINDOW_AT, [
            sprite(shape("rect", WINDOW, gradient=("#a5d8ff", "#e7f5ff", 90), outline="#f8f9fa",
                         width=0.12), -80)],
            [obj("Sun", (0.45, 0.35, -0.1), [picture("🌞", 1.0, -79)]),
             obj("Bar", (0, 0, -0.1), [sprite(shape("rect", (0.08, WINDOW[1]), fill="#f8f9fa"), -78)])]),
        obj("Rod", (wx, wy + CURTAIN_H / 2 + 0.08), [
            sprite(shape("rounded-rect", (CURTAIN_W + 0.4, 0.12), fill="#868e96", radius=0.05), 4)]),
        obj("Curtain", WINDOW_AT, [
            sprite(shape("polygon", None, fill="#7048e8", outline="#5f3dc4", width=0.06,
                         gradient=("#5f3dc4", "#845ef7", 0), points=CURTAIN), 3),
            {"type": "Rigidbody2D", "bodyType": "Static"},
            {"type": "PolygonCollider2D", "points": CURTAIN},
            {"type": "Sliceable", "outline": "Points", "points": CURTAIN}]),
        # A shade with an empty socket: no bulb.
        obj("Lamp", (-1.75, 1.05), [
            sprite(shape("polygon", None, fill="#ced4da", outline="#868e96", width=0.04,
                         points=[[-0.4, -0.25], [0.4, -0.25], [0.18, 0.2], [-0.18, 0.2]]), 4)],
            [obj("Cord", (0, 0.45, 0.1), [sprite(shape("rect", (0.04, 0.5), fill="#495057"), 3)]),
             obj("Socket", (0, -0.3, -0.1), [sprite(shape("rounded-rect", (0.16, 0.12), fill="#495057", radius=0.03), 5)])]),
        obj("Reader", (-1.85, FLOOR_TOP + 0.55), [picture("🧒", 1.0, 5)],
            [obj("Book", (0.55, -0.15, -0.1), [picture("📖", 0.6, 6)])]),
        obj("Switch", (-2.1, -0.6), [
            sprite(shape("rounded-rect", (0.5, 0.75), fill="#f1f3f5", outline="#adb5bd",
                         width=0.04, radius=0.08), 4),
            box(0.7, 0.9),
            {"type": "TapToActionNew", "onTap": [hide("Down"), show("Up")]}],
            [obj("Down", (0, -0.12, -0.1), [sprite(shape("rounded-rect", (0.16, 0.3), fill="#868e96", radius=0.05), 5)]),
             obj("Up", (0, 0.12, -0.1), [sprite(shape("rounded-rect", (0.16, 0.3), fill="#495057", radius=0.05), 5)],
                 active=False)]),
        obj("Floor", (0, FLOOR_TOP - 0.3), [sprite(shape("rect", (8, 0.6), fill="#8d6e63"), -70), box(5.4, 0.6)]),
        confetti((wx, wy), color="#ffe066"),
        obj("Knife", comps=[
            {"type": "SpriteSlicer"},
            {"type": "SliceLine"},
            {"type": "SliceStrokeController", "sliceLine": ".", "cutToWin": "../Judge",
             "currentPieceList": ["../Curtain"]}]),
        obj("Judge", comps=[{"type": "CutToWin", "strokeController": "../Knife",
                             "background": "../Wall", "winParticle": "../Confetti"}]))
    lv.solve("the sun is behind the curtain: cut it down") \
        .drag((wx - 1.9, wy + CURTAIN_H / 2 - 0.25), (wx + 1.9, wy + CURTAIN_H / 2 - 0.25), moves=14, hold=0)
    lv.wrong_try("switch the lamp on") .tap("Switch", 30).tap("Switch", 60).wait(60)
    return lv


WIN_LINE = tr({
    "en": "Who needs a bulb when the sun is up?",
    "vi": "Cần gì bóng đèn khi mặt trời đã lên?",
    "es": "¿Quién necesita bombilla si ya ha salido el sol?",
    "gm": "Wer braucht eine Glühbirne, wenn die Sonne scheint?",
    "ita": "Chi ha bisogno di una lampadina quando c'è il sole?",
    "jp": "お日さまが出ているなら電球はいらないね！",
    "kr": "해가 떴는데 전구가 무슨 필요예요?",
    "ru": "Зачем лампочка, когда светит солнце?",
    "fr": "Qui a besoin d'une ampoule quand le soleil brille ?",
    "tr": "Güneş varken ampule ne gerek?",
    "ar": "من يحتاج إلى لمبة والشمس مشرقة؟",
    "in": "जब सूरज निकला हो, तो बल्ब की क्या ज़रूरत?",
})
