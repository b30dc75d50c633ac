# Main level 1: which of four birds cannot fly (a first, easy one).
from levelkit import *

QUESTION = tr({
    "en": "Which one can't fly?",
    "vi": "Con nào không biết bay?",
    "es": "¿Cuál no puede volar?",
    "gm": "Wer kann nicht fliegen?",
    "ita": "Chi non sa volare?",
    "jp": "飛べないのはどれ？",
    "kr": "날 수 없는 것은?",
    "ru": "Кто не умеет летать?",
    "fr": "Lequel ne vole pas ?",
    "tr": "Hangisi uçamaz?",
    "ar": "أيّها لا يستطيع الطيران؟",
    "in": "कौन उड़ नहीं सकता?",
})

HINT = tr({
    "en": "All four are birds, but one of them only swims. Tap the penguin.",
    "vi": "Cả bốn đều là chim, nhưng có một con chỉ biết bơi. Chạm vào chim cánh cụt.",
    "es": "Los cuatro son aves, pero uno solo nada. Toca el pingüino.",
    "gm": "Alle vier sind Vögel, aber einer kann nur schwimmen. Tippe auf den Pinguin.",
    "ita": "Sono tutti e quattro uccelli, ma uno sa solo nuotare. Tocca il pinguino.",
    "jp": "4羽とも鳥だけど、1羽は泳ぐことしかできない。ペンギンをタップしよう。",
    "kr": "넷 다 새지만 하나는 헤엄만 쳐요. 펭귄을 누르세요.",
    "ru": "Все четверо — птицы, но одна умеет только плавать. Нажми на пингвина.",
    "fr": "Les quatre sont des oiseaux, mais l'un d'eux ne fait que nager. Touche le manchot.",
    "tr": "Dördü de kuş ama biri sadece yüzebilir. Penguene dokun.",
    "ar": "الأربعة كلها طيور، لكن واحدًا منها يسبح فقط. المس البطريق.",
    "in": "चारों पक्षी हैं, पर उनमें से एक सिर्फ़ तैरता है। पेंगुइन पर टैप करो।",
})



@level("VizirIrav", 1, trick="All four are birds; read the question literally and pick the one bird that cannot fly, the penguin.")
def build():
    lv = Level("VizirIrav", 1)
    lv.scenery(background("#bde0fe", "#e9f5ff"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    birds = ["🦅", "🦜", "🐧", "🦆"]
    lv.add(level91([(GRID[i], [picture_obj(b)]) for i, b in enumerate(birds)], 2, pulse=True))
    lv.solve("tap the penguin: all four are birds, it is the one that cannot fly").tap("Quiz/Answer2")
    lv.wrong_try("the duck swims too, but it flies").tap("Quiz/Answer3")
    return lv
