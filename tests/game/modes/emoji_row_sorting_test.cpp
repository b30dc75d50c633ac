// Row sorting: the current piece follows the finger, rows take pieces of their id into their
// slots in child order, wrong rows turn pieces away, and the level ends after the last slot.
#include <gtest/gtest.h>

#include <vector>

#include "game/modes/drag_to_move_emoji.h"
#include "game/modes/emoji_horizontal.h"
#include "game/modes/emoji_obj.h"
#include "game/modes/emoji_row.h"
#include "tests/game/modes/emoji_test_world.h"

namespace emojitest {
namespace {

// Every piece is created here, and DropOnRow presses at this point, so it relies on the current
// piece waiting at its spawn.
constexpr eng::Vec2 kSpawn{0.0f, -3.0f};
constexpr float kRowSpacing = 2.0f;
constexpr float kTopRowY = 2.0f;
// Covers a slide into a slot (0.3 s) and its settling wait (0.31 s).
constexpr float kSlotMove = 0.35f;

// Scene for the row tests: one controller works through a queue of pieces, and rows accept or
// refuse what is dropped on them. The tests share the rows, the pieces in queue order and the
// marker for wrong drops.
class RowSorting : public EmojiWorld {
  protected:
    /// `rowCount` rows of `slotCount` slots (row r has id r) and one queued piece per id.
    void Build(const std::vector<int>& pieceIds, int rowCount, int slotCount,
               float finishDelay = 0.5f) {
        falseMarker = Marker("False");
        for (int r = 0; r < rowCount; ++r) {
            eng::GameObject* rowObject =
                Box("Row" + std::to_string(r), {0.0f, RowY(r)}, {4.0f, 1.0f}, true);
            // The slots are the only children given to the row and are created from left to right,
            // so child order is also the order in which they should fill.
            for (int s = 0; s < slotCount; ++s) {
                eng::GameObject* slot =
                    world.CreateObject("Slot" + std::to_string(s), &rowObject->transform());
                slot->transform().SetLocalPosition({SlotX(s), 0.0f, 0.0f});
            }
            auto* row = rowObject->AddComponent<pondra::EmojiRow>();
            row->id = r;
            // The row counts as complete exactly when all of its slots are taken.
            row->countToWin = slotCount;
            row->falseObj = falseMarker;
            rows.push_back(row);
        }
        eng::GameObject* controllerObject = world.CreateObject("Drag");
        controller = controllerObject->AddComponent<pondra::DragToMoveEmoji>();
        controller->map = level;
        controller->timeDelayFinish = finishDelay;
        for (size_t i = 0; i < pieceIds.size(); ++i) {
            eng::GameObject* pieceObject =
                Box("Piece" + std::to_string(i), kSpawn, {0.6f, 0.6f}, false);
            pieceObject->GetComponent<eng::SpriteRenderer>()->sortingOrder = 5;
            auto* piece = pieceObject->AddComponent<pondra::EmojiObj>();
            piece->id = pieceIds[i];
            pieces.push_back(piece);
            // The queue follows the order of pieceIds. Only its first piece starts active, and the
            // others share its position but stay switched off until their turn.
            controller->dragObjs.push_back(pieceObject);
            if (i > 0) pieceObject->SetActive(false);
        }
        Frames(1);
    }
    // Row 0 is at y = 2 and row 1 at y = 0. Rows are 1 high, which leaves a gap between them.
    static float RowY(int row) { return kTopRowY - kRowSpacing * static_cast<float>(row); }
    // Slots 0, 1 and 2 lie at x = -1.5, -0.5 and 0.5 in the row's space.
    static float SlotX(int slot) { return -1.5f + static_cast<float>(slot); }
    /// Picks the current piece up where it waits and drops it on the middle of `row`.
    void DropOnRow(int row) { Drag(kSpawn, {0.0f, RowY(row)}); }
    static eng::Vec2 XY(const pondra::EmojiObj* piece) {
        eng::Vec3 p = piece->transform().position();
        return {p.x, p.y};
    }

