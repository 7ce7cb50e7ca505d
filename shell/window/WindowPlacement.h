// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window goes at start-up: the bounds of the last run, moved (and only if
// they must, shrunk) so the whole window, frame included, lies on the available screen
// area. Saved bounds from a larger screen or a lower scale factor would otherwise leave
// the number panel and the status bar out of reach. And which bounds the settings keep:
// those the player gave the window, not where it had to be shown.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>

class QWidget;

namespace sudoku {

// bounds: the window without its frame; frame: what the window manager adds around it;
// available: the screen area without panels; minimum: the smallest size the window takes.
// When even the minimum size does not fit, the top-left corner stays visible, since that
// is where the menu is.
QRect FitOntoScreen(const QRect& bounds, const QMargins& frame, const QRect& available, const QSize& minimum);

// The normal window's bounds as the settings keep them: changed by the player's own moves
// and sizes only. Where the game shows the window instead, and what the window system does
// with it for a moment after it is shown or its state changes (a window manager restores a
// maximized window a frame's width off, or reports the maximized bounds once more with the
// state already normal), is only where it is shown.
class TNormalBounds {
public:
    // The bounds of the last run, and where the window is shown instead (the same bounds
    // unless they had to be moved onto the screen).
    void Start(const QRect& kept, const QRect& shown);
    // The window system is about to move the window: it is shown, or its state changed.
    void SystemMoving() { systemMoving_ = true; }
    // It is done: from now on a move or size of the normal window is the player's.
    void SystemDone() { systemMoving_ = false; }
    bool SystemIsMoving() const { return systemMoving_; }
    // The normal window has these bounds now.
    void Moved(const QRect& geometry);
    // What the settings keep.
    QRect Kept() const { return kept_; }

private:
    QRect kept_;
    QRect shown_;
    bool systemMoving_ = false;
};

// The window's bounds at run time: it places the window of the settings on the screen and
// follows the window's moves, sizes and state changes to keep the normal bounds the
// player gave it.
class TWindowBounds : public QObject {
public:
    TWindowBounds(QWidget& window, QSize minimum);

    // The saved bounds of the normal window, moved onto the screen where they would reach
    // off it and never below the minimum size; then maximised if asked.
    void Apply(const QRect& saved, bool maximized);
    // The bounds the player last gave the normal window.
    QRect Kept();
    // The same as of the window's last move or size, without asking the window.
    QRect KnownKept() const { return normal_.Kept(); }
    // For a moment after the window is shown or its state changes, its moves are the
    // window system's; afterwards they are the player's.
    bool SystemIsMoving() const { return normal_.SystemIsMoving(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Remember();
    void SystemMoves();

    QWidget& window_;
    QSize minimum_;
    TNormalBounds normal_;
    QTimer systemTimer_;
    bool applying_ = false;
};

} // namespace sudoku
