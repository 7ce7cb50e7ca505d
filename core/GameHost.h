// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules ask of the window. The main window implements it; tests use a fake
// that records every request. The core never opens a dialog or touches a widget itself:
// it says what changed, and the window reads the game's state and shows it.
#pragma once

#include <cstdint>
#include <string>

namespace sudoku {

struct THighscore;
class TGame;

// The panels of the status bar, left to right. The first holds the progress bar and
// takes no text; the points panel also says "Initialisiere das Spiel..." while a new
// puzzle is generated.
enum class TStatusPanel { Progress = 0, Points = 1, Time = 2, Message = 3 };
constexpr int StatusPanelCount = 4;

// The kinds of change the game reports. The window handles the kinds of one report in
// this order.
enum class TChange : std::uint32_t {
    // A new game is being set up: hide the board, take the toolbar and the commands away.
    NewGameBegins = 1u << 0,
    // Shape or level: the size and level check marks, the floating panel's width, the
    // board's place in the window.
    Shape = 1u << 1,
    // Whether the board takes mouse input.
    BoardInput = 1u << 2,
    // What the board shows: numbers, marks, candidates, the group, the selected cell.
    Board = 1u << 3,
    // "Zeige Möglichkeiten" was switched: its menu item and toolbar button follow.
    ShowPossibilities = 1u << 4,
    // The selected cell moved or was re-applied: copy and paste may be offered or not.
    Selection = 1u << 5,
    // Numbers go in as values or as marks: the number panel's active row.
    ValueMode = 1u << 6,
    // The new puzzle is ready: show the board and the number panel, give the toolbar
    // and the commands back.
    NewGameEnds = 1u << 7,
    // The progress bar's position or maximum.
    Progress = 1u << 8,
    // The texts of the status panels.
    PointsText = 1u << 9,
    TimeText = 1u << 10,
    MessageText = 1u << 11,
    // The clock was started (again) or stopped: the window's one-second timer follows.
    Clock = 1u << 12,
};

// A set of changes.
class TChanges {
public:
    constexpr TChanges() = default;
    constexpr TChanges(TChange change) : bits_(static_cast<std::uint32_t>(change)) {}

    constexpr bool Has(TChange change) const { return (bits_ & static_cast<std::uint32_t>(change)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr TChanges& operator|=(TChanges other) {
        bits_ |= other.bits_;
        return *this;
    }
    friend constexpr TChanges operator|(TChanges a, TChanges b) { return a |= b; }
    friend constexpr TChanges operator&(TChanges a, TChanges b) {
        TChanges both;
        both.bits_ = a.bits_ & b.bits_;
        return both;
    }
    friend constexpr bool operator==(TChanges, TChanges) = default;

private:
    std::uint32_t bits_ = 0;
};

constexpr TChanges operator|(TChange a, TChange b) {
    return TChanges(a) | TChanges(b);
}

class IGameHost {
public:
    virtual ~IGameHost() = default;

    // The game's state changed in these ways; read it and show it. Changes that only
    // need a repaint may be collected over one of the player's actions; the texts, the
    // progress and the clock are reported at once, in the order they happen.
    virtual void GameChanged(const TGame& game, TChanges changes) = 0;

    // Repaint the status bar at once, not later: the error sound blocks the event loop.
    virtual void RepaintStatusBar() = 0;
    // Let the event loop run once; the generator calls it before every attempt.
    virtual void ProcessPendingEvents() = 0;
    // Plays the error sound and returns when it has finished.
    virtual void PlayErrorSound() = 0;
    // Shows the name entry modally; returns the confirmed, non-empty name.
    virtual std::string AskPlayerName() = 0;
    // Adds the entry to its shape's highscore list and shows that list modally.
    virtual void ShowHighscore(const THighscore& entry) = 0;
};

// A host that does nothing; for the command-line tools and benchmarks.
class TNullHost : public IGameHost {
public:
    void GameChanged(const TGame&, TChanges) override {}
    void RepaintStatusBar() override {}
    void ProcessPendingEvents() override {}
    void PlayErrorSound() override {}
    std::string AskPlayerName() override { return {}; }
    void ShowHighscore(const THighscore&) override {}
};

} // namespace sudoku
