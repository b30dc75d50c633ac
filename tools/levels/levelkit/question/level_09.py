# Question level 9: seven days after yesterday.
from levelkit import *
from levelkit.question_mode import *
from levelkit import words

QUESTION = tr({
    "en": "Today is Monday. What day is it 7 days after yesterday?",
    "vi": "Hôm nay là thứ Hai. 7 ngày sau hôm qua là thứ mấy?",
    "es": "Hoy es lunes. ¿Qué día es 7 días después de ayer?",
    "gm": "Heute ist Montag. Welcher Tag ist 7 Tage nach gestern?",
    "ita": "Oggi è lunedì. Che giorno è 7 giorni dopo ieri?",
    "jp": "今日は月曜日。\n昨日の7日後は何曜日？",
    "kr": "오늘은 월요일이에요.\n어제로부터 7일 뒤는\n무슨 요일일까요?",
    "ru": "Сегодня понедельник. Какой день будет через 7 дней после вчерашнего?",
    "fr": "Aujourd'hui, c'est lundi. Quel jour sera-t-on 7 jours après hier ?",
    "tr": "Bugün pazartesi. Dünden 7 gün sonra hangi gün?",
    "ar": "اليوم هو الاثنين. ما اليوم الذي يأتي بعد 7 أيام من الأمس؟",
    "in": "आज सोमवार है। बीते कल से 7 दिन बाद कौन-सा दिन होगा?",
})

MONDAY = words.MONDAY

SATURDAY = tr({
    "en": "Saturday",
    "vi": "Thứ Bảy",
    "es": "Sábado",
    "gm": "Samstag",
    "ita": "Sabato",
    "jp": "土曜日",
    "kr": "토요일",
    "ru": "Суббота",
    "fr": "Samedi",
    "tr": "Cumartesi",
    "ar": "السبت",
    "in": "शनिवार",
})

SUNDAY = tr({
    "en": "Sunday",
    "vi": "Chủ Nhật",
    "es": "Domingo",
    "gm": "Sonntag",
    "ita": "Domenica",
    "jp": "日曜日",
    "kr": "일요일",
    "ru": "Воскресенье",
    "fr": "Dimanche",
    "tr": "Pazar",
    "ar": "الأحد",
    "in": "रविवार",
})

TUESDAY = tr({
    "en": "Tuesday",
    "vi": "Thứ Ba",
    "es": "Martes",
    "gm": "Dienstag",
    "ita": "Martedì",
    "jp": "火曜日",
    "kr": "화요일",
    "ru": "Вторник",
    "fr": "Mardi",
    "tr": "Salı",
    "ar": "الثلاثاء",
    "in": "मंगलवार",
})

HINT = tr({
    "en": "Yesterday was Sunday. 7 days after a Sunday it is Sunday again.",
    "vi": "Hôm qua là Chủ Nhật. 7 ngày sau một ngày Chủ Nhật lại là Chủ Nhật.",
    "es": "Ayer fue domingo. 7 días después de un domingo vuelve a ser domingo.",
    "gm": "Gestern war Sonntag. 7 Tage nach einem Sonntag ist wieder Sonntag.",
    "ita": "Ieri era domenica. 7 giorni dopo una domenica è di nuovo domenica.",
    "jp": "昨日は日曜日。日曜日の7日後は、また日曜日だよ。",
    "kr": "어제는 일요일이었어요. 일요일로부터 7일 뒤는 다시 일요일이에요.",
    "ru": "Вчера было воскресенье. Через 7 дней после воскресенья снова воскресенье.",
    "fr": "Hier, c'était dimanche. 7 jours après un dimanche, c'est de nouveau dimanche.",
    "tr": "Dün pazardı. Bir pazardan 7 gün sonra yine pazar olur.",
    "ar": "كان أمسِ يومَ الأحد. وبعد 7 أيام من يوم الأحد يأتي الأحد من جديد.",
    "in": "बीता कल रविवार था। किसी रविवार के 7 दिन बाद फिर से रविवार ही आता है।",
})


@level("question", 9, trick="Yesterday was Sunday, and seven days after a Sunday it is Sunday again, not Monday.", taps_win=True)
def build():
    cards = [card_text(question_key(9, k), v, wrap=3.1) for k, v in
             (("Monday", MONDAY), ("Tuesday", TUESDAY), ("Sunday", SUNDAY), ("Saturday", SATURDAY))]
    lv = question_level(9, QUESTION, HINT, cards, 2, "Sunday: yesterday was Sunday and a week later it is Sunday again",
                        0, "seven days after Monday is Monday", ("#e7ecef", "#f7f9fa"))
    dots = [obj("Day%d%d" % (r, c), (-0.42 + c * 0.28, 0.08 - r * 0.27), [sprite(shape("circle", (0.13, 0.13), fill="#adb5bd"), 3)])
            for r in range(3) for c in range(4)]
    lv.scenery(obj("Calendar", (0, 0.75), None, [
        obj("Page", (0, 0, 0.1), [sprite(shape("rounded-rect", (1.3, 1.25), radius=0.12, outline="#c9d3e0", width=0.04), 1)]),
        obj("Band", (0, 0.45, 0.05), [sprite(shape("rounded-rect", (1.3, 0.35), fill="#e63946", radius=0.1), 2)])] + dots))
    return lv
