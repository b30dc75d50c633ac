# Words more than one level shows, written once in every language.
from .texts import tr

MONDAY = tr({
    "en": "Monday",
    "vi": "Thứ Hai",
    "es": "Lunes",
    "gm": "Montag",
    "ita": "Lunedì",
    "jp": "月曜日",
    "kr": "월요일",
    "ru": "Понедельник",
    "fr": "Lundi",
    "tr": "Pazartesi",
    "ar": "الاثنين",
    "in": "सोमवार",
})
