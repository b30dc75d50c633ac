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

// Enters the advertising, consent, purchase, analytics, notification and preview components in the
// global registry, one call per type. Nothing here guards against a second run: every Register
// call is simply made again, so repeating it relies on the registry accepting a known type. A new
// component of this layer needs its header and a line here.
void RegisterServicesComponents() {
    auto& r = eng::Registry::Global();
    r.Register<MasterAdsController>();
    r.Register<AdNetworkManager>();
    r.Register<ConsentHandler>();
    r.Register<ConsentDialog>();
    r.Register<AdOverlay>();
    r.Register<Purchaser>();
    r.Register<PurchaseDialog>();
    r.Register<MasterControlListenner>();
    r.Register<AnalyticsManager>();
    r.Register<LocalNotificationManager>();
    r.Register<ServicePreview>();
}

}  // namespace pondra
