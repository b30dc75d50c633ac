// Timed sequences: C++20 coroutines owned by a component.
//
//   eng::Sequence Blink() {
//       co_await eng::Wait(0.5f);            // game time, held while the time scale is 0
//       co_await eng::WaitRealtime(1.0f);    // real time
//       co_await eng::NextFrame();
//       co_await eng::WaitUntil([&] { return done; });  // by reference: see WaitCondition
//       co_await OtherSequence();            // runs a nested sequence to its end
//   }
//   StartSequence(Blink());
//
// A sequence runs at once up to its first wait. It stops when its owner is disabled,
// deactivated or destroyed; a stopped sequence's frame (and its locals) is destroyed at once,
// while the owner still exists. One that stops itself runs on to its next wait and ends there.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/timer_wheel.h"

namespace eng {

class Component;
class World;
struct SequenceState;

enum class WakeKind : uint8_t { Frame, GameTime, RealTime, EndOfFrame, FixedStep, Until, While };

class [[nodiscard]] Sequence {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a sequence inside another runs it to its end first.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

  private:
    friend class SequenceScheduler;
    Handle handle_;
};

struct Sequence::promise_type {
    SequenceState* state = nullptr;
    std::coroutine_handle<> continuation;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

/// The bookkeeping of one running sequence (root and nested steps share it).
struct SequenceState {
    uint64_t id = 0;
    World* world = nullptr;  // read while suspending: the owner may already be gone by then
    Component* owner = nullptr;
    std::shared_ptr<Lifetime> ownerLife;
    Sequence root;
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine
    WakeKind kind = WakeKind::Frame;
    double wakeAt = 0.0;
    uint64_t suspendFrame = 0;
    uint64_t suspendFixedStep = 0;
    std::function<bool()> condition;
    uint64_t waitSerial = 0;  // counts its waits: a queued wake-up of an older wait is stale
    bool running = false;
    bool cancelled = false;
    bool finished = false;
};

namespace detail {
/// Files the sequence under a wait. Resuming clears the last wait's condition, so a wait
/// without one leaves the condition alone.
void Suspend(Sequence::Handle h, WakeKind kind, double seconds);
void Suspend(Sequence::Handle h, WakeKind kind, std::function<bool()> cond);
}  // namespace detail

/// Waits `seconds` of game time (scaled; held while the time scale is 0).
struct Wait {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) { detail::Suspend(h, WakeKind::GameTime, seconds); }
    void await_resume() const noexcept {}
};
/// Waits `seconds` of real time, unaffected by the time scale.
struct WaitRealtime {
    float seconds;
    explicit WaitRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) { detail::Suspend(h, WakeKind::RealTime, seconds); }
    void await_resume() const noexcept {}
};
/// Resumes on the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) { detail::Suspend(h, WakeKind::Frame, 0); }
    void await_resume() const noexcept {}
};
/// Resumes after this frame was rendered.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) { detail::Suspend(h, WakeKind::EndOfFrame, 0); }
    void await_resume() const noexcept {}
};
/// Resumes after the next fixed (physics) step.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) { detail::Suspend(h, WakeKind::FixedStep, 0); }
    void await_resume() const noexcept {}
};
/// A condition a wait may take. GCC 12 miscompiles a closure (or any aggregate) built inside a
/// co_await expression when it holds a member with a destructor: the callee reads another frame
/// slot than the one built and the closure is destroyed twice, so a condition capturing a Ref or
/// a shared_ptr by value ends in a double release. No awaiter shape avoids it, as the closure is
/// the caller's temporary. A temporary condition must therefore be trivially destructible:
/// capture the sequence's locals by reference (they live in the coroutine frame for as long as
/// the wait can run), or pass a named condition, which is copied.
// clang-format 14 cannot lay out a concept.
// clang-format off
template <typename Condition>
concept WaitCondition =
    std::is_invocable_r_v<bool, std::remove_cvref_t<Condition>&> &&
    (std::is_lvalue_reference_v<Condition> ||
     std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>);
// clang-format on

/// Resumes on the first frame (checked after Update) where the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    template <WaitCondition Condition>
    explicit WaitUntil(Condition&& c) : condition(std::forward<Condition>(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Sequence::Handle h) {
        detail::Suspend(h, WakeKind::Until, std::move(condition));
    }
    void await_resume() const noexcept {}
};
/// Resumes on the first frame where the condition no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
    template <WaitCondition Condition>
    explicit WaitWhile(Condition&& c) : condition(std::forward<Condition>(c)) {}
    bool await_ready() const { return !condition(); }
    void await_suspend(Sequence::Handle h) {
        detail::Suspend(h, WakeKind::While, std::move(condition));
    }
    void await_resume() const noexcept {}
};

using SequenceId = uint64_t;

/// Runs every sequence and delayed call of one world.
class SequenceScheduler {
  public:
    explicit SequenceScheduler(World& world) : world_(world) {}
    ~SequenceScheduler();

    SequenceId Start(Component& owner, Sequence seq);
    void Stop(SequenceId id);
    void StopAll(Component& owner);
    bool IsRunning(SequenceId id) const;
    size_t runningCount() const;

    void ResumeFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();

    // Delayed calls by name.
    void Invoke(Component& owner, std::string name, float delay, float repeatRate,
                std::function<void()> fn);
    void CancelInvoke(const Component& owner, const std::string* name);
    bool IsInvoking(const Component& owner, const std::string* name) const;
    void RunDueInvokes();
    /// Frees stopped and finished sequences; the world calls it between phases.
    void Sweep();

    /// A sequence has just suspended: files it under what it waits for.
    void Suspended(SequenceState& s);

  private:
    /// One queued wake-up: a sequence and the wait it was queued for.
    struct Waiter {
        SequenceState* state = nullptr;
        uint64_t serial = 0;
        SequenceId id = 0;  // the state's, to order a pass without reading every state
    };

    void Resume(SequenceState& s);
    bool Due(const SequenceState& s, WakeKind phase) const;
    bool Waiting(const Waiter& w) const;
    /// Resumes, in start order, those of `candidates` still waiting and due in `phase`.
    void ResumeDue(std::vector<Waiter>& candidates, WakeKind phase);
    /// Files a waiter under its wait.
    void File(const Waiter& w);
    void DropDeadWaiters();
    /// Marks it stopped; its frame moves to `unwind` unless it is on the call stack right now.
    void Cancel(SequenceState& s, std::vector<Sequence>& unwind);

    struct DelayedCall {
        Component* owner = nullptr;
        std::shared_ptr<Lifetime> ownerLife;
        std::string name;
        double dueAt = 0.0;
        float repeatRate = -1.0f;
        std::function<void()> fn;
        bool cancelled = false;
    };

    World& world_;
    std::vector<std::unique_ptr<SequenceState>> states_;  // in start order
    // What the sequences wait for. Timed waits sit on timer wheels, so a frame looks only
    // at those that are due; frame, condition, end-of-frame and fixed-step waits are looked
    // at in their phase.
    TimerWheel<Waiter> gameTimers_;
    TimerWheel<Waiter> realTimers_;
    std::vector<Waiter> everyFrame_;  // Frame, Until, While
    std::vector<Waiter> endOfFrame_;
    std::vector<Waiter> fixedStep_;
    std::vector<Waiter> candidates_;  // scratch of a resume pass
    std::vector<DelayedCall> calls_;
    uint64_t nextId_ = 1;
    bool sweepNeeded_ = false;
};

}  // namespace eng
