// Per-frame input state and its queries.
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace eng {

// Holds one frame's pointers, touches, mouse button and keys, and answers questions about them.
// BeginFrame drops released pointers and clears what lasts a single frame; FinishFrame, run once
// the frame's changes are in, derives the held button and the touch list. Without an input system,
// Of returns a shared idle state, so callers need no null check.
const Input& Input::Of(const World& world) {
    if (const InputSystem* system = world.GetSystem<InputSystem>()) return system->state();
    static const Input idle;
    return idle;
}

bool Input::GetMouseButtonDown(int button) const {
    return button == 0 && primaryDown_;
}
bool Input::GetMouseButton(int button) const {
    return button == 0 && primaryHeld_;
}
bool Input::GetMouseButtonUp(int button) const {
    return button == 0 && primaryUp_;
}

Vec2 Input::ScreenToWorld(Vec2 screen) const {
    const IMainCamera* camera = world_ ? world_->GetService<IMainCamera>() : nullptr;
    // Without a world or a camera the screen position comes back unchanged.
    return camera ? camera->ScreenToWorld(screen) : screen;
}

const Touch& Input::GetTouch(int index) const {
    static const Touch none;
    if (index < 0 || index >= touchCount()) return none;
    return touches_[static_cast<size_t>(index)];
}

bool Input::Contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::any_of(keys.begin(), keys.end(),
                       [key](const std::string& k) { return SameKey(k, key); });
}

bool Input::GetKeyDown(std::string_view key) const {
    return Contains(keysDown_, key);
}
bool Input::GetKey(std::string_view key) const {
    return Contains(keysHeld_, key);
}
bool Input::GetKeyUp(std::string_view key) const {
    return Contains(keysUp_, key);
}

bool Input::IsPointerOverInterface() const {
    return pointerPresent_ && IsPointerOverInterface(mousePosition_);
}

bool Input::IsPointerOverInterface(Vec2 screen) const {
    const IInterfaceHitTest* hitTest = world_ ? world_->GetService<IInterfaceHitTest>() : nullptr;
    return hitTest && hitTest->IsOverInterface(screen);
}

Input::Pointer* Input::FindPointer(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

void Input::BeginFrame() {
    // A released pointer is kept until here, so that the FinishFrame before could still report its
    // touch as ended or canceled.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.down; });
    for (Pointer& p : pointers_) {
        p.frameStartPosition = p.position;
        p.began = p.ended = p.canceled = false;
    }
    primaryDown_ = primaryUp_ = false;
    // Held keys are not cleared, as they last across frames.
    keysDown_.clear();
    keysUp_.clear();
}

void Input::FinishFrame() {
    primaryHeld_ = primaryId_ >= 0;
    touches_.clear();
    for (const Pointer& p : pointers_) {
        Touch t;
        t.fingerId = p.id;
        t.position = p.position;
        // Movement is measured from where the frame began: from (10, 5) to (14, 5) gives (4, 0),
        // hence Moved below.
        t.deltaPosition = p.began ? Vec2{} : p.position - p.frameStartPosition;
        // Release is tested first, so a pointer that goes down and up within one frame is reported
        // as ended, not began.
        if (!p.down)
            t.phase = p.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        else if (p.began)
            t.phase = TouchPhase::Began;
        else if (t.deltaPosition != Vec2{})
            t.phase = TouchPhase::Moved;
        else
            t.phase = TouchPhase::Stationary;
        touches_.push_back(t);
    }
}

}  // namespace eng
