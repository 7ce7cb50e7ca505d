// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules ask of the window. The main window implements it; tests use a fake
// that records every request. The core never opens a dialog or touches a widget itself.
#pragma once

#include <string>

namespace sudoku {

struct THighscore;

// The panels of the status bar, left to right. The first holds the progress bar and
// takes no text; the points panel also says "Initialisiere das Spiel..." while a new
// puzzle is generated.
enum class TStatusPanel { Progress = 0, Points = 1, Time = 2, Message = 3 };

class IGameHost {
public:
    virtual ~IGameHost() = default;

    virtual void SetStatusText(TStatusPanel panel, const std::string& text) = 0;
    // Repaint the status bar at once, not later: the error sound blocks the event loop.
    virtual void RepaintStatusBar() = 0;
    // The board changed; repaint it when convenient.
    virtual void InvalidateBoard() = 0;
    virtual void SetProgressMax(int max) = 0;
    virtual void SetProgress(int position) = 0;
    // Let the event loop run once; the generator calls it before every attempt.
    virtual void ProcessPendingEvents() = 0;
    // Plays the error sound and returns when it has finished.
    virtual void PlayErrorSound() = 0;

    // The clock was started or stopped; the window's 1000 ms timer follows.
    virtual void ClockChanged(bool running) = 0;
    // Copy and paste became available or unavailable.
    virtual void ClipboardStateChanged(bool copyAvailable, bool pasteAvailable) = 0;
    // Whether the board takes mouse input.
    virtual void SetBoardEnabled(bool enabled) = 0;

    // A new game is about to be generated for the shape and level now set:
    // hide the board, disable the toolbar, set the toolbar buttons and the
    // floating panel's width, draw the empty grid.
    virtual void BeginNewGame() = 0;
    // The new puzzle is ready: show the board, lay it out, show the number panel,
    // enable the toolbar.
    virtual void EndNewGame() = 0;

    // Shows the name entry modally; returns the confirmed, non-empty name.
    virtual std::string AskPlayerName() = 0;
    // Adds the entry to its shape's highscore list and shows that list modally.
    virtual void ShowHighscore(const THighscore& entry) = 0;

    // A saved game replaced the board (shape and level may have changed): check the
    // shape and level menu items and toolbar buttons, size the floating panel for the
    // new GridSize and lay the board out.
    virtual void GameLoaded() = 0;
};

// A host that does nothing; for the command-line tools and benchmarks.
class TNullHost : public IGameHost {
public:
    void SetStatusText(TStatusPanel, const std::string&) override {}
    void RepaintStatusBar() override {}
    void InvalidateBoard() override {}
    void SetProgressMax(int) override {}
    void SetProgress(int) override {}
    void ProcessPendingEvents() override {}
    void PlayErrorSound() override {}
    void ClockChanged(bool) override {}
    void ClipboardStateChanged(bool, bool) override {}
    void SetBoardEnabled(bool) override {}
    void BeginNewGame() override {}
    void EndNewGame() override {}
    std::string AskPlayerName() override { return {}; }
    void ShowHighscore(const THighscore&) override {}
    void GameLoaded() override {}
};

} // namespace sudoku
