// Link building for the settings screens.
#include "game/ui/settings/app_links.h"

#include <cctype>

namespace pondra::app_links {

// Turns free text into query values byte by byte and builds the mail link from them; the address
// goes in as given, only subject and body are encoded.
std::string EncodeQueryValue(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // A plain char may be negative from 0x80 up, which isalnum does not accept and which would
        // spoil the table index.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            // High half first: '&' is 0x26 and becomes "%26".
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
        }
    }
    return out;
}

std::string MailLink(std::string_view address, std::string_view subject, std::string_view body) {
    return "mailto:" + std::string(address) + "?subject=" + EncodeQueryValue(subject) +
           "&body=" + EncodeQueryValue(body);
}

}  // namespace pondra::app_links
