// The world: object creation, activation and the component lifecycle, cloning,
// deferred destruction and the main loop.
#include "engine/core/world.h"

#include <algorithm>
#include <cstring>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace eng {

World::World(uint64_t seed)
    : random_(seed), clock_(std::make_shared<SystemClock>()), sequences_(*this) {}

World::~World() {
    tearingDown_ = true;
    // A copy, because DestroyNow takes each root out of roots_.
    auto roots = roots_;
    for (GameObject* r : roots) DestroyNow(*r);
    while (!objects_.empty()) DestroyNow(*objects_.back());  // anything left detached
    sequences_.Sweep();
    // Systems go after the objects, since DestroyComponentNow notifies them about each component.
    systems_.clear();
}

// ----- Creation -----------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* go = owned.get();
    objectIndex_[go] = objects_.size();
    objects_.push_back(std::move(owned));
    // Prototype state is inherited, which keeps objects added under a prototype inactive.
    if (parent && parent->gameObject().prototype_) go->prototype_ = true;
    go->transform_.AttachTo(parent, -1);
    if (!parent) roots_.push_back(go);
    // There are no components to wake yet. This sets the active flag, so that OnComponentAdded can
    // wake later ones at once.
    RefreshActivation(*go);
    return go;
}

// Differs from CreateObject in setting the flag unconditionally and leaving out activation, so a
// tree can be filled without running its lifecycle.
GameObject* World::CreatePrototype(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* go = owned.get();
    go->prototype_ = true;
    objectIndex_[go] = objects_.size();
    objects_.push_back(std::move(owned));
    go->transform_.AttachTo(parent, -1);
    if (!parent) roots_.push_back(go);
    return go;
}

// Copies one object, then its children, recording old-to-new pairs in the table and new components
// in `made`. Copied references may still point into the source tree until Instantiate remaps them.
void World::CloneTree(GameObject& src, Transform* parent, RemapTable& table,
                      std::vector<Component*>& made, GameObject*& root) {
    GameObject* dst = CreatePrototype(src.name(), parent);
    // Only the outermost call finds root empty, so it ends up as the top of the clone.
    if (!root) root = dst;
    table[&src] = dst;
    dst->SetTag(src.tag());
    dst->SetLayer(src.layer());
    dst->transform().SetLocalPosition(src.transform().localPosition());
    dst->transform().SetLocalRotation(src.transform().localRotation());
    dst->transform().SetLocalScale(src.transform().localScale());
    for (auto& c : src.components()) {
        if (c->destroyPending_) continue;
        const ComponentType* type = c->type();
        if (!type || !type->create) {
            LogError("Instantiate: component of \"", src.name(),
                     "\" is not registered and was not cloned");
            // One unregistered component costs only itself; the rest of the object is still
            // cloned.
            continue;
        }
        auto copy = type->create();
        for (const auto& f : type->fields) f.copy(*copy, *c);
        // The flag is written directly because entering the enabled state is left to
        // RefreshActivation.
        copy->enabled_ = c->enabled_;
        Component* added = dst->AddComponent(std::move(copy));
        table[c.get()] = added;
        made.push_back(added);
    }
    for (Transform* child : src.transform().children())
        CloneTree(child->gameObject(), &dst->transform(), table, made, root);
    dst->activeSelf_ = src.activeSelf_;
}

GameObject* World::Instantiate(GameObject& source, Transform* parent) {
    // The clone is built as a prototype (no lifecycle), remapped, then brought to life.
    RemapTable table;
    std::vector<Component*> made;
    GameObject* root = nullptr;
    // Built without a parent even when one is given. If the parent lay inside the source,
    // attaching first would add the clone to a child list that CloneTree is still walking.
    CloneTree(source, nullptr, table, made, root);
    // Remapping waits for the whole tree, because a component on the parent may refer to a child
    // that is cloned after it.
    for (Component* c : made)
        for (const auto& f : c->type()->fields) f.remap(*c, table);
    bool prototype = parent && parent->gameObject().prototype_;
    // The flag must be settled on the whole clone before activation, as RefreshActivation tests it
    // on each object it visits.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->prototype_ = prototype;
        for (Transform* t : g->transform_.children()) stack.push_back(&t->gameObject());
    }
    if (parent) {
        // CreatePrototype listed the clone as a root, so it has to leave that list before it gets
        // a parent.
        roots_.erase(std::find(roots_.begin(), roots_.end(), root));
        root->transform_.AttachTo(parent, -1);
        // MarkDirty returns at once on a node that is already stale. Clearing the flag first makes
        // it look at the children too.
        root->transform_.dirty_ = false;
        root->transform_.MarkDirty();
    }
    // Awake and OnEnable run in here when the clone becomes active, while Start waits for
    // RunPendingStarts.
    RefreshActivation(*root);
    return root;
}

