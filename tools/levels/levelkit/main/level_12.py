# Main level 12: a pan of oil on fire.
from levelkit import *

QUESTION = tr({
    "en": "The pan is on fire! Put it out.",
    "vi": "Chảo đang bốc cháy! Hãy dập lửa.",
    "es": "¡La sartén está ardiendo! Apaga el fuego.",
    "gm": "Die Pfanne brennt! Lösch das Feuer.",
    "ita": "La padella va a fuoco! Spegni le fiamme.",
    "jp": "フライパンが燃えている！火を消して。",
    "kr": "프라이팬에 불이 났어요! 불을 꺼 주세요.",
    "ru": "Сковорода горит! Потуши огонь.",
    "fr": "La poêle a pris feu ! Éteins-la.",
    "tr": "Tava alev aldı! Ateşi söndür.",
    "ar": "المقلاة تحترق! أطفئ النار.",
    "in": "कड़ाही में आग लग गई! आग बुझाओ।",
})

HINT = tr({
    "en": "Never pour water on a burning pan: it makes the fire worse. Cover the pan with the lid.",
    "vi": "Đừng bao giờ đổ nước vào chảo dầu đang cháy: lửa sẽ bùng to hơn. Hãy đậy nắp chảo lại.",
    "es": "Nunca eches agua en una sartén en llamas: el fuego empeora. Tápala con la tapa.",
    "gm": "Gieß nie Wasser auf eine brennende Pfanne – das macht das Feuer schlimmer. Leg den Deckel darauf.",
    "ita": "Non versare mai acqua su una padella in fiamme: il fuoco peggiora. Coprila con il coperchio.",
    "jp": "燃えているフライパンに水をかけてはいけません。火がもっと大きくなります。ふたをかぶせよう。",
    "kr": "불붙은 프라이팬에 물을 부으면 불이 더 커져요. 뚜껑을 덮으세요.",
    "ru": "Никогда не лей воду на горящую сковороду: огонь станет сильнее. Накрой её крышкой.",
    "fr": "Ne verse jamais d'eau sur une poêle en feu : ça aggrave l'incendie. Couvre-la avec le couvercle.",
    "tr": "Yanan tavaya asla su dökme: ateş daha da büyür. Tavanın üstünü kapakla kapat.",
    "ar": "لا تسكب الماء أبدًا على مقلاة مشتعلة، فهذا يزيد النار. غطِّ المقلاة بالغطاء.",
    "in": "जलती कड़ाही पर कभी पानी मत डालो, इससे आग और भड़कती है। कड़ाही को ढक्कन से ढक दो।",
})


# Random taps may win: a drag picks the nearest piece: a lucky shove can put the lid on the
# pan before water or paper lands there and loses.
@level("VizirIrav", 12, trick="A grease fire: water makes the burning oil explode, the lid smothers it.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 12)
    lv.scenery(background("#fdf2e9", "#f3d2a8"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(obj("Tiles", (0, 0.6, 0.9), [sprite(shape("rect", (9.4, 2.8), fill="#f8e6cf"), -90)]),
               obj("Stove", (0, -0.85), [sprite(shape("rounded-rect", (5.2, 1.5), fill="#374151", radius=0.2), 1)]),
               obj("Burner", (0, -0.2), [sprite(shape("ellipse", (2.2, 0.35), fill="#111827"), 2)]),
               obj("Handle", (1.95, -0.05), [sprite(shape("rounded-rect", (1.5, 0.22), fill="#1f2937", radius=0.1), 3)]),
               obj("PanBody", (0, -0.05), [sprite(shape("ellipse", (2.7, 0.85), fill="#2f3640"), 4)]),
               obj("Counter", (0, -3.3), [sprite(shape("rounded-rect", (6.0, 1.5), fill="#d6a66b", radius=0.25), 1)]))
    lid = drag_piece("Lid", "🍳", (-1.75, -3.35), 1.0, 1, radius=0.5, order=7, falseObject=dyn("Cross"))
    lid["components"][0] = sprite(shape("ellipse", (1.9, 0.55), fill="#9aa5b1"), 7)
    lid["children"] = [obj("Knob", (0, 0.32), [sprite(shape("rounded-rect", (0.5, 0.22), fill="#4b5563", radius=0.1), 8)])]
    lv.add(obj("Fire", (0, 0.45), None, [
               obj("Big", (0, 0.25), [picture("🔥", 1.5, 6)]),
               obj("Left", (-0.75, 0), [picture("🔥", 1.0, 5)]),
               obj("Right", (0.75, 0), [picture("🔥", 1.0, 5)])]),
           obj("Smoke", (0.1, 1.3), [picture("💨", 1.2, 6)], active=False),
           obj("Flare", (0, 1.0), [picture("🔥", 3.0, 12)], active=False),
           drag_piece("Water", "🪣", (0, -3.3), 1.1, 2, order=7, falseObject=dyn("Cross"),
                      onSet=[show(dyn("Flare")), hide(dyn("Fire"))]),
           lid,
           drag_piece("Paper", "🧻", (1.75, -3.3), 1.0, 3, order=7, falseObject=dyn("Cross"),
                      onSet=[show(dyn("Flare")), hide(dyn("Fire"))]),
           obj("Pan", (0, 0.2), [box(2.6, 1.8, trigger=True),
                                 {"type": "PointCheck", "id": 1, "onAction": [
                                     hide(dyn("Fire")), show(dyn("Smoke")), play(dyn("Confetti"))]},
                                 # Water makes the burning oil explode, paper catches fire.
                                 {"type": "PointCheck", "id": 2, "isLose": True},
                                 {"type": "PointCheck", "id": 3, "isLose": True}]),
           cross(), confetti((0, 0.3)),
           drag_controller(["Water", "Lid", "Paper"]))
    lv.solve("a grease fire: water makes it explode, the lid smothers it").drag("Lid", "Pan")
    lv.wrong_try("water puts out fires").drag("Water", "Pan").wait(60)
    return lv
