// Vibration: the device's vibrator behind an interface the app picks at start-up, and the
// Vibration facade that honours the player's "Vibration" setting.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace pondra {

class IVibrator {
  public:
    virtual ~IVibrator() = default;
    virtual void Vibrate() = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    /// Durations alternate off and on; `repeat` is the index to loop from, -1 for once.
    virtual void Vibrate(const std::vector<int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
    virtual bool HasVibrator() const = 0;
};

/// A desktop has no motor: it writes what the phone would do to the log.
class DesktopVibrator final : public IVibrator {
  public:
    void Vibrate() override;
    void Vibrate(int64_t milliseconds) override;
    void Vibrate(const std::vector<int64_t>& pattern, int repeat) override;
    void Cancel() override;
    /// Stands in for the phone's vibrator, so the game behaves as it does there.
    bool HasVibrator() const override { return true; }
};

class Vibration {
  public:
    /// The vibrator every call goes to; null restores the desktop one.
    static void SetVibrator(std::shared_ptr<IVibrator> vibrator);
    static IVibrator& Vibrator();

    // Nothing happens while the player has vibration off ("Vibration" is 0).
    static void Vibrate();
    static void Vibrate(int64_t milliseconds);
    static void Vibrate(const std::vector<int64_t>& pattern, int repeat);

    static void Cancel();
    static bool HasVibrator();
    /// The game was made for the phone and keeps its behaviour everywhere; what really
    /// vibrates is the vibrator's business.
    static bool isAndroid() { return true; }

  private:
    static bool Enabled();
};

}  // namespace pondra
