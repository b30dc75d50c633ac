// Component state changes, sequences and delayed calls.
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace eng {

// Forwards a component's state changes, sequences and delayed calls to its world, passing the
// component along as their owner. Starting a sequence needs an enabled component on an active
// object, while delayed calls are passed on without that check. These paths dereference the object
// or world pointer, so the component must already belong to an object.
Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the world is told, so code run by that call already reads the new value from
    // enabled().
    enabled_ = enabled;
    world().SetComponentEnabled(*this, enabled);
}

SequenceId Component::StartSequence(Sequence sequence) {
    // Allowed from Awake too (before OnEnable): what counts is an enabled component on an
    // active object, which a later disable or deactivation will stop.
    if (!enabled_ || destroyPending_ || !gameObject_->activeInHierarchy()) {
        LogWarning("sequence not started: ", gameObject_->name(), " is inactive or disabled");
        return 0;
    }
    return world().sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) {
    world().sequences().Stop(id);
}
void Component::StopAllSequences() {
    if (sequenceCount_ > 0) world().sequences().StopAll(*this);
}
bool Component::IsSequenceRunning(SequenceId id) const {
    return world().sequences().IsRunning(id);
}

void Component::Invoke(std::string name, float delay, std::function<void()> fn) {
    // The -1 fills the place where InvokeRepeating passes its rate, since this call runs once.
    world().sequences().Invoke(*this, std::move(name), delay, -1.0f, std::move(fn));
}

void Component::Invoke(const std::string& name, float delay) {
    // The name is looked up now rather than when the delay ends, so an unknown one is logged at
    // once and nothing is scheduled.
    const MethodInfo* m = type_ ? type_->FindMethod(name, 0) : nullptr;
    if (!m) {
        LogError("Invoke: ", type_ ? type_->name : std::string("component"), " has no method ",
                 name);
        return;
    }
    Invoke(name, delay, [this, m] { m->invoke(*this, {}); });
}

void Component::InvokeRepeating(std::string name, float delay, float rate,
                                std::function<void()> fn) {
    world().sequences().Invoke(*this, std::move(name), delay, rate, std::move(fn));
}

void Component::CancelInvoke() {
    // A null name covers every delayed call of this component; the overload below passes one name.
    world().sequences().CancelInvoke(*this, nullptr);
}
void Component::CancelInvoke(const std::string& name) {
    world().sequences().CancelInvoke(*this, &name);
}
bool Component::IsInvoking() const {
    return world().sequences().IsInvoking(*this, nullptr);
}
bool Component::IsInvoking(const std::string& name) const {
    return world().sequences().IsInvoking(*this, &name);
}

}  // namespace eng
