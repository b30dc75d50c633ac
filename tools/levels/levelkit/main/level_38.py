# Main level 38: a lamp whose switch does nothing.
from levelkit import *

QUESTION = tr({
    "en": "Turn on the lamp",
    "vi": "Bật đèn lên",
    "es": "Enciende la lámpara",
    "gm": "Schalte die Lampe ein",
    "ita": "Accendi la lampada",
    "jp": "ランプをつけよう",
    "kr": "램프를 켜세요",
    "ru": "Включи лампу",
    "fr": "Allume la lampe",
    "tr": "Lambayı yak",
    "ar": "أضئ المصباح",
    "in": "लैंप जलाओ",
})

HINT = tr({
    "en": "The lamp is not plugged in. Tap the plug first, then the switch.",
    "vi": "Đèn chưa được cắm điện. Hãy chạm vào phích cắm trước, rồi mới bật công tắc.",
    "es": "La lámpara no está enchufada. Toca primero el enchufe y después el interruptor.",
    "gm": "Die Lampe ist nicht eingesteckt. Tippe zuerst auf den Stecker, dann auf den Schalter.",
    "ita": "La lampada non è attaccata alla corrente. Tocca prima la spina, poi l'interruttore.",
    "jp": "ランプのプラグがささっていません。まずプラグを、次にスイッチをタップしよう。",
    "kr": "램프의 플러그가 꽂혀 있지 않아요. 먼저 플러그를 누르고, 그다음 스위치를 누르세요.",
    "ru": "Лампа не включена в розетку. Сначала нажми на вилку, потом на выключатель.",
    "fr": "La lampe n'est pas branchée. Touche d'abord la fiche, puis l'interrupteur.",
    "tr": "Lamba prize takılı değil. Önce fişe, sonra düğmeye dokun.",
    "ar": "المصباح غير موصول بالكهرباء. المس القابس أولًا ثم المفتاح.",
    "in": "लैंप का प्लग लगा नहीं है। पहले प्लग को छुओ, फिर स्विच को।",
})


# Random taps may win: two taps on the only two things in the room, the plug and the switch:
# random taps press both sooner or later.
@level("VizirIrav", 38, trick="The switch clicks but the lamp is not plugged in: plug it in first, then switch it on.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 38)
    lv.scenery(background("#e9ecef", "#ced4da"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(ground(-2.6, "#b08968", order=-10))
    def switch(name, live, active=None):
        taps = [call(".", "PlaySound.PlaySfx")]
        if live:
            taps += [call(".", "TapToAction.Deactive")]
        taps += [hide("Toggle"), show("ToggleOn")]
        if live:
            taps += [show(dyn("Lamp/Glow")), hide(dyn("Dark")), WIN]
        return obj(name, (1.75, 0.6), [sprite(shape("rounded-rect", (0.7, 1.0), fill="#f8f9fa", radius=0.1), 2),
                                       box(0.9, 1.2), {"type": "PlaySound", "sfx": "clickSFX"},
                                       {"type": "TapToAction", "onTap": taps}],
                   [obj("Toggle", (0, -0.15), [sprite(shape("rounded-rect", (0.25, 0.35), fill="#868e96", radius=0.05), 3)]),
                    obj("ToggleOn", (0, 0.15), [sprite(shape("rounded-rect", (0.25, 0.35),
                                                             fill="#ffd43b" if live else "#868e96", radius=0.05), 3)],
                        active=False)], active=active)
    cord = lambda end: {"type": "LineRenderer", "positions": [[-1.45, -2.65, 0], [-0.4, -2.95, 0], end],
                        "startWidth": 0.07, "endWidth": 0.07, "startColor": "#343a40", "endColor": "#343a40",
                        "sortingOrder": 1}
    lv.add(obj("Lamp", (-1.45, -0.4), None, [
               obj("Shade", (0, 0.9), [sprite(trapezoid(0.8, 1.5, 0.9, "#ffe066", "#f08c00", 0.06), 3)]),
               obj("Pole", (0, -0.6), [sprite(shape("rect", (0.12, 2.6), fill="#495057"), 2)]),
               obj("Base", (0, -1.95), [sprite(shape("ellipse", (1.0, 0.3), fill="#495057"), 2)]),
               obj("Glow", (0, 0.5), [sprite(shape("circle", (3.2, 3.2), fill="#fff3bf70"), 1)], active=False)]),
           obj("CordLoose", (0, 0), [cord([0.7, -2.9, 0])]),
           obj("CordPlugged", (0, 0), [cord([1.6, -1.15, 0])], active=False),
           obj("Plug", (0.85, -2.9), [picture("🔌", 0.6, 3), box(0.8, 0.7),
                                      {"type": "TapToAction", "onTap": [hide("."), show(dyn("PlugIn")), hide(dyn("CordLoose")),
                                                                        show(dyn("CordPlugged")), hide(dyn("DeadSwitch")),
                                                                        show(dyn("LiveSwitch"))]}]),
           obj("PlugIn", (1.65, -1.15), [picture("🔌", 0.5, 4)], active=False),
           obj("Socket", (1.75, -1.15), [sprite(shape("rounded-rect", (0.6, 0.6), fill="#f8f9fa", radius=0.1), 2)], [
               obj("Hole0", (-0.1, 0), [sprite(shape("circle", (0.08, 0.08), fill="#343a40"), 3)]),
               obj("Hole1", (0.1, 0), [sprite(shape("circle", (0.08, 0.08), fill="#343a40"), 3)])]),
           switch("DeadSwitch", False), switch("LiveSwitch", True, active=False),
           obj("Dark", (0, -1.4, -0.5), [sprite(shape("rect", (frame.BACKDROP[0], 8.4), fill="#0b132bb0"), 6)]))
    lv.solve("the lamp is not plugged in: plug it in, then use the switch").tap("DeadSwitch", gap=29).tap("Plug", gap=29).tap("LiveSwitch")
    lv.wrong_try("use the switch on the wall").taps("DeadSwitch", 2, gap=20).wait(60)
    return lv
