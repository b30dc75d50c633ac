# Main level 30: a bomb that defuses itself.
from levelkit import *

QUESTION = tr({
    "en": "Defuse the bomb!",
    "vi": "Hãy gỡ quả bom!",
    "es": "¡Desactiva la bomba!",
    "gm": "Entschärfe die Bombe!",
    "ita": "Disinnesca la bomba!",
    "jp": "爆弾を解除しよう！",
    "kr": "폭탄을 해체하세요!",
    "ru": "Обезвредь бомбу!",
    "fr": "Désamorce la bombe !",
    "tr": "Bombayı etkisiz hâle getir!",
    "ar": "أبطل مفعول القنبلة!",
    "in": "बम को निष्क्रिय करो!",
})

LABEL = tr({
    "en": "AUTO-DEFUSE IN",
    "vi": "TỰ VÔ HIỆU SAU",
    "es": "SE DESACTIVA EN",
    "gm": "SELBSTENTSCHÄRFUNG IN",
    "ita": "AUTODISINNESCO TRA",
    "jp": "自動解除まで",
    "kr": "자동 해체까지",
    "ru": "ОТКЛЮЧИТСЯ САМА ЧЕРЕЗ",
    "fr": "AUTODÉSAMORÇAGE DANS",
    "tr": "KENDİLİĞİNDEN KAPANMAYA",
    "ar": "يُبطَل تلقائيًا بعد",
    "in": "अपने आप निष्क्रिय होने में",
})

HINT = tr({
    "en": "Read the panel: the bomb defuses itself when the timer reaches zero. Don't touch anything, not even the wires.",
    "vi": "Đọc bảng: quả bom sẽ tự vô hiệu khi đồng hồ về 0. Đừng chạm vào thứ gì, kể cả các sợi dây.",
    "es": "Lee el panel: la bomba se desactiva sola cuando el contador llega a cero. No toques nada, ni siquiera los cables.",
    "gm": "Lies die Anzeige: Die Bombe entschärft sich selbst, wenn der Zähler bei null ist. Berühre nichts, auch nicht die Drähte.",
    "ita": "Leggi il pannello: la bomba si disinnesca da sola quando il timer arriva a zero. Non toccare niente, nemmeno i fili.",
    "jp": "表示をよく読もう：タイマーが0になると爆弾は自動で解除されます。コードも含めて、何にも触らないで。",
    "kr": "화면을 잘 읽어 보세요: 타이머가 0이 되면 폭탄은 저절로 해체돼요. 전선을 포함해 아무것도 만지지 마세요.",
    "ru": "Прочитай табло: бомба обезвредится сама, когда таймер дойдёт до нуля. Ничего не трогай, даже провода.",
    "fr": "Lis le panneau : la bombe se désamorce toute seule quand le minuteur arrive à zéro. Ne touche à rien, pas même aux fils.",
    "tr": "Paneli oku: Sayaç sıfıra gelince bomba kendiliğinden etkisiz hâle gelir. Hiçbir şeye dokunma, kablolara bile.",
    "ar": "اقرأ اللوحة: تُبطَل القنبلة من تلقاء نفسها عندما يصل المؤقت إلى الصفر. لا تلمس أي شيء، ولا حتى الأسلاك.",
    "in": "पैनल पढ़ो: टाइमर शून्य पर पहुँचते ही बम अपने आप निष्क्रिय हो जाता है। किसी चीज़ को मत छुओ, तारों को भी नहीं।",
})


@level("VizirIrav", 30, trick="Read the panel: the bomb defuses itself, so touch nothing and let the timer run out.", wait_wins=True)
def build():
    lv = Level("VizirIrav", 30)
    lv.scenery(background("#fdf0d5", "#f7d9a8"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    wires = []
    for i, (x, color) in enumerate([(-1.1, "#e63946"), (0.0, "#457b9d"), (1.1, "#2a9d8f")]):
        wires.append(obj("Wire%d" % i, (x, -2.85), [
            sprite(shape("rounded-rect", (0.32, 1.3), fill=color, radius=0.12), 2), box(0.7, 1.4),
            {"type": "TapToAction", "onTap": [show(dyn("Boom")), LOSE]}],
            [obj("Scissors", (0, 0.95), [picture("✂️", 0.45, 3)])]))
    lv.add(obj("Bomb", (0, -0.4), [picture("💣", 2.4, 2), circle(1.0),
                                   {"type": "TouchBombHandler", "timerText": "../Panel/Timer", "timer": 5.0,
                                    "clips": ["smoke", "lose2"]}]),
           obj("Panel", (0, 1.35), [sprite(shape("rounded-rect", (4.6, 1.25), fill="#1d1d1d", radius=0.2), 3)], [
               obj("Label", (0, 0.3), [text(lv.text_key("Label"), LABEL, 0.24, "#8ecae6", 4, wrap=4.4)]),
               obj("Timer", (0, -0.2), [plain_text("5.00s", 0.38, "#ff4d4d", 4)])]),
           obj("Boom", (0, -0.4), [picture("💥", 3.0, 6)], active=False),
           *wires)
    lv.solve("AUTO-DEFUSE IN: touch nothing and let the timer run out").wait(180)
    lv.wrong_try("cut a wire, as in the films").tap("Wire0").wait(90)
    return lv
