// The base of every screen: opening and closing with their sounds and animation, the
// back-key stack, and the one-time initialisation by the panel manager. Screens open
// through a SetUp of their own and are never destroyed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/animator.h"
#include "game/core/i_back.h"

namespace pondra {

class Panel : public eng::Component, public IBack {
  public:
    /// The screen's animator (the object's own when left empty).
    eng::Ref<eng::Animator> ani;
    eng::Transform* _transform = nullptr;
    /// The back key waits for the screen to allow it (BackButtonController::SetBack).
    bool overrideBack = false;

    // Overridable steps, in this order.
    void OnBack() override;
    /// Plays the open sound and activates the screen.
    virtual void Show();
    /// Plays the close sound, leaves the back-key stack and plays the close animation, at
    /// whose end the screen deactivates (at once without one).
    virtual void Hide();
    virtual void Deactive();
    /// Joins the back-key stack and activates the screen.
    virtual void Active();
    virtual void ShowAfterAd() {}
    virtual void Close();
    /// Publishes the screen's Instance.
    virtual void PostInit() = 0;

    /// Stores the animator and transform, then PostInit.
    void Init();
    bool isOpen() const { return gameObject().activeSelf() && !closing_; }
    bool isClosing() const { return closing_; }

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        t.Is("Panel");
        t.Field("ani", &Panel::ani)
            .Field("overrideBack", &Panel::overrideBack)
            .Method("Show", &Panel::Show)
            .Method("Hide", &Panel::Hide)
            .Method("Deactive", &Panel::Deactive)
            .Method("Active", &Panel::Active)
            .Method("Close", &Panel::Close)
            .Method("OnBack", &Panel::OnBack);
    }

  protected:
    void Update() override;
    /// Plays a sound effect through the sound manager, when there is one.
    static void PlayPopUp(bool open);

  private:
    bool closing_ = false;
    float closingFor_ = 0.0f;
};

}  // namespace pondra
