// The services layer's component types.
#include "game/services/services_components.h"

#include "engine/core/registry.h"
#include "game/services/analytics_manager.h"
#include "game/services/master_ads_controller.h"
#include "game/services/purchaser.h"

namespace pondra {

void RegisterServicesComponents() {
    auto& r = eng::Registry::Global();
    r.Register<MasterAdsController>("MasterAdsController");
    r.Register<Purchaser>("Purchaser");
    r.Register<AnalyticsManager>("AnalyticsManager");
}

}  // namespace pondra
