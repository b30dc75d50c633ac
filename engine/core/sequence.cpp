// The sequence scheduler: resumes suspended coroutines at the frame phase they wait for.
#include "engine/core/sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace eng {

// ----- Sequence ---------------------------------------------------------------------

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    return handle_;
}

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.state) p.state->finished = true;
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError("sequence failed: ", e.what());
    } catch (...) {
        LogError("sequence failed with an unknown exception");
    }
}

namespace detail {
void Suspend(Sequence::Handle h, WakeKind kind, double seconds, std::function<bool()> cond) {
    SequenceState* s = h.promise().state;
    if (!s) return;
    const Time& t = s->world->time();
    s->leaf = h;
    s->kind = kind;
    s->suspendFrame = t.frameCount;
    s->suspendFixedStep = t.fixedStepCount;
    s->condition = std::move(cond);
    if (kind == WakeKind::GameTime)
        s->wakeAt = t.time + seconds;
    else if (kind == WakeKind::RealTime)
        s->wakeAt = t.unscaledTime + seconds;
}
}  // namespace detail

// ----- Scheduler --------------------------------------------------------------------

SequenceScheduler::~SequenceScheduler() {
    // Coroutine frames die with their root Sequence; nothing resumes after this.
    states_.clear();
}

SequenceId SequenceScheduler::Start(Component& owner, Sequence seq) {
    if (!seq.valid() || seq.done()) return 0;
    auto state = std::make_unique<SequenceState>();
    state->id = nextId_++;
    state->world = &world_;
    state->owner = &owner;
    state->ownerLife = owner.lifetime();
    state->root = std::move(seq);
    state->root.handle_.promise().state = state.get();
    state->leaf = state->root.handle_;
    SequenceState& s = *state;
    states_.push_back(std::move(state));
    ++owner.sequenceCount_;
    Resume(s);  // runs up to its first wait, as a sequence starts at once
    SequenceId id = s.id;
    if (s.finished || s.cancelled) sweepNeeded_ = true;
    return id;
}

void SequenceScheduler::Resume(SequenceState& s) {
    // The wait is over: what its condition captured is released now, not at the next wait.
    s.condition = nullptr;
    s.running = true;
    s.leaf.resume();
    s.running = false;
    if (s.cancelled && !s.finished) {
        // It was stopped while running (by itself or by what it called) and has now
        // suspended: unwind it here rather than leave its locals for the next sweep.
        Sequence unwound = std::move(s.root);
    } else if (s.root.done()) {
        s.finished = true;
    }
    if (s.finished || s.cancelled) sweepNeeded_ = true;
}

void SequenceScheduler::Cancel(SequenceState& s, std::vector<Sequence>& unwind) {
    s.cancelled = true;
    sweepNeeded_ = true;
    if (!s.running) unwind.push_back(std::move(s.root));
}

// A stopped sequence is unwound right away, so its locals are destroyed while its owner
// still exists (a stop from OnDisable or from destruction happens just before the owner
// goes). The list entry itself stays until the next sweep: a resume pass may be walking
// the list. The frames are destroyed after the loop, as their locals may start or stop
// other sequences.
void SequenceScheduler::Stop(SequenceId id) {
    std::vector<Sequence> unwind;
    for (size_t i = 0; i < states_.size(); ++i) {
        SequenceState& s = *states_[i];
        if (s.id == id && !s.cancelled && !s.finished) Cancel(s, unwind);
    }
}

void SequenceScheduler::StopAll(Component& owner) {
    std::vector<Sequence> unwind;
    for (size_t i = 0; i < states_.size(); ++i) {
        SequenceState& s = *states_[i];
        if (s.owner == &owner && !s.cancelled && !s.finished) Cancel(s, unwind);
    }
}

bool SequenceScheduler::IsRunning(SequenceId id) const {
    for (const auto& s : states_)
        if (s->id == id) return !s->cancelled && !s->finished;
    return false;
}

size_t SequenceScheduler::runningCount() const {
    size_t n = 0;
    for (const auto& s : states_) n += (!s->cancelled && !s->finished) ? 1 : 0;
    return n;
}

