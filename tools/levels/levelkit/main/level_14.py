# Main level 14: three eggs for the nest, two in sight.
from levelkit import *

QUESTION = tr({
    "en": "The hen laid 3 eggs. Put all 3 in the nest!",
    "vi": "Gà mái đã đẻ 3 quả trứng. Hãy đặt cả 3 quả vào ổ!",
    "es": "La gallina puso 3 huevos. ¡Pon los 3 en el nido!",
    "gm": "Das Huhn hat 3 Eier gelegt. Leg alle 3 ins Nest!",
    "ita": "La gallina ha deposto 3 uova. Mettile tutte e 3 nel nido!",
    "jp": "ニワトリが卵を3個産みました。3個とも巣に入れて！",
    "kr": "암탉이 알을 3개 낳았어요. 3개 모두 둥지에 넣어 주세요!",
    "ru": "Курица снесла 3 яйца. Положи все 3 в гнездо!",
    "fr": "La poule a pondu 3 œufs. Mets-les tous les 3 dans le nid !",
    "tr": "Tavuk 3 yumurta yumurtladı. Üçünü de yuvaya koy!",
    "ar": "باضت الدجاجة 3 بيضات. ضع البيضات الثلاث في العش!",
    "in": "मुर्गी ने 3 अंडे दिए। तीनों को घोंसले में रखो!",
})

HINT = tr({
    "en": "You can only see two eggs. The third one is under the hen: drag it out.",
    "vi": "Bạn chỉ thấy hai quả trứng. Quả thứ ba nằm dưới con gà mái: hãy kéo nó ra.",
    "es": "Solo ves dos huevos. El tercero está debajo de la gallina: arrástralo hacia fuera.",
    "gm": "Du siehst nur zwei Eier. Das dritte liegt unter dem Huhn – zieh es hervor.",
    "ita": "Vedi solo due uova. La terza è sotto la gallina: trascinala fuori.",
    "jp": "見える卵は2個だけ。3個目はニワトリの下にあるので、引っぱり出そう。",
    "kr": "보이는 알은 두 개뿐이에요. 세 번째 알은 암탉 밑에 있어요. 끌어내세요.",
    "ru": "Видно только два яйца. Третье лежит под курицей — вытащи его.",
    "fr": "Tu ne vois que deux œufs. Le troisième est sous la poule : fais-le glisser pour le sortir.",
    "tr": "Sadece iki yumurta görünüyor. Üçüncüsü tavuğun altında: onu dışarı sürükle.",
    "ar": "لا ترى إلا بيضتين. البيضة الثالثة تحت الدجاجة، اسحبها إلى الخارج.",
    "in": "तुम्हें सिर्फ़ दो अंडे दिख रहे हैं। तीसरा मुर्गी के नीचे है: उसे खींचकर बाहर निकालो।",
})


# Random taps may win: a drag picks the nearest piece, so a drag near the hen finds the hidden
# egg whether or not anyone looked under her.
@level("VizirIrav", 14, trick="The question says three eggs but two are in sight: the hen is sitting on the third, so drag it out from under her.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 14)
    lv.scenery(background("#fff4d6", "#d9f2c4"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(ground(-1.2, "#a7d98a"),
               obj("Straw", (0, 0.75), [sprite(shape("ellipse", (3.0, 1.3), fill="#c98b3c"), 2)]),
               obj("Hollow", (0, 0.95), [sprite(shape("ellipse", (2.3, 0.75), fill="#8b5a2b"), 3)]))
    spots = [drop_point("Spot%d" % i, (x, 0.95), (0.76, 0.95), 1) for i, x in enumerate((-0.76, 0.0, 0.76))]
    lv.add(drag_piece("Egg1", "🥚", (-1.85, -2.2), 0.75, 1, falseObject=dyn("Cross")),
           drag_piece("Egg2", "🥚", (-0.45, -3.6), 0.75, 1, falseObject=dyn("Cross")),
           drag_piece("Egg3", "🥚", (1.3, -2.95), 0.75, 1, falseObject=dyn("Cross")),
           obj("Hen", (1.3, -2.7), [picture("🐔", 2.0, 8)]),
           *spots,
           obj("Chick", (1.7, 1.35), [picture("🐣", 0.8, 9)], active=False),
           cross(), confetti((0, 0.95)),
           drag_controller(["Egg1", "Egg2", "Egg3"], placements=3,
                           onWin=[show(dyn("Chick")), play(dyn("Confetti"))]))
    r = lv.solve("two eggs are in sight; the third lies under the hen and comes out with a drag")
    r.drag("Egg1", "Spot0").wait(20).drag("Egg2", "Spot1").wait(20).drag("Egg3", "Spot2")
    lv.wrong_try("the two eggs in sight go into the nest").drag("Egg1", "Spot0").wait(40).drag("Egg2", "Spot1").wait(40)
    return lv
