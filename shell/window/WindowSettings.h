// SPDX-License-Identifier: GPL-3.0-or-later
// The settings as the running window has them: the game's shape, level and switches, the
// panic key, the bounds the player gave the normal window, whether it is maximized, and
// where the floating panel was last shown. Restored into the window at start and read back
// at exit; in between, what the toolkit reports is kept as plain values the moment it
// changes, so that an end of the run that may no longer call the toolkit (its display has
// gone) still writes what the player last saw.
#pragma once

#include "files/Settings.h"
#include "shell/window/WindowPlacement.h"

#include <QObject>
#include <QPoint>
#include <QSize>

class QAction;
class QWidget;

namespace sudoku {

class TGame;

class TWindowSettings : public QObject {
public:
    // window: the main window, never smaller than minimum; floatingPanel: its floating
    // panel; panicKey: the checkable menu item of the panic key.
    TWindowSettings(QWidget& window, QSize minimum, QWidget& floatingPanel, QAction& panicKey,
                    const TGame& game);

    // The window's share of the settings into the window: the panic key, the bounds (never
    // below the minimum size, on the screen, then maximized if asked) and the floating
    // panel's place. The game takes its share itself.
    void Restore(const TSettings& settings);
    // The settings read from the window and the game now.
    TSettings Current();
    // The same as of the window's last report, without a call into the toolkit.
    TSettings Known() const;

    // For a moment after the window is shown or its state changes, its moves are the
    // window system's; afterwards they are the player's.
    bool SystemIsMoving() const { return bounds_->SystemIsMoving(); }

protected:
    // Follows the window's state and the floating panel's moves.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QWidget& floatingPanel_;
    QAction& panicKey_;
    const TGame& game_;
    TWindowBounds* bounds_;
    // As last reported by the toolkit.
    bool maximized_ = false;
    bool panicKeyActive_ = false;
    QPoint panelPos_;
};

} // namespace sudoku
