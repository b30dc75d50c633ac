// The desktop store's ledger as text, and reading it back with every value checked: the
// text lives in the player's store file, so a damaged or edited entry must be refused,
// never granted and never able to overflow the transaction counter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/purchase_store.h"

namespace pondra {

/// Transaction numbers stay at or below this, far above anything a player reaches and
/// far below where counting on could overflow.
inline constexpr int64_t kMaxTransactionNumber = 1'000'000'000'000'000;

struct PurchaseLedger {
    /// The number of the next transaction ("local-<next>").
    int64_t next = 1;
    /// Non-consumables the player owns.
    std::vector<std::string> owned;
    /// Completed purchases the game has not finished granting.
    std::vector<StoreTransaction> open;

    bool operator==(const PurchaseLedger&) const = default;
};

/// "local-<n>" with n in 1..kMaxTransactionNumber, or 0 when `id` is not one.
int64_t LocalTransactionNumber(std::string_view id);

/// "next=3;owned=pondra_remove_ads;open=local-2:pondra_hint_pack1,local-1:...".
std::string WriteLedger(const PurchaseLedger& ledger);

/// Reads ledger text. An entry that is not a well-formed transaction of a known product,
/// an owned product that is not a known non-consumable, a repeated transaction id or a
/// counter out of range is left out and described in `refused`. The counter is always
/// above every open transaction's number.
PurchaseLedger ReadLedger(std::string_view text, std::vector<std::string>& refused);

}  // namespace pondra
