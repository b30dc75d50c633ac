// The game's version and the addresses its settings open: the store page, the support mail
// and the fan page. One place, so the rate prompt and the settings screen agree.
#pragma once

#include <string>
#include <string_view>

namespace pondra::app_links {

inline constexpr std::string_view kApplicationVersion = "1.0.0";
inline constexpr std::string_view kApplicationId = "com.pondra.game";
inline constexpr std::string_view kStorePagePrefix =
    "https://play.google.com/store/apps/details?id=";
inline constexpr std::string_view kSupportMail = "support@pondra.games";
/// The social network's app, asked whether it is installed before its link is tried.
inline constexpr std::string_view kFanPageAppId = "com.facebook.katana";
inline constexpr std::string_view kFanPageAppLink = "fb://page/pondragame";
inline constexpr std::string_view kFanPageWebLink = "https://www.facebook.com/pondragame";

/// The store page of the game.
inline std::string StorePage() {
    return std::string(kStorePagePrefix) + std::string(kApplicationId);
}

/// Percent-encodes `text` for a link's query (RFC 3986 unreserved characters stay), so a
/// typed message can never break out of the mail link or be refused for its spaces.
std::string EncodeQueryValue(std::string_view text);

/// "mailto:" + address + "?subject=" + subject + "&body=" + body, subject and body encoded.
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace pondra::app_links
