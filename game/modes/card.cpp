// A face-down card of a card-reveal level.
#include "game/modes/card.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "game/core/controller.h"
#include "game/core/level_input.h"

namespace pondra {

namespace {

// Turns a press into a call on the owning level script, whose method and done flag are looked up
// by name in its registered type. The press first has to pass the checks on owner, level input,
// interface and finished game.
bool PointerOverInterface(const eng::World& world) {
    if (Controller* controller = Controller::Instance.get())
        return controller->IsPointerOverUIObject();
    return eng::Input::Of(world).IsPointerOverInterface();
}

// A missing or non-boolean field counts as not done, so an owner without one never stops its cards
// this way.
bool IsDone(const BaseLevel& owner) {
    const eng::ComponentType* type = owner.type();
    const eng::FieldInfo* done = type ? type->FindField(Card::kDoneField) : nullptr;
    if (!done) return false;
    eng::Json value = done->write(owner);
    return value.is_boolean() && value.get<bool>();
}

}  // namespace

void Card::Reflect(eng::TypeBuilder<Card>& t) {
    t.Field("control", &Card::control).Field("idCard", &Card::idCard);
}

void Card::OnMouseDown() {
    BaseLevel* owner = control.get();
    // The null test comes first because the later checks dereference the owner.
    if (!owner || !LevelTakesInput(owner->levelMap.get()) || PointerOverInterface(world()) ||
        IsDone(*owner))
        return;
    const eng::ComponentType* type = owner->type();
    const eng::MethodInfo* show = type ? type->FindMethod(kShowMethod, 1) : nullptr;
    if (!show || show->parameterKinds[0] != "int") {
        eng::LogWarning("card \"", gameObject().name(), "\": its owner \"",
                        owner->gameObject().name(), "\" has no ", kShowMethod,
                        "(int) to turn it over");
        // Leaves before the collider is switched off, so the card can still be pressed and warns
        // each time.
        return;
    }
    // Turned over once: a second press must not reveal it again.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    show->invoke(*owner, std::vector<eng::Value>{eng::Value(idCard)});
}

}  // namespace pondra
