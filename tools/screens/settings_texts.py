# Adds the texts of the utility screens (pause, settings, language picker, feedback form,
# rate prompt, quit confirmation, no-internet notice) to every language.
#
#   flock /tmp/pondra_i18n.lock python3 tools/screens/settings_texts.py
import json
import os

I18N = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', 'content', 'i18n'))
LANGS = ["en", "vi", "es", "gm", "ita", "jp", "kr", "ru", "fr", "tr", "ar", "in"]

# key -> texts in the order of LANGS. "/Common/OkText", "/Common/HomeText",
# "/Common/MessageText", "/Settings/VersionText", "/FeedbackPanel/FeedbackSuccess",
# "/Message/RestoreSuccess" and the rate prompt's first keys are there already.
TEXTS = {
    "/Pause/Title": ["Paused", "Tạm dừng", "Pausa", "Pause", "In pausa", "一時停止", "일시 정지",
                     "Пауза", "Pause", "Duraklatıldı", "إيقاف مؤقت", "रुका हुआ"],
    "/Pause/ResumeText": ["Resume", "Tiếp tục", "Continuar", "Weiter", "Riprendi", "再開",
                          "계속하기", "Продолжить", "Reprendre", "Devam et", "استئناف",
                          "जारी रखें"],
    "/Pause/RetryText": ["Retry", "Chơi lại", "Reintentar", "Nochmal", "Riprova", "リトライ",
                         "다시 하기", "Заново", "Rejouer", "Tekrar dene", "إعادة المحاولة",
                         "फिर से खेलें"],
    "/Pause/LevelsText": ["Levels", "Màn chơi", "Niveles", "Level", "Livelli", "レベル", "레벨",
                          "Уровни", "Niveaux", "Bölümler", "المراحل", "लेवल"],
    "/Pause/ShopText": ["Shop", "Cửa hàng", "Tienda", "Shop", "Negozio", "ショップ", "상점",
                        "Магазин", "Boutique", "Mağaza", "المتجر", "दुकान"],
    "/Settings/Title": ["Settings", "Cài đặt", "Ajustes", "Einstellungen", "Impostazioni", "設定",
                        "설정", "Настройки", "Paramètres", "Ayarlar", "الإعدادات", "सेटिंग्स"],
    "/Settings/SoundText": ["Sound", "Âm thanh", "Sonido", "Ton", "Suoni", "効果音", "효과음",
                            "Звук", "Son", "Ses", "الصوت", "ध्वनि"],
    "/Settings/MusicText": ["Music", "Nhạc", "Música", "Musik", "Musica", "音楽", "음악", "Музыка",
                            "Musique", "Müzik", "الموسيقى", "संगीत"],
    "/Settings/VibrationText": ["Vibration", "Rung", "Vibración", "Vibration", "Vibrazione",
                                "バイブ", "진동", "Вибрация", "Vibration", "Titreşim",
                                "الاهتزاز", "कंपन"],
    "/Settings/LanguageText": ["Language", "Ngôn ngữ", "Idioma", "Sprache", "Lingua", "言語",
                               "언어", "Язык", "Langue", "Dil", "اللغة", "भाषा"],
    "/Settings/GraphicsHighText": ["Graphics: High", "Đồ họa: Cao", "Gráficos: altos",
                                   "Grafik: Hoch", "Grafica: alta", "画質：高", "그래픽: 높음",
                                   "Графика: высокая", "Graphismes : élevés", "Grafik: Yüksek",
                                   "الرسومات: عالية", "ग्राफ़िक्स: उच्च"],
    "/Settings/GraphicsLowText": ["Graphics: Low", "Đồ họa: Thấp", "Gráficos: bajos",
                                  "Grafik: Niedrig", "Grafica: bassa", "画質：低", "그래픽: 낮음",
                                  "Графика: низкая", "Graphismes : bas", "Grafik: Düşük",
                                  "الرسومات: منخفضة", "ग्राफ़िक्स: निम्न"],
    "/Settings/FeedbackText": ["Send feedback", "Gửi góp ý", "Enviar comentarios",
                               "Feedback senden", "Invia un feedback", "ご意見を送る",
                               "의견 보내기", "Отправить отзыв", "Envoyer un avis",
                               "Geri bildirim gönder", "أرسل ملاحظاتك", "सुझाव भेजें"],
    "/Settings/RateText": ["Rate us", "Đánh giá", "Valóranos", "Bewerte uns", "Valutaci",
                           "評価する", "평가하기", "Оцени нас", "Note-nous", "Bizi değerlendir",
                           "قيّمنا", "हमें रेट करें"],
    "/Settings/FanPageText": ["Our page", "Trang của chúng tôi", "Nuestra página",
                              "Unsere Seite", "La nostra pagina", "公式ページ", "공식 페이지",
                              "Наша страница", "Notre page", "Sayfamız", "صفحتنا",
                              "हमारा पेज"],
    "/Settings/RestoreText": ["Restore purchases", "Khôi phục giao dịch", "Restaurar compras",
                              "Käufe wiederherstellen", "Ripristina acquisti", "購入を復元",
                              "구매 복원", "Восстановить покупки", "Restaurer les achats",
                              "Satın alımları geri yükle", "استعادة المشتريات",
                              "खरीदारी बहाल करें"],
    "/Language/Title": ["Choose a language", "Chọn ngôn ngữ", "Elige un idioma",
                        "Wähle eine Sprache", "Scegli una lingua", "言語を選んでください",
                        "언어를 선택하세요", "Выбери язык", "Choisis une langue", "Bir dil seç",
                        "اختر لغة", "भाषा चुनें"],
    "/FeedbackPanel/Title": ["Feedback", "Góp ý", "Comentarios", "Feedback", "Feedback",
                             "ご意見", "의견", "Отзыв", "Ton avis", "Geri bildirim",
                             "ملاحظات", "सुझाव"],
    "/FeedbackPanel/Placeholder": ["Type your message here...", "Nhập lời nhắn của bạn...",
                                   "Escribe aquí tu mensaje...",
                                   "Schreib hier deine Nachricht...",
                                   "Scrivi qui il tuo messaggio...", "ここにメッセージを入力...",
                                   "여기에 메시지를 입력하세요...",
                                   "Напиши здесь своё сообщение...", "Écris ton message ici...",
                                   "Mesajını buraya yaz...", "اكتب رسالتك هنا...",
                                   "अपना संदेश यहाँ लिखें..."],
    "/FeedbackPanel/SendText": ["Send", "Gửi", "Enviar", "Senden", "Invia", "送信", "보내기",
                                "Отправить", "Envoyer", "Gönder", "إرسال", "भेजें"],
    "/Rate/SubmitText": ["Submit", "Gửi đánh giá", "Valorar", "Bewerten", "Valuta", "評価を送信",
                         "평가 제출", "Оценить", "Valider", "Değerlendir", "إرسال التقييم",
                         "रेटिंग भेजें"],
    "/Quit/Title": ["Leaving already?", "Bạn đi rồi sao?", "¿Ya te vas?", "Schon gehen?",
                    "Te ne vai già?", "もう終わりますか？", "벌써 가시나요?", "Уже уходишь?",
                    "Tu pars déjà ?", "Şimdiden mi gidiyorsun?", "هل ستغادر بالفعل؟",
                    "अभी से जा रहे हैं?"],
    "/Quit/MessageText": ["Do you really want to quit the game?",
                          "Bạn có thật sự muốn thoát trò chơi?",
                          "¿De verdad quieres salir del juego?",
                          "Möchtest du das Spiel wirklich beenden?",
                          "Vuoi davvero uscire dal gioco?", "本当にゲームを終了しますか？",
                          "정말 게임을 종료할까요?", "Ты правда хочешь выйти из игры?",
                          "Tu veux vraiment quitter le jeu ?",
                          "Oyundan gerçekten çıkmak istiyor musun?",
                          "هل تريد حقًا الخروج من اللعبة؟",
                          "क्या आप सच में गेम छोड़ना चाहते हैं?"],
    "/Quit/QuitText": ["Quit", "Thoát", "Salir", "Beenden", "Esci", "終了", "종료", "Выйти",
                       "Quitter", "Çık", "خروج", "बाहर निकलें"],
    "/Quit/StayText": ["Stay", "Ở lại", "Quedarme", "Bleiben", "Resta", "続ける", "머무르기",
                       "Остаться", "Rester", "Kal", "البقاء", "रुकें"],
    "/NoInternet/Title": ["No connection", "Không có kết nối", "Sin conexión",
                          "Keine Verbindung", "Nessuna connessione", "接続がありません",
                          "연결 없음", "Нет подключения", "Pas de connexion", "Bağlantı yok",
                          "لا يوجد اتصال", "कोई कनेक्शन नहीं"],
    "/NoInternet/MessageText": ["Please check your internet connection and try again.",
                                "Vui lòng kiểm tra kết nối Internet rồi thử lại.",
                                "Comprueba tu conexión a internet e inténtalo de nuevo.",
                                "Bitte überprüfe deine Internetverbindung und versuche es "
                                "erneut.",
                                "Controlla la connessione a Internet e riprova.",
                                "インターネット接続を確認して、もう一度お試しください。",
                                "인터넷 연결을 확인한 후 다시 시도해 주세요.",
                                "Проверь подключение к интернету и попробуй снова.",
                                "Vérifie ta connexion Internet et réessaie.",
                                "Lütfen internet bağlantını kontrol edip tekrar dene.",
                                "يرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.",
                                "कृपया अपना इंटरनेट कनेक्शन जाँचें और फिर से कोशिश करें।"],
}

# Keys the screens of this family read that other scripts add; checked, not written.
USED = ["/Common/OkText", "/Common/HomeText", "/Common/MessageText", "/Settings/VersionText",
        "/FeedbackPanel/FeedbackSuccess", "/Message/RestoreSuccess", "/Rate/Title",
        "/Rate/MessageText", "/Rate/LaterText", "/Rate/ThankForReviewText"]


def main():
    missing = []
    for i, code in enumerate(LANGS):
        path = os.path.join(I18N, code + ".json")
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        for key, texts in TEXTS.items():
            assert len(texts) == len(LANGS), key
            table[key] = texts[i]
        missing += ["%s %s" % (code, key) for key in USED if not table.get(key)]
        with open(path, "w", encoding="utf-8") as f:
            json.dump(table, f, ensure_ascii=False, indent=2, sort_keys=True)
            f.write("\n")
    for entry in missing:
        print("missing:", entry)


if __name__ == "__main__":
    main()
