# Main level 27: which of four is not a fruit.
from levelkit import *

QUESTION = tr({
    "en": "Which one is NOT a fruit?",
    "vi": "Cái nào KHÔNG phải là quả?",
    "es": "¿Cuál NO es un fruto?",
    "gm": "Was davon ist KEINE Frucht?",
    "ita": "Quale NON è un frutto?",
    "jp": "果実ではないのはどれ？",
    "kr": "열매가 아닌 것은 무엇일까요?",
    "ru": "Что из этого НЕ плод?",
    "fr": "Lequel n'est PAS un fruit ?",
    "tr": "Hangisi meyve DEĞİL?",
    "ar": "أيّها ليس ثمرة؟",
    "in": "इनमें से कौन फल नहीं है?",
})

HINT = tr({
    "en": "Anything that grows from a flower and holds seeds is a fruit: the tomato, the cucumber and the aubergine are fruits. The carrot is a root.",
    "vi": "Thứ gì mọc ra từ hoa và có hạt bên trong đều là quả: cà chua, dưa chuột và cà tím đều là quả. Cà rốt là rễ.",
    "es": "Para la botánica, todo lo que nace de una flor y guarda semillas es un fruto: el tomate, el pepino y la berenjena lo son. La zanahoria es una raíz.",
    "gm": "Alles, was aus einer Blüte wächst und Samen enthält, ist eine Frucht: Tomate, Gurke und Aubergine sind Früchte. Die Karotte ist eine Wurzel.",
    "ita": "Tutto ciò che nasce da un fiore e contiene semi è un frutto: il pomodoro, il cetriolo e la melanzana sono frutti. La carota è una radice.",
    "jp": "花から育ち、中に種があるものは果実です。トマト、キュウリ、ナスは果実。ニンジンは根です。",
    "kr": "꽃에서 자라 씨앗을 품은 것은 모두 열매예요. 토마토, 오이, 가지는 열매예요. 당근은 뿌리예요.",
    "ru": "Всё, что вырастает из цветка и содержит семена, — это плод: помидор, огурец и баклажан — плоды. Морковь — это корень.",
    "fr": "Tout ce qui pousse à partir d'une fleur et contient des graines est un fruit : la tomate, le concombre et l'aubergine sont des fruits. La carotte est une racine.",
    "tr": "Bir çiçekten gelişen ve içinde tohum taşıyan her şey meyvedir: domates, salatalık ve patlıcan meyvedir. Havuç ise bir köktür.",
    "ar": "كل ما ينمو من زهرة ويحمل بذورًا هو ثمرة: الطماطم والخيار والباذنجان ثمار. أما الجزر فهو جذر.",
    "in": "जो कुछ फूल से बनता है और जिसके अंदर बीज होते हैं, वह फल है: टमाटर, खीरा और बैंगन फल हैं। गाजर एक जड़ है।",
})


# Random taps may win: a pick among four: a wrong pick loses, but a lucky first tap can land
# on the carrot.
@level("VizirIrav", 27, trick="Whatever holds seeds is a fruit: the tomato, the cucumber and the aubergine are fruits, the carrot is a root.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 27)
    lv.scenery(background("#f1faee", "#dcefd9"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    produce = [("🍅", False), ("🥒", False), ("🥕", True), ("🍆", False)]
    answers = []
    for i, (glyph, right) in enumerate(produce):
        on_tap = ([call(".", "TapToActionNew.OnTrue"), play(dyn("Burst")), WIN] if right else
                  [call(".", "TapToActionNew.Onfalse"), LOSE])
        answers.append(obj("Answer%d" % i, GRID[i], [card_look(2.1), box(2.1, 2.1),
                                                     {"type": "TapToActionNew", "trueObj": "Tick", "falseObj": "Cross",
                                                      "onTap": on_tap}],
                           [picture_obj(glyph, 1.5),
                            tick("Tick", (0.72, 0.72), 0.7, 6), cross("Cross", (0.72, 0.72), 0.7, 6)]))
    lv.add(*answers, confetti(GRID[2], "Burst"))
    lv.solve("tomato, cucumber and aubergine hold seeds: they are fruits; the carrot is a root").tap("Answer2")
    lv.wrong_try("a tomato goes in a salad, not in a fruit bowl").tap("Answer0").wait(90)
    return lv
