# Main level 6: three fish and a whale.
from levelkit import *

QUESTION = tr({
    "en": "Which one is different?",
    "vi": "Con nào khác biệt?",
    "es": "¿Cuál es diferente?",
    "gm": "Welches ist anders?",
    "ita": "Quale è diverso?",
    "jp": "仲間はずれはどれ？",
    "kr": "다른 하나는?",
    "ru": "Что здесь лишнее?",
    "fr": "Lequel est différent ?",
    "tr": "Hangisi farklı?",
    "ar": "أيّها مختلف؟",
    "in": "कौन अलग है?",
})

HINT = tr({
    "en": "Three of them breathe with gills. The whale comes up for air: it is not a fish.",
    "vi": "Ba con thở bằng mang. Cá voi phải ngoi lên để thở: nó không phải là cá.",
    "es": "Tres de ellos respiran con branquias. La ballena sube a respirar: no es un pez.",
    "gm": "Drei von ihnen atmen mit Kiemen. Der Wal taucht zum Atmen auf: Er ist kein Fisch.",
    "ita": "Tre di loro respirano con le branchie. La balena sale a prendere aria: non è un pesce.",
    "jp": "3匹はエラで呼吸するよ。クジラは息をしに水面に上がる。魚じゃないんだ。",
    "kr": "셋은 아가미로 숨을 쉬어요. 고래는 숨 쉬러 물 위로 올라와요. 물고기가 아니에요.",
    "ru": "Трое из них дышат жабрами. Кит всплывает за воздухом: он не рыба.",
    "fr": "Trois d'entre eux respirent avec des branchies. La baleine remonte pour respirer : ce n'est pas un poisson.",
    "tr": "Üçü solungaçla nefes alır. Balina nefes almak için yüzeye çıkar: o bir balık değil.",
    "ar": "ثلاثة منها تتنفس بالخياشيم. الحوت يصعد ليتنفس الهواء: إنه ليس سمكة.",
    "in": "तीन गलफड़ों से साँस लेती हैं। व्हेल साँस लेने ऊपर आती है: वह मछली नहीं है।",
})



@level("VizirIrav", 6, trick="They all live in the sea, but only the whale breathes air: a mammal among fish.")
def build():
    lv = Level("VizirIrav", 6)
    lv.scenery(background("#90e0ef", "#caf0f8"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    sea = ["🦈", "🐟", "🐋", "🐡"]
    lv.add(obj("Answers", None, None, [selection_card(i, GRID[i], [picture_obj(e)], e == "🐋")
                                        for i, e in enumerate(sea)]))
    lv.solve("the whale is the only one that breathes air: a mammal among fish").tap("Answers/Answer2")
    lv.wrong_try("the shark looks the odd one out: big teeth, no scales to see").tap("Answers/Answer0")
    return lv
