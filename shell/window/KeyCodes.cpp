// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/KeyCodes.h"

#include "core/BoardKeys.h"

#include <QKeyEvent>

namespace sudoku {

int GameKeyCode(int qtKey, bool keypad) {
    // Qt numbers its digits and letters consecutively, so a base plus the offset gives the code:
    // Key_7 becomes 48 + 7 = 55, or 96 + 7 = 103 from the keypad, and Key_C becomes 65 + 2 = 67.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return (keypad ? 96 : 48) + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Enter;
    case Qt::Key_Escape:
        return vk::Escape;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    default:
        return 0;
    }
}

// The keypad flag changes the result for digits only; arrows and Enter ignore it.
int GameKeyCode(const QKeyEvent& event) {
    return GameKeyCode(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

} // namespace sudoku
