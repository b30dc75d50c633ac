# Main level 28: press a button that jumps away.
from levelkit import *

QUESTION = tr({
    "en": "Press the button 5 times",
    "vi": "Bấm nút 5 lần",
    "es": "Pulsa el botón 5 veces",
    "gm": "Drück den Knopf 5-mal",
    "ita": "Premi il pulsante 5 volte",
    "jp": "ボタンを5回押そう",
    "kr": "버튼을 5번 누르세요",
    "ru": "Нажми на кнопку 5 раз",
    "fr": "Appuie 5 fois sur le bouton",
    "tr": "Düğmeye 5 kez bas",
    "ar": "اضغط الزر 5 مرات",
    "in": "बटन को 5 बार दबाओ",
})

HINT = tr({
    "en": "The button jumps to a new place after every press. Follow it and tap it where it lands; a miss costs nothing.",
    "vi": "Sau mỗi lần bấm, nút sẽ nhảy sang chỗ khác. Hãy đuổi theo và bấm vào chỗ nó dừng lại; bấm trượt cũng không sao.",
    "es": "El botón salta a otro sitio cada vez que lo pulsas. Síguelo y tócalo donde aparezca; fallar no cuesta nada.",
    "gm": "Der Knopf springt nach jedem Drücken an eine neue Stelle. Folge ihm und tippe ihn dort an, wo er landet; danebentippen kostet nichts.",
    "ita": "Il pulsante salta in un altro punto dopo ogni pressione. Seguilo e toccalo dove si ferma; sbagliare non costa nulla.",
    "jp": "ボタンは押すたびに別の場所へ跳びます。追いかけて、止まったところをタップしよう。外しても大丈夫です。",
    "kr": "버튼은 누를 때마다 다른 곳으로 뛰어가요. 따라가서 멈춘 곳을 누르세요. 빗나가도 괜찮아요.",
    "ru": "После каждого нажатия кнопка прыгает на новое место. Следи за ней и нажимай там, где она остановилась; промах ничего не стоит.",
    "fr": "Le bouton saute ailleurs après chaque appui. Suis-le et touche-le là où il s'arrête ; rater ne coûte rien.",
    "tr": "Düğme her basışta başka bir yere zıplar. Onu takip et ve durduğu yerde dokun; ıskalamanın hiçbir zararı yok.",
    "ar": "يقفز الزر إلى مكان جديد بعد كل ضغطة. تابعه والمسه حيث يتوقف؛ الخطأ لا يكلّفك شيئًا.",
    "in": "हर बार दबाने पर बटन नई जगह कूद जाता है। उसका पीछा करो और जहाँ वह रुके वहाँ छुओ; चूकने से कोई नुकसान नहीं।",
})


@level("VizirIrav", 28, trick="The button jumps after every press: follow it and press it where it lands.", taps_win=True)
def build():
    lv = Level("VizirIrav", 28)
    lv.scenery(background("#fff3e0", "#ffe0b2"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    button = {"type": "ButtonTapObj", "controller": "../Game",
              "listPos": ["../Place0", "../Place1", "../Place2", "../Place3"],
              "activeSp": shape("circle", (1.2, 1.2), fill="#e63946", outline="#9d0208", width=0.1),
              "deactiveSp": shape("circle", (1.2, 1.2), fill="#8d99ae", outline="#2b2d42", width=0.1),
              "onTapClip": "clickSFX", "onMoveClip": "whoosh"}
    places = [(-1.6, 1.3), (1.6, 0.6), (-1.3, -2.3), (1.5, -3.3)]
    lv.add(obj("Game", (0, 0), [{"type": "TapButtonController", "map": "/", "numberOfTap": 5, "timeDelayFinish": 0.6,
                                 "button": "../Button", "trueObj": "../Hit", "falseObj": "../Miss",
                                 "onTapTrue": [call(".", "TapButtonController.OnTapTrue")],
                                 "onTapFalse": [call(".", "TapButtonController.OnTapFalse")]}]),
           obj("Button", (0, -0.5), [sprite(button["activeSp"], 2), circle(0.6), button]),
           obj("Hit", (0, -8), [picture("✨", 0.9, 5), pop_animation()], active=False),
           obj("Miss", (0, -8), [picture("❌", 0.5, 5), pop_animation()], active=False),
           *[obj("Place%d" % i, p) for i, p in enumerate(places)])
    r = lv.solve("the button jumps after each press: follow it and tap it where it lands")
    r.tap("Button", gap=49)
    for i in (0, 3, 1, 2):  # where the seeded draw sends it, one place after another
        r.tap("Place%d" % i, gap=49)
    lv.wrong_try("five quick taps where the button is").taps("Button", 5, 10).wait(60)
    return lv
