# Main level 67: the help line's display says "please hold"; dialling gets nowhere, keeping a
# finger on the phone does what it says.
from levelkit import *

QUESTION = tr({
    "en": "Get through to someone on the help line",
    "vi": "Hãy gọi được cho nhân viên tổng đài hỗ trợ",
    "es": "Consigue hablar con alguien de la línea de ayuda",
    "gm": "Erreiche jemanden bei der Hotline",
    "ita": "Riesci a parlare con qualcuno del servizio clienti",
    "jp": "サポート窓口の人と話そう",
    "kr": "고객센터 상담원과 통화해 보세요",
    "ru": "Дозвонись до оператора горячей линии",
    "fr": "Parle à quelqu'un du service d'assistance",
    "tr": "Yardım hattında biriyle görüş",
    "ar": "تحدّث إلى أحد موظفي خط المساعدة",
    "in": "हेल्पलाइन पर किसी से बात करो",
})

DISPLAY = tr({
    "en": "All lines are busy. Please hold.",
    "vi": "Tất cả các đường dây đều bận. Vui lòng giữ máy.",
    "es": "Todas las líneas están ocupadas. No suelte el teléfono.",
    "gm": "Alle Leitungen sind belegt. Bitte halten.",
    "ita": "Tutte le linee sono occupate. Tenga la linea.",
    "jp": "ただいま混み合っています。受話器をはなさずにお待ちください。",
    "kr": "모든 회선이 통화 중입니다. 수화기를 놓지 말고 기다려 주세요.",
    "ru": "Все линии заняты. Не отпускайте трубку.",
    "fr": "Toutes les lignes sont occupées. Ne lâchez pas.",
    "tr": "Tüm hatlar meşgul. Lütfen ahizeyi bırakmayın.",
    "ar": "جميع الخطوط مشغولة. لا تترك السماعة من فضلك.",
    "in": "सभी लाइनें व्यस्त हैं। कृपया होल्ड करें।",
})

ANSWER = tr({
    "en": "Hello! How can I help you?",
    "vi": "Xin chào! Tôi có thể giúp gì cho bạn?",
    "es": "¡Hola! ¿En qué puedo ayudarle?",
    "gm": "Hallo! Wie kann ich helfen?",
    "ita": "Pronto! Come posso aiutarla?",
    "jp": "お待たせしました！ご用件をどうぞ。",
    "kr": "안녕하세요! 무엇을 도와드릴까요?",
    "ru": "Здравствуйте! Чем могу помочь?",
    "fr": "Bonjour ! Comment puis-je vous aider ?",
    "tr": "Merhaba! Size nasıl yardımcı olabilirim?",
    "ar": "مرحبًا! كيف يمكنني مساعدتك؟",
    "in": "नमस्ते! मैं आपकी क्या मदद कर सकता हूँ?",
})

HINT = tr({
    "en": "Do what the display says: hold. Keep your finger on the phone and don't let go.",
    "vi": "Làm đúng như màn hình nói: giữ máy. Đặt ngón tay lên điện thoại và đừng buông ra.",
    "es": "Haz lo que dice la pantalla: no sueltes el teléfono. Mantén el dedo sobre él.",
    "gm": "Tu, was die Anzeige sagt: halten. Lass den Finger auf dem Telefon und nicht los.",
    "ita": "Fai quello che dice il display: tieni. Tieni il dito sul telefono e non lasciarlo.",
    "jp": "表示のとおりにしよう。電話を指で押さえたまま、はなさないで。",
    "kr": "화면에 적힌 대로 하세요. 전화기를 손가락으로 누른 채 놓지 마세요.",
    "ru": "Сделай, как написано на табло: держи трубку. Прижми палец к телефону и не отпускай.",
    "fr": "Fais ce que dit l'écran : ne lâche pas. Garde ton doigt sur le téléphone.",
    "tr": "Ekranın dediğini yap: bırakma. Parmağını telefonun üstünde tut.",
    "ar": "افعل ما تقوله الشاشة: لا تترك السماعة. أبقِ إصبعك على الهاتف ولا ترفعه.",
    "in": "डिस्प्ले जो कहता है वही करो: होल्ड। फ़ोन पर उंगली रखे रहो, छोड़ो मत।",
})

