// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the main window turned into the player's moves.
#include "core/BoardKeys.h"

#include "core/Game.h"

namespace sudoku {

int NumberOfKey(int keyCode) {
    if (keyCode >= 49 && keyCode <= 57) return keyCode - 48;
    // Letters carry on where the digits stop: 65 - 55 makes A 10, and P, code 80, gives 25.
    if (keyCode >= 65 && keyCode <= 80) return keyCode - 55;
    // Lower-case a to i share these codes as characters, so keyCode must be a key code: 97 counts
    // as keypad 1.
    if (keyCode >= 97 && keyCode <= 105) return keyCode - 96;
    return -1;
}

TKeyDownResult FormKeyDown(TGame& game, int keyCode, bool panicActive) {
    // During generation this branch takes every key, so arrows cannot move the selection and Enter
    // returns None even with panicActive set.
    if (game.Generating()) {
        if (keyCode == vk::Escape) game.RequestAbort();
        return TKeyDownResult::None;
    }
    switch (keyCode) {
    case vk::Enter:
        return panicActive ? TKeyDownResult::CloseWindow : TKeyDownResult::None;
    case vk::Escape:
        game.RequestAbort();
        return TKeyDownResult::None;
    case vk::Left:
        game.MoveSelection(TGame::TDirection::Left);
        return TKeyDownResult::None;
    case vk::Right:
        game.MoveSelection(TGame::TDirection::Right);
        return TKeyDownResult::None;
    case vk::Up:
        game.MoveSelection(TGame::TDirection::Up);
        return TKeyDownResult::None;
    case vk::Down:
        game.MoveSelection(TGame::TDirection::Down);
        return TKeyDownResult::None;
    default:
        return TKeyDownResult::None;
    }
}

void FormKeyUp(TGame& game, int keyCode, bool ctrlHeld) {
    // The board's size is not checked here, so P yields 25 on a 9 x 9 grid too; EnterNumber
    // ignores numbers outside 1..gridSize_.
    game.TypeNumber(NumberOfKey(keyCode), ctrlHeld);
}

} // namespace sudoku
