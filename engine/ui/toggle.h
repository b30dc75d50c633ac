// A toggle: a click flips isOn, shows or hides its checkmark graphic and runs its
// onValueChanged actions and listeners (code listeners receive the new value).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/ui/selectable.h"

namespace eng {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    bool isOn = true;
    /// Shown while on (the checkmark).
    Ref<Graphic> graphic;
    CallbackList onValueChanged;

    static void Reflect(TypeBuilder<Toggle>& t);

    void SetIsOn(bool value);
    /// Changes the value and its look without telling anyone (drawing from saved settings).
    void SetIsOnWithoutNotify(bool value);
    void Flip() { SetIsOn(!isOn); }
    void AddValueListener(std::function<void(bool)> listener) {
        valueListeners_.push_back(std::move(listener));
    }

    void OnPointerClick(PointerEventData& event) override;

  protected:
    void OnEnable() override;

  private:
    void ShowCheckmark();
    std::vector<std::function<void(bool)>> valueListeners_;
};

}  // namespace eng
