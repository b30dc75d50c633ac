#!/usr/bin/env python3
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from emoji_gen import *

L = {}
R, G = row_level, group_level

L[1] = ("land or sea: each animal goes to where it lives",
        lambda: R(1, [("🌳", 3), ("🌊", 3)],
                  [("🐄", 0), ("🐟", 1), ("🐘", 0), ("🐙", 1), ("🐇", 0), ("🦈", 1)], "🏝️"))
L[2] = ("things that go together: the key for the lock, the bone for the dog, honey for the bee",
        lambda: G(2, [(["🔒"], 1, "🔑"), (["🐶"], 1, "🦴"), (["🐝"], 1, "🍯")],
                  ["🍯", "🧀", "🔑", "🥕", "🦴"], "🤝"))
L[3] = ("hot or cold",
        lambda: R(3, [("🔥", 3), ("❄️", 3)],
                  [("☕", 0), ("🍦", 1), ("🌶️", 0), ("⛄", 1), ("🍲", 0), ("🧊", 1)], "🌡️",
                  colors=("#ffe5d9", "#caf0f8")))
L[4] = ("life cycles: egg, chick, hen; chestnut, sprout, tree; caterpillar, butterfly",
        lambda: G(4, [(["🥚", "🐣"], 2, "🐔"), (["🌰", "🌱"], 2, "🌳"), (["🐛"], 1, "🦋")],
                  ["🦋", "🐔", "🍂", "🌳", "🐝"], "⏳", colors=("#f1faee", "#d8f3dc")))
L[5] = ("sort by colour: red, yellow, green",
        lambda: R(5, [(("swatch", "#e63946"), 3), (("swatch", "#ffd60a"), 3), (("swatch", "#52b788"), 3)],
                  [("🍎", 0), ("🍌", 1), ("🥦", 2), ("🌽", 1), ("🍓", 0), ("🐸", 2), ("🌻", 1), ("🍀", 2),
                   ("🚒", 0)], "🎨", colors=("#fefae0", "#e9edc9")))
L[6] = ("what comes next: one o'clock, two, three; the moon grows; one, two, three",
        lambda: G(6, [(["🕐", "🕑"], 2, "🕒"), (["🌑", "🌒", "🌓"], 3, "🌔"), (["1️⃣", "2️⃣"], 2, "3️⃣")],
                  ["🕓", "🌔", "3️⃣", "🕒", "🌘", "4️⃣"], "🔢", colors=("#edf6f9", "#cddafd")))
L[7] = ("day or night",
        lambda: R(7, [("☀️", 3), ("🌙", 3)],
                  [("🦉", 1), ("🌻", 0), ("⭐", 1), ("😎", 0), ("🦇", 1), ("🏖️", 0)], "🌇",
                  colors=("#ffe8a3", "#3d5a80")))
L[8] = ("the missing middle: a boy grows into a man before he is old; the moon's half",
        lambda: G(8, [(["👶", "👦", "👴"], 2, "👨"), (["🌑", "🌒", "🌔"], 2, "🌓")],
                  ["👩", "👨", "🌖", "👧", "🌓", "🌘"], "📈", colors=("#fff1e6", "#fde2e4")))
L[9] = ("big or small in real life, though they all look the same size",
        lambda: R(9, [(("dot", "#6d597a", 0.85), 3), (("dot", "#6d597a", 0.3), 3)],
                  [("🐭", 1), ("🐋", 0), ("🐞", 1), ("🦒", 0), ("🐝", 1), ("🦕", 0)], "📏",
                  colors=("#f8edeb", "#d8e2dc")))
L[10] = ("where does it come from: milk from the cow, eggs from the hen, wool from the sheep, honey from the bee",
         lambda: G(10, [(["🐄"], 1, "🥛"), (["🐔"], 1, "🥚"), (["🐑"], 1, "🧶"), (["🐝"], 1, "🍯")],
                   ["🍞", "🧶", "🥛", "🍎", "🍯", "🥚"], "🧺", colors=("#fefae0", "#faedcd")))
L[11] = ("can it fly? the penguin cannot, the bat can",
         lambda: R(11, [("☁️", 3), ("🌱", 3)],
                   [("🐧", 1), ("🦅", 0), ("🐘", 1), ("🦇", 0), ("🐢", 1), ("🐝", 0)], "🐧",
                   colors=("#caf0f8", "#b7e4c7")))
