# Main level 73: the soup comes in a tin, and a tin in the microwave sparks; pour it into the
# bowl first and heat the bowl, which rings when it is done.
import math

from levelkit import *

QUESTION = tr({
    "en": "Heat up the soup",
    "vi": "Hãy hâm nóng món súp",
    "es": "Calienta la sopa",
    "gm": "Mach die Suppe warm",
    "ita": "Scalda la zuppa",
    "jp": "スープをあたためよう",
    "kr": "수프를 데워 주세요",
    "ru": "Разогрей суп",
    "fr": "Réchauffe la soupe",
    "tr": "Çorbayı ısıt",
    "ar": "سخّن الحساء",
    "in": "सूप गरम करो",
})

HINT = tr({
    "en": "Metal sparks in a microwave, and the soup is in a tin. Pour it into the bowl first, then put the bowl in the microwave.",
    "vi": "Kim loại sẽ tóe lửa trong lò vi sóng, mà súp thì đựng trong hộp thiếc. Hãy đổ súp ra bát trước rồi mới cho bát vào lò.",
    "es": "El metal echa chispas en el microondas, y la sopa está en una lata. Viértela primero en el cuenco y luego mete el cuenco en el microondas.",
    "gm": "Metall sprüht in der Mikrowelle Funken, und die Suppe ist in einer Dose. Gieß sie zuerst in die Schüssel und stell dann die Schüssel hinein.",
    "ita": "Il metallo fa scintille nel microonde, e la zuppa è in una lattina. Versala prima nella ciotola, poi metti la ciotola nel microonde.",
    "jp": "金属は電子レンジで火花が出る。スープは缶に入っているから、まずお皿に移してから、お皿をレンジに入れよう。",
    "kr": "금속은 전자레인지에서 불꽃이 튀고, 수프는 캔에 들어 있어요. 먼저 그릇에 붓고 그릇을 전자레인지에 넣으세요.",
    "ru": "Металл в микроволновке искрит, а суп в жестяной банке. Сначала вылей его в миску, потом поставь миску в печь.",
    "fr": "Le métal fait des étincelles au micro-ondes, et la soupe est en boîte. Verse-la d'abord dans le bol, puis mets le bol au micro-ondes.",
    "tr": "Metal mikrodalgada kıvılcım çıkarır ve çorba bir teneke kutuda. Önce kaseye dök, sonra kaseyi mikrodalgaya koy.",
    "ar": "المعدن يُطلق شرارات في الميكروويف، والحساء في علبة معدنية. اسكبه في الوعاء أولًا ثم ضع الوعاء في الميكروويف.",
    "in": "माइक्रोवेव में धातु से चिंगारियाँ निकलती हैं, और सूप टिन के डिब्बे में है। पहले उसे कटोरे में डालो, फिर कटोरा माइक्रोवेव में रखो।",
})

WIN_LINE = tr({
    "en": "Ding! Hot soup, and not a single spark.",
    "vi": "Ting! Súp nóng hổi mà chẳng có tia lửa nào.",
    "es": "¡Ding! Sopa caliente y ni una sola chispa.",
    "gm": "Pling! Heiße Suppe und kein einziger Funke.",
    "ita": "Din! Zuppa calda e nemmeno una scintilla.",
    "jp": "チン！火花ひとつなく、あつあつスープ。",
    "kr": "땡! 불꽃 하나 없이 따끈한 수프 완성.",
    "ru": "Дзинь! Горячий суп — и ни одной искры.",
    "fr": "Ding ! Une soupe chaude, sans la moindre étincelle.",
    "tr": "Ding! Sıcacık çorba, tek bir kıvılcım bile yok.",
    "ar": "دينغ! حساء ساخن ولا شرارة واحدة.",
    "in": "टिंग! गरम सूप, और एक भी चिंगारी नहीं।",
})

CAN, BOWL = 1, 2
CAN_AT = (-1.8, -2.2)
BOWL_AT = (-0.1, -2.35)
OVEN_AT = (1.2, -0.2)
OVEN = (2.6, 1.8)


BOWL_W, BOWL_H = 1.5, 0.75


def bowl_look(soup):
    """A white china bowl, empty or (soup) full to the brim with tomato soup."""
    rim = [[BOWL_W / 2 * math.cos(math.pi + math.pi * i / 16),
            BOWL_H * math.sin(math.pi + math.pi * i / 16) + BOWL_H / 2] for i in range(17)]
    parts = [obj("China", (0, 0, 0.02), [sprite(shape("polygon", None, fill="#fafafa", outline="#90a4ae",
                                                      width=0.06, points=rim), 6)]),
             obj("Band", (0, -0.05, 0.01), [sprite(shape("rect", (BOWL_W * 0.8, 0.08), fill="#64b5f6"), 7)])]
    if soup:
        parts.append(obj("Top", (0, BOWL_H / 2, 0), [sprite(shape("ellipse", (BOWL_W * 0.96, 0.3),
                                                                  fill="#e64a19", outline="#bf360c",
                                                                  width=0.04), 8)]))
    else:
        parts.append(obj("Top", (0, BOWL_H / 2, 0), [sprite(shape("ellipse", (BOWL_W * 0.96, 0.3),
                                                                  fill="#eceff1", outline="#90a4ae",
                                                                  width=0.04), 8)]))
    return parts


