// The tween system: making tweens, advancing them a frame at a time, cancelling them.
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/world.h"

namespace eng {
namespace {

// Time sums drift by a few ulps; a tween that is this close to its end has ended, so a 0.5 s
// tween ends on frame 30 at 60 frames a second, not on frame 31.
constexpr double kTimeEpsilon = 1e-6;
// Play counts below this convert to an integer exactly.
constexpr double kWholePlaysLimit = 4611686018427387904.0;  // 2^62

bool IsRotation(TweenProperty p) {
    return p == TweenProperty::Rotation || p == TweenProperty::LocalRotation;
}

/// Whether a finished tween rests on its start value: a yoyo with an even number of plays.
bool EndsAtStart(const TweenState& t) {
    // Two plays go there and back and rest on the start; three rest on the target. An endless yoyo
    // has a negative count, so completing it early leaves it on the target.
    return t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0;
}

/// Its target, or the object its target belongs to.
bool Matches(const TweenState& t, const Object& o) {
    // A game object matches the tweens of its components too, through `object`. A component
    // matches only tweens made on that component, not those that move its game object.
    return t.target == &o || (t.object != nullptr && static_cast<const Object*>(t.object) == &o);
}

// Null for an object that is neither a game object nor a component; such a tween has a target but
// no `object`, and is never `local`.
GameObject* OwningObject(Object& target) {
    if (auto* go = dynamic_cast<GameObject*>(&target)) return go;
    if (auto* c = dynamic_cast<Component*>(&target)) return &c->gameObject();
    return nullptr;
}

template <typename Interface>
Interface* FirstComponentWith(GameObject& object) {
    // Components are tried in their stored order, and one that is no longer alive but still listed
    // is passed over.
    for (auto& c : object.components())
        if (auto* found = dynamic_cast<Interface*>(c.get()); found && c->IsAlive()) return found;
    return nullptr;
}

}  // namespace

// ----- Tween handle ---------------------------------------------------------------------------

TweenState* Tween::Find() const {
    // The handle shares the Lifetime with the system, so the flag can still be read after the
    // system is gone. It has to be tested before system_ is followed. A default-made handle has no
    // Lifetime and stops here too.
    if (!systemLife_ || !systemLife_->alive) return nullptr;
    return system_->Find(id_);
}

Tween& Tween::SetDelay(float seconds) {
    // Step places the tween at elapsed minus delay, so changing the delay of a started tween would
    // make its value jump.
    if (TweenState* t = Find(); t && !t->started) t->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenState* t = Find()) t->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // A count of 0 becomes one play and any negative count becomes -1. Clearing `steady` makes
    // Step look at the end condition again: an endless tween that has played five times and is now
    // given three finishes at its next step.
    if (TweenState* t = Find()) {
        t->loops = count < 0 ? -1 : std::max(1, count);
        t->loopType = type;
        t->steady = false;
    }
    return *this;
}

Tween& Tween::SetRealtime(bool realtime) {
    if (TweenState* t = Find()) t->realtime = realtime;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void(float)> fn) {
    if (TweenState* t = Find()) t->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenState* t = Find()) t->onComplete = std::move(fn);
    return *this;
}

void Tween::Cancel(bool complete) {
    // Find comes first because it also shows that the system still exists; without it system_
    // could be a dangling pointer.
    if (Find()) system_->CancelOne(id_, complete);
}

// ----- Making tweens --------------------------------------------------------------------------

TweenSystem::TweenSystem(World& world) : world_(world), life_(std::make_shared<Lifetime>()) {}

TweenSystem::~TweenSystem() {
    // Handles share this flag and may outlive the system; from here on their Find returns null.
    life_->alive = false;
}

TweenSystem& Tweens(World& world) {
    // The system is added on first use, and later calls for the same world get the same one.
    if (TweenSystem* existing = world.GetSystem<TweenSystem>()) return *existing;
    return world.AddSystem<TweenSystem>(world);
}

Tween TweenSystem::Handle(const TweenState& state) {
    return Tween(this, life_, state.id);
}

