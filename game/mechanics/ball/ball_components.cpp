// Registration of the ball cannon, its finish box and progress bar, and the ball levels'
// markers.
#include "engine/core/registry.h"
#include "game/mechanics/ball/ball.h"
#include "game/mechanics/ball/ball_markers.h"
#include "game/mechanics/ball/ball_pool.h"
#include "game/mechanics/ball/health_progress.h"
#include "game/mechanics/ball/trigger_finish_box.h"
#include "game/mechanics/mechanics_components.h"

namespace pondra {

void RegisterBallComponents() {
    eng::Registry& r = eng::Registry::Global();
    r.Register<Ball>();
    r.Register<BallPool>();
    r.Register<TriggerFinishBox>();
    r.Register<HealthProgress>();
    r.Register<HolderBallFinish>();
    r.Register<BlockBBTan>();
    r.Register<BBTanController>();
    r.Register<Bullet>();
    r.Register<GunController>();
}

}  // namespace pondra
