// The world: every live object of a run, the main loop that drives their components,
// the clocks, the random generator and the engine systems.
#pragma once

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/load_context.h"
#include "engine/core/random.h"
#include "engine/core/sequence.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/core/world_system.h"

namespace eng {

class World {
  public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects.
    GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    /// Clones `source` and its subtree with their components (registered fields are
    /// copied; references into the subtree are pointed at the clone). The clone is
    /// placed under `parent` keeping its local pose, and awakened if active.
    GameObject* Instantiate(GameObject& source, Transform* parent = nullptr);
    /// Creates an object that belongs to a template: never active, never updated.
    GameObject* CreatePrototype(std::string name, Transform* parent = nullptr);
    /// Destruction happens at the end of the frame (after `delay` seconds of game time).
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component);
    /// Destroys now. For tools and tests; inside a frame prefer Destroy.
    void DestroyImmediate(GameObject* object);
    /// Survives UnloadScene (the service hub, for one).
    void DontDestroyOnLoad(GameObject* object);
    /// Destroys every root object that was not kept with DontDestroyOnLoad.
    void UnloadScene();

    const std::vector<GameObject*>& roots() const { return roots_; }
    /// An active object by name, or by path from a root ("Canvas/Home/Play").
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* r : roots_)
            if (!r->prototype_)
                if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // The main loop.
    /// Runs one frame of `realDelta` seconds: input, fixed steps, Update, sequences,
    /// LateUpdate, tweens, rendering, end-of-frame sequences, deferred destruction.
    void Frame(float realDelta);
    void SetApplicationFocus(bool hasFocus);
    void SetApplicationPause(bool paused);
    void SetTimeScale(float scale) { time_.timeScale = scale < 0.0f ? 0.0f : scale; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Layers& layers() { return layers_; }
    const Layers& layers() const { return layers_; }
    Clock& clock() { return *clock_; }
    void SetClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }
    SequenceScheduler& sequences() { return sequences_; }

    // Systems.
    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        auto sys = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *sys;
        systemIndex_[std::type_index(typeid(T))] = sys.get();
        systems_.push_back(std::move(sys));
        return ref;
    }
    template <typename T>
    T* GetSystem() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    /// Services are interfaces one module offers to others (see services.h).
    template <typename I>
    void ProvideService(I* service) {
        services_[std::type_index(typeid(I))] = service;
    }
    template <typename I>
    I* GetService() const {
        auto it = services_.find(std::type_index(typeid(I)));
        return it == services_.end() ? nullptr : static_cast<I*>(it->second);
    }
    template <typename I>
    void WithdrawService(I* service) {
        auto it = services_.find(std::type_index(typeid(I)));
        if (it != services_.end() && it->second == service) services_.erase(it);
    }

    /// Runs `call` for component `c`. One component's fault must not end the game: an
    /// exception is logged with the object's path, the component and `step`, the
    /// component is disabled, and false comes back.
    template <typename Fn>
    bool CallGuarded(Component& c, std::string_view step, Fn&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& e) {
            ComponentFailed(c, step, e.what());
        } catch (...) {
            ComponentFailed(c, step, "an exception of unknown type");
        }
        return false;
    }
    void ComponentFailed(Component& c, std::string_view step, std::string_view what);

    size_t objectCount() const { return objects_.size(); }
    /// How many objects and components of this world have died so far: while it stands
    /// still, every handle into the world that was alive is still alive.
    uint64_t deathCount() const { return deaths_; }
    /// A hash of every live object's name, active flag and pose: equal runs hash equal.
    uint64_t StateHash() const;
    /// The same for `root` and the objects below it.
    uint64_t StateHash(const GameObject& root) const;

    // Internal hooks used by GameObject, Component and Transform.
    void OnReparentBegin(GameObject& object);
    void OnReparentEnd(GameObject& object);
    int RootIndex(const GameObject& object) const;
    void SetRootIndex(GameObject& object, int index);
    void RefreshActivation(GameObject& object);
    void OnComponentAdded(Component& component);
    void SetComponentEnabled(Component& component, bool enabled);

  private:
    void EnterEnabledState(Component& c);
    void LeaveEnabledState(Component& c);
    void RunPendingStarts();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void CompactLoopLists();
    static uint64_t HashTrees(std::vector<const GameObject*> stack);
    void CloneTree(GameObject& src, Transform* parent, RemapTable& table,
                   std::vector<Component*>& made, GameObject*& root);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<const GameObject*, size_t> objectIndex_;
    std::vector<GameObject*> roots_;
    // Enabled components in the order they were enabled: all of them, and those whose class
    // has FixedUpdate, Update, LateUpdate (Component::kLoopLists). A disabled one leaves a
    // hole until the end of the frame.
    std::array<std::vector<Component*>, Component::kLoopLists> loopLists_;
    bool loopListHoles_ = false;
    std::vector<Component*> pendingStart_;
    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double at = 0.0;
    };
    std::vector<PendingDestroy> pendingDestroy_;

    Time time_;
    double fixedAccumulator_ = 0.0;
    Random random_;
    Layers layers_;
    std::shared_ptr<Clock> clock_;
    SequenceScheduler sequences_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::unordered_map<std::type_index, WorldSystem*> systemIndex_;
    std::unordered_map<std::type_index, void*> services_;
    bool tearingDown_ = false;
    uint64_t deaths_ = 0;
};

}  // namespace eng