// Appends the state with its common fields only. The callers fill in the rest through
// tweens_.back(), so nothing may add another tween between this call and those writes.
Tween TweenSystem::Make(TweenProperty property, Object& target, GameObject* object,
                        float duration) {
    auto t = std::make_unique<TweenState>();
    // Ids only grow and new states go to the back, which keeps tweens_ sorted by id for the binary
    // search in Find.
    t->id = nextId_++;
    t->property = property;
    t->target = &target;
    t->object = object;
    t->targetLife = target.lifetime();
    // Only for a local target does this world's death count tell of its death; OnLateUpdate checks
    // the others at every step.
    t->local = object && &object->world() == &world_;
    // An infinite or NaN duration becomes 0, which ends the tween at its first step after the
    // delay; infinity would otherwise hold it at its start value for ever.
    t->duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    t->createdFrame = world_.time().frameCount;
    // Moving the unique_ptr into the list leaves the state where it is, so this reference stays
    // valid, also when the vector grows.
    TweenState& ref = *t;
    tweens_.push_back(std::move(t));
    return Handle(ref);
}

Tween TweenSystem::MakeTransform(TweenProperty property, GameObject& object,
                                 TweenState::Channels to, float duration) {
    Tween handle = Make(property, object, &object, duration);
    tweens_.back()->to = to;
    return handle;
}

Tween TweenSystem::MoveTo(GameObject& o, Vec3 p, float d) {
    return MakeTransform(TweenProperty::Position, o, {p.x, p.y, p.z, 0.0f}, d);
}
Tween TweenSystem::MoveLocalTo(GameObject& o, Vec3 p, float d) {
    return MakeTransform(TweenProperty::LocalPosition, o, {p.x, p.y, p.z, 0.0f}, d);
}
Tween TweenSystem::MoveXYTo(GameObject& o, Vec2 p, float d) {
    return MakeTransform(TweenProperty::PositionXY, o, {p.x, p.y, 0.0f, 0.0f}, d);
}
Tween TweenSystem::MoveXTo(GameObject& o, float v, float d) {
    // Single-number properties use channel 0 alone; the other channels stay zero in `to`, as they
    // do in what Read returns.
    return MakeTransform(TweenProperty::PositionX, o, {v}, d);
}
Tween TweenSystem::MoveYTo(GameObject& o, float v, float d) {
    return MakeTransform(TweenProperty::PositionY, o, {v}, d);
}
Tween TweenSystem::MoveZTo(GameObject& o, float v, float d) {
    return MakeTransform(TweenProperty::PositionZ, o, {v}, d);
}
Tween TweenSystem::MoveLocalXTo(GameObject& o, float v, float d) {
    return MakeTransform(TweenProperty::LocalPositionX, o, {v}, d);
}
Tween TweenSystem::MoveLocalYTo(GameObject& o, float v, float d) {
    return MakeTransform(TweenProperty::LocalPositionY, o, {v}, d);
}
Tween TweenSystem::MoveLocalZTo(GameObject& o, float v, float d) {
    return MakeTransform(TweenProperty::LocalPositionZ, o, {v}, d);
}
Tween TweenSystem::ScaleTo(GameObject& o, Vec3 s, float d) {
    return MakeTransform(TweenProperty::LocalScale, o, {s.x, s.y, s.z, 0.0f}, d);
}
Tween TweenSystem::ScaleTo(GameObject& o, float s, float d) {
    return ScaleTo(o, Vec3{s, s, s}, d);
}
Tween TweenSystem::RotateTo(GameObject& o, float degrees, float d) {
    return MakeTransform(TweenProperty::Rotation, o, {degrees}, d);
}
Tween TweenSystem::RotateLocalTo(GameObject& o, float degrees, float d) {
    return MakeTransform(TweenProperty::LocalRotation, o, {degrees}, d);
}

Tween TweenSystem::ColorTo(IColorTarget& target, Color c, float d) {
    // The interface alone gives neither a lifetime nor an owner, so the target must also be an
    // Object. If it is not, the caller gets an empty handle, on which every chained setter does
    // nothing.
    auto* object = dynamic_cast<Object*>(&target);
    if (!object) {
        LogError("tween: a colour target must be a component");
        return {};
    }
    Tween handle = Make(TweenProperty::Color, *object, OwningObject(*object), d);
    tweens_.back()->color = &target;
    tweens_.back()->to = {c.r, c.g, c.b, c.a};
    return handle;
}

