# Question level 20: an ice cube floating in a glass of water.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "The ice cube melts. What happens to the water level?",
    "vi": "Viên đá tan hết. Mực nước sẽ thế nào?",
    "es": "El cubito de hielo se derrite. ¿Qué pasa con el nivel del agua?",
    "gm": "Der Eiswürfel schmilzt. Was passiert mit dem Wasserstand?",
    "ita": "Il cubetto di ghiaccio si scioglie. Cosa succede al livello dell'acqua?",
    "jp": "氷がとけたら、\n水面はどうなる？",
    "kr": "얼음이 녹으면\n물 높이는 어떻게 될까요?",
    "ru": "Кубик льда тает. Что будет с уровнем воды?",
    "fr": "Le glaçon fond. Que devient le niveau de l'eau ?",
    "tr": "Buz küpü eriyor. Su seviyesi ne olur?",
    "ar": "يذوب مكعبُ الثلج. ماذا يحدث لمستوى الماء؟",
    "in": "बर्फ़ का टुकड़ा पिघल जाता है। पानी का स्तर क्या होगा?",
})

FALLS = tr({
    "en": "It falls",
    "vi": "Hạ xuống",
    "es": "Baja",
    "gm": "Er sinkt",
    "ita": "Scende",
    "jp": "下がる",
    "kr": "내려가요",
    "ru": "Опустится",
    "fr": "Il baisse",
    "tr": "Alçalır",
    "ar": "ينخفض",
    "in": "घटेगा",
})

RISES = tr({
    "en": "It rises",
    "vi": "Dâng lên",
    "es": "Sube",
    "gm": "Er steigt",
    "ita": "Sale",
    "jp": "上がる",
    "kr": "올라가요",
    "ru": "Поднимется",
    "fr": "Il monte",
    "tr": "Yükselir",
    "ar": "يرتفع",
    "in": "बढ़ेगा",
})

SAME = tr({
    "en": "It stays the same",
    "vi": "Giữ nguyên",
    "es": "Se queda igual",
    "gm": "Er bleibt gleich",
    "ita": "Resta uguale",
    "jp": "変わらない",
    "kr": "그대로예요",
    "ru": "Не изменится",
    "fr": "Il ne change pas",
    "tr": "Aynı kalır",
    "ar": "يبقى كما هو",
    "in": "उतना ही रहेगा",
})

HINT = tr({
    "en": "Floating ice pushes aside exactly its own weight of water. When it melts, it becomes just that much water: the level stays the same.",
    "vi": "Đá nổi chiếm chỗ đúng bằng lượng nước nặng bằng chính nó. Khi tan, nó biến thành đúng chừng ấy nước: mực nước giữ nguyên.",
    "es": "El hielo que flota desplaza justo su propio peso en agua. Al derretirse se convierte exactamente en esa agua: el nivel se queda igual.",
    "gm": "Schwimmendes Eis verdrängt genau so viel Wasser, wie es selbst wiegt. Geschmolzen wird es zu genau dieser Menge Wasser: Der Wasserstand bleibt gleich.",
    "ita": "Il ghiaccio che galleggia sposta esattamente il proprio peso in acqua. Quando si scioglie diventa proprio quell'acqua: il livello resta uguale.",
    "jp": "浮いている氷は、自分の重さとちょうど同じ量の水をおしのけているよ。とけるとその分の水になるだけだから、水面は変わらない。",
    "kr": "떠 있는 얼음은 자기 무게만큼의 물을 밀어내요. 녹으면 딱 그만큼의 물이 되니 물 높이는 그대로예요.",
    "ru": "Плавающий лёд вытесняет ровно столько воды, сколько весит сам. Растаяв, он превращается как раз в этот объём воды: уровень не изменится.",
    "fr": "La glace qui flotte déplace exactement son propre poids d'eau. En fondant, elle devient exactement cette eau-là : le niveau ne change pas.",
    "tr": "Yüzen buz, kendi ağırlığı kadar suyun yerini alır. Eridiğinde tam o kadar suya dönüşür: seviye aynı kalır.",
    "ar": "الثلج الطافي يزيح من الماء ما يساوي وزنه تمامًا. وعندما يذوب يصير ماءً بالقدر نفسه: فيبقى المستوى كما هو.",
    "in": "तैरती बर्फ़ ठीक अपने वज़न जितना पानी हटाती है। पिघलकर वह ठीक उतना ही पानी बन जाती है: स्तर उतना ही रहता है।",
})


@level("question", 20, trick="Floating ice pushes aside its own weight of water, so when it melts the level stays the same.", taps_win=True)
def build():
    cards = [card_picture(g, 0.7, (0, 0.58)) + card_text(question_key(20, k), v, 0.42, 3.0, (0, -0.38))
             for g, k, v in (("⬆️", "Rises", RISES), ("↔️", "Same", SAME), ("⬇️", "Falls", FALLS))]
    lv = question_level(20, QUESTION, HINT, cards, 1, "it stays the same: floating ice displaces its own weight of water", 0,
                        "the ice pushes the water up as it melts", ("#e0f7fa", "#f5fdfe"), question_size=0.33)
    lv.scenery(obj("Stage", (0, -0.35), None, [
        obj("Water", (0.0, 0.925, 0.2), [sprite(shape("rect", (1.38, 1.05), fill="#90e0ef"), 1, color="#ffffffc8")]),
        obj("Ice", (0.15, 1.53, 0.1), [picture("🧊", 0.7, 2)]),
        obj("Front", (0.0, 0.925, 0.0), [sprite(shape("rect", (1.38, 0.4725), fill="#90e0ef"), 3, color="#ffffff70")]),
        obj("Glass", (0.0, 1.25, -0.1), [sprite(shape("rounded-rect", (1.5, 1.7), fill="#ffffff00", radius=0.12,
                                                      outline="#6c9bb0", width=0.07), 4)]),
        obj("Mark", (1.0, 1.45), [plain_text("◀", 0.3, "#457b9d", 4, language="en")])]))
    return lv
