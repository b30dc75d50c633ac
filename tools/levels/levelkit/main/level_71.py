# Main level 71: twelve apples, you take away eight; the question asks how many YOU have, so
# the answer is eight, rung on a bell one ring an apple.
from levelkit import *

QUESTION = tr({
    "en": "There are 12 apples. You take away 8. How many apples do you have?",
    "vi": "Có 12 quả táo. Bạn lấy đi 8 quả. Bạn có bao nhiêu quả táo?",
    "es": "Hay 12 manzanas. Te llevas 8. ¿Cuántas manzanas tienes?",
    "gm": "Da sind 12 Äpfel. Du nimmst 8 weg. Wie viele Äpfel hast du?",
    "ita": "Ci sono 12 mele. Ne prendi 8. Quante mele hai?",
    "jp": "リンゴが12こある。きみが8こ取った。きみのリンゴはいくつ？",
    "kr": "사과가 12개 있어요. 당신이 8개를 가져갔어요. 당신에게는 사과가 몇 개 있나요?",
    "ru": "Лежит 12 яблок. Ты забираешь 8. Сколько яблок у тебя?",
    "fr": "Il y a 12 pommes. Tu en prends 8. Combien de pommes as-tu ?",
    "tr": "12 elma var. Sen 8 tanesini alıyorsun. Kaç elman var?",
    "ar": "هناك 12 تفاحة. أخذتَ منها 8. كم تفاحة معك؟",
    "in": "12 सेब हैं। तुम 8 ले लेते हो। तुम्हारे पास कितने सेब हैं?",
})

RING = tr({
    "en": "Ring once for each apple, then OK",
    "vi": "Rung một lần cho mỗi quả táo, rồi bấm OK",
    "es": "Toca una vez por manzana y luego OK",
    "gm": "Läute einmal pro Apfel, dann OK",
    "ita": "Suona una volta per ogni mela, poi OK",
    "jp": "リンゴ1こにつき1回鳴らして、OK",
    "kr": "사과 하나에 한 번씩 울리고 OK",
    "ru": "Позвони по разу за яблоко и нажми OK",
    "fr": "Sonne une fois par pomme, puis OK",
    "tr": "Her elma için bir kez çal, sonra OK",
    "ar": "اقرع مرة عن كل تفاحة ثم OK",
    "in": "हर सेब के लिए एक बार बजाओ, फिर OK",
})

HINT = tr({
    "en": "Read the question again: it asks how many apples YOU have, not how many are left. You took eight, so you have eight.",
    "vi": "Đọc lại câu hỏi: nó hỏi BẠN có bao nhiêu quả, không phải còn lại bao nhiêu. Bạn đã lấy tám quả, vậy bạn có tám quả.",
    "es": "Vuelve a leer la pregunta: pregunta cuántas manzanas tienes TÚ, no cuántas quedan. Te llevaste ocho, así que tienes ocho.",
    "gm": "Lies die Frage noch einmal: Sie fragt, wie viele Äpfel DU hast, nicht wie viele übrig sind. Du hast acht genommen, also hast du acht.",
    "ita": "Rileggi la domanda: chiede quante mele hai TU, non quante ne restano. Ne hai prese otto, quindi ne hai otto.",
    "jp": "もう一度問題を読もう。聞いているのは残りの数ではなく、きみが持っている数。8こ取ったから、きみのリンゴは8こ。",
    "kr": "질문을 다시 읽어 보세요. 남은 개수가 아니라 당신이 가진 개수를 묻고 있어요. 여덟 개를 가져갔으니 여덟 개예요.",
    "ru": "Перечитай вопрос: спрашивают, сколько яблок у ТЕБЯ, а не сколько осталось. Ты забрал восемь, значит, у тебя восемь.",
    "fr": "Relis la question : elle demande combien de pommes TU as, pas combien il en reste. Tu en as pris huit, donc tu en as huit.",
    "tr": "Soruyu yeniden oku: Kaç elma kaldığını değil, SENİN kaç elman olduğunu soruyor. Sekiz tane aldın, yani sekiz elman var.",
    "ar": "اقرأ السؤال مرة أخرى: إنه يسأل كم تفاحة معك أنت، لا كم بقي. أخذتَ ثماني تفاحات، إذن معك ثمانٍ.",
    "in": "सवाल फिर से पढ़ो: पूछा है कि तुम्हारे पास कितने सेब हैं, यह नहीं कि कितने बचे। तुमने आठ लिए, तो तुम्हारे पास आठ हैं।",
})

