// SPDX-License-Identifier: GPL-3.0-or-later
// What the start-up and the shutdown need of the main window, and nothing more: the
// session hands the settings of the last run to the window, has it load the last game or
// start a new one, and at exit takes the settings back, reads what is left of the game
// and has the highscores written; also when the display has gone, without the toolkit.
// The game itself stays behind the window's door.
#pragma once

#include <QString>

#include <string>

namespace sudoku {

class TGame;
struct TSavedGame;
struct TSettings;

class ISessionWindow {
public:
    virtual ~ISessionWindow() = default;

    // The settings of the last run: shape, level and the switches into the game, which
    // checks its menu items and buttons; the panic key, the window's bounds (never below
    // the minimum size, on the screen, then maximised if asked) and the floating panel's
    // place into the window.
    virtual void RestoreSettings(const TSettings& settings) = 0;
    // The settings of this run as the settings file keeps them: the game's shape, level
    // and switches, the panic key, the bounds the player last gave the normal window,
    // whether it is maximised, and where the floating panel was last shown.
    virtual TSettings CurrentSettings() = 0;
    // The same settings as of the window's last report, read without a call into the
    // toolkit: for an end of the run after the display has gone.
    virtual TSettings KnownSettings() const = 0;

    // The game of the last run, swapped in as "Laden" does.
    virtual void LoadGame(const TSavedGame& saved) = 0;
    // "Neues Spiel" with the shape and level of the settings.
    virtual void M_NewClick() = 0;
    // The end of the run: the clock stops, and what is left of the game can be read.
    virtual void StopClock() = 0;
    virtual const TGame& Game() const = 0;

    // The highscore lists: read from the file at start, written back at exit. Failures
    // are reported in an error box and the run goes on.
    virtual void ReadHighscores(const std::string& fileName) = 0;
    virtual void WriteHighscores() = 0;
    // For an end of the run after the display has gone: the lists written back only when
    // an entry was added in this run, without a box and without a call into the toolkit.
    // The error's text, empty when there is none.
    virtual std::string WriteChangedHighscores() noexcept = 0;

    // The platform's error box, over the window while it is on screen.
    virtual void ShowErrorBox(const QString& text) = 0;
};

} // namespace sudoku
