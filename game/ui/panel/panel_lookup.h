// Reaching another family's screen by its registered type name, for the few doors that lead
// to screens built elsewhere (the coin shop): the call is made through the component
// registry, so this family compiles and runs whether or not that screen is in the scene.
#pragma once

#include <string_view>

namespace eng {
class Component;
}

namespace pondra {

class Panel;

/// The first screen the panel manager knows whose type is (or derives from) `typeName`.
Panel* FindPanel(std::string_view typeName);
/// Calls the screen's registered method `method` with no arguments; false when there is no
/// such screen or method.
bool CallPanelMethod(std::string_view typeName, std::string_view method);
/// Reads a registered bool field of any component; false when it has none of that name.
bool ReadFlag(const eng::Component& component, std::string_view field, bool& value);
/// Reads a registered bool field of the screen; false when there is none.
bool ReadPanelFlag(std::string_view typeName, std::string_view field, bool& value);
/// Writes a registered bool field of the screen; false when missing.
bool WritePanelFlag(std::string_view typeName, std::string_view field, bool value);

}  // namespace pondra
