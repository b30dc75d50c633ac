# Question level 19: a tree and its shadow.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "Where is the sun?",
    "vi": "Mặt trời ở đâu?",
    "es": "¿Dónde está el sol?",
    "gm": "Wo ist die Sonne?",
    "ita": "Dov'è il sole?",
    "jp": "太陽はどこ？",
    "kr": "해는 어디에 있을까요?",
    "ru": "Где солнце?",
    "fr": "Où est le soleil ?",
    "tr": "Güneş nerede?",
    "ar": "أين الشمس؟",
    "in": "सूरज कहाँ है?",
})

HINT = tr({
    "en": "Shadows fall away from the light. The shadow stretches to the right, so the sun is on the left.",
    "vi": "Bóng luôn đổ về phía ngược với nguồn sáng. Cái bóng kéo dài sang phải, vậy mặt trời ở bên trái.",
    "es": "Las sombras caen en dirección contraria a la luz. La sombra se alarga hacia la derecha, así que el sol está a la izquierda.",
    "gm": "Schatten fallen von der Lichtquelle weg. Der Schatten zeigt nach rechts, also steht die Sonne links.",
    "ita": "Le ombre cadono dalla parte opposta alla luce. L'ombra si allunga verso destra, quindi il sole è a sinistra.",
    "jp": "かげは光と反対側にできるよ。かげが右にのびているから、太陽は左にある。",
    "kr": "그림자는 빛의 반대쪽으로 생겨요. 그림자가 오른쪽으로 길게 뻗어 있으니 해는 왼쪽에 있어요.",
    "ru": "Тень падает в сторону от света. Тень тянется вправо, значит, солнце слева.",
    "fr": "Les ombres tombent à l'opposé de la lumière. L'ombre s'étire vers la droite, donc le soleil est à gauche.",
    "tr": "Gölge ışığın ters tarafına düşer. Gölge sağa doğru uzanıyor, yani güneş solda.",
    "ar": "يقع الظل في الجهة المعاكسة للضوء. الظل ممتد نحو اليمين، إذن الشمس على اليسار.",
    "in": "परछाई रोशनी से उलटी तरफ़ पड़ती है। परछाई दाईं ओर फैली है, इसलिए सूरज बाईं ओर है।",
})


@level("question", 19, trick="A shadow falls away from the light: it stretches to the right, so the sun is on the left.", taps_win=True)
def build():
    lv = question_level(19, QUESTION, HINT, [card_picture(g, 1.4) for g in ["➡️", "⬆️", "⬅️", "⬇️"]], 2,
                        "on the left: the shadow stretches away from the sun", 0, "the shadow points to the sun",
                        ("#caf0f8", "#f1fbfd"))
    lv.scenery(obj("Stage", (0, -0.45), None, [
        obj("Ground", (0, 1.05, 0.3), [sprite(shape("rounded-rect", (5.4, 0.55), fill="#b7e4c7", radius=0.2), 0)]),
        obj("Shadow", (1.35, 1.07, 0.2), [sprite(shape("ellipse", (2.2, 0.34), fill="#000000"), 1, color="#00000050")]),
        obj("Tree", (0.2, 1.85), [picture("🌳", 1.7, 2)])]))
    return lv
