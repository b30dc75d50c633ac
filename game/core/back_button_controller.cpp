// The back-key stack.
#include "game/core/back_button_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace pondra {

// Keeps open screens on a stack and closes the top one when the back key is pressed. Screens push
// themselves with Register, which blocks the key until SetBack runs, either from a timed sequence
// or from the caller. Update reads the key and calls Back, which pops a screen and tells it to
// close. A press needs canBack set, no overlay and the timer run out.
void BackButtonController::Reflect(eng::TypeBuilder<BackButtonController>& t) {
    t.Field("timeBetweenBack", &BackButtonController::timeBetweenBack)
        .Method("SetBack", &BackButtonController::SetBack)
        .Method("Back", &BackButtonController::Back);
}

void BackButtonController::Awake() {
    Instance = this;
}

void BackButtonController::Start() {
    Instance = this;
    canBack = true;
}

// Entries hold raw panel pointers, so Register, UnRegister and Back run this first; otherwise Back
// could call into a destroyed screen.
void BackButtonController::DropDead() {
    stack_.erase(
        std::remove_if(stack_.begin(), stack_.end(), [](const Entry& e) { return !e.alive(); }),
        stack_.end());
}

bool BackButtonController::Contains(const IBack* panel) const {
    return std::any_of(stack_.begin(), stack_.end(),
                       [panel](const Entry& e) { return e.alive() && e.panel == panel; });
}

size_t BackButtonController::stackSize() const {
    return static_cast<size_t>(
        std::count_if(stack_.begin(), stack_.end(), [](const Entry& e) { return e.alive(); }));
}

IBack* BackButtonController::top() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (it->alive()) return it->panel;
    return nullptr;
}

void BackButtonController::Register(IBack* panel, bool setBackManually) {
    if (!panel) return;
    DropDead();
    if (Contains(panel)) return;
    // A panel that is no component has no lifetime to watch, so its entry counts as alive until
    // popped.
    auto* object = dynamic_cast<eng::Component*>(panel);
    eng::LogInfo("REG: ", object ? object->gameObject().name() : std::string("screen"));
    stack_.push_back({panel, object ? object->lifetime() : nullptr});
    canBack = false;
    if (!setBackManually) StartSequence(SetBackLater());
}

eng::Sequence BackButtonController::SetBackLater() {
    // Real time: a screen that pauses the game (time scale 0) must not freeze the back key.
    co_await eng::WaitRealtime(kRegisterPause);
    SetBack();
}

void BackButtonController::UnRegister(IBack* panel) {
    DropDead();
    if (!stack_.empty() && stack_.back().panel == panel) stack_.pop_back();
}

void BackButtonController::SetBack() {
    canBack = true;
}

void BackButtonController::Back() {
    DropDead();
    if (stack_.empty()) return;
    IBack* panel = stack_.back().panel;
    // Popped before the call, so OnBack may register or unregister screens without disturbing this
    // entry.
    stack_.pop_back();
    panel->OnBack();
}

void BackButtonController::Update() {
    // Counted in real time for the same reason as the register pause.
    if (timer > 0.0f) {
        timer -= world().time().unscaledDeltaTime;
        // The frame that brings the timer to zero still returns; the key is read again from the
        // next one.
        return;
    }
    if (canBack && !heldByOverlay && eng::Input::Of(world()).backPressed()) {
        Back();
        timer = timeBetweenBack;
    }
}

}  // namespace pondra