def microwave():
    """The oven: its door window takes the bowl; a tin put in it sparks and the try is lost."""
    return obj("Microwave", OVEN_AT, [
        sprite(shape("rounded-rect", OVEN, fill="#eceff1", radius=0.18, outline="#78909c", width=0.08), 2),
        box(1.7, 1.3, trigger=True, offset=(-0.35, 0)),
        {"type": "PointCheck", "id": BOWL,
         "onAction": [show("../Ring"), call("../Ring", "CountingToAction.CountImg")]},
        {"type": "PointCheck", "id": CAN, "isLose": True,
         "onAction": [show("../Sparks"), call("../Sparks", "PlaySound.PlaySfx")]}], [
        obj("Window", (-0.35, 0, -0.01), [sprite(shape("rounded-rect", (1.7, 1.3), fill="#37474f",
                                                       radius=0.1), 3)]),
        obj("Panel", (0.9, 0.35, -0.01), [sprite(shape("rounded-rect", (0.5, 0.5), fill="#263238",
                                                       radius=0.08), 3)]),
        obj("Dial", (0.9, -0.4, -0.01), [sprite(shape("circle", (0.4, 0.4), fill="#b0bec5",
                                                      outline="#546e7a", width=0.04), 3)])])


@level("VizirIrav", 73, trick="The soup is in a metal tin and metal sparks in a microwave: pour it into the bowl first and heat the bowl.")
def build():
    lv = Level("VizirIrav", 73)
    lv.scenery(background("#fff3e0", "#ffe0b2"),
               obj("Counter", (0, -3.25, 0.5), [sprite(shape("rect", (frame.BACKDROP[0], 1.0), fill="#8d6e63"), -6)]),
               obj("Shelf", (OVEN_AT[0], OVEN_AT[1] - 1.0, 0.5), [sprite(shape("rect", (2.9, 0.2), fill="#6d4c41"), -5)]))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.add(
        microwave(),
        drag_piece("Can", "🥫", CAN_AT, 1.3, CAN, falseObject=dyn("Cross")),
        # The empty bowl takes the soup; poured, the full bowl that stood hidden in its place
        # shows, and the player carries that one on.
        obj("Bowl", BOWL_AT, [
            box(BOWL_W, 1.0, trigger=True),
            {"type": "PointCheck", "id": CAN,
             "onAction": [hide("../Can"), hide("."), show("../Soup")]}], bowl_look(soup=False)),
        obj("Soup", BOWL_AT, [circle(0.6), {"type": "DragableObj", "id": BOWL, "falseObject": dyn("Cross")}],
            bowl_look(soup=True), active=False),
        obj("Ring", (OVEN_AT[0] - 0.35, OVEN_AT[1], -0.3), [
            sprite(shape("circle", (1.1, 1.1), fill="#00000000", outline="#ffca28", width=0.14), 8,
                   fillMethod="Radial360", fillOrigin="Top", fillAmount=1.0),
            {"type": "CountingToAction", "timeCount": 2.5, "countingImg": ".",
             "action": [show("../Steam"), play("../Confetti")]}], active=False),
        obj("Steam", (OVEN_AT[0] - 0.35, OVEN_AT[1] + 0.2, -0.4), [picture("♨️", 0.9, 9), pop_animation()],
            active=False),
        obj("Sparks", (OVEN_AT[0] - 0.35, OVEN_AT[1], -0.4), [
            picture("⚡", 1.2, 9), pop_animation(), {"type": "PlaySound", "sfx": "lose2"}], active=False),
        cross(),
        confetti((OVEN_AT[0], OVEN_AT[1] + 0.5)),
        drag_controller(["Can", "Soup"], placements=2, delay=3.0))
    lv.solve("metal sparks in a microwave: pour the tin into the bowl, then heat the bowl") \
        .drag("Can", "Bowl", moves=16, hold=10).wait(30) \
        .drag("Soup", "Microwave", moves=16, hold=10).wait(240)
    lv.wrong_try("the soup is in the tin: put the tin in the microwave") \
        .drag("Can", "Microwave", moves=16, hold=10).wait(120)
    return lv
