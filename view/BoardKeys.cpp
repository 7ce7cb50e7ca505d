/*
 * Turns key codes into moves in the game. A key press steps the selection by one cell within the
 * grid or sets the abort flag, and a key release enters a number in the selected cell. While
 * Generating is set, Escape is the only key with an effect.
 */
#include "BoardKeys.h"

#include "Game.h"

namespace sudoku {

// Code 49 gives 1, 65 gives 10 and 80 gives 25; a code outside the three ranges gives -1, which
// FormKeyUp drops.
int NumberOfKey(int keyCode) {
    if (keyCode >= 49 && keyCode <= 57) return keyCode - 48;
    if (keyCode >= 65 && keyCode <= 80) return keyCode - 55;
    if (keyCode >= 97 && keyCode <= 105) return keyCode - 96;
    return -1;
}

TKeyDownResult FormKeyDown(TGame& game, int keyCode, bool panicActive) {
    if (game.Generating) {
        if (keyCode == vk::Escape) game.AbortRequested = true;
        return TKeyDownResult::None;
    }
    switch (keyCode) {
    case vk::Enter:
        return panicActive ? TKeyDownResult::CloseWindow : TKeyDownResult::None;
    case vk::Escape:
        game.AbortRequested = true;
        return TKeyDownResult::None;
    case vk::Left:
    case vk::Right:
    case vk::Up:
    case vk::Down: {
        TPoint& s = game.Selected;
        if (keyCode == vk::Left && s.X > 0) --s.X;
        if (keyCode == vk::Right && s.X < game.GridSize - 1) ++s.X;
        if (keyCode == vk::Up && s.Y > 0) --s.Y;
        if (keyCode == vk::Down && s.Y < game.GridSize - 1) ++s.Y;
        game.Host().InvalidateBoard();
        game.SelectCell(s.X, s.Y);
        return TKeyDownResult::None;
    }
    default:
        return TKeyDownResult::None;
    }
}

void FormKeyUp(TGame& game, int keyCode, bool ctrlHeld) {
    if (game.Generating) return;
    const int n = NumberOfKey(keyCode);
    if (n < 1 || n > game.GridSize) return;
    const TPoint s = game.Selected;
    // The tests for a negative coordinate must come before the lookup in Cells, which they keep
    // from being indexed with -1.
    if (game.Finished || s.X < 0 || s.Y < 0 || game.Cells[s.Y][s.X].Given) return;
    game.EnterNumber(n, ctrlHeld || game.ValueActive);
}

} // namespace sudoku
