# Main level 5: the unlock slider is only a picture: tap it.
from levelkit import *
from levelkit import words

QUESTION = tr({
    "en": "Unlock the phone",
    "vi": "Mở khóa điện thoại",
    "es": "Desbloquea el móvil",
    "gm": "Entsperre das Handy",
    "ita": "Sblocca il telefono",
    "jp": "スマホのロックを解除しよう",
    "kr": "휴대폰 잠금을 풀어 보세요",
    "ru": "Разблокируй телефон",
    "fr": "Déverrouille le téléphone",
    "tr": "Telefonun kilidini aç",
    "ar": "افتح قفل الهاتف",
    "in": "फ़ोन अनलॉक करो",
})

DAY = words.MONDAY  # the lock screen's day

SLIDE = tr({
    "en": "slide to unlock",
    "vi": "trượt để mở khóa",
    "es": "desliza para desbloquear",
    "gm": "zum Entsperren wischen",
    "ita": "scorri per sbloccare",
    "jp": "スライドでロック解除",
    "kr": "밀어서 잠금 해제",
    "ru": "проведите для разблокировки",
    "fr": "glisser pour déverrouiller",
    "tr": "kilidi açmak için kaydır",
    "ar": "اسحب لفتح القفل",
    "in": "अनलॉक करने के लिए स्लाइड करें",
})

HINT = tr({
    "en": "The slider is only a picture. Tap it without moving your finger.",
    "vi": "Thanh trượt chỉ là hình vẽ. Chạm vào nó mà không di ngón tay.",
    "es": "El deslizador es solo un dibujo. Tócalo sin mover el dedo.",
    "gm": "Der Schieberegler ist nur ein Bild. Tippe darauf, ohne den Finger zu bewegen.",
    "ita": "Il cursore è solo un disegno. Toccalo senza muovere il dito.",
    "jp": "スライダーはただの絵。指を動かさずにタップしよう。",
    "kr": "슬라이더는 그냥 그림이에요. 손가락을 움직이지 말고 눌러 보세요.",
    "ru": "Ползунок — это просто картинка. Нажми на него, не двигая пальцем.",
    "fr": "Le curseur n'est qu'une image. Touche-le sans bouger le doigt.",
    "tr": "Kaydırıcı sadece bir resim. Parmağını kaydırmadan ona dokun.",
    "ar": "شريط التمرير مجرد صورة. المسه دون تحريك إصبعك.",
    "in": "स्लाइडर बस एक तस्वीर है। उंगली हिलाए बिना उस पर टैप करो।",
})



# Random taps may win: the answer is a plain tap on the only control on screen, so a random
# tap finds it.
@level("VizirIrav", 5, trick="The slider is only a picture: sliding it cancels the press, a plain tap unlocks the phone.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 5)
    lv.scenery(background("#e2e8f0", "#f8fafc"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(obj("Phone", (0, -0.8), None, [
        obj("Body", (0, 0, 0.3), [sprite(shape("rounded-rect", (3.5, 5.9), fill="#1f2430", radius=0.45), 1)]),
        obj("Screen", (0, 0, 0.2), [sprite(shape("rounded-rect", (3.1, 5.4), radius=0.3,
                                                 gradient=("#5b5fc7", "#a78bfa", 90)), 2)]),
        obj("Clock", (0, 1.6), [plain_text("09:41", 0.95, "#ffffff", 4)]),
        obj("Day", (0, 0.9), [text(lv.text_key("Day"), DAY, 0.32, "#e0e7ff", 4)]),
    ]))
    unlock = [hide(dyn("Lock")), show(dyn("Unlocked")), hide(dyn("Slider/Knob")),
              show(dyn("Slider/KnobEnd")), hide(dyn("Slider/Caption")), WIN]
    lv.add(obj("Lock", (0, -0.55), [picture("🔒", 1.0, 4)]),
           obj("Unlocked", (0, -0.55), [picture("🔓", 1.0, 4)], active=False),
           obj("Slider", (0, -2.85), [
               sprite(shape("rounded-rect", (2.7, 0.75), fill="#ffffff40", radius=0.37), 4),
               box(2.7, 0.75), {"type": "Lv32FakeBtn", "minDis": 0.2, "actionOnClick": unlock}], [
               obj("Caption", (0.3, 0), [text(lv.text_key("Slide"), SLIDE, 0.27, "#ffffff", 5)]),
               obj("Knob", (-0.97, 0), [sprite(shape("circle", (0.62, 0.62)), 6)], children=[
                   obj("Arrow", None, [plain_text("»", 0.4, "#5b5fc7", 7)])]),
               obj("KnobEnd", (0.97, 0), [sprite(shape("circle", (0.62, 0.62), fill="#b9fbc0"), 6)],
                   active=False)]))
    lv.solve("a plain tap on the slider: dragging it cancels the press").tap("Slider")
    lv.wrong_try("slide the knob to the right, as on a real phone").drag(("Slider/Knob", (0, 0)), ("Slider", (1.0, 0)))
    return lv
