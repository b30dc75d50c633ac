# Main level 2: count the animals, the tiny ones in the scenery included.
from levelkit import *

QUESTION = tr({
    "en": "How many animals can you see?",
    "vi": "Bạn thấy bao nhiêu con vật?",
    "es": "¿Cuántos animales ves?",
    "gm": "Wie viele Tiere siehst du?",
    "ita": "Quanti animali vedi?",
    "jp": "動物は何匹いる？",
    "kr": "동물이 몇 마리 보이나요?",
    "ru": "Сколько животных ты видишь?",
    "fr": "Combien d'animaux vois-tu ?",
    "tr": "Kaç hayvan görüyorsun?",
    "ar": "كم حيوانًا ترى؟",
    "in": "तुम्हें कितने जानवर दिख रहे हैं?",
})

HINT = tr({
    "en": "Look closely: a bird sits in the tree, a bee is on the flower and a snail hides by the rock. The answer is 5.",
    "vi": "Nhìn kỹ nhé: có một con chim trên cây, một con ong trên bông hoa và một con ốc sên nấp cạnh hòn đá. Đáp án là 5.",
    "es": "Fíjate bien: hay un pájaro en el árbol, una abeja en la flor y un caracol escondido junto a la roca. La respuesta es 5.",
    "gm": "Schau genau hin: Ein Vogel sitzt im Baum, eine Biene auf der Blume und eine Schnecke versteckt sich am Stein. Die Antwort ist 5.",
    "ita": "Guarda bene: c'è un uccello sull'albero, un'ape sul fiore e una lumaca nascosta vicino al sasso. La risposta è 5.",
    "jp": "よく見て。木に鳥、花にハチ、岩のそばにカタツムリが隠れているよ。答えは5。",
    "kr": "자세히 보세요. 나무에 새, 꽃에 벌, 바위 옆에 달팽이가 숨어 있어요. 정답은 5예요.",
    "ru": "Присмотрись: на дереве птица, на цветке пчела, а у камня прячется улитка. Ответ — 5.",
    "fr": "Regarde bien : un oiseau est dans l'arbre, une abeille sur la fleur et un escargot se cache près du rocher. La réponse est 5.",
    "tr": "Dikkatli bak: ağaçta bir kuş, çiçekte bir arı var ve kayanın yanında bir salyangoz saklanıyor. Cevap 5.",
    "ar": "انظر جيدًا: طائر على الشجرة، ونحلة على الزهرة، وحلزون يختبئ قرب الصخرة. الجواب 5.",
    "in": "ध्यान से देखो: पेड़ पर एक चिड़िया है, फूल पर एक मधुमक्खी और पत्थर के पास एक घोंघा छिपा है। जवाब 5 है।",
})



@level("VizirIrav", 2, trick="Count every animal, also the tiny bird in the tree, the bee on the flower and the snail by the rock: five, not two.")
def build():
    lv = Level("VizirIrav", 2)
    lv.scenery(background("#a9def9", "#f1faee"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(obj("Meadow", (0, 0.3), None, [
        obj("Hill", (0, -1.6, 0.5), [sprite(shape("ellipse", (7.0, 2.6), fill="#8bc34a"), -20)]),
        obj("Tree", (-1.45, 0.55), [picture("🌳", 2.0, 1)]),
        obj("Bird", (-1.05, 1.15), [picture("🐦", 0.42, 3)]),
        obj("Cow", (-1.15, -0.95), [picture("🐄", 1.5, 2)]),
        obj("Sheep", (1.15, -0.45), [picture("🐑", 1.25, 2)]),
        obj("Flower", (1.75, -1.45), [picture("🌻", 1.0, 2)]),
        obj("Bee", (1.95, -1.2), [picture("🐝", 0.3, 4)]),
        obj("Rock", (0.35, -1.8), [picture("🪨", 0.7, 2)]),
        obj("Snail", (-0.1, -1.95), [picture("🐌", 0.36, 3)]),
        obj("Cloud", (1.3, 1.3), [picture("☁️", 1.1, 1)]),
    ]))
    lv.add(counter(5))
    count_to(lv.solve("five animals: cow, sheep, the bird in the tree, the bee on the flower, the snail by the rock"), 5)
    count_to(lv.wrong_try("the two big animals everyone sees at once"), 2)
    return lv
