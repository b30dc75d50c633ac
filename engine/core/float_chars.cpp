// Floating-point text conversions.
#include "engine/core/float_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

namespace eng {

namespace portable_chars {
namespace {

// Longer texts are never a number the game reads.
constexpr size_t kLongestNumber = 128;

// Picking strtof for float rounds the text once, straight to T. Reading a double and narrowing it
// would round twice and could land on a neighbouring float.
template <typename T>
T Parse(const char* text, char** end) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, end);
    else
        return std::strtod(text, end);
}

// strtof and strtod need a terminating zero, which [first, last) does not promise, so they run on
// a local copy. The offset where they stop is then carried back onto `first`.
template <typename T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
    const size_t length = static_cast<size_t>(last - first);
    char buffer[kLongestNumber + 1] = {};
    // The buffer starts zeroed and is one byte longer than the most that is copied, so the copy is
    // terminated even at 128 characters.
    std::memcpy(buffer, first, length < kLongestNumber ? length : kLongestNumber);
    const char* digits = buffer[0] == '-' ? buffer + 1 : buffer;
    // from_chars knows neither leading spaces, a '+' sign nor strtod's hexadecimal form.
    const bool letterStart = *digits == 'i' || *digits == 'I' || *digits == 'n' || *digits == 'N';
    // ".5" passes, while "." and "-." do not.
    const bool digitStart = (*digits >= '0' && *digits <= '9') ||
                            (*digits == '.' && digits[1] >= '0' && digits[1] <= '9');
    if (!digitStart && !letterStart) return {first, std::errc::invalid_argument};
    // strtod would take "0x1F" as 31. Here it reads as 0 and stops at the 'x'; "-0x1F" gives -0
    // with two characters read.
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        value = buffer[0] == '-' ? -T(0) : T(0);
        return {first + (digits - buffer) + 1, std::errc()};
    }
    // The C library sets errno on a range error but does not clear it on success, so an old ERANGE
    // would otherwise be mistaken for this call's.
    errno = 0;
    char* end = nullptr;
    const T parsed = Parse<T>(buffer, &end);
    // Turns away words that merely begin like "inf" or "nan", such as "north".
    if (end == buffer) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - buffer);
    // ERANGE may also accompany a tiny but nonzero result, which is kept; only overflow to
    // infinity and underflow to zero fail, before `value` is touched.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == T(0)))
        return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

template <typename T>
std::to_chars_result Write(char* first, char* last, T value) {
    char buffer[64] = {};
    int written = 0;
    // NaN equals nothing, itself included, so the read-back test below could not recognise it.
    if (std::isnan(value)) {
        written = std::snprintf(buffer, sizeof buffer, "%s", std::signbit(value) ? "-nan" : "nan");
    } else if (std::isinf(value)) {
        written = std::snprintf(buffer, sizeof buffer, "%s", value < 0 ? "-inf" : "inf");
    } else {
        // The fewest significant digits that read back as the same number.
        const int most = std::numeric_limits<T>::max_digits10;
        // For 0.25, one digit gives "0.2", which reads back differently; two give "0.25" and the
        // loop ends.
        for (int digits = 1; digits <= most; ++digits) {
            written =
                std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
            if (Parse<T>(buffer, nullptr) == value) break;
        }
    }
    // `written` leaves out the terminating zero, which is not copied either, so a range exactly as
    // long as the text is enough.
    if (written < 0 || written > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, buffer, static_cast<size_t>(written));
    return {first + written, std::errc()};
}

}  // namespace

std::from_chars_result from_chars(const char* first, const char* last, float& value) {
    return Read(first, last, value);
}
std::from_chars_result from_chars(const char* first, const char* last, double& value) {
    return Read(first, last, value);
}
std::to_chars_result to_chars(char* first, char* last, float value) {
    return Write(first, last, value);
}
std::to_chars_result to_chars(char* first, char* last, double value) {
    return Write(first, last, value);
}

}  // namespace portable_chars

// libstdc++ 11 and later have every overload; libc++ 13 only the integer ones.
#if defined(__cpp_lib_to_chars)
namespace library = std;
#else
namespace library = portable_chars;
#endif

// `library` is the namespace alias chosen above at compile time, so callers need no conditional
// code of their own.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
    return library::from_chars(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
    return library::from_chars(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, float value) {
    return library::to_chars(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, double value) {
    return library::to_chars(first, last, value);
}

}  // namespace eng
