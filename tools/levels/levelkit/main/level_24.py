# Main level 24: how many eggs go into an empty basket.
from levelkit import *

QUESTION = tr({
    "en": "How many eggs can you put into an empty basket?",
    "vi": "Bạn có thể bỏ bao nhiêu quả trứng vào một cái giỏ rỗng?",
    "es": "¿Cuántos huevos puedes meter en una cesta vacía?",
    "gm": "Wie viele Eier kannst du in einen leeren Korb legen?",
    "ita": "Quante uova puoi mettere in un cestino vuoto?",
    "jp": "空っぽのかごに卵はいくつ入れられる？",
    "kr": "빈 바구니에 달걀을 몇 개 넣을 수 있을까요?",
    "ru": "Сколько яиц можно положить в пустую корзину?",
    "fr": "Combien d'œufs peux-tu mettre dans un panier vide ?",
    "tr": "Boş bir sepete kaç yumurta koyabilirsin?",
    "ar": "كم بيضة يمكنك أن تضع في سلة فارغة؟",
    "in": "एक खाली टोकरी में तुम कितने अंडे रख सकते हो?",
})

HINT = tr({
    "en": "Only one: after the first egg, the basket is not empty any more.",
    "vi": "Chỉ một quả thôi: sau quả đầu tiên, cái giỏ đâu còn rỗng nữa.",
    "es": "Solo uno: después del primero, la cesta ya no está vacía.",
    "gm": "Nur eins: Nach dem ersten Ei ist der Korb nicht mehr leer.",
    "ita": "Solo uno: dopo il primo uovo il cestino non è più vuoto.",
    "jp": "1個だけ。1個入れたら、かごはもう空っぽじゃないからね。",
    "kr": "딱 하나요. 첫 달걀을 넣고 나면 바구니는 더 이상 비어 있지 않으니까요.",
    "ru": "Только одно: после первого яйца корзина уже не пустая.",
    "fr": "Un seul : après le premier œuf, le panier n'est plus vide.",
    "tr": "Sadece bir tane: ilk yumurtadan sonra sepet artık boş değil.",
    "ar": "بيضة واحدة فقط: بعد البيضة الأولى لم تعد السلة فارغة.",
    "in": "सिर्फ़ एक: पहला अंडा रखते ही टोकरी खाली नहीं रहती।",
})


@level("VizirIrav", 24, trick="Read the question literally: after the first egg the basket is no longer empty, so the answer is one.")
def build():
    lv = Level("VizirIrav", 24)
    lv.scenery(background("#fff8e1", "#ffe0b2"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    eggs = [(-2.2, -0.6), (-1.75, -0.45), (-1.3, -0.62), (-1.95, -0.05), (-1.5, 0.05), (-1.05, -0.15),
            (-1.75, 0.5), (-1.3, 0.55)]
    lv.scenery(obj("Table", (0, -1.15), [sprite(shape("rounded-rect", (5.8, 0.3), fill="#a0673a", radius=0.1), 1)]),
               obj("Basket", (1.2, -0.3), [picture("🧺", 1.8, 3)]),
               obj("Eggs", None, None, [obj("Egg%d" % i, p, [picture("🥚", 0.55, 4)]) for i, p in enumerate(eggs)]))
    lv.add(counter(1))
    count_to(lv.solve("one: after the first egg the basket is not empty any more"), 1)
    count_to(lv.wrong_try("all eight eggs fit in that big basket"), 8)
    return lv
