// The desktop's purchaser.
#include "game/services/purchaser.h"

#include "engine/core/log.h"

namespace pondra {

void Purchaser::Reflect(eng::TypeBuilder<Purchaser>& t) {
    t.Method("Init", &Purchaser::Init);
}

void Purchaser::Awake() {
    if (!Instance) Instance = this;
}

void Purchaser::Init() {
    if (isInitialized) return;
    isInitialized = true;
    eng::LogInfo("purchases: no store on this platform, nothing is for sale");
}

}  // namespace pondra
