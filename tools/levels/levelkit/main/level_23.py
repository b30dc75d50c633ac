# Main level 23: three cats and three dogs in one small yard.
from levelkit import *

QUESTION = tr({
    "en": "No cat may touch a dog. Keep everyone inside the fence!",
    "vi": "Không con mèo nào được chạm vào chó. Giữ tất cả ở trong hàng rào!",
    "es": "Ningún gato puede tocar a un perro. ¡Que todos se queden dentro de la valla!",
    "gm": "Keine Katze darf einen Hund berühren. Alle müssen im Zaun bleiben!",
    "ita": "Nessun gatto può toccare un cane. Tutti devono restare dentro il recinto!",
    "jp": "ネコはイヌにさわってはいけません。全員をさくの中に入れておこう！",
    "kr": "고양이는 개에게 닿으면 안 돼요. 모두 울타리 안에 있어야 해요!",
    "ru": "Ни одна кошка не должна касаться собаки. Все должны остаться внутри ограды!",
    "fr": "Aucun chat ne doit toucher un chien. Tout le monde reste dans l'enclos !",
    "tr": "Hiçbir kedi bir köpeğe değmemeli. Herkes çitin içinde kalsın!",
    "ar": "لا يجوز لأي قطة أن تلمس كلبًا. أبقِ الجميع داخل السياج!",
    "in": "कोई भी बिल्ली किसी कुत्ते को न छुए। सबको बाड़े के अंदर रखो!",
})

HINT = tr({
    "en": "The yard is small, but cats may sit on top of each other, and so may dogs. Pile the cats on one side and the dogs on the other.",
    "vi": "Sân thì nhỏ, nhưng mèo được ngồi chồng lên nhau, chó cũng vậy. Hãy dồn mèo về một bên và chó về bên kia.",
    "es": "El corral es pequeño, pero los gatos pueden ponerse unos encima de otros, y los perros también. Junta los gatos a un lado y los perros al otro.",
    "gm": "Der Hof ist klein, aber Katzen dürfen übereinandersitzen, Hunde auch. Stapel die Katzen auf der einen Seite und die Hunde auf der anderen.",
    "ita": "Il recinto è piccolo, ma i gatti possono stare uno sopra l'altro, e anche i cani. Ammucchia i gatti da una parte e i cani dall'altra.",
    "jp": "庭はせまいけれど、ネコどうし、イヌどうしは重なってもだいじょうぶ。ネコを片側に、イヌを反対側に集めよう。",
    "kr": "마당은 좁지만 고양이끼리, 개끼리는 겹쳐 앉아도 돼요. 고양이는 한쪽에, 개는 반대쪽에 모으세요.",
    "ru": "Двор маленький, но кошки могут сидеть друг на друге, и собаки тоже. Собери кошек с одной стороны, а собак — с другой.",
    "fr": "L'enclos est petit, mais les chats peuvent s'empiler les uns sur les autres, et les chiens aussi. Regroupe les chats d'un côté et les chiens de l'autre.",
    "tr": "Bahçe küçük ama kediler üst üste oturabilir, köpekler de. Kedileri bir tarafa, köpekleri diğer tarafa topla.",
    "ar": "الساحة صغيرة، لكن يمكن للقطط أن تجلس فوق بعضها، وكذلك الكلاب. اجمع القطط في جهة والكلاب في الجهة الأخرى.",
    "in": "आँगन छोटा है, पर बिल्लियाँ एक-दूसरे के ऊपर बैठ सकती हैं, और कुत्ते भी। बिल्लियों को एक तरफ़ और कुत्तों को दूसरी तरफ़ इकट्ठा करो।",
})


QUESTION_SIZE = 0.34