// ----- Activation and component states --------------------------------------------------

void World::RefreshActivation(GameObject& go) {
    Transform* parent = go.transform_.parent();
    bool now = go.activeSelf_ && !go.prototype_ && !go.destroyPending_ &&
               (!parent || parent->gameObject().activeInHierarchy_);
    // Children depend on this object only through this flag, so if it is unchanged nothing below
    // needs a visit.
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    if (now) {
        // All Awake calls on the object come before this loop's first OnEnable. Indexing, not
        // iterators, because a callback may add components and move the vector's storage.
        for (size_t i = 0; i < go.components_.size(); ++i) {
            Component& c = *go.components_[i];
            if (c.awoken_ || c.destroyPending_) continue;
            // Set before the call, so a nested activation cannot run Awake twice. It stays set, so
            // later reactivations run only OnEnable.
            c.awoken_ = true;
            c.Awake();
        }
        // Checks the active flag on each turn, since a callback may switch the object off midway.
        for (size_t i = 0; i < go.components_.size() && go.activeInHierarchy_; ++i) {
            Component& c = *go.components_[i];
            // A component added during another's Awake has already been enabled by
            // OnComponentAdded; enabledState_ keeps it from being entered twice.
            if (c.awoken_ && c.enabled_ && !c.enabledState_ && !c.destroyPending_)
                EnterEnabledState(c);
        }
    } else {
        for (size_t i = 0; i < go.components_.size(); ++i) {
            Component& c = *go.components_[i];
            if (c.enabledState_)
                LeaveEnabledState(c);
            else
                c.StopAllSequences();  // started in Awake, before OnEnable came
        }
    }
    // Copied, because callbacks below may re-parent objects and change the list.
    auto children = go.transform_.children();
    for (Transform* child : children) RefreshActivation(child->gameObject());
}

void World::OnComponentAdded(Component& c) {
    GameObject& go = c.gameObject();
    if (!go.activeInHierarchy_) return;  // awakened when the object becomes active
    c.awoken_ = true;
    c.Awake();
    // Everything is tested again because Awake may have disabled the component or deactivated its
    // object.
    if (c.enabled_ && go.activeInHierarchy_ && !c.destroyPending_) EnterEnabledState(c);
}

// Does nothing while the component is asleep or its object inactive; RefreshActivation reads
// enabled_ when the object wakes.
void World::SetComponentEnabled(Component& c, bool enabled) {
    if (!c.awoken_ || !c.gameObject().activeInHierarchy_ || c.destroyPending_) return;
    if (enabled && !c.enabledState_)
        EnterEnabledState(c);
    else if (!enabled && c.enabledState_)
        LeaveEnabledState(c);
    else if (!enabled)
        c.StopAllSequences();
}

// A component is on the list of everything enabled (for focus and pause), and on the list of
// each per-frame method its class overrides, so a frame calls no empty method.
void World::EnterEnabledState(Component& c) {
    c.enabledState_ = true;
    for (size_t k = 0; k < Component::kLoopLists; ++k) {
        // Bit k - 1 of frameHooks_ stands for list k, so list 2 tests mask 2. The enabled list has
        // no bit and takes every component.
        if (k != Component::kEnabledList && !(c.frameHooks_ & (1u << (k - 1)))) continue;
        // Remembering the position lets LeaveEnabledState remove the entry without a search.
        c.loopSlots_[k] = static_cast<int>(loopLists_[k].size());
        loopLists_[k].push_back(&c);
    }
    // Being switched off and on before Start queues a component twice; RunPendingStarts skips the
    // second entry through started_.
    if (!c.started_) pendingStart_.push_back(&c);
    // Called last, so that an OnEnable which disables its own component finds complete bookkeeping
    // to undo.
    c.OnEnable();
}

void World::LeaveEnabledState(Component& c) {
    c.enabledState_ = false;
    for (size_t k = 0; k < Component::kLoopLists; ++k) {
        int& slot = c.loopSlots_[k];
        if (slot < 0) continue;
        // A hole instead of an erase: Frame may be walking this list by index, and shifting the
        // entries would make it skip one.
        loopLists_[k][static_cast<size_t>(slot)] = nullptr;
        loopListHoles_ = true;
        slot = -1;
    }
    // Sequences stop before OnDisable runs.
    c.StopAllSequences();
    c.OnDisable();
}

