# Main level 8: the squares of a three by three grid.
from levelkit import *

QUESTION = tr({
    "en": "How many squares are there?",
    "vi": "Có bao nhiêu hình vuông?",
    "es": "¿Cuántos cuadrados hay?",
    "gm": "Wie viele Quadrate gibt es?",
    "ita": "Quanti quadrati ci sono?",
    "jp": "正方形はいくつある？",
    "kr": "정사각형은 몇 개일까요?",
    "ru": "Сколько здесь квадратов?",
    "fr": "Combien y a-t-il de carrés ?",
    "tr": "Kaç kare var?",
    "ar": "كم مربعًا هنا؟",
    "in": "यहाँ कितने वर्ग हैं?",
})

HINT = tr({
    "en": "Squares can be made of several cells: 9 small ones, 4 of four cells and the big one. That is 14.",
    "vi": "Hình vuông có thể gồm nhiều ô: 9 hình nhỏ, 4 hình bốn ô và 1 hình lớn. Tổng cộng là 14.",
    "es": "Los cuadrados pueden tener varias casillas: 9 pequeños, 4 de cuatro casillas y el grande. Son 14.",
    "gm": "Quadrate können aus mehreren Feldern bestehen: 9 kleine, 4 aus vier Feldern und das große. Das sind 14.",
    "ita": "I quadrati possono essere fatti di più caselle: 9 piccoli, 4 da quattro caselle e quello grande. Sono 14.",
    "jp": "正方形はいくつかのマスでもできるよ。小さいのが9個、4マスのが4個、大きいのが1個。合わせて14。",
    "kr": "정사각형은 여러 칸으로도 만들어져요. 작은 것 9개, 네 칸짜리 4개, 큰 것 1개. 모두 14개예요.",
    "ru": "Квадрат может состоять из нескольких клеток: 9 маленьких, 4 из четырёх клеток и один большой. Всего 14.",
    "fr": "Un carré peut être fait de plusieurs cases : 9 petits, 4 de quatre cases et le grand. Ça fait 14.",
    "tr": "Kareler birkaç hücreden oluşabilir: 9 küçük, 4 tane dört hücreli ve bir büyük kare. Toplam 14.",
    "ar": "يمكن أن يتكوّن المربع من عدة خانات: 9 صغيرة، و4 من أربع خانات، والمربع الكبير. المجموع 14.",
    "in": "वर्ग कई खानों से भी बनते हैं: 9 छोटे, चार खानों वाले 4 और एक बड़ा। कुल 14।",
})



@level("VizirIrav", 8, trick="Squares can be made of several cells: nine small ones, four of four cells and the big one make 14.")
def build():
    lv = Level("VizirIrav", 8)
    lv.scenery(background("#fef3c7", "#fffbeb"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    side = 3.0
    cell = side / 3
    lines = [obj("Frame", (0, 0, 0.1), [sprite(shape("rect", (side, side), fill="#fffbeb",
                                                     outline="#334155", width=0.1), 1)])]
    for k in (-0.5, 0.5):
        lines.append(obj("V%g" % k, (k * cell, 0), [sprite(shape("rect", (0.1, side), fill="#334155"), 2)]))
        lines.append(obj("H%g" % k, (0, k * cell), [sprite(shape("rect", (side, 0.1), fill="#334155"), 2)]))
    lv.scenery(obj("Grid", (0, 0.2), None, lines))
    lv.add(counter(14))
    count_to(lv.solve("nine small squares, four made of four cells, and the big one: 14"), 14, gap=8)
    count_to(lv.wrong_try("the nine cells of the grid"), 9, gap=8)
    return lv
