// The heart refill clock: one stored heart back every 30 minutes up to the capacity,
// counted from the stored start of the current refill interval, ticking once a second and
// resynchronised whenever the application comes back to the foreground. It shows the time
// left on the heart screens' countdown labels and empties them once the hearts are full.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/ui/result/heart_panel.h"
#include "game/ui/result/result_panel_fail.h"

namespace pondra {

class HeartController : public eng::Component {
  public:
    static inline eng::Ref<HeartController> Instance;
    /// Seconds per refilled heart.
    static constexpr int64_t kRefillSeconds = 30 * 60;
    /// Seconds of the stopped clock: it waits for the next resynchronisation.
    static constexpr float kStoppedTimer = 10000000.0f;

    /// The screens whose hearts and countdown it keeps up to date (their Instance when left
    /// empty).
    eng::Ref<HeartPanel> heartPanel;
    eng::Ref<ResultPanelFail> resultPanelFail;
    /// Seconds left until the next heart.
    int64_t span = 0;
    /// Seconds until the next one-second tick.
    float timer = 1.0f;

    /// The countdown text for `seconds` left: "MM:SS", "H:MM:SS" from an hour on.
    static std::string CountdownText(int64_t seconds);
    /// True while the clock waits with the hearts full.
    bool isStopped() const { return timer >= kStoppedTimer; }

    static void Reflect(eng::TypeBuilder<HeartController>& t);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

  private:
    /// `span` from the stored interval start; the clock ticks on the next frame.
    void Resync();
    void Tick();
    /// Hearts full: the countdown labels empty, no tick until a heart is spent.
    void Stop();
    void ShowCountdown(const std::string& text);
    HeartPanel* heartScreen() const;
    ResultPanelFail* failScreen() const;
};

}  // namespace pondra
