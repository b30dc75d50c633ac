// Input event constructors and key-name rules.
#include "engine/input/input_event.h"

namespace eng {

namespace {

// Builds input events through small factories that fill the fields their type uses and leave the
// rest at the defaults. The factories check nothing: a position or key name is stored as given, so
// whoever consumes the event must test or clean it. For key names, SameKey compares without ASCII
// case, CanonicalKeyName strips blanks and control characters, and IsValidKeyName refuses a name
// that still holds one.
InputEvent PointerEvent(InputEventType type, int pointerId, Vec2 position) {
    InputEvent e;
    e.type = type;
    e.pointerId = pointerId;
    e.position = position;
    return e;
}

InputEvent KeyEvent(InputEventType type, std::string key) {
    InputEvent e;
    e.type = type;
    e.key = std::move(key);
    return e;
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The cast matters: where char is signed, the bytes of a non-ASCII UTF-8 letter are negative and
// would otherwise count as control characters and be stripped.
bool IsSpaceOrControl(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
}

}  // namespace

InputEvent InputEvent::PointerDown(int pointerId, Vec2 position) {
    return PointerEvent(InputEventType::PointerDown, pointerId, position);
}
InputEvent InputEvent::PointerMove(int pointerId, Vec2 position) {
    return PointerEvent(InputEventType::PointerMove, pointerId, position);
}
InputEvent InputEvent::PointerUp(int pointerId, Vec2 position) {
    return PointerEvent(InputEventType::PointerUp, pointerId, position);
}
InputEvent InputEvent::KeyDown(std::string key) {
    return KeyEvent(InputEventType::KeyDown, std::move(key));
}
InputEvent InputEvent::KeyUp(std::string key) {
    return KeyEvent(InputEventType::KeyUp, std::move(key));
}

InputEvent InputEvent::Acceleration(Vec3 acceleration) {
    InputEvent e;
    e.type = InputEventType::Acceleration;
    e.acceleration = acceleration;
    return e;
}

InputEvent InputEvent::Focus(bool gained) {
    InputEvent e;
    e.type = gained ? InputEventType::FocusGained : InputEventType::FocusLost;
    return e;
}

bool InputEvent::IsPointer() const {
    return type == InputEventType::PointerDown || type == InputEventType::PointerMove ||
           type == InputEventType::PointerUp;
}

bool InputEvent::IsKey() const {
    return type == InputEventType::KeyDown || type == InputEventType::KeyUp;
}

bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

std::string CanonicalKeyName(std::string_view name) {
    // Case is kept: "left Shift" becomes "leftShift", so names must still be compared with
    // SameKey, not with ==.
    std::string out;
    out.reserve(name.size());
    for (char c : name)
        if (!IsSpaceOrControl(c)) out.push_back(c);
    return out;
}

bool IsValidKeyName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (IsSpaceOrControl(c)) return false;
    return true;
}

}  // namespace eng
