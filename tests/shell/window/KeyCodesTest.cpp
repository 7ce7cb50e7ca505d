// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's keys mapped onto the game's own key codes.
#include "shell/window/KeyCodes.h"
#include "core/BoardKeys.h"

#include <QInputDevice>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace sudoku::test {
namespace {

TEST(BoardKeys, QtKeysMapOntoGameKeyCodes) {
    EXPECT_EQ(GameKeyCode(Qt::Key_3, false), 51);
    EXPECT_EQ(GameKeyCode(Qt::Key_3, true), 99);
    EXPECT_EQ(GameKeyCode(Qt::Key_A, false), 65);
    EXPECT_EQ(GameKeyCode(Qt::Key_P, false), 80);
    EXPECT_EQ(GameKeyCode(Qt::Key_Return, false), vk::Enter);
    EXPECT_EQ(GameKeyCode(Qt::Key_Enter, true), vk::Enter);
    EXPECT_EQ(GameKeyCode(Qt::Key_Escape, false), vk::Escape);
    EXPECT_EQ(GameKeyCode(Qt::Key_Left, false), vk::Left);
    EXPECT_EQ(GameKeyCode(Qt::Key_Down, false), vk::Down);
    EXPECT_EQ(GameKeyCode(Qt::Key_F2, false), 0);
    // A keyboard of the test's own: the default one is never freed without an application.
    const QInputDevice keyboard(QStringLiteral("Tastatur"), 1, QInputDevice::DeviceType::Keyboard);
    const QKeyEvent keypad(QEvent::KeyRelease, Qt::Key_7, Qt::KeypadModifier, 0, 0, 0, QString(), false, 1,
                           &keyboard);
    EXPECT_EQ(GameKeyCode(keypad), 103);
}

} // namespace
} // namespace sudoku::test