@level("VizirIrav", 23, trick="Pile the cats against one fence and the dogs against the other: only then does no cat touch a dog.")
def build():
    lv = Level("VizirIrav", 23)
    lv.scenery(background("#dff7d4", "#bde8a8"))
    lv.ask(QUESTION, size=QUESTION_SIZE)
    lv.hint(HINT)
    yard_y = -0.9
    lv.scenery(obj("Yard", (0, yard_y), [sprite(shape("rect", (3.0, 3.0), fill="#e9d5a8"), 1)]),
               obj("Fence", None, None, [
                   obj("Rail0", (0, yard_y + 1.56), [sprite(shape("rect", (3.3, 0.12), fill="#8b5a2b"), 3)]),
                   obj("Rail1", (0, yard_y - 1.56), [sprite(shape("rect", (3.3, 0.12), fill="#8b5a2b"), 3)]),
                   obj("Rail2", (-1.56, yard_y), [sprite(shape("rect", (0.12, 3.3), fill="#8b5a2b"), 3)]),
                   obj("Rail3", (1.56, yard_y), [sprite(shape("rect", (0.12, 3.3), fill="#8b5a2b"), 3)])]),
               obj("Tree", (-1.95, -3.55), [picture("🌳", 1.2, 2)]),
               obj("House", (1.95, -3.55), [picture("🏠", 1.2, 2)]))
    # What lies outside the fence: touching it counts as leaving the yard.
    zones = obj("Zones", None, None, [
        obj("OutTop", (0, yard_y + 4.05), [box(8.0, 5.0, trigger=True)]),
        obj("OutBottom", (0, yard_y - 4.05), [box(8.0, 5.0, trigger=True)]),
        obj("OutLeft", (-4.05, yard_y), [box(5.0, 2.98, trigger=True)]),
        obj("OutRight", (4.05, yard_y), [box(5.0, 2.98, trigger=True)])])
    lv.outside.add("Zones")
    animals = []
    for i, (name, glyph, x, y) in enumerate([("Cat1", "🐈", -0.75, 0.35), ("Dog1", "🐕", 0.0, 0.35),
                                             ("Cat2", "🐈", 0.75, 0.35), ("Dog2", "🐕", -0.75, -0.4),
                                             ("Cat3", "🐈", 0.0, -0.4), ("Dog3", "🐕", 0.75, -0.4)]):
        animals.append(obj(name, (x, yard_y + y), [picture(glyph, 1.1, 6 + i), box(0.9, 0.9, trigger=True),
                                                  {"type": "ShapeInside", "id": i}], layer=10))
    lv.add(zones, *animals,
           obj("Yard", (0, 0), [{"type": "PlaceInsideController", "map": "/", "lay": 1024, "timeDelayFinish": 0.5,
                                 "listCol": [dyn(p) for p in ("Cat1", "Cat2", "Cat3", "Zones/OutTop",
                                                              "Zones/OutBottom", "Zones/OutLeft", "Zones/OutRight")],
                                 "listShape": [dyn(p) for p in ("Dog1", "Dog2", "Dog3", "Zones/OutTop",
                                                                "Zones/OutBottom", "Zones/OutLeft", "Zones/OutRight")],
                                 "endDragAction": [call(dyn("Yard"), "PlaceInsideController.CheckInside")],
                                 "onWin": [play(dyn("Confetti"))]}]),
           confetti((0, yard_y)))
    r = lv.solve("cats piled on the left, dogs piled on the right")
    # Each drag starts on the animal's centre: the order keeps the animal to move on top there
    # (one dog waits outside the fence for a moment).
    moves = [("Cat1", (-0.95, 1.0)), ("Dog3", (0.95, -1.0)), ("Dog2", (0.0, 2.2)), ("Cat3", (-0.95, -1.0)),
             ("Cat2", (-0.95, 0.0)), ("Dog1", (0.95, 1.0)), ("Dog2", (0.95, 0.0))]
    for name, (bx, by) in moves:
        r.drag(name, (bx, yard_y + by)).wait(20)
    lv.wrong_try("a dog jumps the fence to get away from the cats").drag("Dog1", (0, yard_y + 2.1)).wait(40)
    return lv