L[12] = ("every other one: the clocks, the moon and the numbers skip a step",
         lambda: G(12, [(["🕐", "🕒"], 2, "🕔"), (["🌑", "🌓"], 2, "🌕"), (["1️⃣", "3️⃣"], 2, "5️⃣")],
                   ["🕓", "🌕", "4️⃣", "🕔", "🌔", "5️⃣"], "⏭️", colors=("#e0fbfc", "#c2dfe3")))
L[13] = ("the four seasons",
         lambda: R(13, [("🌸", 2), ("☀️", 2), ("🍂", 2), ("❄️", 2)],
                   [("🎃", 2), ("🏖️", 1), ("⛄", 3), ("🌷", 0), ("🍉", 1), ("🧣", 3), ("🐣", 0), ("🍁", 2)],
                   "📅", horizontal=True, set_layer=True, row_h=1.12, top=2.2, gap=0.14,
                   colors=("#fdf0d5", "#dee2ff")))
L[14] = ("opposites",
         lambda: G(14, [(["☀️"], 1, "🌙"), (["👍"], 1, "👎"), (["⬆️"], 1, "⬇️"), (["😀"], 1, "😢")],
                   ["⭐", "👎", "⬇️", "🙂", "🌙", "⬅️", "😢", "👌"], "↔️", colors=("#f0efeb", "#d4e09b")))
L[15] = ("milk or eggs: the dolphin, the whale and the bat feed their young on milk",
         lambda: R(15, [("🍼", 4), ("🥚", 4)],
                   [("🐬", 0), ("🐔", 1), ("🐢", 1), ("🐋", 0), ("🐍", 1), ("🦇", 0), ("🐊", 1), ("🐄", 0)],
                   "🐬", colors=("#e9f5db", "#cfe1b9")))
L[16] = ("step by step downhill: a smile fades, clouds cover the sun, the moon wanes",
         lambda: G(16, [(["😀", "🙂", "😐"], 3, "🙁"), (["☀️", "🌤️", "⛅"], 3, "🌥️"), (["🌕", "🌖", "🌗"], 3, "🌘")],
                   ["😢", "🌥️", "🌑", "🙁", "☁️", "🌘"], "📉", colors=("#edede9", "#d6ccc2")))
L[17] = ("count the legs: two, four or six",
         lambda: R(17, [("2️⃣", 3), ("4️⃣", 3), ("6️⃣", 3)],
                   [("🐓", 0), ("🐜", 2), ("🐕", 1), ("🦘", 0), ("🐝", 2), ("🐊", 1), ("🐧", 0), ("🐢", 1),
                    ("🐞", 2)], "🦵", colors=("#fff3b0", "#e09f3e")))
L[18] = ("in between: the cat between mouse and elephant, walking between snail and bike, ice to water to steam",
         lambda: G(18, [(["🐜", "🐭", "🐘"], 2, "🐈"), (["🐌", "🚲", "🚗"], 1, "🚶"), (["🧊", "💧"], 2, "♨️")],
                   ["🦠", "🚶", "♨️", "🐋", "🐈", "🚀", "❄️", "🔥"], "⚖️", colors=("#f4f1de", "#e0e1dd")))
L[19] = ("alive or not: the mushroom and the microbe live, fire and the robot do not",
         lambda: R(19, [("🌱", 4), ("🪨", 4)],
                   [("🔥", 1), ("🍄", 0), ("🤖", 1), ("🦠", 0), ("🌋", 1), ("🌵", 0), ("⚡", 1), ("🐌", 0)],
                   "💓", colors=("#d8f3dc", "#b7b7a4")))
L[20] = ("patterns in every direction: three hours on, the moon wanes, younger each time, egg to hen",
         lambda: G(20, [(["🕐", "🕓"], 2, "🕖"), (["🌕", "🌔"], 2, "🌓"), (["👴", "👨"], 2, "👦"),
                        (["🥚", "🐣", "🐥"], 3, "🐔")],
                   ["🕔", "🌓", "👶", "🐔", "🕖", "🌖", "👦", "🐤"], "🔄", colors=("#e2eafc", "#b6ccfe")))

def main(which):
    for n in which:
        note, fn = L[n]
        SOLUTION_NOTES[n] = note
        scene, events, end = fn()
        write('emoji', n, scene, events, end)
    print('wrote', which)

if __name__ == '__main__':
    main([int(a) for a in sys.argv[1:]] or sorted(L))
