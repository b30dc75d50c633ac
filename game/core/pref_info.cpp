// Progress store accessors.
#include "game/core/pref_info.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/store/memory_store.h"
#include "game/services/analytics.h"
#include "game/ui/hint/hint_displays.h"

namespace pondra {
namespace {
// Turns each progress value into a read or write of a named key in the bound store; the default
// for a key that was never written is given at the read. The accessors reach the store through
// Store() and the time through Now(), which share these two pointers and fall back when Bind has
// set none. Values are not cached here, so the next read sees the last write. Neither pointer is
// owned: a bound store and clock must outlive their use. A getter and its setter must keep the
// same key and text format, or saved progress is no longer found.
eng::KeyValueStore* gStore = nullptr;
const eng::Clock* gClock = nullptr;
}  // namespace

// Null is allowed for either one: the next Store() call then takes the memory fallback, and Now()
// the system clock.
void PrefInfo::Bind(eng::KeyValueStore* store, const eng::Clock* clock) {
    gStore = store;
    gClock = clock;
}

eng::KeyValueStore& PrefInfo::Store() {
    if (!gStore) {
        // A forgotten Bind is a programming error; fall back to memory so nothing is lost silently.
        static eng::MemoryStore fallback;
        eng::LogError("PrefInfo used before a store was bound; using a memory store");
        // Kept as the bound store, so the error is logged once and later calls share the same
        // values. A later Bind replaces it without copying those values over.
        gStore = &fallback;
    }
    return *gStore;
}

eng::DateTime PrefInfo::Now() {
    static const eng::SystemClock systemClock;
    return (gClock ? gClock : &systemClock)->Now();
}

void PrefInfo::BeginBatch() {
    Store().BeginBatch();
}
void PrefInfo::CommitBatch() {
    Store().CommitBatch();
}

int PrefInfo::GetCoin() {
    return Store().GetInt("Coin", 0);
}
void PrefInfo::SetCoin(int total) {
    Store().SetInt("Coin", total);
}
// The argument is an amount added to the stored coins: 120 coins and 30 give 150. A negative
// amount takes coins away with no floor applied here.
void PrefInfo::AddCoin(int total) {
    Store().SetInt("Coin", GetCoin() + total);
}

int PrefInfo::TotalHint() {
    return Store().GetInt("Hint", 1);
}
// A store without the key counts as 1 hint, so a first SetHint(-1) writes 0. The displays are
// handed the total just written.
void PrefInfo::SetHint(int delta) {
    int total = TotalHint() + delta;
    Store().SetInt("Hint", total);
    RefreshHintDisplays(total);
}

// Unlimited hearts report the cap and leave the stored count untouched, so that count is back when
// the mode is turned off. A missing key means full hearts, 5 by default, and a stored -1 reads as
// 0.
int PrefInfo::GetHeart() {
    if (IsUnlimited()) return TotalExtraLife();
    return std::max(0, Store().GetInt("Heart", TotalExtraLife()));
}
void PrefInfo::SetHeart(int count) {
    Store().SetInt("Heart", count);
}
int PrefInfo::TotalExtraLife() {
    return Store().GetInt("TotalExtraLife", 5);
}
void PrefInfo::SetTotalExtraLife(int total) {
    Store().SetInt("TotalExtraLife", total);
}
bool PrefInfo::IsUnlimited() {
    return Store().GetInt("UnlimitedHeart", 0) == 1;
}
void PrefInfo::SetUnlimited(bool active) {
    Store().SetInt("UnlimitedHeart", active ? 1 : 0);
}

eng::DateTime PrefInfo::GetLastDieTime() {
    // Checked apart from the parse so that a player with no saved time is not logged as having a
    // damaged one. The current time is returned but not stored, so the start keeps moving until
    // SetLastDieTime writes one.
    if (!Store().HasKey("LastDieTime")) return Now();
    std::string text = Store().GetString("LastDieTime", "");
    if (auto t = eng::DateTime::Parse(text)) return *t;
    // Written only by the game, so this means a damaged value: count from now, which
    // never grants hearts the player did not wait for.
    eng::LogWarning("LastDieTime \"", text, "\" is unreadable; using the current time");
    return Now();
}
// The text must stay in a form DateTime::Parse accepts, since GetLastDieTime reads it back that
// way.
void PrefInfo::SetLastDieTime(eng::DateTime time) {
    Store().SetString("LastDieTime", time.ToString());
}

float PrefInfo::GetIQ() {
    return Store().GetFloat("IQ", 85.0f);
}
void PrefInfo::SetIQ(float iq) {
    Store().SetFloat("IQ", iq);
}

bool PrefInfo::IsUsingAd() {
    return Store().GetInt("AdEnabled", 1) == 1;
}
void PrefInfo::SetAd(bool active) {
    Store().SetInt("AdEnabled", active ? 1 : 0);
}

bool PrefInfo::HasShownCannonTutorial() {
    return Store().HasKey("ShowTutCanon");
}
void PrefInfo::SetShownCannonTutorial() {
    Store().SetInt("ShowTutCanon", 1);
}

std::string PrefInfo::UnlockedLevelKey(GameMode mode) {
    return "TotalUnlockedLevel_" + std::string(ModeName(mode));
}
int PrefInfo::GetTotalUnlockedLevel(GameMode mode) {
    return Store().GetInt(UnlockedLevelKey(mode), 1);
}
void PrefInfo::SetTotalUnlockedLevel(int total, GameMode mode) {
    Store().SetInt(UnlockedLevelKey(mode), total);
}

std::string PrefInfo::StatsKey(int level, GameMode mode) {
    return "Stats_" + std::to_string(level) + "_" + std::string(ModeName(mode));
}
// Without stored stats level 1 reads "01", no stars but unlocked, and other levels read "00". This
// matches the default of 1 in GetTotalUnlockedLevel.
std::string PrefInfo::GetLevelStats(int level, GameMode mode) {
    return Store().GetString(StatsKey(level, mode), level == 1 ? "01" : "00");
}
// Three stars on an unlocked level are stored as "31". The star count must stay within 0 to 9,
// because StarsOf reads a single character: 10 would be stored as "101" and read back as 1.
void PrefInfo::SetLevelStats(int level, GameMode mode, int totalStar, bool isUnlocked) {
    Store().SetString(StatsKey(level, mode), std::to_string(totalStar) + (isUnlocked ? "1" : "0"));
}
int PrefInfo::StarsOf(const std::string& stats) {
    if (stats.empty() || stats[0] < '0' || stats[0] > '9') return 0;
    return stats[0] - '0';
}

bool PrefInfo::IsUnlocked(int id, int type) {
    // Item 0 of type 0 is owned without a stored flag, whatever SetUnlocked wrote for it; it is
    // also what GetCurrentSkin(0) falls back to.
    if (id == 0 && type == 0) return true;
    return Store().GetInt("Lock_" + std::to_string(type) + "_" + std::to_string(id), 0) != 0;
}
void PrefInfo::SetUnlocked(int id, bool active, int type) {
    Store().SetInt("Lock_" + std::to_string(type) + "_" + std::to_string(id), active ? 1 : 0);
    // The event counts items from 1, so id 0 is logged as CHARACTER_UNLOCK_1.
    Analytics::Log("CHARACTER_UNLOCK_" + std::to_string(id + 1));
}
int PrefInfo::GetCurrentSkin(int type) {
    return Store().GetInt("Skin" + std::to_string(type), 0);
}
void PrefInfo::SetCurrentSkin(int id, int type) {
    Store().SetInt("Skin" + std::to_string(type), id);
}

int PrefInfo::GetGem() {
    return Store().GetInt("Gem", 0);
}
void PrefInfo::SetGem(int count) {
    Store().SetInt("Gem", count);
}

void PrefInfo::SetPassLevelSpecial(int level) {
    Store().SetInt("PassSpecial" + std::to_string(level), 1);
}
bool PrefInfo::IsLevelSpecialPassed(int level) {
    return Store().GetInt("PassSpecial" + std::to_string(level), 0) == 1;
}

int PrefInfo::CurrentDailyIndex() {
    return Store().GetInt(CurrentDailyIndexStr, 0);
}
int PrefInfo::GetDayClaim() {
    return Store().GetInt(DayClaimed, 0);
}
bool PrefInfo::Complete7Day() {
    return Store().GetInt(Complete7DayStr, 0) != 0;
}
void PrefInfo::SetComplete7Day() {
    Store().SetInt(Complete7DayStr, 1);
}
// The index runs from 0 to 6 and wraps: a claim at index 6 makes next 7, which records the
// completed week and puts the index back to 0. DayClaimed is not wrapped, so starting from nothing
// the eighth claim leaves it at 8 with the index at 1.
void PrefInfo::SetCurrentDailyGiftIndex() {
    int next = CurrentDailyIndex() + 1;
    Store().SetInt(CurrentDailyIndexStr, next);
    if (next >= 7) {
        if (!Complete7Day()) SetComplete7Day();
        Store().SetInt(CurrentDailyIndexStr, 0);
    }
    Store().SetInt(DayClaimed, GetDayClaim() + 1);
}
std::string PrefInfo::TimeLastDayLogin() {
    return Store().GetString(LastDayLoginStr, "");
}
// Only the date is kept, so two claims on one day store the same text.
void PrefInfo::SaveTimeLastLogin(eng::DateTime time) {
    Store().SetString(LastDayLoginStr, time.ToDateString());
}

std::string PrefInfo::SkinAdsKey(int id) {
    return "SkinAds" + std::to_string(id);
}
int PrefInfo::GetSkinAds(int id, int type) {
    const std::string key = SkinAdsKey(id);
    const std::string old = key + "_" + std::to_string(type);
    if (Store().HasKey(old)) {
        // Never fewer videos than either key counted: the move loses none of them.
        const int watched = std::max(Store().GetInt(key, 0), Store().GetInt(old, 0));
        // The new count and the removal of the old key are saved as one change, so a kill in
        // between cannot lose the count. With 2 under the item's key and 3 under the old one, 3 is
        // kept.
        Batch batch;
        Store().SetInt(key, watched);
        Store().DeleteKey(old);
    }
    return Store().GetInt(key, 0);
}
void PrefInfo::SetSkinAds(int id, int watched) {
    Store().SetInt(SkinAdsKey(id), watched);
}

std::string PrefInfo::HintKey(GameMode mode, int level) {
    return "Hint" + std::string(ModeName(mode)) + std::to_string(level);
}

// Spaces around an entry are dropped and the rest must be a whole int: "3, 5" gives 3 and 5, while
// one bad entry, as in "3,x,5", rejects the stored list as a whole.
std::vector<int> PrefInfo::GetIntList(const std::string& key, const std::string& fallback) {
    auto parse = [](const std::string& text, std::vector<int>& out) {
        out.clear();
        size_t start = 0;
        // The bound includes the end of the text, so a trailing comma leads to one more, empty
        // part and the list is refused.
        while (start <= text.size()) {
            size_t comma = text.find(',', start);
            std::string_view part(text.data() + start,
                                  (comma == std::string::npos ? text.size() : comma) - start);
            while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
            while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
            int v = 0;
            auto r = std::from_chars(part.data(), part.data() + part.size(), v);
            // from_chars succeeds on a leading number and stops there, so without the end check
            // "12a" would pass as 12. A number too large for int is caught by the error code.
            if (part.empty() || r.ec != std::errc() || r.ptr != part.data() + part.size())
                return false;
            out.push_back(v);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        return true;
    };
    std::vector<int> values;
    std::string stored = Store().GetString(key, fallback);
    // A missing key also ends here, because GetString then returns the fallback text.
    if (parse(stored, values)) return values;
    eng::LogWarning("stored list ", key, " = \"", stored, "\" is not a list of numbers; using \"",
                    fallback, "\"");
    // The parser clears the list first, so no numbers of the rejected text remain. Its result is
    // not checked: a fallback with a bad entry yields the numbers before that entry.
    parse(fallback, values);
    return values;
}

}  // namespace pondra
