// SPDX-License-Identifier: GPL-3.0-or-later
// The way of a key from Qt to the game: the key event, the game's key code for it
// (KeyCodes.h), and the game's move for that key (core/BoardKeys.h). It watches every
// event of the application, so the window sees each key first, whichever of its widgets
// has the focus; Ctrl is judged from the key events themselves.
#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace sudoku {

class TGame;

class TKeyRouting : public QObject {
public:
    // window: the main window, whose keys these are; panicKeyActive: whether "Paniktaste
    // aktiv" is checked. The panic key closes the window as its close button does.
    TKeyRouting(QWidget& window, TGame& game, std::function<bool()> panicKeyActive);
    ~TKeyRouting() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key was the game's alone (Tab's value mode); otherwise it goes on to
    // the focused widget as well.
    bool Press(const QKeyEvent& key);
    void Release(const QKeyEvent& key);

    QWidget& window_;
    TGame& game_;
    std::function<bool()> panicKeyActive_;
    // The keys that went down while the window had them, each with whether Ctrl was held
    // as it went down.
    QHash<int, bool> pressedKeys_;
    // Ctrl as the key events tell it, not as the keyboard is by the time an event is handled.
    bool ctrlDown_ = false;
};

} // namespace sudoku
