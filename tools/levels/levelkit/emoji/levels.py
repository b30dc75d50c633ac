# The emoji levels, one row of the table each: rows to sort into or groups to complete, the
# picture hint, the tempting mistake of the wrong try, and the catch in one sentence.
from levelkit.emoji_mode import group_level, row_level
from levelkit.level import level

R, G = row_level, group_level


def table(number, trick, make, **facts):
    level("emoji", number, trick, **facts)(lambda: make(number))


table(1, "Land or sea: each animal goes to where it lives (a first, easy sort).",
      lambda n: R(n, [("🌳", 3), ("🌊", 3)],
                  [("🐄", 0), ("🐟", 1), ("🐘", 0), ("🐙", 1), ("🐇", 0), ("🦈", 1)], "🏝️",
                  wrong=(0, 1)))
table(2, "Things that go together: the key for the lock, the bone for the dog, the shoe for the sock.",
      lambda n: G(n, [(["🔒"], 1, "🔑"), (["🐶"], 1, "🦴"), (["🧦"], 1, "👟")],
                  ["👟", "🧀", "🔑", "🥕", "🦴"], "🤝", wrong=(1, "🧀")))
table(3, "Hot or cold: the chilli goes with the hot things although it is served cold.",
      lambda n: R(n, [("🔥", 3), ("❄️", 3)],
                  [("☕", 0), ("🍦", 1), ("🌶️", 0), ("⛄", 1), ("🍲", 0), ("🧊", 1)], "🌡️",
                  wrong=(2, 1), colors=("#ffe5d9", "#caf0f8")))
table(4, "Count the leaves: the shamrock has three like the triangle, the lucky clover four like the square.",
      lambda n: G(n, [(["3️⃣", "🔺"], 2, "☘️"), (["4️⃣", "🟦"], 2, "🍀")],
                  ["🍀", "🌸", "☘️", "🌱", "🍁", "🌿"], "🍀", wrong=(0, "🍀"),
                  colors=("#f1faee", "#d8f3dc")))
table(5, "Sort by colour, not by kind: the frog goes with the broccoli, the fire engine with the apple.",
      lambda n: R(n, [(("swatch", "#e63946"), 3), (("swatch", "#ffd60a"), 3), (("swatch", "#52b788"), 3)],
                  [("🍎", 0), ("🍌", 1), ("🥦", 2), ("🌽", 1), ("🍓", 0), ("🐸", 2), ("🌻", 1),
                   ("🍀", 2), ("🚒", 0)], "🎨", wrong=(3, 2), colors=("#fefae0", "#e9edc9")))
table(6, "What comes next: one o'clock, two, three; the moon grows; one, two, three.",
      lambda n: G(n, [(["🕐", "🕑"], 2, "🕒"), (["🌑", "🌒", "🌓"], 3, "🌔"), (["1️⃣", "2️⃣"], 2, "3️⃣")],
                  ["🕓", "🌔", "3️⃣", "🕒", "🌘", "4️⃣"], "🔢", wrong=(0, "🕓"),
                  colors=("#edf6f9", "#cddafd")))
table(7, "Day or night: the bat flies at night, the sunflower opens by day.",
      lambda n: R(n, [("☀️", 3), ("🌙", 3)],
                  [("🦇", 1), ("🌻", 0), ("⭐", 1), ("😎", 0), ("🌃", 1), ("🏖️", 0)], "🌇",
                  wrong=(0, 0), colors=("#ffe8a3", "#3d5a80")))
table(8, "The missing middle: a boy grows into a man before he is old; the sun sets before the moon comes out.",
      lambda n: G(n, [(["👶", "👦", "👴"], 2, "👨"), (["🌅", "☀️", "🌙"], 2, "🌇")],
                  ["👩", "👨", "🌃", "👧", "🌇", "🌄"], "📈", wrong=(0, "👧"),
                  colors=("#fff1e6", "#fde2e4")))
table(9, "Floats or sinks: ice and an apple float, a fresh egg sinks.",
      lambda n: R(n, [("🛟", 4), ("⚓", 4)],
                  [("🪵", 0), ("🔑", 1), ("🧊", 0), ("🪨", 1), ("🍎", 0), ("🥚", 1), ("🦆", 0), ("💍", 1)],
                  "🛟", wrong=(2, 1), colors=("#caf0f8", "#90e0ef")))
table(10, "Where does it come from: milk from the cow, eggs from the hen, wool from the sheep, honey from the bee.",
      lambda n: G(n, [(["🐄"], 1, "🥛"), (["🐔"], 1, "🥚"), (["🐑"], 1, "🧶"), (["🐝"], 1, "🍯")],
                  ["🍞", "🧶", "🥛", "🍎", "🍯", "🥚"], "🧺", wrong=(0, "🍞"),
                  colors=("#fefae0", "#faedcd")))
