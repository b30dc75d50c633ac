# Question level 6: a farmer whose sheep run away, all but nine.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "A farmer has 17 sheep. All but 9 run away. How many are left?",
    "vi": "Bác nông dân có 17 con cừu. Tất cả đều chạy mất trừ 9 con. Còn lại bao nhiêu con?",
    "es": "Un granjero tiene 17 ovejas. Se escapan todas menos 9. ¿Cuántas le quedan?",
    "gm": "Ein Bauer hat 17 Schafe. Alle bis auf 9 laufen weg. Wie viele bleiben?",
    "ita": "Un contadino ha 17 pecore. Scappano tutte tranne 9. Quante ne restano?",
    "jp": "農家に羊が17頭いる。9頭をのこして全部にげた。残りは何頭？",
    "kr": "농부에게 양이 17마리 있어요. 9마리만 빼고 모두 달아났어요. 몇 마리가 남았을까요?",
    "ru": "У фермера 17 овец. Убежали все, кроме девяти. Сколько осталось?",
    "fr": "Un fermier a 17 moutons. Tous s'enfuient sauf 9. Combien en reste-t-il ?",
    "tr": "Bir çiftçinin 17 koyunu var. 9'u hariç hepsi kaçıyor. Kaç koyun kaldı?",
    "ar": "لدى مزارع 17 خروفًا. هربت كلها إلا 9. كم بقي؟",
    "in": "एक किसान के पास 17 भेड़ें हैं। 9 को छोड़कर सब भाग गईं। कितनी बचीं?",
})

HINT = tr({
    "en": "\"All but 9\" means 9 stay behind: 9 sheep are left, not 17 − 9.",
    "vi": "\"Tất cả trừ 9 con\" nghĩa là 9 con ở lại: còn 9 con, không phải 17 − 9.",
    "es": "\"Todas menos 9\" significa que 9 se quedan: quedan 9, no 17 − 9.",
    "gm": "„Alle bis auf 9“ heißt: 9 bleiben da. Es sind 9 Schafe übrig, nicht 17 − 9.",
    "ita": "\"Tutte tranne 9\" vuol dire che 9 restano: ne rimangono 9, non 17 − 9.",
    "jp": "「9頭をのこして」だから、残ったのは9頭。17 − 9 ではないよ。",
    "kr": "'9마리만 빼고'니까 9마리가 남았어요. 17 − 9가 아니에요.",
    "ru": "«Все, кроме девяти» значит, что девять остались: осталось 9, а не 17 − 9.",
    "fr": "« Tous sauf 9 » veut dire que 9 restent : il en reste 9, pas 17 − 9.",
    "tr": "\"9'u hariç hepsi\", 9 koyun kaldı demek: cevap 9, 17 − 9 değil.",
    "ar": "«كلها إلا 9» تعني أن 9 بقيت: بقي 9 خراف، لا 17 − 9.",
    "in": "\"9 को छोड़कर सब\" का मतलब है 9 रुक गईं: 9 भेड़ें बचीं, 17 − 9 नहीं।",
})


@level("question", 6, trick="Read every word: 'all but nine' run away means nine stay, so 9 and not 17 − 9.", taps_win=True)
def build():
    lv = question_level(6, QUESTION, HINT, [card_number(v) for v in ["8", "9", "17", "0"]], 1,
                        "9: all but nine ran away, so nine are left", 0, "seventeen take away nine",
                        ("#edf2fb", "#f8faff"), question_size=0.34)
    pen = [obj("Sheep%d" % i, (-1.9 + (i % 3) * 0.55, 0.05 + (i // 3) * 0.5), [picture("🐑", 0.5, 3)]) for i in range(9)]
    runners = [obj("Runaway%d" % i, (0.5 + i * 0.5, 0.1 + (i % 2) * 0.45), [picture("🐑", 0.45, 3, flipX=True)])
               for i in range(4)]
    lv.scenery(obj("Stage", (0, 0), None,
                   [obj("Field", (0, 0.4, 0.3), [sprite(shape("rounded-rect", (5.4, 1.6), fill="#b7e4c7", radius=0.3), 0)]),
                    obj("Fence", (-1.35, 0.45, 0.2), [sprite(shape("rounded-rect", (1.9, 1.4), fill="#ffffff00", radius=0.1,
                                                                   outline="#8b5a2b", width=0.08), 1)]),
                    obj("Dust", (2.45, 0.35), [picture("💨", 0.5, 2)])] + pen + runners))
    return lv