    std::vector<pondra::EmojiRow*> rows;
    std::vector<pondra::EmojiObj*> pieces;
    pondra::DragToMoveEmoji* controller = nullptr;
    eng::GameObject* falseMarker = nullptr;
};

void ExpectNear(eng::Vec2 actual, eng::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RowSorting, SlotsFillInChildOrder) {
    Build({0, 0, 0}, 1, 3);
    for (int k = 0; k < 3; ++k) {
        DropOnRow(0);
        Seconds(kSlotMove);
        // The drop is at the middle of the row each time, yet piece k ends in slot k: the first at
        // (-1.5, 2), the second at (-0.5, 2), the third at (0.5, 2).
        ExpectNear(XY(pieces[static_cast<size_t>(k)]), {SlotX(k), RowY(0)});
        EXPECT_EQ(rows[0]->count, k + 1);
        // The row's trans refers to the piece it took last.
        EXPECT_EQ(rows[0]->trans.get(), &pieces[static_cast<size_t>(k)]->gameObject());
    }
    EXPECT_TRUE(rows[0]->Check());
    EXPECT_EQ(Played("trueAnswer"), 3);
}

TEST_F(RowSorting, SixPiecesFinishAfterTheLastSlotMoveAndTheDelay) {
    constexpr float kDelay = 0.5f;
    // Three pieces of each id fill two rows of three exactly, and the mixed order makes the rows
    // fill in turns.
    Build({0, 1, 1, 0, 1, 0}, 2, 3, kDelay);
    // A negative time means the event has not fired yet, so the later checks can tell "not yet"
    // from a real time.
    double preFinishAt = -1.0;
    controller->actionPreFinish.AddListener([&] { preFinishAt = Now(); });
    for (int i = 0; i < 5; ++i) {
        DropOnRow(pieces[static_cast<size_t>(i)]->id);
        Seconds(kSlotMove);
    }
    EXPECT_LT(preFinishAt, 0.0);
    EXPECT_EQ(level->finishes, 0);

    DropOnRow(pieces[5]->id);
    const double released = Now();
    // 0.25 s is still inside the 0.31 s settling wait. The next 0.1 s brings the total to 0.35 s,
    // just past it.
    Seconds(0.25f);
    EXPECT_LT(preFinishAt, 0.0) << "the win waits for the slot move to end";
    Seconds(0.1f);
    ASSERT_GE(preFinishAt, 0.0);
    EXPECT_NEAR(preFinishAt - released, 0.31, 0.04);
    EXPECT_EQ(level->finishes, 0);
    Seconds(kDelay + 0.05f);
    EXPECT_EQ(level->finishes, 1);
    // The finish delay is counted from actionPreFinish, not from the release of the last piece.
    EXPECT_NEAR(level->finishedAt - preFinishAt, kDelay, 0.02);
    EXPECT_TRUE(controller->dragObjs.empty());
    EXPECT_TRUE(rows[0]->Check() && rows[1]->Check());
}

TEST_F(RowSorting, WrongRowShowsTheMarkerAndSendsThePieceHome) {
    // The first piece has id 1, so dropping it on row 0 is a mismatch.
    Build({1, 0}, 2, 3);
    DropOnRow(0);
    Frames(2);
    EXPECT_EQ(Played("falseAnswer"), 1);
    EXPECT_EQ(Played("trueAnswer"), 0);
    ASSERT_TRUE(falseMarker->activeSelf());
    eng::Vec3 markerAt = falseMarker->transform().position();
    // The height alone tells the rows apart, 2 for row 0 against 0 for row 1.
    EXPECT_NEAR(markerAt.y, RowY(0), 1e-3f);
    Seconds(kSlotMove);
    ExpectNear(XY(pieces[0]), kSpawn);
    EXPECT_FALSE(pieces[0]->autoMove);
    EXPECT_EQ(rows[0]->count, 0);
    // A wrong drop does not use up the piece: it stays current, and the next one in the queue
    // stays hidden.
    EXPECT_EQ(controller->CurrentPiece(), &pieces[0]->gameObject());
    EXPECT_FALSE(pieces[1]->gameObject().activeSelf());

    // The level goes on: the same piece is placed on its own row.
    DropOnRow(1);
    Seconds(kSlotMove);
    EXPECT_EQ(rows[1]->count, 1);
    EXPECT_EQ(level->finishes, 0);
}

TEST_F(RowSorting, TouchFarFromThePieceDragsItWithItsOffsetAndADropOutsideStays) {
    Build({0}, 1, 3);
    // The press is well away from the piece at (0, -3). The pointer then moves by (-1, 1), and the
    // piece moves by the same amount to (-1, -2) instead of jumping to the finger.
    Press({2.0f, -1.0f});
    MovePointer({1.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(controller->isDragging);
    ExpectNear(XY(pieces[0]), {-1.0f, -2.0f});
    Lift({1.0f, 0.0f});
    // Half a second would be enough for a trip home. A piece released over no row stays where it
    // was left, whereas a wrong row sends it back.
    Seconds(0.5f);
    ExpectNear(XY(pieces[0]), {-1.0f, -2.0f});
    EXPECT_EQ(PlayedAny(), 0);
    EXPECT_EQ(rows[0]->count, 0);
}

TEST_F(RowSorting, ZeroAxisOfDirHoldsThatCoordinate) {
    Build({0}, 1, 3);
    // With y set to 0 only the sideways part of the drag counts: the pointer ends at (1.5, 1) and
    // the piece at (1.5, -3).
    controller->dir = {1.0f, 0.0f};
    Press(kSpawn);
    MovePointer({1.5f, 1.0f});
    Frames(1);
    ExpectNear(XY(pieces[0]), {1.5f, kSpawn.y});
}

TEST_F(RowSorting, PressOnTheIsSetLayerStartsNoDrag) {
    Build({0}, 1, 3);
    // A press far from the piece normally starts a drag, as the offset test shows, so here it is
    // the blocker's layer that prevents it.
    eng::GameObject* blocker = Box("Blocker", {2.0f, -4.0f}, {1.0f, 1.0f}, false);
    blocker->SetLayer(world.layers().NameToLayer("IsSet"));
    Frames(1);
    Press({2.0f, -4.0f});
    MovePointer({0.0f, RowY(0)});
    EXPECT_FALSE(controller->isDragging);
    ExpectNear(XY(pieces[0]), kSpawn);
}

TEST_F(RowSorting, NextPieceComesOnlyAfterTheSlotMoveAndPressesWaitMeanwhile) {
    Build({0, 0}, 1, 3);
    DropOnRow(0);
    // Three frames are far less than the slot move, so the controller must still be inactive and
    // the second piece hidden.
    Frames(3);
    EXPECT_FALSE(controller->isActive);
    EXPECT_FALSE(pieces[1]->gameObject().activeSelf());
    Press(kSpawn);
    EXPECT_FALSE(controller->isDragging);
    // The ignored press is released before the wait, so no finger is down when the second piece
    // appears.
    Lift(kSpawn);
    Seconds(kSlotMove);
    EXPECT_TRUE(controller->isActive);
    EXPECT_TRUE(pieces[1]->gameObject().activeSelf());
    EXPECT_EQ(controller->CurrentPiece(), &pieces[1]->gameObject());
    EXPECT_TRUE(pieces[0]->isSetted);
}

TEST_F(RowSorting, FullRowTurnsAPieceOfItsIdAway) {
    // One slot and two pieces of the row's own id: the first fills the row and the second finds no
    // room.
    Build({0, 0}, 1, 1);
    DropOnRow(0);
    Seconds(kSlotMove);
    DropOnRow(0);
    Seconds(kSlotMove);
    EXPECT_EQ(rows[0]->count, 1);
    // A matching id is not enough. A full row treats the piece as a wrong answer and sends it
    // home.
    EXPECT_EQ(Played("falseAnswer"), 1);
    ExpectNear(XY(pieces[1]), kSpawn);
}

TEST_F(RowSorting, RowsTogetherFinishTheLevelOnceAllAreFull) {
    // A long drag-controller delay shows that the rows' own finish does not wait for it.
    Build({0, 1}, 2, 1, 5.0f);
    eng::GameObject* rowsObject = world.CreateObject("Rows");
    auto* horizontal = rowsObject->AddComponent<pondra::EmojiHorizontal>();
    horizontal->listRows = {rows[0], rows[1]};
    // Each placed piece triggers a new check of all the rows, so the last one to settle is what
    // completes the set.
    for (pondra::EmojiObj* piece : pieces)
        piece->onSet.AddListener([horizontal] { horizontal->Check(); });
    DropOnRow(0);
    Seconds(kSlotMove);
    // One full row out of two must not finish the level.
    EXPECT_EQ(level->finishes, 0);
    DropOnRow(1);
    Seconds(kSlotMove);
    // The finish comes right after the last slot move, while the controller's 5 s delay has barely
    // begun.
    EXPECT_EQ(level->finishes, 1);
    // The controller's queue is empty too, and its own delay runs out within this wait, yet the
    // count of finishes must stay at one.
    Seconds(5.0f);
    EXPECT_EQ(level->finishes, 1);
}

}  // namespace
}  // namespace emojitest
