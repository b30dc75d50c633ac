// The wall clock the game may read (hearts, daily gift, ad pacing): local civil time,
// replaceable by a manual clock in tests. Game logic never reads the system time itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// A local date and time to the second, kept as seconds since 1970-01-01 00:00:00 of
/// the local calendar (so differences are plain subtraction).
struct DateTime {
    int64_t seconds = 0;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0);
    void ToCivil(int& year, int& month, int& day, int& hour, int& minute, int& second) const;
    DateTime Date() const { return {seconds - ((seconds % 86400) + 86400) % 86400}; }
    DateTime AddSeconds(int64_t s) const { return {seconds + s}; }
    DateTime AddMinutes(int64_t m) const { return {seconds + m * 60}; }
    DateTime AddDays(int64_t d) const { return {seconds + d * 86400}; }
    int64_t DaysSinceEpoch() const {
        return (seconds - (((seconds % 86400) + 86400) % 86400)) / 86400;
    }

    /// "2026-12-23 14:05:09": the one stored format, independent of any locale.
    std::string ToString() const;
    /// "2026-12-23".
    std::string ToDateString() const;
    /// Parses either form above; anything else is nullopt.
    static std::optional<DateTime> Parse(std::string_view text);

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

/// The machine's local time.
class SystemClock final : public Clock {
  public:
    DateTime Now() const override;
};

/// A clock that stands still until told otherwise.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(DateTime now = DateTime::FromCivil(2026, 1, 1, 12)) : now_(now) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(int64_t seconds) { now_.seconds += seconds; }

  private:
    DateTime now_;
};

}  // namespace eng
