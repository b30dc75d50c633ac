# Main level 69: the fish lies on the dry side of a tank whose water is held behind a ridge;
# nothing on the screen moves the water, tilting the phone pours it over.
from levelkit import *

QUESTION = tr({
    "en": "The fish is out of water. Help it!",
    "vi": "Chú cá bị mắc cạn. Hãy cứu nó!",
    "es": "El pez se ha quedado sin agua. ¡Ayúdalo!",
    "gm": "Der Fisch liegt auf dem Trockenen. Hilf ihm!",
    "ita": "Il pesce è rimasto senz'acqua. Aiutalo!",
    "jp": "魚が水から出てしまった。助けてあげて！",
    "kr": "물고기가 물 밖에 나와 있어요. 도와주세요!",
    "ru": "Рыбка осталась без воды. Помоги ей!",
    "fr": "Le poisson est hors de l'eau. Aide-le !",
    "tr": "Balık sudan çıkmış. Ona yardım et!",
    "ar": "السمكة خارج الماء. ساعدها!",
    "in": "मछली पानी से बाहर है। उसकी मदद करो!",
})

HINT = tr({
    "en": "Nothing here pushes the water, but you can tip the whole tank: tilt your phone to the right and the water runs over the ridge to the fish.",
    "vi": "Không có gì ở đây đẩy được nước, nhưng bạn có thể nghiêng cả bể: nghiêng điện thoại sang phải, nước sẽ tràn qua gờ sang chỗ chú cá.",
    "es": "Nada de aquí empuja el agua, pero puedes inclinar todo el acuario: inclina el teléfono hacia la derecha y el agua pasará por encima del borde hasta el pez.",
    "gm": "Nichts hier schiebt das Wasser, aber du kannst das ganze Becken kippen: Neig dein Handy nach rechts, dann läuft das Wasser über die Kante zum Fisch.",
    "ita": "Qui niente spinge l'acqua, ma puoi inclinare tutta la vasca: inclina il telefono verso destra e l'acqua scavalca il bordo fino al pesce.",
    "jp": "水を押せるものはないけれど、水そうごと傾けられる。スマホを右に傾けると、水が仕切りをこえて魚のところへ流れるよ。",
    "kr": "물을 밀 수 있는 건 없지만 수조 전체를 기울일 수는 있어요. 휴대폰을 오른쪽으로 기울이면 물이 턱을 넘어 물고기에게 흘러가요.",
    "ru": "Здесь нечем толкнуть воду, но можно наклонить весь аквариум: наклони телефон вправо, и вода перельётся через перегородку к рыбке.",
    "fr": "Rien ici ne pousse l'eau, mais tu peux pencher tout l'aquarium : incline ton téléphone vers la droite et l'eau passera par-dessus la bosse jusqu'au poisson.",
    "tr": "Burada suyu itecek bir şey yok ama bütün akvaryumu eğebilirsin: Telefonunu sağa eğ, su setin üstünden balığa akar.",
    "ar": "لا شيء هنا يدفع الماء، لكن يمكنك إمالة الحوض كله: أمِل هاتفك إلى اليمين فيجري الماء فوق الحاجز إلى السمكة.",
    "in": "यहाँ पानी को धकेलने वाला कुछ नहीं, पर तुम पूरा टैंक झुका सकते हो: फ़ोन को दाईं ओर झुकाओ, पानी मेड़ के ऊपर से मछली तक बह जाएगा।",
})

WIN_LINE = tr({
    "en": "A little tilt, and the fish is swimming again!",
    "vi": "Nghiêng một chút là cá lại bơi tung tăng!",
    "es": "¡Una pequeña inclinación y el pez vuelve a nadar!",
    "gm": "Ein bisschen kippen, und der Fisch schwimmt wieder!",
    "ita": "Una piccola inclinazione e il pesce torna a nuotare!",
    "jp": "ちょっと傾けたら、魚がまた泳ぎだした！",
    "kr": "살짝 기울였더니 물고기가 다시 헤엄쳐요!",
    "ru": "Чуть наклонил — и рыбка снова плавает!",
    "fr": "Un petit coup de penché, et le poisson nage à nouveau !",
    "tr": "Biraz eğince balık yeniden yüzmeye başladı!",
    "ar": "إمالة صغيرة فعادت السمكة تسبح!",
    "in": "ज़रा-सा झुकाया और मछली फिर तैरने लगी!",
})

