// Writing and checking the desktop store's ledger.
#include "game/services/purchase_ledger.h"

#include <algorithm>
#include <charconv>

#include "engine/core/excerpt.h"
#include "game/services/products.h"

namespace pondra {
namespace {

// Turns the ledger into one line of text and back. WriteLedger joins the counter, the owned
// products and the open transactions into name=value fields; ReadLedger splits that text again and
// lets a value in only after checking it against the product table or the number range. What is
// refused is described to the caller while reading goes on, so one damaged entry does not cost the
// player the others. The counter is settled last, because it depends on which open transactions
// were accepted.
constexpr std::string_view kTransactionPrefix = "local-";

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // An empty list such as "owned=" has no parts; without this it would yield one empty id, which
    // ReadLedger would report as refused. Empty parts between separators are kept: "a,,b" gives
    // three.
    if (text.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

/// A decimal number in 1..kMaxTransactionNumber, digits only; 0 otherwise.
int64_t CheckedNumber(std::string_view digits) {
    // No int64_t needs more than 19 digits; a 19-digit number that is still too large makes
    // from_chars report an error below.
    if (digits.empty() || digits.size() > 19) return 0;
    // from_chars would take a leading minus sign, so the characters are checked first.
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    int64_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return value >= 1 && value <= kMaxTransactionNumber ? value : 0;
}

}  // namespace

int64_t LocalTransactionNumber(std::string_view id) {
    if (!id.starts_with(kTransactionPrefix)) return 0;
    return CheckedNumber(id.substr(kTransactionPrefix.size()));
}

// Ids go in unescaped, so they must not contain ';' or ',', which ReadLedger splits on.
std::string WriteLedger(const PurchaseLedger& ledger) {
    std::string text = "next=" + std::to_string(ledger.next) + ";owned=";
    for (size_t i = 0; i < ledger.owned.size(); ++i) text += (i ? "," : "") + ledger.owned[i];
    text += ";open=";
    for (size_t i = 0; i < ledger.open.size(); ++i)
        text += (i ? "," : "") + ledger.open[i].id + ":" + ledger.open[i].productId;
    return text;
}

PurchaseLedger ReadLedger(std::string_view text, std::vector<std::string>& refused) {
    PurchaseLedger ledger;
    auto refuse = [&](std::string_view what, std::string_view why) {
        refused.push_back(eng::QuotedExcerpt(what) + ": " + std::string(why));
    };
    int64_t next = 0;
    for (std::string_view field : Split(text, ';')) {
        const size_t eq = field.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view name = field.substr(0, eq);
        const std::string_view value = field.substr(eq + 1);
        if (name == "next") {
            next = CheckedNumber(value);
            if (next == 0) refuse(value, "not a transaction counter");
        } else if (name == "owned") {
            // An id listed twice is kept once and not reported as refused.
            for (std::string_view id : Split(value, ',')) {
                const ProductInfo* product = FindProduct(id);
                if (!product || product->type != ProductType::NonConsumable)
                    refuse(id, "not a product that can be owned");
                else if (std::find(ledger.owned.begin(), ledger.owned.end(), id) ==
                         ledger.owned.end())
                    ledger.owned.emplace_back(id);
            }
        } else if (name == "open") {
            for (std::string_view entry : Split(value, ',')) {
                const size_t colon = entry.find(':');
                // Without a colon, npos makes this the whole entry and productId stays empty,
                // which matches no product, so the entry is refused.
                const std::string_view id = entry.substr(0, colon);
                const std::string_view productId =
                    colon == std::string_view::npos ? std::string_view() : entry.substr(colon + 1);
                const bool repeated =
                    std::any_of(ledger.open.begin(), ledger.open.end(),
                                [&](const StoreTransaction& t) { return t.id == id; });
                // The first test that fails gives the reason. Of two entries with the same id, the
                // earlier accepted one stays.
                if (LocalTransactionNumber(id) == 0)
                    refuse(entry, "not a transaction of this store");
                else if (!FindProduct(productId))
                    refuse(entry, "not a product of the game");
                else if (repeated)
                    refuse(entry, "a transaction listed twice");
                else
                    ledger.open.push_back({std::string(id), std::string(productId)});
            }
        }
    }
    // A counter that went missing must not hand out an id twice.
    ledger.next = std::max<int64_t>(next, 1);
    // With "next" missing and local-2 and local-1 open, the counter goes from 1 to 3. Accepted
    // numbers are at most kMaxTransactionNumber, so adding 1 cannot overflow.
    for (const StoreTransaction& t : ledger.open)
        ledger.next = std::max(ledger.next, LocalTransactionNumber(t.id) + 1);
    return ledger;
}

}  // namespace pondra
