// SPDX-License-Identifier: GPL-3.0-or-later
// The board's keys, in the game's own key codes: arrows 37 to 40, Enter 13, Escape 27,
// digits and letters by their character codes, keypad digits 97 to 105. The window maps
// the toolkit's keys onto them; plain C++ so the rules of the keys are tested without one.
#pragma once

namespace sudoku {

class TGame;

namespace vk {
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
} // namespace vk

// The number a key stands for, or -1: "1".."9" (49..57), "A".."P" (65..80), keypad 1..9 (97..105).
int NumberOfKey(int keyCode);

enum class TKeyDownResult { None, CloseWindow };

// FormKeyDown. panicActive: "Paniktaste aktiv" is checked.
TKeyDownResult FormKeyDown(TGame& game, int keyCode, bool panicActive);
// FormKeyUp. ctrlHeld: Ctrl was held as the key went down or is held as it comes up.
void FormKeyUp(TGame& game, int keyCode, bool ctrlHeld);

} // namespace sudoku
