// The stack of open screens the device back key (Escape on the desktop) closes, top first,
// with a pause between presses and after a screen opens so one press closes one screen.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "game/core/i_back.h"

namespace pondra {

class BackButtonController : public eng::Component {
  public:
    static inline eng::Ref<BackButtonController> Instance;

    /// Seconds after a screen registers before the back key works again.
    static constexpr float kRegisterPause = 1.0f;

    bool canBack = false;
    float timeBetweenBack = 0.5f;
    float timer = 0.0f;
    /// A full-screen advertisement or service dialog is over every screen: the key must not
    /// close what lies beneath it.
    bool heldByOverlay = false;

    /// Pushes `panel` unless it is on the stack already; the back key waits 1 s unless
    /// `setBackManually` (then SetBack re-enables it). `panel` must be a component.
    void Register(IBack* panel, bool setBackManually = false);
    /// Pops only when `panel` is the top of the stack.
    void UnRegister(IBack* panel);
    void SetBack();
    /// Pops the top screen and closes it.
    void Back();

    size_t stackSize() const;
    IBack* top() const;
    bool Contains(const IBack* panel) const;

    static void Reflect(eng::TypeBuilder<BackButtonController>& t);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    struct Entry {
        IBack* panel = nullptr;
        std::shared_ptr<eng::Lifetime> life;  // of the component behind it
        bool alive() const { return !life || life->alive; }
    };
    void DropDead();
    eng::Sequence SetBackLater();
    std::vector<Entry> stack_;
};

}  // namespace pondra
