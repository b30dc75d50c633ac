// Screens by type name.
#include "game/ui/panel/panel_lookup.h"

#include "engine/core/load_context.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "game/ui/panel/panel.h"
#include "game/ui/panel/panel_manager.h"

namespace pondra {

// Goes through the manager's list in order, so the first match wins, whether that screen is open
// or closed. Entries without a type are skipped, which lets the callers below use type()
// unchecked.
Panel* FindPanel(std::string_view typeName) {
    PanelManager* manager = PanelManager::Instance.get();
    if (!manager) return nullptr;
    for (const auto& panel : manager->panels)
        if (panel && panel->type() && panel->type()->Is(typeName)) return panel.get();
    return nullptr;
}

bool CallPanelMethod(std::string_view typeName, std::string_view method) {
    Panel* panel = FindPanel(typeName);
    // The 0 asks for the overload without arguments, matching the empty argument list passed to
    // invoke.
    const eng::MethodInfo* info = panel ? panel->type()->FindMethod(method, 0) : nullptr;
    if (!info) {
        eng::LogWarning("no ", typeName, ".", method, " to call in this scene");
        return false;
    }
    info->invoke(*panel, {});
    return true;
}

// Reads the field through its JSON form, so no header of the component's class is needed. A field
// that isn't boolean counts as missing, and `value` is left untouched whenever the result is
// false.
bool ReadFlag(const eng::Component& component, std::string_view field, bool& value) {
    const eng::FieldInfo* info = component.type() ? component.type()->FindField(field) : nullptr;
    if (!info || !info->write) return false;
    const eng::Json json = info->write(component);
    if (!json.is_boolean()) return false;
    value = json.get<bool>();
    return true;
}

bool ReadPanelFlag(std::string_view typeName, std::string_view field, bool& value) {
    Panel* panel = FindPanel(typeName);
    return panel && ReadFlag(*panel, field, value);
}

bool WritePanelFlag(std::string_view typeName, std::string_view field, bool value) {
    Panel* panel = FindPanel(typeName);
    const eng::FieldInfo* info = panel ? panel->type()->FindField(field) : nullptr;
    // The names are seen from the JSON side: `read` fills the field from JSON, `write` turns the
    // field into JSON.
    if (!info || !info->read) return false;
    eng::LoadContext context;
    return info->read(*panel, eng::Json(value), context) && context.ok();
}

}  // namespace pondra
