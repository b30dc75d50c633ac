# Main level 53: two dogs corner a kitten; shooing them does nothing, but a kitten pinched
# big enough scares them away.
from levelkit import *

QUESTION = tr({
    "en": "Two dogs are picking on the kitten. Help it!",
    "vi": "Hai con chó đang bắt nạt chú mèo con. Hãy giúp nó!",
    "es": "Dos perros están molestando al gatito. ¡Ayúdalo!",
    "gm": "Zwei Hunde ärgern das Kätzchen. Hilf ihm!",
    "ita": "Due cani danno fastidio al gattino. Aiutalo!",
    "jp": "2匹の犬が子ネコをいじめている。助けてあげて！",
    "kr": "개 두 마리가 아기 고양이를 괴롭혀요. 도와주세요!",
    "ru": "Две собаки обижают котёнка. Помоги ему!",
    "fr": "Deux chiens embêtent le chaton. Aide-le !",
    "tr": "İki köpek yavru kediye sataşıyor. Ona yardım et!",
    "ar": "كلبان يضايقان القطة الصغيرة. ساعدها!",
    "in": "दो कुत्ते बिल्ली के बच्चे को तंग कर रहे हैं। उसकी मदद करो!",
})

HINT = tr({
    "en": "Shooing the dogs does nothing: they are not afraid of a tiny kitten. Spread two fingers on the kitten to make it big, and they run.",
    "vi": "Xua đuổi lũ chó chẳng ăn thua: chúng không sợ một chú mèo tí hon. Đặt hai ngón tay lên mèo con và kéo giãn ra để nó to lên, chúng sẽ bỏ chạy.",
    "es": "Espantar a los perros no sirve: no temen a un gatito diminuto. Separa dos dedos sobre el gatito para hacerlo grande y huirán.",
    "gm": "Die Hunde zu verscheuchen bringt nichts: Vor einem winzigen Kätzchen haben sie keine Angst. Zieh das Kätzchen mit zwei Fingern groß, dann laufen sie weg.",
    "ita": "Scacciare i cani non serve: non hanno paura di un gattino minuscolo. Allarga due dita sul gattino per farlo grande e scapperanno.",
    "jp": "犬を追いはらってもむだ。小さな子ネコはこわくない。2本の指で子ネコを広げて大きくすれば、にげていくよ。",
    "kr": "개를 쫓아도 소용없어요. 조그만 아기 고양이는 무섭지 않거든요. 두 손가락으로 아기 고양이를 벌려 크게 만들면 도망가요.",
    "ru": "Прогонять собак бесполезно: крошечного котёнка они не боятся. Разведи два пальца на котёнке, чтобы он стал большим, — и они убегут.",
    "fr": "Chasser les chiens ne sert à rien : un minuscule chaton ne leur fait pas peur. Écarte deux doigts sur le chaton pour le rendre grand, et ils filent.",
    "tr": "Köpekleri kovalamak işe yaramaz: Minicik bir kediden korkmazlar. Yavru kedinin üstünde iki parmağını açıp onu büyüt, kaçıp giderler.",
    "ar": "طرد الكلبين لا يجدي: فهما لا يخافان قطة صغيرة. باعِد إصبعين على القطة لتكبر، فيهربان.",
    "in": "कुत्तों को भगाने से कुछ नहीं होगा: उन्हें नन्ही बिल्ली से डर नहीं लगता। बिल्ली के बच्चे पर दो उँगलियाँ फैलाकर उसे बड़ा करो, वे भाग जाएँगे।",
})

SPOT = (0.0, -1.9)
GROUND_TOP = -2.3
SMALL = 0.5
DOG_X = 1.55


def dog(name, x, flip):
    """A barking dog facing the kitten; tapped, it only barks louder."""
    return obj(name, (x, GROUND_TOP + 0.6), [
        box(1.2, 1.1),
        {"type": "TapToActionNew", "onTap": [show("Angry")]}],
        [obj("Look", scale=(-1, 1) if flip else None, comps=[picture("🐕", 1.2, 4)]),
         obj("Bark", (0.45 if flip else -0.45, 0.75, -0.1), [picture("🗯️", 0.55, 6)]),
         obj("Angry", (0.0, 0.85, -0.1), [picture("💢", 0.45, 7)], active=False)])


@level("VizirIrav", 53, trick="Shooing the dogs does nothing, they are not afraid of a tiny kitten: pinch the kitten big with two fingers and they run away.")
def build():
    lv = Level("VizirIrav", 53)
    lv.scenery(background("#fff9db", "#e6fcf5"), ground(GROUND_TOP, "#b2f2bb"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    scared = "🙀"
    lv.add(
        dog("Left Dog", -DOG_X, True),
        dog("Right Dog", DOG_X, False),
        # Where the dogs run off to once the cat is big.
        obj("Left Run", (-2.3, GROUND_TOP + 0.5), [picture("🐕", 0.9, 4)],
            [obj("Dust", (0.6, -0.1, -0.1), [picture("💨", 0.5, 5)])], active=False),
        obj("Right Run", (2.3, GROUND_TOP + 0.5), [picture("🐕", 0.9, 4)],
            [obj("Dust", (-0.6, -0.1, -0.1), [picture("💨", 0.5, 5)])], scale=(-1, 1), active=False),
        obj("Spot", SPOT, children=[
            obj("Kitten", (0, 0), [
                box(1.3, 1.3, trigger=True),
                {"type": "ZoomHandler", "tagTarget": "Cat", "colRaycast": ".#BoxCollider2D",
                 "maxScale": 1.6, "minScale": SMALL, "level53": True,
                 "cat": "Look#SpriteRenderer", "winCat": emoji("😼", 1.3),
                 "enableObj": ["../../Left Run", "../../Right Run"],
                 "disableObj": ["../../Left Dog", "../../Right Dog", "Fear"],
                 "winParticle": "../../Confetti"}],
                [obj("Look", comps=[picture("🐱", 1.3, 5)]),
                 obj("Fear", (0.45, 0.55, -0.1), [picture(scared, 0.45, 6)])],
                scale=SMALL, tag="Cat")]),
        confetti((0, 0.2)))
    lv.solve("the kitten is too small to scare anyone: pinch it big") \
        .wait(20).pinch("Spot/Kitten", 3.0).wait(40)
    lv.wrong_try("shoo the dogs away by tapping them") \
        .tap("Left Dog", 30).tap("Right Dog", 30).tap("Left Dog", 30).wait(90)
    return lv


WIN_LINE = tr({
    "en": "Size matters: nobody picks on a big cat!",
    "vi": "Kích cỡ là tất cả: chẳng ai dám bắt nạt một con mèo to!",
    "es": "El tamaño importa: ¡nadie se mete con un gato grande!",
    "gm": "Größe zählt: Mit einer großen Katze legt sich keiner an!",
    "ita": "Le dimensioni contano: nessuno infastidisce un gattone!",
    "jp": "大きさがものを言う。大きなネコにはだれも手を出さない！",
    "kr": "덩치가 중요해요! 큰 고양이는 아무도 못 건드리죠!",
    "ru": "Размер имеет значение: большого кота никто не обидит!",
    "fr": "La taille compte : personne n'embête un gros chat !",
    "tr": "Boyut önemli: Kimse koca bir kediye sataşamaz!",
    "ar": "الحجم مهم: لا أحد يضايق قطًا كبيرًا!",
    "in": "आकार मायने रखता है: बड़ी बिल्ली को कोई तंग नहीं करता!",
})
