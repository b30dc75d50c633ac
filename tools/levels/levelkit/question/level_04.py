# Question level 4: the legs of two ducks, a cow and a snake.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "How many legs are there in total?",
    "vi": "Tổng cộng có bao nhiêu cái chân?",
    "es": "¿Cuántas patas hay en total?",
    "gm": "Wie viele Beine sind es insgesamt?",
    "ita": "Quante zampe ci sono in tutto?",
    "jp": "あしは全部で何本？",
    "kr": "다리는 모두 몇 개일까요?",
    "ru": "Сколько всего ног?",
    "fr": "Combien de pattes y a-t-il en tout ?",
    "tr": "Toplam kaç bacak var?",
    "ar": "كم رِجلًا في المجموع؟",
    "in": "कुल कितनी टाँगें हैं?",
})

HINT = tr({
    "en": "Each duck has 2 legs, the cow has 4 and the snake has none: 2 + 2 + 4 = 8.",
    "vi": "Mỗi con vịt có 2 chân, con bò có 4 chân, còn con rắn không có chân nào: 2 + 2 + 4 = 8.",
    "es": "Cada pato tiene 2 patas, la vaca tiene 4 y la serpiente ninguna: 2 + 2 + 4 = 8.",
    "gm": "Jede Ente hat 2 Beine, die Kuh 4 und die Schlange gar keine: 2 + 2 + 4 = 8.",
    "ita": "Ogni anatra ha 2 zampe, la mucca 4 e il serpente nessuna: 2 + 2 + 4 = 8.",
    "jp": "アヒルは1羽2本、ウシは4本、ヘビは0本。2 + 2 + 4 = 8。",
    "kr": "오리는 한 마리에 2개, 소는 4개, 뱀은 하나도 없어요. 2 + 2 + 4 = 8.",
    "ru": "У каждой утки 2 ноги, у коровы 4, а у змеи ни одной: 2 + 2 + 4 = 8.",
    "fr": "Chaque canard a 2 pattes, la vache en a 4 et le serpent aucune : 2 + 2 + 4 = 8.",
    "tr": "Her ördeğin 2 bacağı, ineğin 4 bacağı var; yılanın ise hiç yok: 2 + 2 + 4 = 8.",
    "ar": "لكل بطة رِجلان، وللبقرة 4 أرجل، أما الأفعى فليس لها أرجل: 2 + 2 + 4 = 8.",
    "in": "हर बत्तख की 2 टाँगें हैं, गाय की 4 और साँप की एक भी नहीं: 2 + 2 + 4 = 8।",
})


@level("question", 4, trick="Add up the legs and remember that the snake has none: 2 + 2 + 4 = 8.", taps_win=True)
def build():
    lv = question_level(4, QUESTION, HINT, [card_number(v) for v in ["10", "12", "8", "6"]], 2,
                        "8: 2 + 2 + 4, and the snake has no legs", 0, "two ducks, a cow and a snake on four legs",
                        ("#d8f3dc", "#f4fbf5"))
    lv.scenery(obj("Stage", (0, -0.5), None, [
        obj("Animal0", (-1.95, 1.5), [picture("🦆", 1.0, 2)]), obj("Animal1", (-0.85, 1.5), [picture("🦆", 1.0, 2)]),
        obj("Animal2", (0.45, 1.5), [picture("🐄", 1.25, 2)]), obj("Animal3", (1.8, 1.5), [picture("🐍", 1.1, 2)]),
        obj("Grass", (0, 0.85, 0.3), [sprite(shape("rounded-rect", (5.4, 0.3), fill="#95d5b2", radius=0.1), 0)])]))
    return lv
