// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up and the shutdown need of the main window, and nothing more: the
// session restores the settings of the last run into the window and the game, starts the
// game, and at exit takes the settings back and has the highscores written.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <string>

namespace sudoku {

class TGame;

class ISessionWindow {
public:
    virtual ~ISessionWindow() = default;

    virtual TGame& Game() = 0;

    // "Paniktaste aktiv": Enter closes the game.
    virtual bool PanicKeyActive() const = 0;
    virtual void SetPanicKeyActive(bool active) = 0;

    // The bounds of the normal window from the settings, then maximised if asked; never
    // below the minimum size.
    virtual void ApplyBounds(const QRect& bounds, bool maximized) = 0;
    // The bounds the player last gave the normal window, and whether it is maximised.
    virtual QRect NormalBounds() = 0;
    virtual bool IsMaximized() const = 0;

    // The floating panel's position in the window's client area: from the settings at
    // start, where it was last shown at exit.
    virtual void PlaceFloatingPanel(QPoint position) = 0;
    virtual QPoint FloatingPanelPos() const = 0;

    // "Neues Spiel" with the checked shape and level.
    virtual void M_NewClick() = 0;

    // The highscore lists: read from the file at start, written back at exit. Failures
    // are reported in an error box and the run goes on.
    virtual void ReadHighscores(const std::string& fileName) = 0;
    virtual void WriteHighscores() = 0;

    // The platform's error box, over the window while it is on screen.
    virtual void ShowErrorBox(const QString& text) = 0;
};

} // namespace sudoku
