# Question level 1: how many months have 28 days.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "How many months of the year have 28 days?",
    "vi": "Một năm có bao nhiêu tháng có 28 ngày?",
    "es": "¿Cuántos meses del año tienen 28 días?",
    "gm": "Wie viele Monate im Jahr haben 28 Tage?",
    "ita": "Quanti mesi dell'anno hanno 28 giorni?",
    "jp": "1年のうち、28日がある月はいくつ？",
    "kr": "1년 중 28일이 있는 달은 몇 개일까요?",
    "ru": "Сколько месяцев в году имеют 28 дней?",
    "fr": "Combien de mois de l'année ont 28 jours ?",
    "tr": "Yılın kaç ayında 28 gün vardır?",
    "ar": "كم شهرًا في السنة فيه 28 يومًا؟",
    "in": "साल के कितने महीनों में 28 दिन होते हैं?",
})

HINT = tr({
    "en": "Every month has at least 28 days, not only February: all 12.",
    "vi": "Tháng nào cũng có ít nhất 28 ngày, không chỉ tháng Hai: cả 12 tháng.",
    "es": "Todos los meses tienen al menos 28 días, no solo febrero: los 12.",
    "gm": "Jeder Monat hat mindestens 28 Tage, nicht nur der Februar: alle 12.",
    "ita": "Ogni mese ha almeno 28 giorni, non solo febbraio: tutti e 12.",
    "jp": "2月だけじゃない。どの月にも28日はある。答えは12。",
    "kr": "2월만이 아니에요. 모든 달에 28일이 있어요. 정답은 12개예요.",
    "ru": "Не только в феврале: в каждом месяце есть 28 дней. Всего 12.",
    "fr": "Pas seulement février : tous les mois ont au moins 28 jours. Les 12.",
    "tr": "Sadece şubat değil: her ayda en az 28 gün var. Cevap 12.",
    "ar": "ليس فبراير وحده: كل شهر فيه 28 يومًا على الأقل. الجواب 12.",
    "in": "सिर्फ़ फ़रवरी नहीं: हर महीने में कम से कम 28 दिन होते हैं। जवाब 12 है।",
})


@level("question", 1, trick="Not only February: every month has at least 28 days, so all twelve do.", taps_win=True)
def build():
    lv = question_level(1, QUESTION, HINT, [card_number(v) for v in ["1", "2", "12", "4"]], 2,
                        "12: every month has a 28th day", 0, "February is the month with 28 days",
                        ("#ffe8d6", "#fff8f0"))
    lv.scenery(obj("Calendar", (0, 0.85), None, [
        obj("Page", (0, 0, 0.1), [sprite(shape("rounded-rect", (1.8, 1.7), radius=0.14, outline="#c9d3e0", width=0.05), 1)]),
        obj("Band", (0, 0.6, 0.05), [sprite(shape("rounded-rect", (1.8, 0.45), fill="#e63946", radius=0.12), 2)]),
        obj("Day", (0, -0.2), [plain_text("28", 0.7, INK, 3, language="en")])]))
    return lv
