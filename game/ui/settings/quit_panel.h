// The quit confirmation the back key opens on the home screen, and the way the game asks
// its host to end.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/text.h"
#include "game/ui/panel/panel.h"

namespace pondra {

/// Ends the application. A host or a test offers one to the world
/// (World::ProvideService<IApplicationQuit>); without one the desktop default is used.
class IApplicationQuit {
  public:
    virtual ~IApplicationQuit() = default;
    virtual void RequestQuit() = 0;
};

/// Without a quit service (a bare test world): progress is written out and the request
/// logged. The game's start-up provides the service that ends the host's run.
void RequestDesktopQuit();

class QuitPanel : public Panel {
  public:
    static inline eng::Ref<QuitPanel> Instance;

    eng::Ref<eng::Text> messageText;

    void SetUp();
    /// Ends the game.
    void Quit();
    /// Stays in the game.
    void Close() override;
    void PostInit() override;

    static void Reflect(eng::TypeBuilder<QuitPanel>& t);
};

/// Watches the back key while the home screen is up with nothing over it: a press that no
/// screen took asks whether to quit. Sits on an always-active object (the canvas).
class QuitOnBack : public eng::Component {
  public:
    eng::Ref<QuitPanel> quitPanel;

    static void Reflect(eng::TypeBuilder<QuitOnBack>& t);

  protected:
    void LateUpdate() override;

  private:
    /// The back key would reach nothing: the home screen alone, the key free.
    bool HomeAlone() const;
    bool homeAloneBefore_ = false;
};

}  // namespace pondra
