# Texts of the levels and the one merge that writes the language tables.
#
# Every key has one owner. A level's own keys (its question, labels, hint and win line) are
# written by the kit from the level's description; the screens' keys by the text modules of
# tools/screens; everything else lives in content/i18n/hand/<code>.json, edited by hand.
# content/i18n/<code>.json, which the game reads, is the merge of the three and is never
# edited: a key claimed by two owners, or missing from one language, stops the merge.
import json
import os

# The twelve interface languages, in the order the screens' text modules list them.
LANGS = ["en", "vi", "es", "gm", "ita", "jp", "kr", "ru", "fr", "tr", "ar", "in"]


class TextError(Exception):
    pass


def tr(texts):
    """A text in every language: {"en": ..., "vi": ..., ...}. Checked when the level is built."""
    missing = [code for code in LANGS if not texts.get(code)]
    extra = [code for code in texts if code not in LANGS]
    if missing or extra:
        raise TextError("texts of %r: missing %s, unknown %s" % (texts.get("en"), missing, extra))
    return dict(texts)


# Keys written while one level is built: key -> {code: text}.
_current = None


def begin():
    global _current
    _current = {}


def end():
    global _current
    done, _current = _current, None
    return done


def use(key, value):
    """Records that the level being built owns `key` with `value` (a tr() or, for a key owned
    elsewhere, None). Returns the English text."""
    if value is None:
        return None
    if isinstance(value, str):
        raise TextError("%s has only an English text (%r): give every language with tr()"
                        % (key, value))
    if _current is None:
        raise TextError("%s used outside a level" % key)
    old = _current.get(key)
    if old is not None and old != value:
        raise TextError("%s is given two different texts in one level" % key)
    _current[key] = value
    return value["en"]


def english(value):
    return value["en"] if isinstance(value, dict) else value


def claim(owners, owner, table):
    """Adds `table` (key -> {code: text}) to `owners` (key -> (owner, texts)); one owner a key,
    except that the levels of the kit may share a key when they agree on every text."""
    for key, texts in table.items():
        missing = [code for code in LANGS if not texts.get(code)]
        if missing:
            raise TextError("%s (%s) has no text in %s" % (key, owner, ", ".join(missing)))
        if key in owners:
            first, old = owners[key]
            same_family = first.split(":")[0] == owner.split(":")[0]
            if not same_family or old != texts:
                raise TextError("%s is written by both %s and %s" % (key, first, owner))
            continue
        owners[key] = (owner, texts)


def read_hand(folder):
    """The hand-written keys: content/i18n/hand/<code>.json, as key -> {code: text}."""
    table = {}
    for code in LANGS:
        path = os.path.join(folder, code + ".json")
        with open(path, encoding="utf-8") as f:
            for key, value in json.load(f).items():
                table.setdefault(key, {})[code] = value
    return table


def write_tables(folder, owners):
    """Writes content/i18n/<code>.json for every language from the merged owners."""
    from .output import write_file
    written = []
    for code in LANGS:
        table = {key: texts[code] for key, (_, texts) in owners.items()}
        path = os.path.join(folder, code + ".json")
        written.append(write_file(path, json.dumps(table, ensure_ascii=False, indent=2,
                                                   sort_keys=True) + "\n"))
    return written
