// The keep-clear game and its probes.
#include "game/mechanics/trigger/overlap_game.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/mechanics/physical/physics_tags.h"

namespace pondra {

void CheckOverlapPoint::Reflect(eng::TypeBuilder<CheckOverlapPoint>& t) {
    t.Field("col", &CheckOverlapPoint::col);
}

void CheckOverlapPoint::Awake() {
    if (!col) col = GetComponent<eng::BoxCollider2D>();
}

void CheckOverlapPoint::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.CompareTag(tags::kBlock)) ++count;
}

void CheckOverlapPoint::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.CompareTag(tags::kBlock)) --count;
}

void OverLapGame::Reflect(eng::TypeBuilder<OverLapGame>& t) {
    IGame::Reflect(t);
    t.Field("listCheckPoints", &OverLapGame::listCheckPoints)
        .Field("onWin", &OverLapGame::onWin)
        .Field("timer", &OverLapGame::timer);
}

bool OverLapGame::CheckWin() const {
    for (const eng::Ref<CheckOverlapPoint>& probe : listCheckPoints)
        if (probe && probe->IsOverlap()) return false;
    return true;
}

void OverLapGame::Update() {
    const LevelMap* root = Map();
    if (won_ || (root && root->isFinished)) return;
    if (timer > 0.0f) {
        timer -= world().time().deltaTime;
        return;
    }
    if (CheckWin()) OnFinish();
}

void OverLapGame::OnFinish() {
    // Won once: the level root only reports finished after the win delay, and the spots
    // stay clear meanwhile, so without this the win would be run again every frame.
    if (won_) return;
    won_ = true;
    onWin.Invoke();
    IGame::OnFinish();
}

}  // namespace pondra