// Closes the holes in order and updates the stored positions: [A, null, B] becomes [A, B] and B's
// slot goes from 2 to 1. It must not run while a list is being walked; ProcessDestroys calls it
// after the frame's loops.
void World::CompactLoopLists() {
    if (!loopListHoles_) return;
    loopListHoles_ = false;
    for (size_t k = 0; k < Component::kLoopLists; ++k) {
        auto& list = loopLists_[k];
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            Component* c = list[r];
            if (!c) continue;
            c->loopSlots_[k] = static_cast<int>(w);
            list[w++] = c;
        }
        list.resize(w);
    }
}

// ----- Hierarchy hooks ------------------------------------------------------------------

void World::OnReparentBegin(GameObject& go) {
    if (!go.transform_.parent()) {
        auto it = std::find(roots_.begin(), roots_.end(), &go);
        if (it != roots_.end()) roots_.erase(it);
    }
}

// Runs with the new parent in place: a new root goes to the end of the list, and the object may
// become active or inactive under its new parent.
void World::OnReparentEnd(GameObject& go) {
    if (!go.transform_.parent()) roots_.push_back(&go);
    RefreshActivation(go);
}

int World::RootIndex(const GameObject& go) const {
    auto it = std::find(roots_.begin(), roots_.end(), &go);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

void World::SetRootIndex(GameObject& go, int index) {
    auto it = std::find(roots_.begin(), roots_.end(), &go);
    if (it == roots_.end()) return;
    roots_.erase(it);
    // Clamped after the removal, so an index past the end means last.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, &go);
}

// ----- Finding --------------------------------------------------------------------------

GameObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        if (path.front() == '/') path.remove_prefix(1);
        size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        for (GameObject* r : roots_) {
            if (r->prototype_ || r->name() != first) continue;
            Transform* t = r->transform_.Find(rest);
            // An inactive match does not end the search, as another root of the same name may hold
            // an active one.
            if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
        }
        return nullptr;
    }
    // Pushed in reverse so that the first root is popped first. With children pushed the same way,
    // the walk visits parents before children in sibling order.
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Nothing below an inactive object is active, so the whole subtree is skipped. Prototypes
        // drop out here too.
        if (!g->activeInHierarchy_) continue;
        if (g->name() == nameOrPath) return g;
        auto& ch = g->transform_.children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    std::vector<GameObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeInHierarchy_) continue;
        if (g->tag() == tag) return g;
        auto& ch = g->transform_.children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    return nullptr;
}

// ----- Destruction ----------------------------------------------------------------------

void World::Destroy(GameObject* object, float delay) {
    if (!object || !object->IsAlive()) return;
    // Without a delay the object is marked at once, though it stays in the world until
    // ProcessDestroys. With a delay it stays unmarked until its time comes.
    if (delay <= 0.0f) object->destroyPending_ = true;
    // The due time is in game time, so a delayed destroy waits while timeScale is 0.
    pendingDestroy_.push_back({object, nullptr, time_.time + std::max(0.0f, delay)});
}

void World::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    pendingDestroy_.push_back({nullptr, component, time_.time});
}

void World::DestroyImmediate(GameObject* object) {
    if (object && object->IsAlive()) DestroyNow(*object);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The root is marked because UnloadScene tests only roots; the object's whole tree therefore
    // survives with it.
    Transform& root = object->transform_.root();
    root.gameObject().persistent_ = true;
}

void World::UnloadScene() {
    auto roots = roots_;
    for (GameObject* r : roots)
        if (!r->persistent_ && !r->prototype_ && r->IsAlive()) DestroyNow(*r);
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    // Set before any callback, so a nested destroy from OnDisable or OnDestroy returns at the
    // guard.
    c.destroyed_ = true;
    c.destroyPending_ = true;
    if (c.enabledState_) LeaveEnabledState(c);
    // Comes after OnDisable, and only for a component whose Awake has run.
    if (c.awoken_) c.OnDestroy();
    // Repeated after LeaveEnabledState because OnDisable or OnDestroy may have started new
    // sequences.
    c.StopAllSequences();
    c.CancelInvoke();
    // The queue holds plain pointers, so an unstarted component must leave it before it is freed.
    if (!c.started_) std::erase(pendingStart_, &c);
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->OnComponentDestroyed(c);
}

