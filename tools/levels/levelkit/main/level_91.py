# Main level 91: hide the banana before the monkey looks. The monkey searches every corner of
# the room, boxes and baskets too; the one place it cannot look is off the screen.
from levelkit import *

QUESTION = tr({
    "en": "Hide the banana before the monkey opens its eyes!",
    "vi": "Hãy giấu quả chuối trước khi chú khỉ mở mắt!",
    "es": "¡Esconde el plátano antes de que el mono abra los ojos!",
    "gm": "Versteck die Banane, bevor der Affe die Augen aufmacht!",
    "ita": "Nascondi la banana prima che la scimmia apra gli occhi!",
    "jp": "サルが目を開ける前にバナナをかくそう！",
    "kr": "원숭이가 눈을 뜨기 전에 바나나를 숨기세요!",
    "ru": "Спрячь банан, пока обезьянка не открыла глаза!",
    "fr": "Cache la banane avant que le singe ouvre les yeux !",
    "tr": "Maymun gözlerini açmadan muzu sakla!",
    "ar": "خبّئ الموزة قبل أن يفتح القرد عينيه!",
    "in": "बंदर के आँखें खोलने से पहले केला छिपा दो!",
})

HINT = tr({
    "en": "The monkey looks everywhere in the room, in the box and the basket too. Drag the banana right off the edge of the screen.",
    "vi": "Chú khỉ sẽ lục khắp phòng, cả trong thùng lẫn trong giỏ. Hãy kéo quả chuối ra hẳn ngoài mép màn hình.",
    "es": "El mono busca por toda la habitación, también en la caja y en la cesta. Arrastra el plátano fuera del borde de la pantalla.",
    "gm": "Der Affe sucht überall im Zimmer, auch in der Kiste und im Korb. Zieh die Banane über den Rand des Bildschirms hinaus.",
    "ita": "La scimmia cerca in tutta la stanza, anche nella scatola e nel cesto. Trascina la banana oltre il bordo dello schermo.",
    "jp": "サルは部屋じゅう、箱の中もかごの中もさがすよ。バナナを画面の外まで引っぱり出そう。",
    "kr": "원숭이는 방 안을 샅샅이 뒤져요. 상자와 바구니 속까지요. 바나나를 화면 밖으로 끌어내세요.",
    "ru": "Обезьянка обыщет всю комнату, и коробку, и корзину. Утащи банан за край экрана.",
    "fr": "Le singe fouille toute la pièce, la boîte et le panier aussi. Fais glisser la banane hors de l'écran.",
    "tr": "Maymun odanın her yerine, kutuya ve sepete de bakar. Muzu ekranın kenarından dışarı sürükle.",
    "ar": "القرد يبحث في كل مكان في الغرفة، حتى في الصندوق والسلة. اسحب الموزة إلى خارج حافة الشاشة.",
    "in": "बंदर पूरे कमरे में ढूँढेगा, डिब्बे और टोकरी में भी। केले को खींचकर स्क्रीन के किनारे से बाहर ले जाओ।",
})

WIN_LINE = tr({
    "en": "Out of sight, out of the screen!",
    "vi": "Ra khỏi màn hình là khỏi tìm!",
    "es": "¡Ojos que no ven, pantalla que no lo muestra!",
    "gm": "Aus den Augen, aus dem Bildschirm!",
    "ita": "Lontano dagli occhi, fuori dallo schermo!",
    "jp": "画面の外なら見つからない！",
    "kr": "화면 밖이면 못 찾지!",
    "ru": "С глаз долой — с экрана вон!",
    "fr": "Loin des yeux, hors de l'écran !",
    "tr": "Gözden ırak, ekrandan ırak!",
    "ar": "بعيد عن العين، بعيد عن الشاشة!",
    "in": "न दिखे, न मिले: स्क्रीन से बाहर!",
})

