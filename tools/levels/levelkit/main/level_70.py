# Main level 70: in a dark room with a candle, a lamp and a fireplace, the first thing to
# light is the match; it is struck along the side of its box.
from levelkit import *

QUESTION = tr({
    "en": "It's dark and you have one match. What do you light first?",
    "vi": "Trời tối và bạn chỉ có một que diêm. Bạn sẽ thắp gì trước tiên?",
    "es": "Está oscuro y tienes una cerilla. ¿Qué enciendes primero?",
    "gm": "Es ist dunkel und du hast ein Streichholz. Was zündest du zuerst an?",
    "ita": "È buio e hai un solo fiammifero. Cosa accendi per primo?",
    "jp": "暗い部屋にマッチが1本。最初に火をつけるのはどれ？",
    "kr": "어둡고 성냥은 하나뿐이에요. 무엇에 먼저 불을 붙일까요?",
    "ru": "Темно, а у тебя одна спичка. Что ты зажжёшь первым?",
    "fr": "Il fait noir et tu as une allumette. Qu'allumes-tu en premier ?",
    "tr": "Karanlık ve tek bir kibritin var. İlk önce neyi yakarsın?",
    "ar": "المكان مظلم ومعك عود ثقاب واحد. ماذا تُشعل أولًا؟",
    "in": "अँधेरा है और तुम्हारे पास एक तीली है। सबसे पहले क्या जलाओगे?",
})

HINT = tr({
    "en": "Before the candle, the lamp or the fire, you must light the match itself. Strike it: swipe the match along the side of its box.",
    "vi": "Trước khi thắp nến, đèn hay lò sưởi, bạn phải đốt que diêm đã. Hãy quẹt nó: vuốt que diêm dọc theo cạnh hộp.",
    "es": "Antes que la vela, la lámpara o la chimenea, tienes que encender la propia cerilla. Ráscala: desliza la cerilla por el lado de la caja.",
    "gm": "Vor der Kerze, der Lampe oder dem Kamin musst du das Streichholz selbst anzünden. Reib es an: Wisch mit dem Streichholz an der Seite der Schachtel entlang.",
    "ita": "Prima della candela, della lampada o del camino devi accendere il fiammifero stesso. Sfregalo: fai scorrere il fiammifero lungo il lato della scatola.",
    "jp": "ろうそくやランプ、だんろより先に、マッチそのものに火をつけなきゃ。箱の側面にそってマッチをシュッとスワイプしよう。",
    "kr": "양초나 램프, 벽난로보다 먼저 성냥 자체에 불을 붙여야 해요. 성냥을 상자 옆면을 따라 쓱 그어 보세요.",
    "ru": "Раньше свечи, лампы и камина нужно зажечь саму спичку. Чиркни ею: проведи спичкой по боку коробка.",
    "fr": "Avant la bougie, la lampe ou la cheminée, il faut allumer l'allumette elle-même. Frotte-la : fais glisser l'allumette le long de la boîte.",
    "tr": "Mumdan, lambadan ya da şömineden önce kibritin kendisini yakmalısın. Çak onu: Kibriti kutunun yan yüzü boyunca kaydır.",
    "ar": "قبل الشمعة والمصباح والمدفأة يجب أن تُشعل عود الثقاب نفسه. احككه: اسحب العود على جانب العلبة.",
    "in": "मोमबत्ती, लालटेन या अँगीठी से पहले तीली को ही जलाना होगा। उसे रगड़ो: तीली को डिब्बी के किनारे पर सरकाओ।",
})

WIN_LINE = tr({
    "en": "The match comes first, always!",
    "vi": "Que diêm luôn phải được thắp trước tiên!",
    "es": "¡Primero va la cerilla, siempre!",
    "gm": "Das Streichholz kommt immer zuerst!",
    "ita": "Prima viene sempre il fiammifero!",
    "jp": "いちばん最初はいつだってマッチ！",
    "kr": "언제나 성냥이 먼저예요!",
    "ru": "Первой всегда зажигают спичку!",
    "fr": "L'allumette d'abord, toujours !",
    "tr": "Önce her zaman kibrit yanar!",
    "ar": "عود الثقاب أولًا، دائمًا!",
    "in": "सबसे पहले हमेशा तीली जलती है!",
})