bool SequenceScheduler::Due(const SequenceState& s, WakeKind phase) const {
    const Time& t = world_.time();
    switch (s.kind) {
        case WakeKind::FixedStep:
            return phase == WakeKind::FixedStep && t.fixedStepCount > s.suspendFixedStep;
        case WakeKind::EndOfFrame:
            return phase == WakeKind::EndOfFrame;
        default:
            break;
    }
    if (phase != WakeKind::Frame || t.frameCount <= s.suspendFrame) return false;
    switch (s.kind) {
        case WakeKind::Frame:
            return true;
        case WakeKind::GameTime:
            return t.time >= s.wakeAt - 1e-9;
        case WakeKind::RealTime:
            return t.unscaledTime >= s.wakeAt - 1e-9;
        case WakeKind::Until:
            return s.condition && s.condition();
        case WakeKind::While:
            return !s.condition || !s.condition();
        default:
            return false;
    }
}

void SequenceScheduler::Sweep() {
    sweepNeeded_ = false;
    // A running sequence (it stopped itself) is destroyed once it suspends.
    std::vector<std::unique_ptr<SequenceState>> dead;
    auto it = std::stable_partition(states_.begin(), states_.end(), [](const auto& s) {
        return s->running || (!s->finished && !s->cancelled);
    });
    for (auto i = it; i != states_.end(); ++i) dead.push_back(std::move(*i));
    states_.erase(it, states_.end());
    for (auto& s : dead)
        if (s->ownerLife->alive) --s->owner->sequenceCount_;
    dead.clear();  // destroys the coroutine frames (locals run their destructors)
}

static void ResumePhase(std::vector<std::unique_ptr<SequenceState>>& states, WakeKind phase,
                        const std::function<bool(const SequenceState&, WakeKind)>& due,
                        const std::function<void(SequenceState&)>& resume) {
    // Sequences started while resuming are not resumed in the same pass.
    size_t count = states.size();
    for (size_t i = 0; i < count && i < states.size(); ++i) {
        SequenceState& s = *states[i];
        if (s.finished || s.cancelled || s.running) continue;
        if (due(s, phase)) resume(s);
    }
}

void SequenceScheduler::ResumeFixedStep() {
    ResumePhase(
        states_, WakeKind::FixedStep, [this](auto& s, WakeKind p) { return Due(s, p); },
        [this](SequenceState& s) { Resume(s); });
    if (sweepNeeded_) Sweep();
}

void SequenceScheduler::ResumeFrame() {
    ResumePhase(
        states_, WakeKind::Frame, [this](auto& s, WakeKind p) { return Due(s, p); },
        [this](SequenceState& s) { Resume(s); });
    if (sweepNeeded_) Sweep();
}

void SequenceScheduler::ResumeEndOfFrame() {
    ResumePhase(
        states_, WakeKind::EndOfFrame, [this](auto& s, WakeKind p) { return Due(s, p); },
        [this](SequenceState& s) { Resume(s); });
    if (sweepNeeded_) Sweep();
}

// ----- Delayed calls ----------------------------------------------------------------

void SequenceScheduler::Invoke(Component& owner, std::string name, float delay, float repeatRate,
                               std::function<void()> fn) {
    DelayedCall c;
    c.owner = &owner;
    c.ownerLife = owner.lifetime();
    c.name = std::move(name);
    c.dueAt = world_.time().time + std::max(0.0f, delay);
    c.repeatRate = repeatRate;
    c.fn = std::move(fn);
    calls_.push_back(std::move(c));
    ++owner.invokeCount_;
}

void SequenceScheduler::CancelInvoke(const Component& owner, const std::string* name) {
    for (auto& c : calls_)
        if (c.owner == &owner && !c.cancelled && (!name || c.name == *name)) c.cancelled = true;
}

bool SequenceScheduler::IsInvoking(const Component& owner, const std::string* name) const {
    for (const auto& c : calls_)
        if (c.owner == &owner && !c.cancelled && c.ownerLife->alive && (!name || c.name == *name))
            return true;
    return false;
}

void SequenceScheduler::RunDueInvokes() {
    double now = world_.time().time;
    size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || !calls_[i].ownerLife->alive || calls_[i].dueAt > now + 1e-9)
            continue;
        auto fn = calls_[i].fn;  // the call may add more calls (and reallocate)
        if (calls_[i].repeatRate > 0.0f)
            calls_[i].dueAt += calls_[i].repeatRate;
        else
            calls_[i].cancelled = true;
        fn();
    }
    std::erase_if(calls_, [](const DelayedCall& c) {
        bool dead = c.cancelled || !c.ownerLife->alive;
        if (dead && c.ownerLife->alive) --c.owner->invokeCount_;
        return dead;
    });
}

}  // namespace eng
