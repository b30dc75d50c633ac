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
void Suspend(Sequence::Handle h, WakeKind kind, double seconds) {
    SequenceState* s = h.promise().state;
    if (!s) return;
    const Time& t = s->world->time();
    s->leaf = h;
    s->kind = kind;
    s->suspendFrame = t.frameCount;
    s->suspendFixedStep = t.fixedStepCount;
    if (kind == WakeKind::GameTime)
        s->wakeAt = t.time + seconds;
    else if (kind == WakeKind::RealTime)
        s->wakeAt = t.unscaledTime + seconds;
    s->world->sequences().Suspended(*s);
}

void Suspend(Sequence::Handle h, WakeKind kind, std::function<bool()> cond) {
    if (SequenceState* s = h.promise().state) s->condition = std::move(cond);
    Suspend(h, kind, 0.0);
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
    if (s.condition) s.condition = nullptr;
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
    if (!sweepNeeded_) return;  // nothing ended since the last sweep
    sweepNeeded_ = false;
    // A running sequence (it stopped itself) is destroyed once it suspends.
    auto it = std::stable_partition(states_.begin(), states_.end(), [](const auto& s) {
        return s->running || (!s->finished && !s->cancelled);
    });
    if (it == states_.end()) return;
    DropDeadWaiters();
    std::vector<std::unique_ptr<SequenceState>> dead;
    for (auto i = it; i != states_.end(); ++i) dead.push_back(std::move(*i));
    states_.erase(it, states_.end());
    for (auto& s : dead)
        if (s->ownerLife->alive) --s->owner->sequenceCount_;
    dead.clear();  // destroys the coroutine frames (locals run their destructors)
}

// ----- Waiting and waking -----------------------------------------------------------

namespace {
/// Sweep destroys these: what still points at them must go first.
bool Doomed(const SequenceState& s) {
    return !s.running && (s.finished || s.cancelled);
}
}  // namespace

void SequenceScheduler::Suspended(SequenceState& s) {
    File(Waiter{&s, ++s.waitSerial, s.id});
}

void SequenceScheduler::File(const Waiter& w) {
    const SequenceState& s = *w.state;
    switch (s.kind) {
        case WakeKind::GameTime:
            gameTimers_.Add(s.wakeAt, w);
            break;
        case WakeKind::RealTime:
            realTimers_.Add(s.wakeAt, w);
            break;
        case WakeKind::EndOfFrame:
            endOfFrame_.push_back(w);
            break;
        case WakeKind::FixedStep:
            fixedStep_.push_back(w);
            break;
        case WakeKind::Frame:
        case WakeKind::Until:
        case WakeKind::While:
            everyFrame_.push_back(w);
            break;
    }
}

bool SequenceScheduler::Waiting(const Waiter& w) const {
    const SequenceState& s = *w.state;
    return !s.finished && !s.cancelled && !s.running && s.waitSerial == w.serial;
}

void SequenceScheduler::ResumeDue(std::vector<Waiter>& candidates, WakeKind phase) {
    // In start order, as if every sequence were looked at in turn: a condition sees what the
    // sequences resumed before it did. Sequences started or suspended during the pass wait
    // for the next one.
    auto byStart = [](const Waiter& x, const Waiter& y) { return x.id < y.id; };
    if (!std::is_sorted(candidates.begin(), candidates.end(), byStart))
        std::sort(candidates.begin(), candidates.end(), byStart);
    for (const Waiter& w : candidates) {
        if (!Waiting(w)) continue;
        if (Due(*w.state, phase))
            Resume(*w.state);
        else
            File(w);  // not yet: it suspended this very frame or step, or its condition fails
    }
    candidates.clear();
}

void SequenceScheduler::DropDeadWaiters() {
    auto dead = [](const Waiter& w) { return Doomed(*w.state); };
    std::erase_if(everyFrame_, dead);
    std::erase_if(endOfFrame_, dead);
    std::erase_if(fixedStep_, dead);
    gameTimers_.EraseIf(dead);
    realTimers_.EraseIf(dead);
}

void SequenceScheduler::ResumeFixedStep() {
    std::vector<Waiter> candidates;
    candidates.swap(candidates_);
    candidates.swap(fixedStep_);
    ResumeDue(candidates, WakeKind::FixedStep);
    candidates_.swap(candidates);
    if (sweepNeeded_) Sweep();
}

void SequenceScheduler::ResumeFrame() {
    std::vector<Waiter> candidates;
    candidates.swap(candidates_);
    candidates.swap(everyFrame_);
    const Time& t = world_.time();
    gameTimers_.TakeDue(t.time, 1e-9, candidates);
    realTimers_.TakeDue(t.unscaledTime, 1e-9, candidates);
    ResumeDue(candidates, WakeKind::Frame);
    candidates_.swap(candidates);
    if (sweepNeeded_) Sweep();
}

void SequenceScheduler::ResumeEndOfFrame() {
    std::vector<Waiter> candidates;
    candidates.swap(candidates_);
    candidates.swap(endOfFrame_);
    ResumeDue(candidates, WakeKind::EndOfFrame);
    candidates_.swap(candidates);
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
        if (!world_.CallGuarded(*calls_[i].owner, "Invoke(\"" + calls_[i].name + "\")", fn))
            calls_[i].cancelled = true;  // a repeating call that failed does not come back
    }
    std::erase_if(calls_, [](const DelayedCall& c) {
        bool dead = c.cancelled || !c.ownerLife->alive;
        if (dead && c.ownerLife->alive) --c.owner->invokeCount_;
        return dead;
    });
}

}  // namespace eng
