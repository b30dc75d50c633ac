# Question level 5: a clock seen in a mirror.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "You see this clock in a mirror. What time is it really?",
    "vi": "Đây là đồng hồ trong gương. Thật ra bây giờ là mấy giờ?",
    "es": "Ves este reloj en un espejo. ¿Qué hora es en realidad?",
    "gm": "Du siehst diese Uhr in einem Spiegel. Wie spät ist es wirklich?",
    "ita": "Vedi questo orologio in uno specchio. Che ore sono davvero?",
    "jp": "鏡にうつった時計だよ。\n本当は何時？",
    "kr": "거울에 비친 시계예요.\n실제로는 몇 시일까요?",
    "ru": "Это часы в зеркале. Который час на самом деле?",
    "fr": "Tu vois cette horloge dans un miroir. Quelle heure est-il vraiment ?",
    "tr": "Bu saati aynada görüyorsun. Gerçekte saat kaç?",
    "ar": "ترى هذه الساعة في المرآة. كم الساعة في الحقيقة؟",
    "in": "तुम यह घड़ी आईने में देख रहे हो। असल में कितने बजे हैं?",
})

HINT = tr({
    "en": "A mirror swaps left and right. The hand that points to 11 in the mirror really points to 1: it's 1:00.",
    "vi": "Gương đảo trái thành phải. Kim chỉ số 11 trong gương thật ra chỉ số 1: bây giờ là 1:00.",
    "es": "Un espejo cambia la izquierda por la derecha. La aguja que en el espejo señala el 11 en realidad señala el 1: es la 1:00.",
    "gm": "Ein Spiegel vertauscht links und rechts. Der Zeiger, der im Spiegel auf die 11 zeigt, zeigt in Wirklichkeit auf die 1: Es ist 1:00.",
    "ita": "Lo specchio scambia destra e sinistra. La lancetta che nello specchio indica l'11 in realtà indica l'1: è l'una.",
    "jp": "鏡は左右が逆になるよ。鏡の中で11をさしている針は、本当は1をさしている。答えは1:00。",
    "kr": "거울은 왼쪽과 오른쪽을 바꿔 보여요. 거울 속에서 11을 가리키는 바늘은 실제로 1을 가리켜요. 1:00이에요.",
    "ru": "Зеркало меняет местами левое и правое. Стрелка, которая в зеркале показывает на 11, на самом деле показывает на 1: сейчас 1:00.",
    "fr": "Un miroir inverse la gauche et la droite. L'aiguille qui montre le 11 dans le miroir indique en réalité le 1 : il est 1 h.",
    "tr": "Ayna sağı ve solu yer değiştirir. Aynada 11'i gösteren akrep aslında 1'i gösteriyor: saat 1:00.",
    "ar": "المرآة تقلب اليمين واليسار. العقرب الذي يشير إلى 11 في المرآة يشير في الحقيقة إلى 1: الساعة 1:00.",
    "in": "आईना बाएँ और दाएँ को उलट देता है। आईने में जो सुई 11 पर दिखती है, वह असल में 1 पर है: 1:00 बजे हैं।",
})


@level("question", 5, trick="A mirror swaps left and right: the hand that seems to point to 11 really points to 1.", taps_win=True)
def build():
    lv = question_level(5, QUESTION, HINT, [card_number(v, 0.9) for v in ["11:00", "1:00", "12:00", "7:00"]], 1,
                        "1:00: the mirror shows the hour hand on the other side", 0, "read the mirrored clock as it stands",
                        ("#e0fbfc", "#f7fdfd"), question_size=0.34)
    lv.scenery(obj("Stage", (0, -0.35), None, [
        obj("Frame", (0, 1.18, 0.3), [sprite(shape("rounded-rect", (1.9, 1.9), fill="#caf0f8", radius=0.2), 0)]),
        obj("Shine", (-0.5, 1.65, 0.2), [sprite(shape("rounded-rect", (0.14, 0.7), radius=0.07), 1, color="#ffffffa0")], rot=-35),
        obj("Clock", (0, 1.18), [picture("🕐", 1.35, 2, flipX=True)])]))
    return lv