COUNTING = tr({
    "en": "1… 2… 3…",
    "vi": "1… 2… 3…",
    "es": "1… 2… 3…",
    "gm": "1… 2… 3…",
    "ita": "1… 2… 3…",
    "jp": "いち… に… さん…",
    "kr": "하나… 둘… 셋…",
    "ru": "Раз… два… три…",
    "fr": "1… 2… 3…",
    "tr": "1… 2… 3…",
    "ar": "١… ٢… ٣…",
    "in": "एक… दो… तीन…",
})

MONKEY_AT = (0.9, -0.3)
BANANA_AT = (-0.7, -1.85)
BOX_AT = (-1.6, -3.0)
BASKET_AT = (1.5, -3.0)
FLOOR_TOP = -2.3
# Seconds the monkey counts: time to read the question, think and drag, and not much more.
COUNT_TIME = 10.0


@level("VizirIrav", 91, trick="Every spot in the room is searched, the box and the basket too: the one hiding place is off the screen, so drag the banana out over its edge.")
def build():
    lv = Level("VizirIrav", 91)
    lv.scenery(background("#fff3d6", "#ffe6b3"),
               ground(FLOOR_TOP, "#c49a6c"),
               obj("Window", (-1.65, 0.2, 0.5), [sprite(shape("rounded-rect", (1.4, 1.5), fill="#bde0fe",
                                                           outline="#8d6e63", width=0.1, radius=0.1), -20)]))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lose = [hide("../Bubble"), hide("../Monkey/Peeking"), show("../Monkey/Looking"), show("../Banana/Found"), LOSE]
    lv.add(
        obj("Monkey", MONKEY_AT, [], [
            obj("Peeking", None, [picture("🙈", 1.9, 4)]),
            obj("Looking", None, [picture("🐵", 1.9, 4), pop_animation()], active=False)]),
        obj("Bubble", (MONKEY_AT[0], MONKEY_AT[1] + 1.65, 0.2), [
            sprite(shape("rounded-rect", (2.9, 0.7), fill="#ffffff", outline="#c9d3e0",
                         width=0.04, radius=0.3), 5)],
            [obj("Count", (0, 0.02), [text(lv.text_key("Counting"), COUNTING, 0.32, order=6)])]),
        # The ring round the monkey empties while it counts.
        obj("Countdown", (MONKEY_AT[0], MONKEY_AT[1], 0.1), [
            sprite(shape("circle", (2.4, 2.4), fill="#00000000", outline="#ef476f", width=0.14), 3,
                   fillMethod="Radial360", fillOrigin="Top", fillClockwise=False),
            {"type": "CountDownObj", "time": COUNT_TIME, "countingImg": ".", "action": lose},
            {"type": "MiniControlDelay", "startAction": [call(".", "CountDownObj.DoCount")]}]),
        # The places a player would hide it: drawn over the banana, searched all the same.
        obj("Box", BOX_AT, [picture("📦", 1.5, 8)]),
        obj("Basket", BASKET_AT, [picture("🧺", 1.5, 8)]),
        obj("Banana", BANANA_AT, [
            picture("🍌", 1.1, 6), box(0.9, 0.9, trigger=True),
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "DragObject", "speed": 14.0}], [
            obj("Found", (0.35, 0.35, -0.5), [picture("❌", 0.6, 40), pop_animation()], active=False)],
            tag="Player"),
        # Once the banana touches the edge of the view it goes on out of the screen.
        obj("Edges", comps=[{"type": "CheckOutScreen", "other": "../Banana", "speed": 0.08,
                             "actionOnOut": [hide("../Countdown"), hide("../Bubble"), play("../Confetti"), WIN]}]),
        confetti((0, -1.0)))
    lv.solve("the monkey searches the whole room: take the banana off the screen") \
        .drag("Banana", (frame.LEFT + 0.05, BANANA_AT[1]), moves=24, hold=30).wait(60)
    lv.wrong_try("hide the banana in the box") \
        .drag("Banana", "Box", moves=24, hold=30).wait(int(COUNT_TIME * 60) + 60)
    return lv
