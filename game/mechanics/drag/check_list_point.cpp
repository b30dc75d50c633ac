// The checkerboard test.
#include "game/mechanics/drag/check_list_point.h"

#include "game/core/level_map.h"

namespace pondra {

namespace {

bool Occupied(const std::vector<eng::Ref<PointCheckTrigger>>& row, size_t index) {
    PointCheckTrigger* slot = index < row.size() ? row[index].get() : nullptr;
    return slot && slot->isTrigger;
}

/// Every slot of `row` from `first` on, every second one, is occupied.
bool EverySecondOccupied(const std::vector<eng::Ref<PointCheckTrigger>>& row, size_t first) {
    for (size_t i = first; i < row.size(); i += 2)
        if (!Occupied(row, i)) return false;
    return true;
}

}  // namespace

void CheckListPoint::Reflect(eng::TypeBuilder<CheckListPoint>& t) {
    IGame::Reflect(t);
    t.Field("topPoints", &CheckListPoint::topPoints)
        .Field("botPoints", &CheckListPoint::botPoints)
        .Field("onWin", &CheckListPoint::onWin)
        .Method("CheckWin", &CheckListPoint::CheckWin);
}

bool CheckListPoint::IsCheckerboard() const {
    // The first top slot decides which of the two patterns is asked for.
    if (Occupied(topPoints, 0))
        return EverySecondOccupied(topPoints, 0) && EverySecondOccupied(botPoints, 1);
    return EverySecondOccupied(botPoints, 0) && EverySecondOccupied(topPoints, 1);
}

void CheckListPoint::CheckWin() {
    if (LevelMap* root = Map(); root && root->isFinished) return;
    if (IsCheckerboard()) OnFinish();
}

void CheckListPoint::OnFinish() {
    if (finishing_) return;
    finishing_ = true;
    onWin.Invoke();
    IGame::OnFinish();
}

}  // namespace pondra
