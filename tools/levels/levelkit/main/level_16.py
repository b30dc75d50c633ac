# Main level 16: a bone to hide from a dog that sees everything in front of it.
from levelkit import *

QUESTION = tr({
    "en": "Hide the bone where the dog can't see it!",
    "vi": "Giấu khúc xương ở chỗ chú chó không nhìn thấy!",
    "es": "¡Esconde el hueso donde el perro no pueda verlo!",
    "gm": "Versteck den Knochen dort, wo der Hund ihn nicht sehen kann!",
    "ita": "Nascondi l'osso dove il cane non può vederlo!",
    "jp": "犬に見えない場所に骨をかくそう！",
    "kr": "강아지가 볼 수 없는 곳에 뼈를 숨기세요!",
    "ru": "Спрячь косточку там, где собака её не увидит!",
    "fr": "Cache l'os là où le chien ne peut pas le voir !",
    "tr": "Kemiği köpeğin göremeyeceği bir yere sakla!",
    "ar": "خبّئ العظمة حيث لا يراها الكلب!",
    "in": "हड्डी ऐसी जगह छिपाओ जहाँ कुत्ता उसे न देख सके!",
})

HINT = tr({
    "en": "The dog sees everything in front of its nose, box and bush included. Put the bone right behind its back.",
    "vi": "Chú chó thấy mọi thứ trước mũi nó, cả cái hộp lẫn bụi cây. Hãy đặt khúc xương ngay sau lưng nó.",
    "es": "El perro ve todo lo que tiene delante, la caja y el arbusto también. Pon el hueso justo detrás de él.",
    "gm": "Der Hund sieht alles vor seiner Nase, auch die Kiste und den Busch. Leg den Knochen direkt hinter ihn.",
    "ita": "Il cane vede tutto ciò che ha davanti, scatola e cespuglio compresi. Metti l'osso proprio dietro di lui.",
    "jp": "犬は鼻の前にあるものは箱も茂みも全部見えている。骨は犬の背中のすぐ後ろに置こう。",
    "kr": "강아지는 코앞에 있는 건 상자든 덤불이든 다 봐요. 뼈를 강아지 등 바로 뒤에 두세요.",
    "ru": "Собака видит всё перед носом — и коробку, и куст. Положи косточку прямо у неё за спиной.",
    "fr": "Le chien voit tout ce qui est devant son nez, la caisse et le buisson aussi. Pose l'os juste derrière lui.",
    "tr": "Köpek burnunun önündeki her şeyi görür, kutuyu da çalıyı da. Kemiği tam arkasına koy.",
    "ar": "الكلب يرى كل ما أمام أنفه، حتى الصندوق والشجيرة. ضع العظمة خلف ظهره مباشرة.",
    "in": "कुत्ता अपनी नाक के सामने सब देखता है, डिब्बा और झाड़ी भी। हड्डी ठीक उसकी पीठ के पीछे रखो।",
})


@level("VizirIrav", 16, trick="Every hiding place is in front of the dog's nose, and a bone hidden there is found: the one spot it cannot see is right behind its own back.")
def build():
    lv = Level("VizirIrav", 16)
    lv.scenery(background("#e0f4ff", "#f4fbff"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(ground(-1.6, "#9fd67f"),
               # The poodle looks left, at the box and the bush: its gaze is drawn as a soft cone.
               obj("Gaze", (-1.1, -1.0, 0.2), [sprite(shape("polygon", None, fill="#fff3bf80",
                                                          points=[[1.4, 0.25], [-1.8, 1.1], [-1.8, -1.3], [1.4, -0.15]]), 1)]))
    lv.add(obj("Dog", (0.6, -1.0), [picture("🐩", 1.8, 6)]),
           obj("BoxPicture", (-1.95, -1.0), [picture("📦", 1.1, 4)]),
           obj("BushPicture", (-1.2, -2.9), [picture("🌳", 1.2, 4)]),
           # Whatever lies in front of its nose the dog sees: a bone hidden there is found.
           drop_point("InView", (-1.35, -1.35), (2.7, 2.5), 1, isLose=True),
           drop_point("BehindTheDog", (2.1, -1.05), (1.0, 1.1), 1, isNotSetParent=True,
                      onAction=[play(dyn("Confetti"))]),
           drag_piece("Bone", "🦴", (1.3, -3.1), 0.9, 1, order=7, falseObject=dyn("Cross")),
           cross(), confetti((2.1, -1.0)),
           drag_controller(["Bone"]))
    lv.solve("the dog only sees what is in front of its nose: the bone goes right behind its back").drag("Bone", "BehindTheDog")
    lv.wrong_try("behind the box is the classic hiding place").drag("Bone", "BoxPicture").wait(90)
    return lv
