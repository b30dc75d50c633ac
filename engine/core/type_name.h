// The name of a C++ class as the compiler spells it, so that a registered component's name
// is written once, as the class itself: `Register<TapCookie>()` registers "TapCookie".
#pragma once

#include <string_view>

namespace eng {

namespace type_name_detail {

template <typename T>
constexpr std::string_view Signature() {
    return __PRETTY_FUNCTION__;
}

/// The "T = ..." part of this function's own signature, as GCC and Clang print it.
constexpr std::string_view QualifiedFrom(std::string_view signature) {
    const size_t start = signature.find("T = ");
    if (start == std::string_view::npos) return signature;
    const std::string_view rest = signature.substr(start + 4);
    int depth = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (depth == 0 && (c == ';' || c == ']')) return rest.substr(0, i);
        if (c == '<' || c == '(' || c == '[') ++depth;
        if (c == '>' || c == ')' || c == ']') --depth;
    }
    return rest;
}

/// Everything after the last "::" outside template arguments and parentheses.
constexpr std::string_view Unqualified(std::string_view qualified) {
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i + 1 < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && c == ':' && qualified[i + 1] == ':') start = i + 2;
    }
    return qualified.substr(start);
}

}  // namespace type_name_detail

/// "pondra::TapCookie": for messages that must tell two types apart.
template <typename T>
constexpr std::string_view QualifiedClassName() {
    return type_name_detail::QualifiedFrom(type_name_detail::Signature<T>());
}

/// "TapCookie": the class's own name, without namespaces.
template <typename T>
constexpr std::string_view ClassName() {
    return type_name_detail::Unqualified(QualifiedClassName<T>());
}

}  // namespace eng
