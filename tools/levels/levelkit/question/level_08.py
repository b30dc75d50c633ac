# Question level 8: a clock that chimes.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "A clock chimes 3 times in 2 seconds. How many seconds does it take to chime 6 times?",
    "vi": "Một chiếc đồng hồ đánh 3 tiếng chuông mất 2 giây. Đánh 6 tiếng thì mất bao nhiêu giây?",
    "es": "Un reloj da 3 campanadas en 2 segundos. ¿Cuántos segundos tarda en dar 6?",
    "gm": "Eine Uhr schlägt 3-mal in 2 Sekunden. Wie viele Sekunden braucht sie für 6 Schläge?",
    "ita": "Un orologio batte 3 rintocchi in 2 secondi. Quanti secondi gli servono per batterne 6?",
    "jp": "ある時計は2秒で3回鳴るよ。\n6回鳴るには何秒かかる？",
    "kr": "시계가 2초 동안 종을 3번 쳐요.\n6번 치려면 몇 초가 걸릴까요?",
    "ru": "Часы бьют 3 раза за 2 секунды. За сколько секунд они пробьют 6 раз?",
    "fr": "Une horloge sonne 3 coups en 2 secondes. Combien de secondes lui faut-il pour sonner 6 coups ?",
    "tr": "Bir saat 2 saniyede 3 kez çalıyor. 6 kez çalması kaç saniye sürer?",
    "ar": "ساعةٌ تدقُّ 3 دقات في ثانيتين. كم ثانيةً تحتاج لتدقَّ 6 دقات؟",
    "in": "एक घड़ी 2 सेकंड में 3 बार बजती है। 6 बार बजने में उसे कितने सेकंड लगेंगे?",
})

HINT = tr({
    "en": "Count the gaps, not the chimes. 3 chimes have 2 gaps, so each gap is 1 second. 6 chimes have 5 gaps: 5 seconds.",
    "vi": "Hãy đếm khoảng nghỉ, đừng đếm tiếng chuông. 3 tiếng có 2 khoảng nghỉ, vậy mỗi khoảng là 1 giây. 6 tiếng có 5 khoảng nghỉ: 5 giây.",
    "es": "Cuenta los intervalos, no las campanadas. 3 campanadas tienen 2 intervalos, así que cada uno dura 1 segundo. 6 campanadas tienen 5: 5 segundos.",
    "gm": "Zähl die Pausen, nicht die Schläge. 3 Schläge haben 2 Pausen, also dauert jede 1 Sekunde. 6 Schläge haben 5 Pausen: 5 Sekunden.",
    "ita": "Conta gli intervalli, non i rintocchi. 3 rintocchi hanno 2 intervalli, quindi ognuno dura 1 secondo. 6 rintocchi ne hanno 5: 5 secondi.",
    "jp": "鳴る回数ではなく、あいだの数を数えよう。3回なら間は2つ、つまり1つの間は1秒。6回なら間は5つで、5秒。",
    "kr": "종소리가 아니라 사이 간격을 세어 보세요. 3번 치면 간격이 2개니까 간격 하나는 1초예요. 6번이면 간격이 5개, 5초예요.",
    "ru": "Считай промежутки, а не удары. У 3 ударов 2 промежутка, значит, каждый длится 1 секунду. У 6 ударов 5 промежутков: 5 секунд.",
    "fr": "Compte les intervalles, pas les coups. 3 coups font 2 intervalles, donc chacun dure 1 seconde. 6 coups font 5 intervalles : 5 secondes.",
    "tr": "Çalışları değil, aradaki boşlukları say. 3 çalışta 2 boşluk var, yani her boşluk 1 saniye. 6 çalışta 5 boşluk var: 5 saniye.",
    "ar": "عُدَّ الفواصل لا الدقات. 3 دقات بينها فاصلان، فكل فاصل ثانية واحدة. و6 دقات بينها 5 فواصل: 5 ثوانٍ.",
    "in": "बजने की गिनती नहीं, बीच के अंतराल गिनो। 3 बार बजने में 2 अंतराल होते हैं, यानी हर अंतराल 1 सेकंड का। 6 बार में 5 अंतराल: 5 सेकंड।",
})


@level("question", 8, trick="Count the gaps, not the chimes: three chimes take two gaps of a second, so six chimes take five seconds.", taps_win=True)
def build():
    lv = question_level(8, QUESTION, HINT, [card_number(v) for v in "4563"], 1,
                        "5 seconds: 6 chimes have 5 gaps of 1 second", 0, "three chimes in two seconds, six in four",
                        ("#f1e3d3", "#fbf6f0"), question_size=0.32)
    lv.scenery(obj("Stage", (0, -0.55), None, [
        obj("Clock", (-0.9, 1.25), [picture("🕰️", 1.3, 2)]),
        obj("Bell0", (0.35, 1.35), [picture("🔔", 0.5, 2)]), obj("Bell1", (0.97, 1.47), [picture("🔔", 0.5, 2)]),
        obj("Bell2", (1.59, 1.35), [picture("🔔", 0.5, 2)])]))
    return lv
