# Question level 7: a crowd of smiling faces.
from levelkit import *
from levelkit.question_mode import *

QUESTION = tr({
    "en": "Which face appears exactly once?",
    "vi": "Khuôn mặt nào chỉ xuất hiện đúng một lần?",
    "es": "¿Qué cara aparece exactamente una vez?",
    "gm": "Welches Gesicht kommt genau einmal vor?",
    "ita": "Quale faccina compare esattamente una volta?",
    "jp": "ちょうど1回だけ出てくる\n顔はどれ？",
    "kr": "딱 한 번만 나오는 얼굴은\n무엇일까요?",
    "ru": "Какое лицо встречается ровно один раз?",
    "fr": "Quel visage apparaît exactement une fois ?",
    "tr": "Hangi yüz tam olarak bir kez görünüyor?",
    "ar": "أيُّ وجهٍ يظهر مرةً واحدةً فقط؟",
    "in": "कौन-सा चेहरा ठीक एक बार दिखता है?",
})

HINT = tr({
    "en": "Look at the eyes. One face has bigger eyes than all the others. The faces with closed eyes do not appear at all.",
    "vi": "Hãy nhìn vào đôi mắt. Có một khuôn mặt có mắt to hơn tất cả những khuôn mặt khác. Những khuôn mặt nhắm mắt thì không hề có.",
    "es": "Fíjate en los ojos. Una cara tiene los ojos más grandes que todas las demás. Las caras con los ojos cerrados no aparecen ni una vez.",
    "gm": "Achte auf die Augen. Ein Gesicht hat größere Augen als alle anderen. Die Gesichter mit geschlossenen Augen kommen gar nicht vor.",
    "ita": "Guarda gli occhi. Una faccina ha gli occhi più grandi di tutte le altre. Quelle con gli occhi chiusi non ci sono proprio.",
    "jp": "目をよく見て。1つだけ、ほかより目が大きい顔があるよ。目を閉じた顔は1つもないよ。",
    "kr": "눈을 잘 보세요. 다른 얼굴보다 눈이 큰 얼굴이 하나 있어요. 눈을 감은 얼굴은 아예 없어요.",
    "ru": "Посмотри на глаза. У одного лица глаза больше, чем у всех остальных. Лиц с закрытыми глазами нет вовсе.",
    "fr": "Regarde les yeux. Un visage a de plus grands yeux que tous les autres. Les visages aux yeux fermés n'y sont pas du tout.",
    "tr": "Gözlere bak. Bir yüzün gözleri diğerlerinden daha büyük. Gözleri kapalı yüzler hiç yok.",
    "ar": "انظر إلى العيون. هناك وجه واحد عيناه أكبر من عيون الوجوه الأخرى. أما الوجوه ذات العيون المغمضة فلا وجود لها أصلًا.",
    "in": "आँखों को ध्यान से देखो। एक चेहरे की आँखें बाकी सबसे बड़ी हैं। बंद आँखों वाले चेहरे तो हैं ही नहीं।",
})


@level("question", 7, trick="Exactly once means not zero times: the faces with closed eyes never appear, the one with big eyes does, once.", taps_win=True)
def build():
    lv = question_level(7, QUESTION, HINT, [card_picture(g) for g in ["😀", "😁", "😃", "😄"]], 2,
                        "the face with the bigger eyes; the closed-eyed ones never appear", 1,
                        "the face with closed eyes is not in the grid even once", ("#fff3b0", "#fffbe6"))
    faces = []
    for row, y in enumerate([2.2, 1.46, 0.72]):
        for col in range(6):
            glyph = "😃" if (row, col) == (1, 3) else "😀"
            faces.append(obj("Face%d%d" % (row, col), (-2.1 + col * 0.84, y), [picture(glyph, 0.66, 2)]))
    lv.scenery(obj("Stage", (0, -0.6), None, faces))
    return lv
