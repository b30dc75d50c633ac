# Main level 29: a locked front door beside an open window.
from levelkit import *

QUESTION = tr({
    "en": "Get into the house",
    "vi": "Hãy vào trong nhà",
    "es": "Entra en la casa",
    "gm": "Geh ins Haus",
    "ita": "Entra in casa",
    "jp": "家に入ろう",
    "kr": "집 안으로 들어가세요",
    "ru": "Войди в дом",
    "fr": "Entre dans la maison",
    "tr": "Eve gir",
    "ar": "ادخل إلى البيت",
    "in": "घर के अंदर जाओ",
})

HINT = tr({
    "en": "The door is locked and there is no key anywhere, but the window is open. Tap the window.",
    "vi": "Cửa đã khóa và không có chìa khóa nào, nhưng cửa sổ đang mở. Chạm vào cửa sổ.",
    "es": "La puerta está cerrada con llave y no hay llave por ningún lado, pero la ventana está abierta. Toca la ventana.",
    "gm": "Die Tür ist abgeschlossen und nirgends liegt ein Schlüssel, aber das Fenster ist offen. Tippe auf das Fenster.",
    "ita": "La porta è chiusa a chiave e di chiavi non ce ne sono, ma la finestra è aperta. Tocca la finestra.",
    "jp": "ドアには鍵がかかっていて鍵はどこにもない。でも窓が開いている。窓をタップしよう。",
    "kr": "문은 잠겼고 열쇠는 어디에도 없어요. 하지만 창문이 열려 있어요. 창문을 누르세요.",
    "ru": "Дверь заперта, и ключа нигде нет, зато окно открыто. Нажми на окно.",
    "fr": "La porte est fermée à clé et il n'y a de clé nulle part, mais la fenêtre est ouverte. Touche la fenêtre.",
    "tr": "Kapı kilitli ve hiçbir yerde anahtar yok ama pencere açık. Pencereye dokun.",
    "ar": "الباب مقفل ولا يوجد مفتاح في أي مكان، لكن النافذة مفتوحة. المس النافذة.",
    "in": "दरवाज़ा बंद है और कहीं चाबी नहीं है, पर खिड़की खुली है। खिड़की पर टैप करो।",
})


@level("VizirIrav", 29, trick="The door is locked and there is no key to find: the open window is the way in.")
def build():
    lv = Level("VizirIrav", 29)
    lv.scenery(background("#e0f4ff", "#bfe3f7"))
    lv.ask(QUESTION)
    lv.hint(HINT)
    lv.scenery(ground(-2.7, "#7cb342", order=-12),
               obj("Wall", (0, -0.85, 0.5), [sprite(shape("rect", (4.6, 3.6), fill="#f4d6a0"), -10)]),
               obj("Roof", (0, 1.6, 0.5), [sprite(triangle(5.2, 1.7, "#c0392b"), -9)]))
    lv.add(obj("Door", (0.9, -1.6), [sprite(shape("rounded-rect", (1.25, 2.2), fill="#8b4513", radius=0.12), 1),
                                     box(1.25, 2.2),
                                     {"type": "TapToActionNew", "trueObj": "Locked", "falseObj": "Cross",
                                      "onTap": [call(".", "TapToActionNew.Onfalse"), call(".", "TapToActionNew.OnTrue"),
                                                LOSE]}],
               [obj("Knob", (0.4, 0), [sprite(shape("circle", (0.18, 0.18), fill="#ffd166"), 2)]),
                obj("Locked", (0, 0.45), [picture("🔒", 0.55, 6), pop_animation()], active=False),
                cross("Cross", (0, -0.35, -0.1), 0.5, 6)]),
           obj("Window", (-1.1, -0.6), [sprite(shape("rounded-rect", (1.5, 1.4), fill="#3d2b1f", radius=0.06), 1),
                                        box(1.5, 1.4), {"type": "SelectionHandler", "isCorrect": True}],
               # One pane swung wide open onto the dark room, a curtain blowing out of it.
               [obj("Pane", (-0.95, 0.0, -0.05), [sprite(shape("polygon", None, fill="#9ad0f5", outline="#ffffff", width=0.06,
                                                              points=[[0.2, -0.7], [0.2, 0.7], [-0.25, 0.6], [-0.25, -0.6]]), 2)]),
                obj("ClosedPane", (0.37, 0, -0.05), [sprite(shape("rect", (0.7, 1.3), fill="#9ad0f5"), 2)]),
                obj("Curtain", (-0.2, -0.05, -0.06), [sprite(shape("polygon", None, fill="#e76f51",
                                                                  points=[[-0.2, 0.65], [0.1, 0.65], [0.0, 0.0], [-0.35, -0.6], [-0.55, -0.55]]), 3)]),
                obj("Frame", (0, 0, -0.02), [sprite(shape("rounded-rect", (1.6, 1.5), fill="#ffffff00", radius=0.08,
                                                          outline="#ffffff", width=0.12), 4)])]))
    lv.solve("the door is locked and there is no key: climb in through the open window").tap("Window")
    lv.wrong_try("the front door is the way into a house").tap("Door").wait(90)
    return lv
