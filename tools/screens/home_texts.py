# The texts of the home family's screens (home, IQ packs, level selection, the lock
# screen).
# tools/content.py merges them into the language tables; one owner a key.
LANGS = ["en", "vi", "es", "gm", "ita", "jp", "kr", "ru", "fr", "tr", "ar", "in"]

# key -> texts in the order of LANGS. "Common/CompleteLevel" and "Common/ToUnlock" frame a
# number: "Complete" 50 "levels to unlock".
TEXTS = {
    "Common/CompleteLevel": ["Complete", "Hoàn thành", "Completa", "Schaffe", "Completa",
                             "メインのレベルを", "메인 레벨", "Пройди", "Termine", "Açmak için",
                             "أكمل", "अनलॉक करने के लिए"],
    "Common/ToUnlock": ["levels to unlock", "màn để mở khóa", "niveles para desbloquear",
                        "Level zum Freischalten", "livelli per sbloccare", "クリアで解放",
                        "개를 깨면 열려요", "уровней, чтобы открыть", "niveaux pour débloquer",
                        "seviye tamamla", "مستوى لفتحه", "लेवल पूरे करें"],
    "/Home/NoAdsText": ["No ads", "Bỏ QC", "Sin anuncios", "Werbefrei", "No pubblicità",
                        "広告なし", "광고 제거", "Без рекламы", "Sans pub", "Reklamsız",
                        "بلا إعلانات", "विज्ञापन हटाएँ"],
    "/Home/IQModeText": ["IQ packs", "Gói IQ", "Packs de IQ", "IQ-Pakete", "Pacchetti QI",
                         "IQパック", "IQ 팩", "IQ-наборы", "Packs de QI", "IQ paketleri",
                         "حزم الذكاء", "IQ पैक"],
    "/IQPack/Title": ["IQ packs", "Gói IQ", "Packs de IQ", "IQ-Pakete", "Pacchetti QI",
                      "IQパック", "IQ 팩", "IQ-наборы", "Packs de QI", "IQ paketleri",
                      "حزم الذكاء", "IQ पैक"],
    "/IQPack/PackText": ["Pack", "Gói", "Pack", "Paket", "Pacchetto", "パック", "팩", "Набор",
                         "Pack", "Paket", "الحزمة", "पैक"],
    "/IQPack/TenLevels": ["10 levels", "10 màn", "10 niveles", "10 Level", "10 livelli",
                          "10レベル", "10레벨", "10 уровней", "10 niveaux", "10 seviye",
                          "10 مستويات", "10 लेवल"],
}
