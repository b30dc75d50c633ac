# Main level 11: an owl that cannot fall asleep at night.
from levelkit import *

QUESTION = tr({
    "en": "The owl can't fall asleep. Help it!",
    "vi": "Cú mèo không ngủ được. Hãy giúp nó!",
    "es": "El búho no puede dormirse. ¡Ayúdalo!",
    "gm": "Die Eule kann nicht einschlafen. Hilf ihr!",
    "ita": "Il gufo non riesce ad addormentarsi. Aiutalo!",
    "jp": "フクロウが眠れません。助けてあげて！",
    "kr": "부엉이가 잠들지 못해요. 도와주세요!",
    "ru": "Сова не может уснуть. Помоги ей!",
    "fr": "La chouette n'arrive pas à s'endormir. Aide-la !",
    "tr": "Baykuş uyuyamıyor. Ona yardım et!",
    "ar": "البومة لا تستطيع النوم. ساعدها!",
    "in": "उल्लू को नींद नहीं आ रही। उसकी मदद करो!",
})

HINT = tr({
    "en": "Owls sleep during the day. Drag the sun up into the sky.",
    "vi": "Cú mèo ngủ vào ban ngày. Hãy kéo mặt trời lên bầu trời.",
    "es": "Los búhos duermen de día. Arrastra el sol hasta el cielo.",
    "gm": "Eulen schlafen tagsüber. Zieh die Sonne hoch an den Himmel.",
    "ita": "I gufi dormono di giorno. Trascina il sole su nel cielo.",
    "jp": "フクロウは昼に眠ります。太陽を空まで引き上げよう。",
    "kr": "부엉이는 낮에 잠을 자요. 해를 하늘 위로 끌어 올리세요.",
    "ru": "Совы спят днём. Перетащи солнце на небо.",
    "fr": "Les chouettes dorment le jour. Fais glisser le soleil dans le ciel.",
    "tr": "Baykuşlar gündüz uyur. Güneşi gökyüzüne sürükle.",
    "ar": "البوم ينام في النهار. اسحب الشمس إلى السماء.",
    "in": "उल्लू दिन में सोते हैं। सूरज को खींचकर आसमान में ले जाओ।",
})


# Random taps may win: a drag picks the nearest piece, and the big sun is nearest to most of
# the screen: an upward shove lifts it into the sky (the moon dropped there loses).
@level("VizirIrav", 11, trick="Owls sleep in the daytime: drag the sun up into the sky, not the moon, and the owl falls asleep.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 11)
    day = [hide(stat("Night")), show(stat("Day")), hide(stat("Stars")), show(dyn("Sleep")),
           hide(stat("OwlAwake")), show(stat("OwlAsleep")), hide(dyn("Moon")),
           hide(stat("Question")), show(stat("QuestionDay")), play(dyn("Confetti"))]
    lv.scenery(background("#0b1d3a", "#2b4a7e", name="Night"),
               background("#8fd3ff", "#fff4c2", name="Day", active=False))
    lv.ask(QUESTION, color="#f1f5f9")
    lv.ask(QUESTION, name="QuestionDay", active=False)
    lv.hint(HINT)
    lv.scenery(obj("Stars", None, None, [obj("Star%d" % i, p, [picture("✨", 0.45, 1)]) for i, p in
                                         enumerate([(-2.2, 0.6), (-0.4, 1.8), (0.6, 1.0), (2.2, 0.9),
                                                    (-1.5, -0.4), (0.3, -0.2)])]),
               obj("Hill", (0, -4.7), [sprite(shape("ellipse", (10.0, 3.0), fill="#2f6b3a"), 4)]),
               obj("HillFront", (1.8, -4.9), [sprite(shape("ellipse", (6.0, 2.2), fill="#3d8a4a"), 5)]),
               obj("Tree", (1.25, -1.75), [picture("🌳", 2.9, 6)]),
               obj("OwlAwake", (0.95, -1.35), [picture("🦉", 1.0, 8)]),
               obj("OwlAsleep", (0.95, -1.4), [picture("🦉", 1.0, 8)], rot=-14, active=False))
    sky = drop_point("Sky", (-0.85, 1.05), (3.4, 1.6), 1, onAction=day)
    # The moon up in the sky keeps the night going, and the owl wide awake: that loses.
    sky["components"].append({"type": "PointCheck", "id": 2, "isLose": True})
    lv.add(drag_piece("Sun", "☀️", (-1.55, -3.1), 1.5, 1, radius=0.57, order=2, falseObject=dyn("Cross")),
           drag_piece("Moon", "🌙", (1.75, 1.45), 1.0, 2, radius=0.38, order=3, falseObject=dyn("Cross")),
           sky,
           obj("Sleep", (1.6, -0.45), [picture("💤", 0.7, 9)], active=False),
           cross(), confetti((0.8, -1.0)),
           drag_controller(["Sun", "Moon"]))
    lv.solve("owls sleep in the daytime: bring the sun up into the sky").drag("Sun", "Sky")
    lv.wrong_try("the moon seems the thing to move for a sleepy owl").drag("Moon", "Sky").wait(60)
    return lv
