// Names of an enum's values, so authored data can say "Text" rather than 0.
//
//   enum class HintType { Text, SwipeToMove };
//   ENG_ENUM_NAMES(HintType, "Text", "SwipeToMove");   // at namespace scope of eng::
#pragma once

#include <array>
#include <string_view>
#include <type_traits>

namespace eng {

template <typename E>
struct EnumNames {
    static constexpr bool kDefined = false;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && EnumNames<E>::kDefined;

template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    auto i = static_cast<size_t>(value);
    return i < EnumNames<E>::kNames.size() ? EnumNames<E>::kNames[i] : std::string_view{};
}

template <NamedEnum E>
constexpr bool EnumFromName(std::string_view name, E& out) {
    for (size_t i = 0; i < EnumNames<E>::kNames.size(); ++i)
        if (EnumNames<E>::kNames[i] == name) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

}  // namespace eng

/// Declares the names of enum `E`, whose values run 0, 1, 2 ... in order. Use at global scope.
#define ENG_ENUM_NAMES(E, ...)                                                         \
    template <>                                                                        \
    struct eng::EnumNames<E> {                                                         \
        static constexpr bool kDefined = true;                                         \
        static constexpr auto kNames = std::to_array<std::string_view>({__VA_ARGS__}); \
    }