WIN_LINE = tr({
    "en": "You held, they answered. Patience on the line!",
    "vi": "Bạn giữ máy, họ nghe máy. Kiên nhẫn là được!",
    "es": "No soltaste y te contestaron. ¡Qué paciencia!",
    "gm": "Du hast gehalten, sie haben abgehoben. Geduld zahlt sich aus!",
    "ita": "Hai tenuto la linea e ti hanno risposto. Che pazienza!",
    "jp": "はなさず待ったら、つながった！",
    "kr": "놓지 않고 기다렸더니 연결됐어요!",
    "ru": "Не отпустил — и тебе ответили. Вот это терпение!",
    "fr": "Tu n'as pas lâché, on t'a répondu. Quelle patience !",
    "tr": "Bırakmadın, cevap verdiler. Sabır hatta kazanır!",
    "ar": "لم تترك السماعة فأجابوك. يا لك من صبور!",
    "in": "तुमने होल्ड किया, उन्होंने जवाब दिया। क्या धैर्य है!",
})

PHONE_AT = (0, -0.45)
KEY = 0.78
KEY_ROWS = (-2.3, -3.2)
DISPLAY_AT = (0, 1.35)


def key(digit, pos):
    """A key of the keypad: it beeps, and the display only says its sentence again."""
    return obj("Key%s" % digit, pos, [
        sprite(shape("rounded-rect", (KEY, KEY), fill="#f1f3f5", radius=0.2, outline="#adb5bd",
                     width=0.05), 4),
        box(KEY, KEY),
        {"type": "PlaySound", "sfx": "clickSFX"},
        {"type": "TapToAction", "onTap": [call(".", "PlaySound.PlaySfx"),
                                          call(".", "Animator.Play", "Press"),
                                          call("../Display", "Animator.Play", "Again")]},
        {"type": "Animator", "states": [{"name": "Press", "clip": {"length": 0.16, "tracks": [
            {"property": "scale", "keys": [[0, [1, 1]], [0.06, [0.88, 0.88]], [0.16, [1, 1]]]}]}}]}],
        [obj("Digit", (0, 0.02, -0.01), [plain_text(digit, 0.42, "#343a40", 6)])])


@level("VizirIrav", 67, trick="The display says \"please hold\": dialling does nothing, keeping a finger on the phone gets an answer.")
def build():
    lv = Level("VizirIrav", 67)
    lv.scenery(background("#e7f5ff", "#d0ebff"),
               obj("Desk", (0, -1.55, 0.5), [sprite(shape("rounded-rect", (5.4, 0.5), fill="#b08968",
                                                          radius=0.12), -5)]))
    lv.ask(QUESTION)
    lv.hint(HINT)
    keys = [key(str(d), (-1.9 + 0.95 * i, KEY_ROWS[0])) for i, d in enumerate("12345")] + \
           [key(str(d), (-1.9 + 0.95 * i, KEY_ROWS[1])) for i, d in enumerate("67890")]
    lv.add(
        obj("Display", DISPLAY_AT, [
            sprite(shape("rounded-rect", (4.9, 1.35), fill="#2b8a3e", radius=0.18,
                         outline="#1b4332", width=0.1), 3),
            {"type": "Animator", "states": [{"name": "Again", "clip": {"length": 0.3, "tracks": [
                {"property": "scale", "keys": [[0, [1, 1]], [0.1, [1.04, 1.04]], [0.3, [1, 1]]]}]}}]}], [
            obj("Busy", (0, 0, -0.01), [text(lv.text_key("Display"), DISPLAY, 0.3, "#d3f9d8", 5,
                                             wrap=4.5)]),
            obj("Answer", (0, 0, -0.01), [text(lv.text_key("Answer"), ANSWER, 0.34, "#ffffff", 5,
                                               wrap=4.5)], active=False)]),
        obj("Phone", PHONE_AT, [
            picture("☎️", 2.6, 4),
            circle(1.1),
            {"type": "PlaySound", "sfx": "switchpad"},
            # A tap on the phone only rings the busy tone.
            {"type": "TapToAction", "onTap": [call(".", "PlaySound.PlaySfx"),
                                              call("../Display", "Animator.Play", "Again")]},
            {"type": "PressHoldToActionObj", "action": [
                call("../Operator", "CountingToActionNew.CountDown"), show("../Ring")]}]),
        obj("Ring", (PHONE_AT[0], PHONE_AT[1], -0.1), [
            sprite(shape("circle", (2.7, 2.7), fill="#00000000", outline="#40c057", width=0.14), 5),
            pop_animation()], active=False),
        # The operator picks up a moment after the hold.
        obj("Operator", comps=[{"type": "CountingToActionNew", "timeToAction": 0.6, "action": [
            hide("../Display/Busy"), show("../Display/Answer"), play("../Confetti"), WIN]}]),
        *keys,
        confetti(DISPLAY_AT))
    lv.solve("the display says please hold: keep a finger on the phone").hold("Phone", 80).wait(60)
    lv.wrong_try("dial a number, then call again").taps("Key1", 3, gap=10).tap("Phone").wait(90)
    return lv
