# Adds the texts of the home family's screens (home, IQ packs, level selection, the lock
# screen) to every language.
#
#   flock /tmp/pondra_i18n.lock python3 tools/screens/home_texts.py
import json
import os

I18N = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', 'content', 'i18n'))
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


def main():
    for index, code in enumerate(LANGS):
        path = os.path.join(I18N, code + ".json")
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
        for key, texts in TEXTS.items():
            table[key] = texts[index]
        with open(path, "w", encoding="utf-8") as f:
            json.dump(table, f, ensure_ascii=False, indent=2, sort_keys=True)
            f.write("\n")


if __name__ == "__main__":
    main()