BOX_AT = (0, -2.9)
# The three things the question offers: a picture each, where its flame shows when lit.
THINGS = [
    ("Candle", (-1.75, -0.45), (0.0, 0.95)),
    ("Lamp", (0.0, -0.4), (0.0, 0.75)),
    ("Fireplace", (1.75, -0.6), (0.0, 0.6)),
]
LOOKS = {
    # A white candle with its wick, unlit.
    "Candle": [obj("Wax", (0, 0), [sprite(shape("rounded-rect", (0.5, 1.3), fill="#f8f9fa",
                                                outline="#ced4da", width=0.05, radius=0.08), 3)]),
               obj("Wick", (0, 0.72), [sprite(shape("rect", (0.06, 0.18), fill="#343a40"), 4)])],
    # The paper lantern, dimmed: it is not lit yet.
    "Lamp": [obj("Picture", (0, 0), [picture("🏮", 1.5, 3, color="#8d7f9a")])],
    "Fireplace": [obj("Picture", (0, 0), [picture("🪵", 1.5, 3)])],
}


def thing(name, pos, flame):
    """Lit first, it has no flame to catch: the try is lost."""
    return obj(name, pos, [
        box(1.4, 1.6),
        {"type": "TapToActionNew", "falseObj": "Cross",
         "onTap": [call(".", "TapToActionNew.Onfalse"), LOSE]}], LOOKS[name] + [
        cross("Cross", (0, 0, -0.1), 0.6, 8),
        obj("Flame", (flame[0], flame[1], -0.05), [picture("🔥", 0.7, 6), pop_animation()],
            active=False)])


@level("VizirIrav", 70, trick="Candle, lamp or fireplace: the first thing you light is the match itself, struck along the side of its box.")
def build():
    lv = Level("VizirIrav", 70)
    lv.scenery(background("#1b1b2f", "#2e2e48"),
               obj("Floor", (0, -2.0, 0.5), [sprite(shape("rect", (frame.BACKDROP[0], 0.3),
                                                          fill="#3d3d5c"), -8)]))
    lv.ask(QUESTION, color="#e9ecef")
    lv.hint(HINT)
    # The whole room lights up once the match burns.
    glow = obj("Glow", (0, 0, 0.4), [sprite(shape("rect", frame.BACKDROP, fill="#ffd16626"), -20)],
               active=False)
    lights = [show("../Glow")] + [show("../%s/Flame" % t[0]) for t in THINGS]
    lv.add(
        glow,
        *[thing(*t) for t in THINGS],
        obj("Box", BOX_AT, [
            sprite(shape("rounded-rect", (2.6, 0.9), fill="#e63946", radius=0.1,
                         outline="#9d0208", width=0.06), 3)], [
            obj("Strip", (0, -0.3, -0.01), [sprite(shape("rect", (2.5, 0.18), fill="#6d4c41"), 4)])]),
        # The match lies on its box: a tap only scrapes it, a stroke along the box strikes it.
        obj("Match", (BOX_AT[0] - 0.6, BOX_AT[1] + 0.05), [
            box(1.8, 0.8),
            {"type": "PlaySound", "sfx": "drawSfx"},
            {"type": "TapToAction", "onTap": [call(".", "PlaySound.PlaySfx")]},
            {"type": "SwipeToAction", "swipeDirection": "SwipeRight", "offset": 0.6,
             "action": [show("Flame"), call("Flame", "PlaySound.PlaySfx"),
                        call("../Lighter", "CountingToActionNew.CountDown")]}], [
            obj("Stick", (0, 0, -0.02), [sprite(shape("rounded-rect", (1.5, 0.12), fill="#f4d6a0",
                                                      radius=0.05), 5)]),
            obj("Head", (0.8, 0, -0.03), [sprite(shape("ellipse", (0.26, 0.2), fill="#c1121f"), 6)]),
            obj("Flame", (0.95, 0.2, -0.04), [picture("🔥", 0.55, 7), pop_animation(),
                                              {"type": "PlaySound", "sfx": "lavaAppear"}],
                active=False)]),
        obj("Lighter", comps=[{"type": "CountingToActionNew", "timeToAction": 0.7,
                               "action": lights + [play("../Confetti"), WIN]}]),
        confetti((0, 0.2)))
    lv.solve("strike the match along its box: the match is what you light first") \
        .swipe("right", "Match", frames=16).wait(60)
    lv.wrong_try("the candle, the obvious first thing to light") \
        .tap("Candle").wait(90)
    return lv
