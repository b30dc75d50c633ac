# Question level 15: three gears that touch each other.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "The left gear turns this way. Which way does the bottom gear turn?",
    "vi": "Bánh răng bên trái quay theo chiều này. Bánh răng phía dưới quay theo chiều nào?",
    "es": "El engranaje de la izquierda gira así. ¿Hacia dónde gira el de abajo?",
    "gm": "Das linke Zahnrad dreht sich so. In welche Richtung dreht sich das untere?",
    "ita": "L'ingranaggio a sinistra gira così. In che verso gira quello in basso?",
    "jp": "左の歯車はこの向きに回るよ。\n下の歯車はどっちに回る？",
    "kr": "왼쪽 톱니바퀴가 이 방향으로\n돌아요. 아래 톱니바퀴는\n어느 쪽으로 돌까요?",
    "ru": "Левая шестерёнка крутится вот так. В какую сторону крутится нижняя?",
    "fr": "L'engrenage de gauche tourne dans ce sens. Dans quel sens tourne celui du bas ?",
    "tr": "Soldaki dişli bu yöne dönüyor. Alttaki dişli hangi yöne döner?",
    "ar": "الترس الأيسر يدور في هذا الاتجاه. في أيِّ اتجاه يدور الترس السفلي؟",
    "in": "बायाँ गियर इस तरफ़ घूमता है। नीचे वाला गियर किस तरफ़ घूमेगा?",
})

CLOCKWISE = tr({
    "en": "Clockwise",
    "vi": "Theo chiều kim đồng hồ",
    "es": "En sentido horario",
    "gm": "Im Uhrzeigersinn",
    "ita": "In senso orario",
    "jp": "時計回り",
    "kr": "시계 방향",
    "ru": "По часовой стрелке",
    "fr": "Dans le sens horaire",
    "tr": "Saat yönünde",
    "ar": "مع عقارب الساعة",
    "in": "घड़ी की दिशा में",
})

COUNTER = tr({
    "en": "Counter-clockwise",
    "vi": "Ngược chiều kim đồng hồ",
    "es": "En sentido antihorario",
    "gm": "Gegen den Uhrzeigersinn",
    "ita": "In senso antiorario",
    "jp": "反時計回り",
    "kr": "시계 반대 방향",
    "ru": "Против часовой стрелки",
    "fr": "Dans le sens antihoraire",
    "tr": "Saat yönünün tersine",
    "ar": "عكس عقارب الساعة",
    "in": "घड़ी की उलटी दिशा में",
})

STUCK = tr({
    "en": "It can't turn at all",
    "vi": "Nó không quay được",
    "es": "No puede girar",
    "gm": "Es kann sich gar nicht drehen",
    "ita": "Non può girare",
    "jp": "まったく回れない",
    "kr": "전혀 돌 수 없어요",
    "ru": "Она не может крутиться",
    "fr": "Il ne peut pas tourner du tout",
    "tr": "Hiç dönemez",
    "ar": "لا يمكنه الدوران أبدًا",
    "in": "वह घूम ही नहीं सकता",
})

HINT = tr({
    "en": "Three gears that all touch each other jam: each would have to turn both ways at once. None of them can move.",
    "vi": "Ba bánh răng chạm vào nhau từng đôi một sẽ bị kẹt: mỗi cái sẽ phải quay cùng lúc theo cả hai chiều. Không cái nào quay được.",
    "es": "Tres engranajes que se tocan entre sí se atascan: cada uno tendría que girar en los dos sentidos a la vez. Ninguno puede moverse.",
    "gm": "Drei Zahnräder, die sich alle gegenseitig berühren, blockieren: Jedes müsste sich gleichzeitig in beide Richtungen drehen. Keines kann sich bewegen.",
    "ita": "Tre ingranaggi che si toccano tutti tra loro si bloccano: ognuno dovrebbe girare nei due sensi insieme. Nessuno può muoversi.",
    "jp": "3つの歯車がたがいにかみ合うと、動けなくなるよ。それぞれが同時に両方向へ回らなければならないから、どれも回れない。",
    "kr": "세 톱니바퀴가 서로 모두 맞물리면 꽉 막혀요. 각각이 동시에 양쪽으로 돌아야 하니 어느 것도 움직일 수 없어요.",
    "ru": "Если три шестерёнки касаются друг друга, их заклинивает: каждой пришлось бы крутиться сразу в обе стороны. Ни одна не сдвинется.",
    "fr": "Trois engrenages qui se touchent tous se bloquent : chacun devrait tourner dans les deux sens à la fois. Aucun ne peut bouger.",
    "tr": "Birbirine değen üç dişli kilitlenir: her biri aynı anda iki yöne dönmek zorunda kalır. Hiçbiri hareket edemez.",
    "ar": "ثلاثة تروس يلامس كلٌّ منها الآخرَين تتعطل: فكل ترس سيضطر إلى الدوران في الاتجاهين معًا. لا يمكن لأيٍّ منها أن يتحرك.",
    "in": "तीन गियर जो आपस में एक-दूसरे को छूते हों, अटक जाते हैं: हर गियर को एक साथ दोनों दिशाओं में घूमना पड़ेगा। कोई भी नहीं हिल सकता।",
})


@level("question", 15, trick="Three gears that all touch each other jam: none of them can turn.", taps_win=True)
def build():
    cards = [card_picture(g, 0.6, (0, 0.62)) + card_text(question_key(15, k), v, 0.32, 3.1, (0, -0.3))
             for g, k, v in (("🔃", "Clockwise", CLOCKWISE), ("🔄", "Counter", COUNTER), ("⛔", "Stuck", STUCK))]
    lv = question_level(15, QUESTION, HINT, cards, 2, "it cannot turn: three gears that all touch each other jam", 1,
                        "gears that touch turn the other way", ("#e5e5e5", "#f7f7f7"), question_size=0.32)
    lv.scenery(obj("Stage", (0, -0.45), None, [
        obj("GearLeft", (-0.53, 1.72), [picture("⚙️", 1.12, 2)]), obj("GearRight", (0.53, 1.72), [picture("⚙️", 1.12, 2)]),
        obj("GearBottom", (0.0, 0.8), [picture("⚙️", 1.12, 2)]),
        obj("Turn", (-1.45, 1.87), [picture("🔃", 0.5, 3)]), obj("Which", (0.85, 0.57), [picture("❓", 0.42, 3)])]))
    return lv