Tween TweenSystem::ColorTo(GameObject& o, Color c, float d) {
    if (IColorTarget* target = FirstComponentWith<IColorTarget>(o)) return ColorTo(*target, c, d);
    LogError("tween: \"", o.name(), "\" has nothing to colour");
    return {};
}

Tween TweenSystem::AlphaTo(IColorTarget& target, float alpha, float d) {
    auto* object = dynamic_cast<Object*>(&target);
    if (!object) {
        LogError("tween: a colour target must be a component");
        return {};
    }
    Tween handle = Make(TweenProperty::Alpha, *object, OwningObject(*object), d);
    tweens_.back()->color = &target;
    tweens_.back()->to = {alpha};
    return handle;
}

Tween TweenSystem::AlphaTo(GameObject& o, float alpha, float d) {
    if (IColorTarget* target = FirstComponentWith<IColorTarget>(o))
        return AlphaTo(*target, alpha, d);
    LogError("tween: \"", o.name(), "\" has nothing to fade");
    return {};
}

Tween TweenSystem::FillTo(IFillTarget& target, float amount, float d) {
    auto* object = dynamic_cast<Object*>(&target);
    if (!object) {
        LogError("tween: a fill target must be a component");
        return {};
    }
    Tween handle = Make(TweenProperty::Fill, *object, OwningObject(*object), d);
    tweens_.back()->fill = &target;
    tweens_.back()->to = {amount};
    return handle;
}

Tween TweenSystem::Value(float from, float to, float d, std::function<void(float)> onValue,
                         Object* target) {
    // Make is not used here because the target is optional. Without one, targetLife stays null,
    // the tween always counts as alive, and it runs until it finishes or is cancelled.
    auto t = std::make_unique<TweenState>();
    t->id = nextId_++;
    t->property = TweenProperty::Value;
    if (target) {
        t->target = target;
        t->object = OwningObject(*target);
        t->targetLife = target->lifetime();
        t->local = t->object && &t->object->world() == &world_;
    }
    t->from = {from};
    t->to = {to};
    // Begin then keeps `from` as given instead of replacing it with what Read returns, which is
    // zero for this property.
    t->fromGiven = true;
    t->onValue = std::move(onValue);
    t->duration = std::isfinite(d) ? std::max(0.0f, d) : 0.0f;
    t->createdFrame = world_.time().frameCount;
    TweenState& ref = *t;
    tweens_.push_back(std::move(t));
    return Handle(ref);
}

// Only the life of `target` guards the raw pointer to `field`, so the field must live at least as
// long as the target, as a member of it does.
Tween TweenSystem::Value(float& field, float from, float to, float d, Object& target) {
    Tween handle = Value(from, to, d, {}, &target);
    TweenState& t = *tweens_.back();
    t.property = TweenProperty::Field;
    t.field = &field;
    return handle;
}

Tween TweenSystem::DelayedCall(float delay, std::function<void()> fn, Object* target) {
    // A call is a tween of zero duration: the waiting is all delay, and the first step past it
    // goes to Finish, which writes nothing for None and then runs `fn`. SetDelay on the handle
    // replaces the wait.
    Tween handle = Value(0.0f, 0.0f, 0.0f, {}, target);
    TweenState& t = *tweens_.back();
    t.property = TweenProperty::None;
    t.delay = std::isfinite(delay) ? std::max(0.0f, delay) : 0.0f;
    t.onComplete = std::move(fn);
    return handle;
}

// ----- Lookup and cancelling ------------------------------------------------------------------

TweenState* TweenSystem::Find(uint64_t id) const {
    // Relies on tweens_ being sorted by id. A tween that is done or whose target died may still be
    // in the list, and is reported as not found.
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                               [](const auto& t, uint64_t value) { return t->id < value; });
    if (it == tweens_.end() || (*it)->id != id || (*it)->done || !(*it)->TargetAlive())
        return nullptr;
    return it->get();
}

void TweenSystem::CancelOne(uint64_t id, bool complete) {
    Pass pass(*this);
    TweenState* t = Find(id);
    if (!t) return;
    if (complete)
        Finish(*t);
    else
        End(*t);
}