table(11, "Where it grows: the pineapple grows on the ground and peanuts under it, not on trees.",
      lambda n: R(n, [("🌳", 4), ("🌱", 4)],
                  [("🍍", 1), ("🍎", 0), ("🥜", 1), ("🍒", 0), ("🥔", 1), ("🥥", 0), ("🥕", 1), ("🍋", 0)],
                  "🍍", wrong=(0, 0), colors=("#e9f5db", "#b7e4c7")))
table(12, "Two umbrellas: the rain umbrella goes with the rain, the beach umbrella with the sun.",
      lambda n: G(n, [(["🌧️"], 1, "☔"), (["☀️"], 1, "⛱️"), (["❄️"], 1, "🧤"), (["🌬️"], 1, "🪁")],
                  ["⛱️", "☔", "🪁", "🧤", "🥄", "🪣"], "☔", wrong=(0, "⛱️"),
                  colors=("#e0fbfc", "#c2dfe3")))
table(13, "The four seasons: the pumpkin is autumn, the scarf winter, the chick spring.",
      lambda n: R(n, [("🌸", 2), ("☀️", 2), ("🍂", 2), ("❄️", 2)],
                  [("🎃", 2), ("🏖️", 1), ("⛄", 3), ("🌷", 0), ("🍉", 1), ("🧣", 3), ("🐣", 0),
                   ("🍁", 2)], "📅", wrong=(0, 3), horizontal=True, set_layer=True, row_h=1.12,
                  gap=0.14, colors=("#fdf0d5", "#dee2ff")))
table(14, "Opposites: the moon for the sun, down for up, a frown for a smile.",
      lambda n: G(n, [(["☀️"], 1, "🌙"), (["👍"], 1, "👎"), (["⬆️"], 1, "⬇️"), (["😀"], 1, "😢")],
                  ["⭐", "👎", "⬇️", "🙂", "🌙", "⬅️", "😢", "👌"], "↔️", wrong=(0, "⭐"),
                  colors=("#f0efeb", "#d4e09b")))
table(15, "Meat or plants: the panda, a bear, eats bamboo, and the little frog eats insects.",
      lambda n: R(n, [("🥩", 4), ("🥬", 4)],
                  [("🐼", 1), ("🦁", 0), ("🐄", 1), ("🐸", 0), ("🦒", 1), ("🦈", 0), ("🐘", 1), ("🐍", 0)],
                  "🐼", wrong=(0, 0), colors=("#e9f5db", "#cfe1b9")))
table(16, "Made by nature or by people: honey and a nest are made by animals, cheese and bread by people.",
      lambda n: R(n, [("🌿", 4), ("🏭", 4)],
                  [("🍯", 0), ("🧀", 1), ("🐚", 0), ("🧱", 1), ("🌈", 0), ("🍞", 1), ("🪺", 0), ("🧶", 1)],
                  "🐝", wrong=(0, 1), colors=("#edede9", "#d6ccc2")))
table(17, "Count the legs: two, four or six; the kangaroo walks on two.",
      lambda n: R(n, [("2️⃣", 3), ("4️⃣", 3), ("6️⃣", 3)],
                  [("🐓", 0), ("🐜", 2), ("🐕", 1), ("🦘", 0), ("🐝", 2), ("🐊", 1), ("🐧", 0),
                   ("🐢", 1), ("🐞", 2)], "🦵", wrong=(3, 1), colors=("#fff3b0", "#e09f3e")))
table(18, "Same shape: the orange is round like the ball and the moon, the egg and the rugby ball are only oval; the pizza slice is a triangle, the diamond is not.",
      lambda n: G(n, [(["⚽", "🌕"], 2, "🍊"), (["🎲", "🧊"], 2, "📦"), (["📐", "⚠️"], 2, "🍕")],
                  ["🥚", "🍊", "🏈", "📦", "🍕", "🎈", "🔶", "🥨"], "⚪", wrong=(0, "🥚"),
                  colors=("#f4f1de", "#e0e1dd")))
table(19, "Alive or not: the mushroom and the microbe live, fire and the robot do not.",
      lambda n: R(n, [("🌱", 4), ("🪨", 4)],
                  [("🔥", 1), ("🍄", 0), ("🤖", 1), ("🦠", 0), ("🌋", 1), ("🌵", 0), ("⚡", 1),
                   ("🐌", 0)], "💓", wrong=(0, 0), colors=("#d8f3dc", "#b7b7a4")))
table(20, "What the two make together: rain and sun a rainbow, yellow and blue paint green, snow by a fire water.",
      lambda n: G(n, [(["🌧️", "☀️"], 2, "🌈"), (["🟡", "🔵"], 2, "🟢"), (["❄️", "🔥"], 2, "💧")],
                  ["🌈", "🟢", "💧", "🟣", "⛈️", "🧊"], "🧪", wrong=(1, "🟣"),
                  colors=("#e2eafc", "#b6ccfe")))
