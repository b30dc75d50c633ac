// Fills and texts of the counting components.
#include "game/mechanics/count/shown_value.h"

#include "engine/text/text_mesh.h"
#include "engine/ui/text.h"

namespace pondra {

// Finds a fill or a text on an object so that callers need not know its kind. Components are tried
// in order and the first one implementing IFillTarget wins; a null object gives null, which
// SetFill ignores.
eng::IFillTarget* FillOf(eng::GameObject* object) {
    if (!object) return nullptr;
    for (const auto& component : object->components())
        if (auto* fill = dynamic_cast<eng::IFillTarget*>(component.get())) return fill;
    return nullptr;
}

void SetFill(eng::GameObject* object, float amount) {
    if (eng::IFillTarget* fill = FillOf(object)) fill->SetFillAmount(amount);
}

// A TextMesh takes precedence; the interface Text is tried when there is none.
void ShowText(eng::GameObject* object, const std::string& text) {
    if (!object) return;
    if (auto* mesh = object->GetComponent<eng::TextMesh>())
        mesh->SetText(text);
    else if (auto* label = object->GetComponent<eng::Text>())
        label->SetText(text);
}

}  // namespace pondra
