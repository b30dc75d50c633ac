// The consent service: whether the player must be asked about personalised advertising
// before it starts. The desktop asks once, in our own consent dialog; a run without a
// player (tests, tools) never asks.
#pragma once

#include <string>

namespace pondra {

class IConsentService {
  public:
    virtual ~IConsentService() = default;
    /// Forgets what the service itself remembered, before the consent information is
    /// requested again.
    virtual void Reset() {}
    /// Whether the form must be shown, given the stored additional-consent string.
    virtual bool FormRequired(const std::string& storedConsent) = 0;
};

/// Asks when the player has never answered (the stored string is absent: "NO").
class LocalConsentService final : public IConsentService {
  public:
    bool FormRequired(const std::string& storedConsent) override {
        return storedConsent == "NO" || storedConsent.empty();
    }
};

/// Never asks: advertising starts without personalisation.
class SilentConsentService final : public IConsentService {
  public:
    bool FormRequired(const std::string&) override { return false; }
};

}  // namespace pondra