void World::DestroyNow(GameObject& go) {
    // Depth first: children go before their parent, each object's components first.
    go.destroyPending_ = true;
    // A copy, since each child detaches itself from the original list. It is walked backwards,
    // last child first.
    auto children = go.transform_.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyNow((*it)->gameObject());
    // Written directly: OnDisable comes from DestroyComponentNow below, and already sees the
    // object as inactive.
    go.activeInHierarchy_ = false;
    for (size_t i = 0; i < go.components_.size(); ++i) DestroyComponentNow(*go.components_[i]);
    if (go.transform_.parent())
        go.transform_.DetachFromParent();
    else if (auto it = std::find(roots_.begin(), roots_.end(), &go); it != roots_.end())
        roots_.erase(it);
    // Marked dead only after the callbacks and the unlinking are done.
    for (auto& c : go.components_) c->MarkDead();
    go.MarkDead();
    deaths_ += go.components_.size() + 1;
    auto idx = objectIndex_.find(&go);
    if (idx == objectIndex_.end()) return;
    size_t i = idx->second;
    objectIndex_.erase(idx);
    // Ownership is taken out first, so the object is freed at the end, when the list and index
    // agree again.
    std::unique_ptr<GameObject> owned = std::move(objects_[i]);
    // The last object fills the gap: removing index 1 of 5 moves index 4 to 1 and records its new
    // place. The last object itself needs no move.
    if (i + 1 != objects_.size()) {
        objects_[i] = std::move(objects_.back());
        objectIndex_[objects_[i].get()] = i;
    }
    objects_.pop_back();
    owned.reset();
}

void World::ProcessDestroys() {
    // A callback may queue more destroys that are due at once, so several rounds run. The limit
    // ends endless chains; what is left waits for the next call.
    for (int round = 0; round < 8 && !pendingDestroy_.empty(); ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : pendingDestroy_) (p.at <= time_.time + 1e-9 ? due : later).push_back(p);
        // Written back before any callback runs, so new requests join the waiting ones and `due`
        // is not changed while it is walked.
        pendingDestroy_ = std::move(later);
        if (due.empty()) break;
        for (auto& p : due) {
            if (GameObject* g = p.object.get())
                DestroyNow(*g);
            else if (Component* c = p.component.get()) {
                // Fetched before the erase below frees the component.
                GameObject& owner = c->gameObject();
                DestroyComponentNow(*c);
                c->MarkDead();
                ++deaths_;
                auto& list = owner.components_;
                auto it =
                    std::find_if(list.begin(), list.end(), [c](auto& u) { return u.get() == c; });
                if (it != list.end()) list.erase(it);
                owner.RefreshContactMessages();
            }
        }
    }
    CompactLoopLists();
}

// ----- Main loop ------------------------------------------------------------------------

void World::RunPendingStarts() {
    // A Start may enable further components, which are then started in the next round. After 16
    // rounds the rest wait for the next call.
    for (int round = 0; round < 16 && !pendingStart_.empty(); ++round) {
        auto list = std::move(pendingStart_);
        pendingStart_.clear();
        for (Component* c : list) {
            // A component disabled before its turn is dropped here; EnterEnabledState queues it
            // again when it is next enabled.
            if (c->started_ || !c->enabledState_) continue;
            // Set before the call, so a Start that fails is not tried again.
            c->started_ = true;
            CallGuarded(*c, "Start", [c] { c->Start(); });
        }
    }
}

