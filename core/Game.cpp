// SPDX-License-Identifier: GPL-3.0-or-later
// Construction of the game, the board model's operations, and how the game reports its
// changes to the host.
#include "core/Game.h"

#include "core/Candidates.h"

#include <cassert>

namespace sudoku {

namespace {

// What the host must see at once: the texts, because the error sound and the dialogs
// follow them; the progress bar, which repaints when it is set; and the clock, whose
// timer restarts its second at every start.
constexpr TChanges Immediate =
    TChange::Progress | TChange::PointsText | TChange::TimeText | TChange::MessageText | TChange::Clock;

} // namespace

TGame::TGame(IGameHost& host) : host_(&host) {}

void TGame::Touch(TChanges changes) {
    pending_ |= changes;
    if (batchDepth_ == 0 || (wholeDepth_ == 0 && !(changes & Immediate).Empty())) Flush();
}

void TGame::Flush() {
    if (pending_.Empty()) return;
    const TChanges changes = pending_;
    pending_ = {};
    host_->GameChanged(*this, changes);
}

void TGame::SetStatus(TStatusPanel panel, const std::string& text) {
    static constexpr TChange Kinds[StatusPanelCount] = {TChange::Progress, TChange::PointsText,
                                                        TChange::TimeText, TChange::MessageText};
    statusTexts_[static_cast<int>(panel)] = text;
    Touch(Kinds[static_cast<int>(panel)]);
}

void TGame::SetProgress(int position) {
    progress_ = position;
    Touch(TChange::Progress);
}

void TGame::SetProgressMax(int max) {
    progressMax_ = max;
    Touch(TChange::Progress);
}

void TGame::ApplyShape(int gameSize) {
    assert(gameSize >= 0 && gameSize < ShapeCount);
    gameSize_ = gameSize;
    boxHeight_ = Shapes[gameSize].BoxHeight;
    boxWidth_ = Shapes[gameSize].BoxWidth;
    gridSize_ = boxHeight_ * boxWidth_;
}

void TGame::ResetBoard() {
    // A copied cell of a board of another size may lie outside the new one, or name an
    // unrelated cell; forget it. A board of the same size keeps it, so marks can be
    // pasted across a new game of the same shape.
    if (static_cast<int>(cells_.size()) != gridSize_) copySource_ = {-1, -1};
    TCell empty;
    empty.Candidates.Resize(gridSize_, true);
    empty.Marks.Resize(gridSize_, false);
    cells_.assign(gridSize_, std::vector<TCell>(gridSize_, empty));
    filledAtLastUpdate_ = 0;
    Touch(TChange::Board);
    selected_ = {0, 0};
}

void TGame::UpdateCandidates(std::int32_t& status) {
    const TCandidateOutcome outcome =
        sudoku::UpdateCandidates(cells_, boxHeight_, boxWidth_, generating_, status);
    finished_ = outcome.Finished;
    filledAtLastUpdate_ = outcome.Filled;
    // Every change of a value is followed by this recomputation, so here the bar learns of
    // each one, whatever made it: a key, the number panel, a restart, the last number of a
    // game (before its dialogs). While a puzzle is built the generator shows the count
    // itself, before each cell.
    if (!generating_) SetProgress(outcome.Filled);
}

std::int32_t TGame::CountFilled() const {
    std::int32_t filled = 0;
    for (const auto& row : cells_)
        for (const auto& cell : row)
            if (cell.Value != -1) ++filled;
    return filled;
}

std::int32_t TGame::CandidateCount(int row, int column) const {
    return cells_[row][column].Candidates.Count();
}

std::int32_t TGame::LastCandidate(int row, int column) const {
    const std::uint32_t bits = cells_[row][column].Candidates.Bits();
    return bits == 0 ? -1 : 31 - __builtin_clz(bits);
}

} // namespace sudoku
