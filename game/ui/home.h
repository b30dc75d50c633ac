// The home screen: the next main-mode level (or random play once all are done) behind a big
// play button, and the doors to the challenge modes and level selection.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/animator.h"
#include "engine/ui/text.h"
#include "game/core/game_mode.h"

namespace pondra {

class Home : public eng::Component {
  public:
    static inline eng::Ref<Home> Instance;

    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::GameObject> specialBtn;
    eng::Ref<eng::Animator> ani;
    /// The main-mode level the play button starts.
    int level = 1;
    /// All main-mode levels are done: play random ones.
    bool isRandom = false;
    /// A level start is under way (guards the play button).
    bool isStarted = false;
    /// Return here when the message or end-of-content panel closes.
    bool isHome = false;

    void PostInit();
    void SetUp();
    void Show();
    void Active();
    void Deactive();
    /// After a level start: plays the hide animation and deactivates.
    void Hide();
    void PlayNow();
    /// Starts a challenge mode at its unlocked level (needs a stored heart).
    void PlayChallenge(int challenge);
    void OnClickSelectLevel();
    void OnClickSpecialLevel();
    void OnLanguageChanged();
    bool isActive() const { return gameObject().activeSelf(); }

    static void Reflect(eng::TypeBuilder<Home>& t);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void RefreshCaption();
    uint64_t languageListener_ = 0;
    bool hiding_ = false;
    float hidingFor_ = 0.0f;
};

}  // namespace pondra