void TweenSystem::Cancel(const Object& target, bool complete) {
    Pass pass(*this);
    // Tweens made by the on-complete callbacks fired here are left running.
    const size_t count = tweens_.size();
    // Walks by index because an on-complete may add tweens and make the vector reallocate, which
    // would break iterators.
    for (size_t i = 0; i < count; ++i) {
        TweenState& t = *tweens_[i];
        if (t.done || !Matches(t, target)) continue;
        // A dead target must not be written to, so its tween is ended without a final value or
        // callback even when completion was asked for.
        if (complete && t.TargetAlive())
            Finish(t);
        else
            End(t);
    }
}

void TweenSystem::CancelAll(bool complete) {
    Pass pass(*this);
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& t = *tweens_[i];
        if (t.done) continue;
        if (complete && t.TargetAlive())
            Finish(t);
        else
            End(t);
    }
}

bool TweenSystem::IsTweening(const Object& target) const {
    // A tween still waiting for its delay counts as well, here and in runningCount.
    for (const auto& t : tweens_)
        if (!t->done && t->TargetAlive() && Matches(*t, target)) return true;
    return false;
}

size_t TweenSystem::runningCount() const {
    size_t n = 0;
    for (const auto& t : tweens_) n += (!t->done && t->TargetAlive()) ? 1 : 0;
    return n;
}

void TweenSystem::Compact() {
    if (!ended_) return;
    ended_ = false;
    // Removal keeps the order of the remaining tweens, which Find's binary search needs.
    std::erase_if(tweens_, [](const auto& t) { return t->done || !t->TargetAlive(); });
}

// ----- Advancing ------------------------------------------------------------------------------

void TweenSystem::Begin(TweenState& t) {
    t.started = true;
    // The start is read now and not when the tween was made, so an object that moved during the
    // delay starts from where it has got to.
    if (!t.fromGiven) Read(t, t.from);
    for (int c = 0; c < 4; ++c) t.span[c] = t.to[c] - t.from[c];
    // Turning from 350 to 10 degrees gives a difference of -340, which wraps to a span of 20.
    if (IsRotation(t.property)) t.span[0] = mathf::WrapAngle(t.to[0] - t.from[0]);
}

// Every running tween takes this path every frame: it is kept small enough to be compiled
// into the frame's loop, with the rare cases (starting, ending, other properties) out of line.
inline void TweenSystem::Step(TweenState& t, double dt) {
    t.elapsed += dt;
    double played = t.elapsed - t.delay;
    if (!t.steady) [[unlikely]] {
        // A tween within a microsecond of the end of its delay starts in this frame; the clamp
        // below then turns the tiny negative time into 0.
        if (played < -kTimeEpsilon) return;
        if (!t.started) Begin(t);
        played = std::max(0.0, played);
        // The duration test also protects the division below, and it ends a zero-length tween even
        // when it loops for ever. For three plays of 0.5 s the end comes at 1.5 s less the
        // tolerance.
        if (t.duration <= 0.0f ||
            (t.loops > 0 && played >= static_cast<double>(t.duration) * t.loops - kTimeEpsilon)) {
            Finish(t);
            return;
        }
        // Looping for ever and past its start: as time only goes forward, none of the above
        // can change any more.
        t.steady = t.loops < 0 && played >= 0.0;
    }
    // For a yoyo of 0.5 s plays with 0.875 s played, this is 1.75: one whole play, so odd, and a
    // fraction of 0.75, which runs backwards as 0.25.
    double plays = played / t.duration;
    // Whole plays by truncation and their parity from the integer: what floor and fmod give
    // for these non-negative counts, without the library calls.
    double whole = 0.0;
    bool odd = false;
    if (plays < kWholePlaysLimit) {
        auto n = static_cast<int64_t>(plays);
        whole = static_cast<double>(n);
        odd = (n & 1) != 0;
    } else {
        // A count this large might not fit the integer, and converting it would be undefined.
        whole = std::floor(plays);
        odd = std::fmod(whole, 2.0) == 1.0;
    }
    // Subtracted in double before narrowing, so a tween that has looped for a long time keeps a
    // fine fraction.
    auto fraction = static_cast<float>(plays - whole);
    bool backwards = t.loopType == LoopType::Yoyo && odd;
    // The way back mirrors time, so it retraces the same curve from 1 down to 0 and does not ease
    // afresh.
    float eased = Evaluate(t.ease, backwards ? 1.0f - fraction : fraction);
    // The common writes in place; the rest through Write.
    if (t.property == TweenProperty::Field) {
        *t.field = t.from[0] + t.span[0] * eased;
    } else if (t.property == TweenProperty::Position && !t.object->transform().parent()) {
        // Without a parent the local position is the world position, so the value can be set
        // directly.
        t.object->transform().SetLocalPosition({t.from[0] + t.span[0] * eased,
                                                t.from[1] + t.span[1] * eased,
                                                t.from[2] + t.span[2] * eased});
    } else {
        WriteEased(t, eased);
    }
    // Runs after the write, so the callback finds the new value in place. With back and elastic
    // curves the number can leave 0..1.
    if (t.onUpdate) [[unlikely]]
        t.onUpdate(eased);
}

