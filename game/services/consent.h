// The consent step before advertising: the handler reads the stored additional-consent
// string and, when the consent service asks for it, opens our consent dialog; either way
// advertising then starts with the player's answer.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace pondra {

class ConsentDialog : public eng::Component {
  public:
    static inline eng::Ref<ConsentDialog> Instance;

    /// The dimmed backdrop and the card; hidden until the dialog opens.
    eng::Ref<eng::GameObject> view;

    /// Shows the dialog; `answered` hears the player's choice once.
    void Open(std::function<void(bool accepted)> answered);
    void Accept() { Answer(true); }
    void Decline() { Answer(false); }
    bool isOpen() const;

    static void Reflect(eng::TypeBuilder<ConsentDialog>& t);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Answer(bool accepted);
    std::function<void(bool)> answered_;
};

class ConsentHandler : public eng::Component {
  public:
    static inline eng::Ref<ConsentHandler> Instance;
    /// The standard key of the additional-consent string and our network's provider id.
    static inline const std::string kConsentKey = "IABTCF_AddtlConsent";
    static inline const std::string kProviderId = "2878";

    /// The additional-consent string written for each answer.
    static std::string ConsentString(bool accepted) { return accepted ? "1~2878" : "1~"; }
    /// Whether the stored string gives consent to our network.
    static bool HasConsent();

    /// Runs the consent step (at start, and again whenever the win result is shown):
    /// advertising starts once, with the answer found or given.
    void Check();
    bool isAsking() const { return asking_; }

    static void Reflect(eng::TypeBuilder<ConsentHandler>& t);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void StartAdvertising(bool personalised);
    bool asking_ = false;
};

}  // namespace pondra
