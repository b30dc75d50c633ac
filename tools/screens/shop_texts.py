# Adds the texts of the economy screens (skin shop, coin shop, daily gift) to every language.
#
#   flock /tmp/pondra_i18n.lock python3 tools/screens/shop_texts.py
import json
import os

I18N = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', 'content', 'i18n'))
LANGS = ["en", "vi", "es", "gm", "ita", "jp", "kr", "ru", "fr", "tr", "ar", "in"]

# key -> texts in the order of LANGS ("/Shop/NotEnoughMoney" and the "/Common/..." keys the
# screens use are there already)
TEXTS = {
    "/Shop/Title": ["Skins", "Trang phục", "Aspectos", "Outfits", "Personaggi", "きせかえ",
                    "스킨", "Облики", "Tenues", "Kostümler", "الأزياء", "स्किन"],
    "/Shop/SkinsTab": ["Skins", "Trang phục", "Aspectos", "Outfits", "Personaggi", "キャラ",
                       "스킨", "Облики", "Tenues", "Kostümler", "الأزياء", "स्किन"],
    "/Shop/CoinsTab": ["Free coins", "Xu miễn phí", "Monedas gratis", "Gratis-Münzen",
                       "Monete gratis", "無料コイン", "무료 코인", "Бесплатные монеты",
                       "Pièces gratuites", "Bedava altın", "عملات مجانية", "मुफ़्त सिक्के"],
    "/Shop/FreeCoins": ["Watch a video for free coins", "Xem video để nhận xu miễn phí",
                        "Mira un vídeo y gana monedas", "Sieh ein Video für Gratis-Münzen",
                        "Guarda un video per avere monete", "動画を見てコインをもらおう",
                        "영상을 보고 무료 코인 받기", "Посмотри видео и получи монеты",
                        "Regarde une vidéo pour des pièces", "Video izle, bedava altın kazan",
                        "شاهد فيديو واحصل على عملات مجانية", "वीडियो देखें, मुफ़्त सिक्के पाएँ"],
    "/Shop/Use": ["Use", "Dùng", "Usar", "Anziehen", "Usa", "使う", "사용", "Надеть",
                  "Utiliser", "Kullan", "استخدام", "चुनें"],
    "/Shop/InUse": ["In use", "Đang dùng", "En uso", "Angezogen", "In uso", "使用中", "사용 중",
                    "Надето", "Utilisé", "Kullanılıyor", "مستخدم", "चुना हुआ"],
    "/Shop/Skin1": ["Kitty", "Mèo con", "Gatito", "Kätzchen", "Micio", "ネコ", "고양이",
                    "Котик", "Minou", "Kedicik", "قطة", "बिल्ली"],
    "/Shop/Skin2": ["Puppy", "Cún con", "Perrito", "Welpe", "Cucciolo", "イヌ", "강아지",
                    "Щенок", "Chiot", "Köpecik", "جرو", "पिल्ला"],
    "/Shop/Skin3": ["Panda", "Gấu trúc", "Panda", "Panda", "Panda", "パンダ", "판다", "Панда",
                    "Panda", "Panda", "باندا", "पांडा"],
    "/Shop/Skin4": ["Fox", "Cáo", "Zorro", "Fuchs", "Volpe", "キツネ", "여우", "Лиса",
                    "Renard", "Tilki", "ثعلب", "लोमड़ी"],
    "/Shop/Skin5": ["Froggy", "Ếch", "Ranita", "Frosch", "Ranocchio", "カエル", "개구리",
                    "Лягушонок", "Grenouille", "Kurbağa", "ضفدع", "मेंढक"],
    "/Shop/Skin6": ["Monkey", "Khỉ", "Mono", "Affe", "Scimmia", "サル", "원숭이", "Обезьянка",
                    "Singe", "Maymun", "قرد", "बंदर"],
    "/Shop/Skin7": ["Tiger", "Hổ", "Tigre", "Tiger", "Tigre", "トラ", "호랑이", "Тигр",
                    "Tigre", "Kaplan", "نمر", "बाघ"],
    "/Shop/Skin8": ["Unicorn", "Kỳ lân", "Unicornio", "Einhorn", "Unicorno", "ユニコーン",
                    "유니콘", "Единорог", "Licorne", "Tek boynuzlu at", "وحيد القرن", "यूनिकॉर्न"],
    "/CoinShop/Title": ["Shop", "Cửa hàng", "Tienda", "Shop", "Negozio", "ショップ", "상점",
                        "Магазин", "Boutique", "Mağaza", "المتجر", "दुकान"],
    "/CoinShop/YourHints": ["Your hints", "Gợi ý của bạn", "Tus pistas", "Deine Tipps",
                            "I tuoi suggerimenti", "ヒントの数", "내 힌트", "Твои подсказки",
                            "Tes indices", "İpuçların", "تلميحاتك", "आपके संकेत"],
    "/CoinShop/WatchForHint": ["Watch a video: +1 hint", "Xem video: +1 gợi ý",
                               "Mira un vídeo: +1 pista", "Video ansehen: +1 Tipp",
                               "Guarda un video: +1 suggerimento", "動画を見て ヒント+1",
                               "영상 보고 힌트 +1", "Видео: +1 подсказка",
                               "Regarde une vidéo : +1 indice", "Video izle: +1 ipucu",
                               "شاهد فيديو: +1 تلميح", "वीडियो देखें: +1 संकेत"],
    "/CoinShop/HintPack1": ["5 hints", "5 gợi ý", "5 pistas", "5 Tipps", "5 suggerimenti",
                            "ヒント5個", "힌트 5개", "5 подсказок", "5 indices", "5 ipucu",
                            "5 تلميحات", "5 संकेत"],
    "/CoinShop/HintPack2": ["10 hints", "10 gợi ý", "10 pistas", "10 Tipps", "10 suggerimenti",
                            "ヒント10個", "힌트 10개", "10 подсказок", "10 indices", "10 ipucu",
                            "10 تلميحات", "10 संकेत"],
    "/CoinShop/HintPack3": ["20 hints", "20 gợi ý", "20 pistas", "20 Tipps", "20 suggerimenti",
                            "ヒント20個", "힌트 20개", "20 подсказок", "20 indices", "20 ipucu",
                            "20 تلميحًا", "20 संकेत"],
    "/CoinShop/HintPack4": ["40 hints", "40 gợi ý", "40 pistas", "40 Tipps", "40 suggerimenti",
                            "ヒント40個", "힌트 40개", "40 подсказок", "40 indices", "40 ipucu",
                            "40 تلميحًا", "40 संकेत"],
    "/CoinShop/RemoveAds": ["Remove ads", "Gỡ quảng cáo", "Quitar anuncios", "Werbung entfernen",
                            "Rimuovi pubblicità", "広告を消す", "광고 제거", "Убрать рекламу",
                            "Supprimer les pubs", "Reklamları kaldır", "إزالة الإعلانات",
                            "विज्ञापन हटाएँ"],
    "/CoinShop/Restore": ["Restore purchases", "Khôi phục giao dịch", "Restaurar compras",
                          "Käufe wiederherstellen", "Ripristina acquisti", "購入を復元",
                          "구매 복원", "Восстановить покупки", "Restaurer les achats",
                          "Satın alımları geri yükle", "استعادة المشتريات", "खरीदारी बहाल करें"],
    "/Daily/Title": ["Daily Gift", "Quà hằng ngày", "Regalo diario", "Tagesgeschenk",
                     "Regalo del giorno", "デイリーギフト", "일일 선물", "Ежедневный подарок",
                     "Cadeau du jour", "Günlük hediye", "الهدية اليومية", "रोज़ का तोहफ़ा"],
    "/Daily/Claim": ["Claim", "Nhận", "Recoger", "Abholen", "Ritira", "受け取る", "받기",
                     "Забрать", "Récupérer", "Al", "استلم", "लें"],
    "/Daily/ClaimX2": ["Claim x2", "Nhận x2", "Recoger x2", "x2 abholen", "Ritira x2",
                       "2倍で受け取る", "2배 받기", "Забрать x2", "Récupérer x2", "2 kat al",
                       "استلم x2", "x2 लें"],
    "/Daily/NextGift": ["Next gift in", "Quà tiếp theo sau", "Próximo regalo en",
                        "Nächstes Geschenk in", "Prossimo regalo tra", "次のギフトまで",
                        "다음 선물까지", "Следующий подарок через", "Prochain cadeau dans",
                        "Sonraki hediyeye kalan", "الهدية التالية بعد", "अगला तोहफ़ा"],
    "/Daily/GiftReady": ["Your gift is ready!", "Quà của bạn đã sẵn sàng!",
                         "¡Tu regalo está listo!", "Dein Geschenk ist bereit!",
                         "Il tuo regalo è pronto!", "ギフトが届いています！",
                         "선물이 준비됐어요!", "Твой подарок готов!",
                         "Ton cadeau est prêt !", "Hediyen hazır!", "هديتك جاهزة!",
                         "आपका तोहफ़ा तैयार है!"],
    "/Daily/SeeYouTomorrow": ["Come back tomorrow for more!", "Mai quay lại nhận tiếp nhé!",
                              "¡Vuelve mañana por más!", "Komm morgen wieder!",
                              "Torna domani per altri regali!", "また明日来てね！",
                              "내일 또 오세요!", "Возвращайся завтра!",
                              "Reviens demain !", "Yarın yine gel!", "عد غدًا للمزيد!",
                              "कल फिर आइए!"],
}


def main():
    for i, lang in enumerate(LANGS):
        path = os.path.join(I18N, lang + ".json")
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        for key, texts in TEXTS.items():
            assert len(texts) == len(LANGS), key
            table[key] = texts[i]
        with open(path, "w", encoding="utf-8") as f:
            json.dump(table, f, ensure_ascii=False, indent=2, sort_keys=True)
            f.write("\n")
        print(path)


if __name__ == "__main__":
    main()
