# Rough text measuring, so that a level can leave room for its question in the longest of
# its twelve languages before the game measures it for real (the layout test does, with the
# game's fonts). Widths are in ems, from the Noto faces the game uses.
import unicodedata


def char_width(ch):
    o = ord(ch)
    if ch == " ":
        return 0.26
    if 0x1100 <= o <= 0x11FF or 0x2E80 <= o <= 0x9FFF or 0xAC00 <= o <= 0xD7AF or \
            0xF900 <= o <= 0xFAFF or 0xFF00 <= o <= 0xFFEF or 0x3000 <= o <= 0x303F:
        return 1.0
    if o >= 0x1F000:
        return 1.2
    if 0x0900 <= o <= 0x097F:  # Devanagari
        return 0.0 if unicodedata.category(ch) in ("Mn", "Mc") else 0.62
    if 0x0600 <= o <= 0x06FF:  # Arabic
        return 0.0 if unicodedata.category(ch) == "Mn" else 0.5
    if ch in ".,:;!?'’\"()[]-–|":
        return 0.3
    if ch.isdigit():
        return 0.57
    if ch.isupper():
        return 0.68
    return 0.54


def breakable_anywhere(ch):
    o = ord(ch)
    return 0x2E80 <= o <= 0x9FFF or 0x3000 <= o <= 0x30FF


def lines(text, size, wrap):
    """How many lines `text` takes at font size `size` wrapped at `wrap` world units."""
    if not wrap:
        return text.count("\n") + 1
    limit = wrap / size  # in ems
    count = 0
    for paragraph in text.split("\n"):
        count += 1
        width = 0.0
        word = 0.0
        for ch in paragraph + " ":
            w = char_width(ch)
            if ch == " " or breakable_anywhere(ch):
                piece = word + (w if breakable_anywhere(ch) else 0.0)
                if width + piece > limit and width > 0:
                    count += 1
                    width = piece
                else:
                    width += piece
                if ch == " ":
                    width += w
                word = 0.0
            else:
                word += w
    return count


def max_lines(texts, size, wrap):
    """The most lines a tr() takes in any language."""
    return max(lines(t, size, wrap) for t in texts.values())


def width(text, size):
    """The width of the widest line of `text` at font size `size`, in world units."""
    return max(sum(char_width(ch) for ch in line) for line in text.split("\n")) * size


def fit_size(texts, max_width, size):
    """The font size, at most `size`, at which a tr()'s longest language fits on one line of
    `max_width` world units."""
    widest = max(width(t, 1.0) for t in texts.values())
    return round(min(size, 0.92 * max_width / widest), 3)