WIN_LINE = tr({
    "en": "Eight! The ones you took are the ones you have.",
    "vi": "Tám quả! Quả nào bạn lấy thì là của bạn.",
    "es": "¡Ocho! Las que te llevaste son las que tienes.",
    "gm": "Acht! Die du genommen hast, die hast du auch.",
    "ita": "Otto! Quelle che hai preso sono quelle che hai.",
    "jp": "8こ！取ったリンゴこそ、きみのリンゴ。",
    "kr": "여덟 개! 가져간 사과가 바로 당신 사과예요.",
    "ru": "Восемь! Что забрал, то у тебя и есть.",
    "fr": "Huit ! Celles que tu as prises, tu les as.",
    "tr": "Sekiz! Aldıkların, senin olanlardır.",
    "ar": "ثمانٍ! ما أخذتَه هو ما معك.",
    "in": "आठ! जो तुमने लिए, वही तुम्हारे पास हैं।",
})

APPLES = 8
MAX_RINGS = 12
BELL_AT = (-1.2, -3.3)
OK_AT = (1.35, -3.3)


def apples(top):
    """The twelve apples in three rows of four, under the question."""
    return obj("Apples", (0, top), None, [
        obj("Apple%d" % i, (-1.5 + 1.0 * (i % 4), -0.5 - 0.8 * (i // 4)), [picture("🍎", 0.72, 3)])
        for i in range(12)])


@level("VizirIrav", 71, trick="Twelve apples, you take away eight: the question asks how many apples you have, not how many are left, so the answer is the eight you took.")
def build():
    lv = Level("VizirIrav", 71)
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(background("#fff8e7", "#f1e3c8"),
               obj("Table", (0, lv.play_top - 1.4, 0.5), [
                   sprite(shape("rounded-rect", (4.6, 2.6), fill="#e9c46a", radius=0.3,
                                outline="#bc8a3c", width=0.1), 1)]),
               apples(lv.play_top),
               label(lv.text_key("Ring"), RING, 0.3, pos=(0, lv.play_top - 3.5), wrap=5.2))
    dots_at = lv.play_top - 3.05
    # One counter per ring: the n-th lights the n-th dot, so the player sees how many rang.
    counters = []
    for n in range(1, MAX_RINGS + 1):
        action = [show("../../Dots/Dot%d" % n)]
        if n == APPLES:
            action += [hide("../../Ok/Wrong"), show("../../Ok/Right")]
        if n == APPLES + 1:
            action += [hide("../../Ok/Right"), show("../../Ok/Wrong")]
        counters.append(obj("Ring%d" % n, comps=[{"type": "CounterAction", "numberOfCount": n,
                                                  "action": action}]))
    ring_all = [call("../Rings/Ring%d" % n, "CounterAction.Increase") for n in range(1, MAX_RINGS + 1)]
    dots_y = dots_at
    dots = [obj("Dot%d" % n, (-2.2 + 0.4 * (n - 1), dots_y), [
        sprite(shape("circle", (0.26, 0.26), fill="#ffb703", outline="#fb8500", width=0.04), 5),
        pop_animation()], active=False) for n in range(1, MAX_RINGS + 1)]

    def ok_face(name, actions, active):
        return obj(name, (0, 0), [
            sprite(shape("rounded-rect", (1.9, 1.0), fill="#118ab2", radius=0.4), 4), box(1.9, 1.0),
            {"type": "TapToActionNew", "onTap": actions}], [
            obj("Caption", (0, 0.02, -0.01), [shared_text("/Common/OkText", "OK", 0.5, "#ffffff", 6)])],
            active=active)
    lv.add(
        obj("Rings", children=counters),
        obj("Dots", children=dots),
        obj("Bell", BELL_AT, [
            picture("🛎️", 1.3, 5), circle(0.65),
            {"type": "PlaySound", "sfx": "clickAnswer"},
            {"type": "TapToAction", "onTap": ring_all + [call(".", "PlaySound.PlaySfx"),
                                                         call(".", "Animator.Play", "Ding")]},
            {"type": "Animator", "states": [{"name": "Ding", "clip": {"length": 0.2, "tracks": [
                {"property": "scale", "keys": [[0, [1, 1]], [0.07, [1.12, 0.9]], [0.2, [1, 1]]]}]}}]}]),
        obj("Ok", OK_AT, children=[
            ok_face("Wrong", [show("../../Cross"), LOSE], True),
            ok_face("Right", [play("../../Confetti"), WIN], False)]),
        cross("Cross", (OK_AT[0] + 1.05, OK_AT[1] + 0.45, -0.5), 0.6),
        confetti((0, lv.play_top - 1.4)))
    lv.solve("the question asks how many YOU have: the eight you took") \
        .taps("Bell", APPLES, gap=8).tap("Ok/Right").wait(30)
    lv.wrong_try("twelve take away eight leaves four") \
        .taps("Bell", 4, gap=8).tap("Ok/Wrong").wait(60)
    return lv