FLOOR_Y = -2.9
LEFT_X, RIGHT_X = -2.45, 2.45
WALL_TOP = -0.2
RIDGE_X, RIDGE_TOP = -0.1, -1.3
THICK = 0.16
DROPS = 110
DROPS_TO_SWIM = 22
GLASS = "#e3f2fd66"
EDGE = "#90caf9"


def wall(name, x0, y0, x1, y1):
    """A wall of the tank from (x0, y0) to (x1, y1), drawn and solid."""
    w, h = max(abs(x1 - x0), THICK), max(abs(y1 - y0), THICK)
    return obj(name, ((x0 + x1) / 2, (y0 + y1) / 2), [
        sprite(shape("rect", (w, h), fill="#bbdefb", outline=EDGE, width=0.04), 4), box(w, h)])


@level("VizirIrav", 69, trick="Nothing on the screen moves the water: tilt the phone to the right and it runs over the ridge to the stranded fish.")
def build():
    lv = Level("VizirIrav", 69)
    lv.scenery(background("#e0f7fa", "#fffde7"),
               obj("Table", (0, FLOOR_Y - 0.55, 0.5), [sprite(shape("rect", (frame.BACKDROP[0], 0.8),
                                                                  fill="#a1887f"), -6)]),
               obj("Glass", ((LEFT_X + RIGHT_X) / 2, (FLOOR_Y + WALL_TOP) / 2, 0.6), [
                   sprite(shape("rect", (RIGHT_X - LEFT_X, WALL_TOP - FLOOR_Y), fill=GLASS), -4)]))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.add(
        # The phone's tilt is the tank's slope.
        obj("Tilt", comps=[{"type": "TiltGravity"}]),
        standing_water("../Tank/Source", DROPS),
        obj("Tank", children=[
            wall("Floor", LEFT_X, FLOOR_Y, RIGHT_X, FLOOR_Y),
            wall("LeftWall", LEFT_X, FLOOR_Y, LEFT_X, WALL_TOP),
            wall("RightWall", RIGHT_X, FLOOR_Y, RIGHT_X, WALL_TOP),
            wall("Ridge", RIDGE_X, FLOOR_Y, RIDGE_X, RIDGE_TOP),
            obj("Source", ((LEFT_X + RIDGE_X) / 2 - 0.3, FLOOR_Y + 0.9))]),
        # The fish on the dry side: a touch makes it flop, the water that reaches it counts.
        obj("Fish", (1.25, FLOOR_Y + 0.45), [
            box(1.2, 0.8),
            {"type": "PlaySound", "sfx": "boing"},
            {"type": "TapToAction", "onTap": [call(".", "PlaySound.PlaySfx"),
                                              call("Look", "Animator.Play", "Flop")]}], [
            obj("Look", (0, 0), [picture("🐟", 1.1, 5),
                                 {"type": "Animator", "states": [{"name": "Flop", "clip": {
                                     "length": 0.35, "tracks": [{"property": "position", "keys": [
                                         [0, [0, 0]], [0.15, [0, 0.35]], [0.35, [0, 0]]]}]}}]}],
                )]),
        obj("Pool", (1.25, FLOOR_Y + 0.5), [
            box(2.3, 0.85, trigger=True),
            {"type": "CountingController", "countToWin": DROPS_TO_SWIM, "timeDelayWin": 0.8,
             "onWin": [call("../Fish/Look", "TweenControl.MoveObjToLocalPos", "."), play("../Confetti")]}]),
        confetti((1.25, FLOOR_Y + 1.4)))
    lv.find("Fish/Look")[0]["components"].append(
        {"type": "TweenControl", "timeAction": 0.6, "toPos": [0, 0.45]})
    lv.solve("tip the tank: tilt the phone to the right, the water runs over the ridge") \
        .wait(90).tilt(0.9, -0.45, 0).wait(300)
    lv.wrong_try("tip it the other way, towards the water") \
        .wait(90).tilt(-0.9, -0.45, 0).wait(300)
    return lv
