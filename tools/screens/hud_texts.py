# The texts of the in-game HUD and the hint screens.
# tools/content.py merges them into the language tables; one owner a key.
TEXTS = {
    "/Common/Skip": {
        "en": "Skip", "vi": "Bỏ qua", "es": "Saltar", "gm": "Überspringen", "ita": "Salta",
        "jp": "スキップ", "kr": "건너뛰기", "ru": "Пропустить", "fr": "Passer", "tr": "Geç",
        "ar": "تخطَّ", "in": "छोड़ें"},
    "/Common/NoAds": {
        "en": "No ads", "vi": "Tắt QC", "es": "Sin anuncios", "gm": "Ohne Werbung",
        "ita": "No pubblicità", "jp": "広告なし", "kr": "광고 제거", "ru": "Без рекламы",
        "fr": "Sans pub", "tr": "Reklamsız", "ar": "بلا إعلانات", "in": "विज्ञापन हटाएँ"},
    "/Hint/OutOfHintsTitle": {
        "en": "Out of hints", "vi": "Hết gợi ý", "es": "Sin pistas", "gm": "Keine Tipps mehr",
        "ita": "Suggerimenti finiti", "jp": "ヒント切れ", "kr": "힌트 없음",
        "ru": "Подсказки закончились", "fr": "Plus d'indices", "tr": "İpucu kalmadı",
        "ar": "نفدت التلميحات", "in": "संकेत खत्म"},
    "/Hint/WatchForThisHint": {
        "en": "Watch a video for this hint", "vi": "Xem video để nhận gợi ý này",
        "es": "Mira un vídeo y obtén esta pista", "gm": "Video ansehen für diesen Tipp",
        "ita": "Guarda un video per questo suggerimento", "jp": "動画でこのヒントを見る",
        "kr": "영상 보고 이 힌트 보기", "ru": "Смотреть видео ради этой подсказки",
        "fr": "Regarde une vidéo pour cet indice", "tr": "Bu ipucu için video izle",
        "ar": "شاهد فيديو لتحصل على هذا التلميح", "in": "यह संकेत पाने के लिए वीडियो देखें"},
}