void World::ComponentFailed(Component& c, std::string_view step, std::string_view what) {
    std::string path = c.gameObject().name();
    // Builds the path from the root down, such as "Level/Door", for the log.
    for (Transform* t = c.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    LogError(path, ": ", c.type() ? c.type()->name : std::string("a component"), ".", step,
             " failed (", Excerpt(what, 200), "); the component is disabled");
    // Disabling may run OnDisable, which can throw as well; the catch keeps that second failure
    // from leaving this handler.
    try {
        c.SetEnabled(false);
    } catch (...) {
        LogError(path, ": its OnDisable failed too");
    }
}

void World::Frame(float realDelta) {
    if (realDelta < 0.0f) realDelta = 0.0f;
    ++time_.frameCount;
    time_.unscaledDeltaTime = realDelta;
    time_.unscaledTime += realDelta;
    // A hitch of 0.5 s counts as 1/3 s of game time at scale 1, while the unscaled clock gets the
    // full 0.5 s.
    float clamped = std::min(realDelta, Time::kMaximumDeltaTime);
    time_.deltaTime = clamped * time_.timeScale;
    time_.time += time_.deltaTime;

    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->OnFrameBegin(*this);
    // Runs before the loops, which skip components that have not started.
    RunPendingStarts();

    // Fixed steps: as many as the scaled frame time needs, bounded.
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // A frame of 0.05 s runs two steps of 0.02 s and carries 0.01 s over. The small margin keeps
    // rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime &&
           steps < Time::kMaximumFixedStepsPerFrame) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        ++time_.fixedStepCount;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        const auto& fixed = loopLists_[Component::kFixedUpdateList];
        // The count is fixed beforehand: a component enabled during the loop is appended and waits
        // for the next pass. Disabled ones leave a null, which is skipped.
        size_t n = fixed.size();
        for (size_t i = 0; i < n; ++i)
            if (Component* c = fixed[i]; c && c->started_)
                CallGuarded(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
        for (size_t si = 0; si < systems_.size(); ++si)
            systems_[si]->OnFixedStep(*this, time_.fixedDeltaTime);
        time_.inFixedStep = false;
        sequences_.ResumeFixedStep();
        // Components enabled during this step get their Start in time for the next step or for
        // Update.
        RunPendingStarts();
    }
    // At the limit the remainder is dropped instead of piling up: 1/3 s holds 16 steps and about
    // 0.013 s more, which is lost.
    if (steps == Time::kMaximumFixedStepsPerFrame) fixedAccumulator_ = 0.0;

    const auto& update = loopLists_[Component::kUpdateList];
    size_t n = update.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = update[i]; c && c->started_)
            CallGuarded(*c, "Update", [c] { c->Update(); });
    sequences_.ResumeFrame();
    sequences_.RunDueInvokes();
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->OnAfterUpdate(*this);

    const auto& late = loopLists_[Component::kLateUpdateList];
    n = late.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = late[i]; c && c->started_)
            CallGuarded(*c, "LateUpdate", [c] { c->LateUpdate(); });
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->OnLateUpdate(*this);
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->OnRender(*this);
    sequences_.ResumeEndOfFrame();
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->OnFrameEnd(*this);
    // Comes after rendering and OnFrameEnd, so an object passed to Destroy during the frame lives
    // until this point.
    ProcessDestroys();
    sequences_.Sweep();
}

// Reaches every enabled component, including those whose Start has not run yet.
void World::SetApplicationFocus(bool hasFocus) {
    const auto& enabled = loopLists_[Component::kEnabledList];
    size_t n = enabled.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = enabled[i]) c->OnApplicationFocus(hasFocus);
    for (size_t si = 0; si < systems_.size(); ++si)
        systems_[si]->OnApplicationFocus(*this, hasFocus);
}

void World::SetApplicationPause(bool paused) {
    const auto& enabled = loopLists_[Component::kEnabledList];
    size_t n = enabled.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = enabled[i]) c->OnApplicationPause(paused);
}

// ----- State hash -----------------------------------------------------------------------

uint64_t World::StateHash() const {
    return HashTrees(std::vector<const GameObject*>(roots_.rbegin(), roots_.rend()));
}

uint64_t World::StateHash(const GameObject& root) const {
    return HashTrees({&root});
}

// Walks the trees depth first in sibling order, so reordering siblings can change the result.
// Names, own active flags and local poses are mixed in; component fields are not.
uint64_t World::HashTrees(std::vector<const GameObject*> stack) {
    uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](const void* data, size_t len) {
        auto* p = static_cast<const unsigned char*>(data);
        // Each byte is xored in before the multiplication, which makes the result depend on byte
        // order. Unsigned overflow simply wraps.
        for (size_t i = 0; i < len; ++i) h = (h ^ p[i]) * 1099511628211ULL;
    };
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        // Skips the prototype together with everything below it, as its children are not pushed.
        if (g->prototype_) continue;
        mix(g->name().data(), g->name().size());
        bool active = g->activeSelf_;
        mix(&active, 1);
        Vec3 p = g->transform_.localPosition(), s = g->transform_.localScale();
        float r = g->transform_.localRotation();
        // Raw bytes are hashed, so poses must match bit for bit: 0.0 and -0.0 give different
        // hashes.
        mix(&p, sizeof p);
        mix(&s, sizeof s);
        mix(&r, sizeof r);
        auto& ch = g->transform_.children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    return h;
}

}  // namespace eng
