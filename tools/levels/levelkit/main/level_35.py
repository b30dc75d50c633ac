# Main level 35: four candles burnt down to different lengths.
from levelkit import *

QUESTION = tr({
    "en": "The four candles were the same size. Which one was lit first?",
    "vi": "Bốn cây nến lúc đầu dài bằng nhau. Cây nào được thắp trước tiên?",
    "es": "Las cuatro velas medían lo mismo. ¿Cuál se encendió primero?",
    "gm": "Die vier Kerzen waren gleich groß. Welche wurde zuerst angezündet?",
    "ita": "Le quattro candele erano alte uguali. Quale è stata accesa per prima?",
    "jp": "4本のろうそくは最初同じ長さだった。最初に火をつけたのはどれ？",
    "kr": "네 초는 원래 길이가 같았어요. 가장 먼저 불을 붙인 초는?",
    "ru": "Четыре свечи были одинаковыми. Какую зажгли первой?",
    "fr": "Les quatre bougies avaient la même taille. Laquelle a été allumée en premier ?",
    "tr": "Dört mum başta aynı boydaydı. İlk hangisi yakıldı?",
    "ar": "كانت الشموع الأربع بالطول نفسه. أيّها أُشعلت أولًا؟",
    "in": "चारों मोमबत्तियाँ पहले एक जितनी लंबी थीं। सबसे पहले कौन-सी जलाई गई?",
})

HINT = tr({
    "en": "A candle gets shorter as it burns. The shortest one has burned the longest: it was lit first.",
    "vi": "Nến cháy càng lâu càng ngắn. Cây ngắn nhất đã cháy lâu nhất: nó được thắp đầu tiên.",
    "es": "Una vela se acorta mientras arde. La más corta lleva más tiempo encendida: fue la primera.",
    "gm": "Eine Kerze wird beim Brennen kürzer. Die kürzeste brennt am längsten: Sie wurde zuerst angezündet.",
    "ita": "Una candela si accorcia mentre brucia. La più corta brucia da più tempo: è stata accesa per prima.",
    "jp": "ろうそくは燃えるほど短くなる。いちばん短いのがいちばん長く燃えている、つまり最初に火をつけたもの。",
    "kr": "초는 탈수록 짧아져요. 가장 짧은 초가 가장 오래 탔으니 가장 먼저 불을 붙인 거예요.",
    "ru": "Горя, свеча становится короче. Самая короткая горит дольше всех — её зажгли первой.",
    "fr": "Une bougie raccourcit en brûlant. La plus courte brûle depuis le plus longtemps : c'est la première.",
    "tr": "Mum yandıkça kısalır. En kısa olan en uzun süredir yanıyor: ilk o yakıldı.",
    "ar": "الشمعة تقصر وهي تحترق. أقصرها احترقت أطول مدة، فهي التي أُشعلت أولًا.",
    "in": "मोमबत्ती जलते-जलते छोटी होती है। सबसे छोटी सबसे देर से जल रही है, यानी वही सबसे पहले जली।",
})

CARD_SIZE = (1.22, 3.0)


def candle(height, color):
    """A candle standing on the bottom of its card, its flame on top."""
    base = -CARD_SIZE[1] / 2 + 0.35
    return [obj("Candle", (0, base + height / 2), [sprite(shape("rounded-rect", (0.42, height), fill=color, radius=0.06), 2)]),
            obj("Wick", (0, base + height + 0.05), [sprite(shape("rect", (0.04, 0.12), fill="#343a40"), 3)]),
            obj("Flame", (0, base + height + 0.3), [picture("🔥", 0.45, 4)]),
            obj("Drip", (0.14, base + height - 0.12), [sprite(shape("ellipse", (0.12, 0.26), fill=color), 3)])]


# Random taps may win: a pick among four candles: a wrong pick loses, but a lucky first tap
# can be right.
@level("VizirIrav", 35, trick="A candle shrinks as it burns: the shortest has burned the longest, so it was lit first, not the tallest.",
       taps_win=True)
def build():
    lv = Level("VizirIrav", 35)
    lv.scenery(background("#2b2d42", "#6d597a"))
    lv.ask(QUESTION, color="#f8f9fa")
    lv.hint(HINT)
    heights = [(1.9, "#ffd6a5"), (1.1, "#caffbf"), (0.45, "#a0c4ff"), (1.5, "#ffadad")]
    xs = [-1.95, -0.65, 0.65, 1.95]
    lv.add(level91([((x, -1.1), candle(h, c)) for x, (h, c) in zip(xs, heights)], 2, size=CARD_SIZE,
                   end_move=(0, -0.9), target_scale=1.1))
    lv.solve("the shortest candle has burned the longest").tap("Quiz/Answer2")
    lv.wrong_try("the tallest candle looks the oldest and proudest").tap("Quiz/Answer0")
    return lv
