// Civil-date arithmetic (Howard Hinnant's days-from-civil algorithm) and the clocks.
#include "engine/core/clock.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace eng {
namespace {

// Turns calendar fields into seconds since 1970-01-01 and back, and reads or prints them as text.
// Both directions pass through a day count, worked out by two helpers that begin the year in March
// so that the leap day comes last. Parse leans on the round trip through FromCivil and ToCivil to
// reject days a month does not have. SystemClock feeds local time fields through the same path, so
// its result carries no time zone.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // belongs to era -1, which keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year is 1969 by now, giving era 4 and doe 135080; 4 * 146097 + 135080 is
    // 719468, so the result is 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Removing the leap days first keeps the last day of a four-year run in its year: doe 1460
    // gives 1459 / 365, which is 3.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

bool ReadInt(std::string_view s, size_t pos, size_t len, int& out) {
    if (pos + len > s.size()) return false;
    auto r = std::from_chars(s.data() + pos, s.data() + pos + len, out);
    return r.ec == std::errc() && r.ptr == s.data() + pos + len;
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    return {DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
            hour * 3600 + minute * 60 + second};
}

void DateTime::ToCivil(int& year, int& month, int& day, int& hour, int& minute, int& second) const {
    int64_t days = DaysSinceEpoch();
    // DaysSinceEpoch rounds down, so the rest is never negative: seconds of -1 give day -1 and
    // 86399, or 23:59:59.
    int64_t rest = seconds - days * 86400;
    CivilFromDays(days, year, month, day);
    hour = static_cast<int>(rest / 3600);
    minute = static_cast<int>(rest / 60 % 60);
    second = static_cast<int>(rest % 60);
}

std::string DateTime::ToString() const {
    int y, mo, d, h, mi, s;
    ToCivil(y, mo, d, h, mi, s);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return buf;
}

std::string DateTime::ToDateString() const {
    int y, mo, d, h, mi, s;
    ToCivil(y, mo, d, h, mi, s);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, mo, d);
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    if (!ReadInt(text, 0, 4, y) || text[4] != '-' || !ReadInt(text, 5, 2, mo) || text[7] != '-' ||
        !ReadInt(text, 8, 2, d))
        return std::nullopt;
    if (text.size() == 19) {
        if (text[10] != ' ' || !ReadInt(text, 11, 2, h) || text[13] != ':' ||
            !ReadInt(text, 14, 2, mi) || text[16] != ':' || !ReadInt(text, 17, 2, s))
            return std::nullopt;
    }
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // 2026-02-31 becomes the day count of 3 March, which comes back with a different day and
    // month.
    DateTime dt = FromCivil(y, mo, d, h, mi, s);
    int cy, cm, cd, ch, cmi, cs;
    dt.ToCivil(cy, cm, cd, ch, cmi, cs);
    if (cd != d || cm != mo) return std::nullopt;  // 31 February and the like
    return dt;
}

DateTime SystemClock::Now() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec);
}

}  // namespace eng