void TweenSystem::WriteEased(TweenState& t, float eased) {
    TweenState::Channels values{};
    // Channels a property does not use have zero start and span and so stay zero, or are ignored
    // by Write.
    for (int c = 0; c < 4; ++c) values[c] = t.from[c] + t.span[c] * eased;
    Write(t, values);
}

void TweenSystem::OnLateUpdate(World& world) {
    Pass pass(*this);
    const Time& time = world.time();
    const size_t count = tweens_.size();  // tweens made during the pass wait for the next frame
    // Targets in this world die only through it: while it counts no new deaths, their
    // lifetimes need not be read (a read per tween per frame, and rarely in the cache).
    const uint64_t deathsAtStart = world.deathCount();
    // Every target is checked while the count differs from this (it never reads all ones).
    const uint64_t clean = deathsAtStart == deathsChecked_ ? deathsAtStart : ~uint64_t{0};
    for (size_t i = 0; i < count; ++i) {
        TweenState& t = *tweens_[i];
        // A tween made earlier in this same frame waits too, so it is not charged for time that
        // passed before it existed.
        if (t.done || t.createdFrame == time.frameCount) continue;
        // If the last pass recorded 7 deaths and the count is now 8, `clean` is all ones and every
        // target is checked; the next frame finds 8 again and skips local ones. The count is read
        // anew for each tween because a callback earlier in the loop may have destroyed something.
        bool check = !t.local || world.deathCount() != clean;
        if (check && !t.TargetAlive()) {
            End(t);
            continue;
        }
        Step(t, t.realtime ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Stores the count from the start of the pass, not the present one: a death during the pass
    // may concern a tween already stepped, so the next frame must check them all again.
    deathsChecked_ = deathsAtStart;
}

void TweenSystem::Finish(TweenState& t) {
    // Marked first: an on-complete that cancels this tween's target must not finish it twice.
    End(t);
    // Completing a tween that is still in its delay gets here before it has started; a yoyo that
    // ends at its start needs `from` to be read first.
    if (!t.started) Begin(t);
    bool atStart = EndsAtStart(t);
    // Writes the stored end value itself, so no rounding from start plus span remains, and a
    // rotation that went the short way ends on the angle asked for.
    Write(t, atStart ? t.from : t.to);
    if (t.onUpdate) t.onUpdate(atStart ? 0.0f : 1.0f);
    // Comes last, so the callback sees the final value and may start a new tween from it.
    if (t.onComplete) t.onComplete();
}

// ----- Properties -----------------------------------------------------------------------------

void TweenSystem::Read(const TweenState& t, TweenState::Channels& out) const {
    out = {};
    // These have nothing to read, and their `object` may be null, so they must leave before the
    // transform is reached.
    if (t.property == TweenProperty::None || t.property == TweenProperty::Value ||
        t.property == TweenProperty::Field)
        return;
    if (t.property == TweenProperty::Color || t.property == TweenProperty::Alpha) {
        Color c = t.color->GetColor();
        out = t.property == TweenProperty::Color ? TweenState::Channels{c.r, c.g, c.b, c.a}
                                                 : TweenState::Channels{c.a};
        return;
    }
    if (t.property == TweenProperty::Fill) {
        out[0] = t.fill->GetFillAmount();
        return;
    }
    // Only transform properties get this far, and MakeTransform always gives those an object.
    const Transform& tr = t.object->transform();
    Vec3 v{};
    switch (t.property) {
        case TweenProperty::Position:
        case TweenProperty::PositionXY:
        case TweenProperty::PositionX:
        case TweenProperty::PositionY:
        case TweenProperty::PositionZ:
            v = tr.position();
            break;
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalPositionX:
        case TweenProperty::LocalPositionY:
        case TweenProperty::LocalPositionZ:
            v = tr.localPosition();
            break;
        case TweenProperty::LocalScale:
            v = tr.localScale();
            break;
        case TweenProperty::Rotation:
            out[0] = tr.rotation();
            return;
        case TweenProperty::LocalRotation:
            out[0] = tr.localRotation();
            return;
        default:
            return;
    }
    // The first switch chose world or local space; this one packs the result. A single axis moves
    // to channel 0, where its target value is: PositionY at (3, 5, 0) gives 5.
    switch (t.property) {
        case TweenProperty::PositionX:
        case TweenProperty::LocalPositionX:
            out[0] = v.x;
            break;
        case TweenProperty::PositionY:
        case TweenProperty::LocalPositionY:
            out[0] = v.y;
            break;
        case TweenProperty::PositionZ:
        case TweenProperty::LocalPositionZ:
            out[0] = v.z;
            break;
        default:
            // PositionXY lands here too and carries z along, but Write never uses its third
            // channel.
            out = {v.x, v.y, v.z, 0.0f};
            break;
    }
}

void TweenSystem::Write(TweenState& t, const TweenState::Channels& v) {
    switch (t.property) {
        case TweenProperty::None:
            return;
        case TweenProperty::Value:
            if (t.onValue) t.onValue(v[0]);
            return;
        case TweenProperty::Field:
            *t.field = v[0];
            return;
        case TweenProperty::Color:
            t.color->SetColor({v[0], v[1], v[2], v[3]});
            return;
        case TweenProperty::Alpha:
            // Reads the colour back at each write, so red, green and blue changed by other code
            // during a fade are kept.
            t.color->SetColor(t.color->GetColor().WithAlpha(v[0]));
            return;
        case TweenProperty::Fill:
            t.fill->SetFillAmount(v[0]);
            return;
        default:
            break;
    }
    // Single axes keep the other axes live, so two tweens may move x and y separately.
    Transform& tr = t.object->transform();
    // Position and rotation go through the world-space setters and their Local forms through the
    // local ones, matching the space Read took the start value from.
    switch (t.property) {
        case TweenProperty::Position:
            tr.SetPosition({v[0], v[1], v[2]});
            break;
        case TweenProperty::LocalPosition:
            tr.SetLocalPosition({v[0], v[1], v[2]});
            break;
        case TweenProperty::PositionXY:
            // The depth is taken from the object at each write, so z can be changed by other code
            // or another tween while this one runs.
            tr.SetPosition({v[0], v[1], tr.position().z});
            break;
        case TweenProperty::PositionX: {
            Vec3 p = tr.position();
            tr.SetPosition({v[0], p.y, p.z});
            break;
        }
        case TweenProperty::PositionY: {
            Vec3 p = tr.position();
            tr.SetPosition({p.x, v[0], p.z});
            break;
        }
        case TweenProperty::PositionZ: {
            Vec3 p = tr.position();
            tr.SetPosition({p.x, p.y, v[0]});
            break;
        }
        case TweenProperty::LocalPositionX: {
            Vec3 p = tr.localPosition();
            tr.SetLocalPosition({v[0], p.y, p.z});
            break;
        }
        case TweenProperty::LocalPositionY: {
            Vec3 p = tr.localPosition();
            tr.SetLocalPosition({p.x, v[0], p.z});
            break;
        }
        case TweenProperty::LocalPositionZ: {
            Vec3 p = tr.localPosition();
            tr.SetLocalPosition({p.x, p.y, v[0]});
            break;
        }
        case TweenProperty::LocalScale:
            tr.SetLocalScale({v[0], v[1], v[2]});
            break;
        case TweenProperty::Rotation:
            tr.SetRotation(v[0]);
            break;
        case TweenProperty::LocalRotation:
            tr.SetLocalRotation(v[0]);
            break;
        default:
            break;
    }
}

}  // namespace eng
