# Main level 10: how many stars in the daytime sky.
from levelkit import *

QUESTION = tr({
    "en": "How many stars can you see?",
    "vi": "Bạn thấy bao nhiêu ngôi sao?",
    "es": "¿Cuántas estrellas ves?",
    "gm": "Wie viele Sterne siehst du?",
    "ita": "Quante stelle vedi?",
    "jp": "星はいくつ見える？",
    "kr": "별이 몇 개 보이나요?",
    "ru": "Сколько звёзд ты видишь?",
    "fr": "Combien d'étoiles vois-tu ?",
    "tr": "Kaç yıldız görüyorsun?",
    "ar": "كم نجمة ترى؟",
    "in": "तुम्हें कितने तारे दिख रहे हैं?",
})

HINT = tr({
    "en": "It is daytime, but one star is still out: the sun is a star. The answer is 1.",
    "vi": "Trời đang là ban ngày nhưng vẫn còn một ngôi sao: Mặt Trời là một ngôi sao. Đáp án là 1.",
    "es": "Es de día, pero todavía hay una estrella: el sol es una estrella. La respuesta es 1.",
    "gm": "Es ist Tag, aber ein Stern ist noch da: Die Sonne ist ein Stern. Die Antwort ist 1.",
    "ita": "È giorno, ma c'è ancora una stella: il sole è una stella. La risposta è 1.",
    "jp": "昼だけど、星がひとつ出ているよ。太陽も星なんだ。答えは1。",
    "kr": "낮이지만 별 하나가 떠 있어요. 해도 별이에요. 정답은 1이에요.",
    "ru": "Сейчас день, но одна звезда всё же видна: Солнце — это звезда. Ответ — 1.",
    "fr": "Il fait jour, mais une étoile brille encore : le soleil est une étoile. La réponse est 1.",
    "tr": "Gündüz ama bir yıldız hâlâ orada: Güneş bir yıldızdır. Cevap 1.",
    "ar": "إنه النهار، لكن نجمًا واحدًا ما زال ظاهرًا: الشمس نجم. الجواب 1.",
    "in": "दिन है, फिर भी एक तारा दिख रहा है: सूरज एक तारा है। जवाब 1 है।",
})



@level("VizirIrav", 10, trick="It is daytime, but one star is out: the sun is a star, so the answer is 1, not 0.")
def build():
    lv = Level("VizirIrav", 10)
    lv.scenery(background("#48cae4", "#caf0f8"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(obj("Sky", (0, -0.25), None, [
        obj("Sun", (1.3, 1.4), [picture("☀️", 1.4, 2)]),
        obj("Cloud1", (-1.4, 1.6), [picture("☁️", 1.1, 3)]),
        obj("Cloud2", (0.3, 0.7), [picture("☁️", 0.9, 3)]),
        obj("Kite", (-1.2, 0.2), [picture("🪁", 0.9, 3)]),
        obj("Bird", (0.9, 0.0), [picture("🐦", 0.45, 3)]),
        obj("Hill", (0, -1.35, 0.5), [sprite(shape("ellipse", (7.0, 1.3), fill="#95d5b2"), -20)]),
        obj("Tree", (-1.8, -0.8), [picture("🌳", 1.1, 2)]),
        obj("House", (1.6, -0.9), [picture("🏠", 1.0, 2)]),
    ]))
    lv.add(counter(1))
    count_to(lv.solve("one: the sun is a star"), 1)
    lv.wrong_try("no stars shine in the daytime: OK at zero").tap("Counter/Ok")
    return lv
