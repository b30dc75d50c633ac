// The services layer's component types.
#include "game/services/services_components.h"

#include "engine/core/registry.h"
#include "game/services/ad_network_manager.h"
#include "game/services/ad_overlay.h"
#include "game/services/analytics_manager.h"
#include "game/services/consent.h"
#include "game/services/local_notification_manager.h"
#include "game/services/master_ads_controller.h"
#include "game/services/master_control_listenner.h"
#include "game/services/purchase_dialog.h"
#include "game/services/purchaser.h"
#include "game/services/service_preview.h"

namespace pondra {

// Enters this layer's component classes in the global registry, each under a text equal to its
// class name, including the double n of MasterControlListenner. It has to run before one of these
// types is looked up by name. The strings are separate from the classes, so renaming a class does
// not change the name it is registered under.
void RegisterServicesComponents() {
    auto& r = eng::Registry::Global();
    r.Register<MasterAdsController>("MasterAdsController");
    r.Register<AdNetworkManager>("AdNetworkManager");
    r.Register<ConsentHandler>("ConsentHandler");
    r.Register<ConsentDialog>("ConsentDialog");
    r.Register<AdOverlay>("AdOverlay");
    r.Register<Purchaser>("Purchaser");
    r.Register<PurchaseDialog>("PurchaseDialog");
    r.Register<MasterControlListenner>("MasterControlListenner");
    r.Register<AnalyticsManager>("AnalyticsManager");
    r.Register<LocalNotificationManager>("LocalNotificationManager");
    r.Register<ServicePreview>("ServicePreview");
}

}  // namespace pondra
