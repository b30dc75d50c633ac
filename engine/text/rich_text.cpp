// Reading the markup of texts.
#include "engine/text/rich_text.h"

#include "engine/text/unicode.h"

namespace eng {

namespace {

// Decodes a text to code points and walks them once, turning the tags it understands into
// characters and attributes and leaving the rest as written. Characters, colour indices and sprite
// indices are appended together by one helper, so the three arrays keep the same length. Open
// colour spans form a stack of indices into the colour list, and the limit here keeps those
// indices within int16_t.
constexpr size_t kMaximumAttributes = 30000;  // indices are 16-bit

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

/// The value of `name=...` inside a tag body, or empty.
std::string_view AttributeValue(std::string_view body, std::string_view name) {
    size_t at = 0;
    while ((at = body.find(name, at)) != std::string_view::npos) {
        // The name must start the body or follow a space, so `name` is not found inside
        // `filename=x`.
        bool startsWord = at == 0 || body[at - 1] == ' ';
        size_t eq = at + name.size();
        while (eq < body.size() && body[eq] == ' ') ++eq;
        if (startsWord && eq < body.size() && body[eq] == '=') {
            std::string_view rest = Trim(body.substr(eq + 1));
            if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
                size_t close = rest.find(rest.front(), 1);
                // An unclosed quote counts as no value. For "coin" in quotes, close is 5 and the 4
                // characters between are returned.
                return close == std::string_view::npos ? std::string_view{}
                                                       : rest.substr(1, close - 1);
            }
            size_t end = rest.find(' ');
            return rest.substr(0, end);
        }
        at += name.size();
    }
    return {};
}

}  // namespace

RichText ParseRichText(std::string_view text, bool markup) {
    RichText out;
    std::u32string decoded = unicode::Decode(text);
    out.chars.reserve(decoded.size());
    std::vector<int16_t> colorStack;
    auto push = [&](char32_t c, int16_t sprite) {
        out.chars.push_back(c);
        out.colorIndex.push_back(colorStack.empty() ? int16_t{-1} : colorStack.back());
        out.spriteIndex.push_back(sprite);
    };

    for (size_t i = 0; i < decoded.size(); ++i) {
        char32_t c = decoded[i];
        if (!markup || c != U'<') {
            push(c, -1);
            continue;
        }
        size_t close = decoded.find(U'>', i + 1);
        if (close == std::u32string::npos) {
            push(c, -1);
            continue;
        }
        std::string tag =
            unicode::Encode(std::u32string_view(decoded).substr(i + 1, close - i - 1));
        std::string_view body = Trim(tag);
        bool understood = true;
        if (body == "br" || body == "br/" || body == "br /") {
            push(U'\n', -1);
        } else if (body == "/color") {
            // A closing tag without an open span changes nothing but still vanishes from the text.
            if (!colorStack.empty()) colorStack.pop_back();
        } else if (body.starts_with("color=")) {
            std::string hex(Unquote(body.substr(6)));
            Color color;
            if (Color::FromHex(hex.c_str(), color) && out.colors.size() < kMaximumAttributes) {
                // Colours stay listed after their span closes, because earlier characters still
                // refer to them by index.
                out.colors.push_back(color);
                colorStack.push_back(static_cast<int16_t>(out.colors.size() - 1));
            } else {
                understood = false;
            }
        } else if (body.starts_with("sprite")) {
            std::string_view name = AttributeValue(body, "name");
            if (name.empty() && body.starts_with("sprite=")) name = Unquote(body.substr(7));
            if (!name.empty() && out.sprites.size() < kMaximumAttributes) {
                out.sprites.emplace_back(name);
                push(unicode::kObjectReplacement, static_cast<int16_t>(out.sprites.size() - 1));
            } else {
                understood = false;
            }
        } else {
            understood = false;
        }
        // The loop's own step then passes the '>'. Otherwise only the '<' is put out and reading
        // goes on right behind it, so `<x<br>` gives "<x" and a line break.
        if (understood)
            i = close;
        else
            push(c, -1);
    }
    return out;
}

}  // namespace eng
