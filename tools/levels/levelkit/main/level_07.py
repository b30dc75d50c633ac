# Main level 7: the heaviest thing is the smallest picture.
from levelkit import *

QUESTION = tr({
    "en": "Which one is the heaviest?",
    "vi": "Thứ nào nặng nhất?",
    "es": "¿Cuál es el más pesado?",
    "gm": "Was ist am schwersten?",
    "ita": "Qual è il più pesante?",
    "jp": "いちばん重いのはどれ？",
    "kr": "가장 무거운 것은?",
    "ru": "Что тяжелее всего?",
    "fr": "Lequel est le plus lourd ?",
    "tr": "Hangisi en ağır?",
    "ar": "أيّها الأثقل؟",
    "in": "सबसे भारी कौन है?",
})

HINT = tr({
    "en": "Don't judge by size on the screen. A real brick outweighs a balloon, a teddy and a feather.",
    "vi": "Đừng nhìn kích thước trên màn hình. Một viên gạch thật nặng hơn quả bóng bay, gấu bông và chiếc lông vũ.",
    "es": "No te fíes del tamaño en la pantalla. Un ladrillo de verdad pesa más que un globo, un peluche y una pluma.",
    "gm": "Lass dich nicht von der Größe auf dem Bildschirm täuschen. Ein echter Ziegel ist schwerer als ein Ballon, ein Teddy und eine Feder.",
    "ita": "Non giudicare dalla grandezza sullo schermo. Un vero mattone pesa più di un palloncino, un orsetto e una piuma.",
    "jp": "画面の大きさで決めないで。本物のレンガは風船やぬいぐるみや羽より重いよ。",
    "kr": "화면 속 크기로 판단하지 마세요. 진짜 벽돌은 풍선, 곰 인형, 깃털보다 무거워요.",
    "ru": "Не суди по размеру на экране. Настоящий кирпич тяжелее шарика, мишки и пёрышка.",
    "fr": "Ne te fie pas à la taille à l'écran. Une vraie brique pèse plus qu'un ballon, un nounours et une plume.",
    "tr": "Ekrandaki boyuta aldanma. Gerçek bir tuğla balondan, oyuncak ayıdan ve tüyden daha ağırdır.",
    "ar": "لا تحكم بالحجم على الشاشة. الطوبة الحقيقية أثقل من البالون والدمية والريشة.",
    "in": "स्क्रीन पर आकार देखकर मत सोचो। असली ईंट गुब्बारे, टेडी और पंख से भारी होती है।",
})



@level("VizirIrav", 7, trick="Size on the screen is not weight: the tiny brick outweighs a balloon, a teddy and a feather.")
def build():
    lv = Level("VizirIrav", 7)
    lv.scenery(background("#fde2e4", "#fff1f2"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    things = [("🎈", 1.75), ("🧸", 1.5), ("🪶", 1.7), ("🧱", 0.55)]
    lv.add(level91([(GRID[i], [picture_obj(e, s)]) for i, (e, s) in enumerate(things)], 3,
                   pulse=True))
    lv.solve("the small brick: size on the screen is not weight").tap("Quiz/Answer3")
    lv.wrong_try("the biggest picture, the balloon").tap("Quiz/Answer0")
    return lv
