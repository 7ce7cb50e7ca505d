// What the player does through the window, as moves into the game: the switches of the
// menu and the keyboard, and the settings the window brings from the last run.
#include "Game.h"

namespace sudoku {

void TGame::RestoreSettings(int gameSize, std::uint8_t gameMode, bool showPossibilities, bool valueActive) {
    CopySource = {-1, -1};
    GameSize = gameSize;
    GameMode = gameMode;
    ShowPossibilities = showPossibilities;
    ValueActive = valueActive;
}

void TGame::SetShowPossibilities(bool show) {
    ShowPossibilities = show;
    host_->InvalidateBoard();
}

void TGame::ToggleValueActive() {
    ValueActive = !ValueActive;
}

void TGame::RequestAbort() {
    AbortRequested = true;
}

} // namespace sudoku
