# Main level 66: a cat is stroked with its fur, from the head to the tail; its head is on the
# right, so the easy left-to-right stroke rubs it the wrong way.
from levelkit import *

QUESTION = tr({
    "en": "Stroke the cat until it purrs",
    "vi": "Vuốt ve chú mèo cho đến khi nó kêu gừ gừ",
    "es": "Acaricia al gato hasta que ronronee",
    "gm": "Streichle die Katze, bis sie schnurrt",
    "ita": "Accarezza il gatto finché non fa le fusa",
    "jp": "ネコがゴロゴロいうまでなでてあげよう",
    "kr": "고양이가 가르랑거릴 때까지 쓰다듬어 주세요",
    "ru": "Погладь кошку, чтобы она замурлыкала",
    "fr": "Caresse le chat jusqu'à ce qu'il ronronne",
    "tr": "Kedi mırlayana kadar onu sev",
    "ar": "داعب القطة حتى تخرخر",
    "in": "बिल्ली को तब तक सहलाओ जब तक वह घुरघुराए नहीं",
})

HINT = tr({
    "en": "Cats like to be stroked with the fur, from the head to the tail. This one's head is on the right: stroke it from right to left.",
    "vi": "Mèo thích được vuốt xuôi lông, từ đầu xuống đuôi. Đầu chú mèo này ở bên phải: hãy vuốt từ phải sang trái.",
    "es": "A los gatos les gusta que los acaricien a favor del pelo, de la cabeza a la cola. Este tiene la cabeza a la derecha: acarícialo de derecha a izquierda.",
    "gm": "Katzen mögen es, mit dem Fell gestreichelt zu werden, vom Kopf zum Schwanz. Diese hat den Kopf rechts: streichle sie von rechts nach links.",
    "ita": "Ai gatti piace essere accarezzati nel verso del pelo, dalla testa alla coda. Questo ha la testa a destra: accarezzalo da destra a sinistra.",
    "jp": "ネコは頭からしっぽへ、毛の流れにそってなでられるのが好き。この子の頭は右側：右から左へなでよう。",
    "kr": "고양이는 머리에서 꼬리 쪽으로, 털결을 따라 쓰다듬어 주는 걸 좋아해요. 이 고양이는 머리가 오른쪽에 있으니 오른쪽에서 왼쪽으로 쓰다듬으세요.",
    "ru": "Кошек гладят по шерсти, от головы к хвосту. У этой голова справа: гладь её справа налево.",
    "fr": "Les chats aiment être caressés dans le sens du poil, de la tête à la queue. Celui-ci a la tête à droite : caresse-le de droite à gauche.",
    "tr": "Kediler tüylerinin yönünde, başlarından kuyruklarına doğru sevilmeyi sever. Bunun başı sağda: onu sağdan sola doğru sev.",
    "ar": "تحب القطط أن تُداعَب مع اتجاه الفرو، من الرأس إلى الذيل. رأس هذه القطة على اليمين: داعبها من اليمين إلى اليسار.",
    "in": "बिल्लियों को बालों की दिशा में, सिर से पूँछ की ओर सहलाना पसंद है। इस बिल्ली का सिर दाईं ओर है: दाएँ से बाएँ सहलाओ।",
})

WIN_LINE = tr({
    "en": "Purr-fect! Always with the fur, never against it.",
    "vi": "Tuyệt vời! Luôn vuốt xuôi lông, đừng bao giờ vuốt ngược.",
    "es": "¡Ronroneo perfecto! Siempre a favor del pelo, nunca a contrapelo.",
    "gm": "Schnurr-fekt! Immer mit dem Strich, nie dagegen.",
    "ita": "Fusa perfette! Sempre nel verso del pelo, mai contropelo.",
    "jp": "ゴロゴロ～！毛なみにそって、さかなでは禁物。",
    "kr": "가르랑～! 언제나 털결을 따라, 거꾸로는 절대 안 돼요.",
    "ru": "Мур-р-рекрасно! Только по шерсти, никогда против.",
    "fr": "Ronron parfait ! Toujours dans le sens du poil, jamais à rebrousse-poil.",
    "tr": "Mır-mükemmel! Hep tüy yönünde, asla tersine değil.",
    "ar": "خرخرة مثالية! دائمًا مع اتجاه الفرو، لا عكسه أبدًا.",
    "in": "घुर्र-बढ़िया! हमेशा बालों की दिशा में, कभी उल्टा नहीं।",
})

CAT_AT = (0.1, -1.0)
CAT_SIZE = 3.8
# The cat's picture looks left; mirrored, its head is on the right and its tail on the left.
MIRRORED = (-1, 1)


@level("VizirIrav", 66, trick="A cat is stroked with its fur, head to tail: its head is on the right, so the easy left-to-right stroke goes against the fur and the right stroke runs from right to left.")
def build():
    lv = Level("VizirIrav", 66)
    lv.scenery(background("#fff4e6", "#ffe0c2"),
               ground(-2.4, "#e9c46a"),
               obj("Rug", (0, -2.05, 0.5), [sprite(shape("ellipse", (5.0, 1.0), fill="#e76f51",
                                                         outline="#f4a261", width=0.1), -5)]))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.add(
        obj("Cat", CAT_AT, [
            box(3.6, 2.0, offset=(0, -0.2)),
            # The stroke that counts starts on the cat: with the fur it purrs, against it the
            # cat hisses and the try is lost.
            {"type": "SwipeToAction", "swipeDirection": "SwipeLeft", "offset": 0.8, "action": [
                show("../Hearts"), call("../Hearts", "PlaySound.PlaySfx"), play("../Confetti"),
                WIN]},
            {"type": "SwipeToAction", "swipeDirection": "SwipeRight", "offset": 0.8, "action": [
                show("Angry"), show("../Against"),
                call("../Against", "PlaySound.PlaySfx"), LOSE]},
            # A plain touch makes an ear twitch.
            {"type": "TapToAction", "onTap": [call("Look", "Animator.Play", "Twitch"),
                                              call("Look", "PlaySound.PlaySfx")]}], [
            obj("Look", (0, 0), [picture("🐈", CAT_SIZE, 3),
                                 {"type": "PlaySound", "sfx": "clickSFX", "volume": 0.6},
                                 {"type": "Animator", "states": [{"name": "Twitch", "clip": {
                                     "length": 0.3, "tracks": [{"property": "scale", "keys": [
                                         [0, list(MIRRORED)], [0.12, [-1.06, 0.94]],
                                         [0.3, list(MIRRORED)]]}]}}]}],
                scale=MIRRORED),
            obj("Angry", (0.2, 0.2), [picture("😾", 2.2, 4), pop_animation()], active=False)]),
        obj("Hearts", (CAT_AT[0] + 1.2, CAT_AT[1] + 1.6), [
            picture("😻", 1.1, 6), pop_animation(), {"type": "PlaySound", "sfx": "heart"}],
            active=False),
        obj("Against", (CAT_AT[0], CAT_AT[1] + 1.5), [
            picture("💢", 0.9, 6), pop_animation(), {"type": "PlaySound", "sfx": "falseAnswer"}],
            active=False),
        confetti((CAT_AT[0], CAT_AT[1] + 1.0)))
    lv.solve("with the fur: from the head on the right to the tail on the left") \
        .swipe("left", "Cat", frames=18)
    lv.wrong_try("the usual stroke, left to right, which here rubs the fur the wrong way") \
        .swipe("right", "Cat", frames=18).wait(60)
    return lv
