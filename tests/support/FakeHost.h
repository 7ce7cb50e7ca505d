// SPDX-License-Identifier: GPL-3.0-or-later
// A host that records what the rules report and ask of the window.
#pragma once

#include "core/Game.h"
#include "core/Highscore.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sudoku::test {

// Stands in for the window: the overrides note each call and return at once, and a test reads the
// public fields afterwards or sets NameToGive and the two callbacks beforehand.
class FakeHost : public IGameHost {
public:
    std::map<TStatusPanel, std::string> Status; // last text per panel
    // Every report and request in order, for sequence checks: "beginNewGame", "shape",
    // "boardEnabled"/"boardDisabled", "statusN:text", "clockStart"/"clockStop",
    // "endNewGame", "repaintStatus", "errorSound", "askName", "showHighscore".
    std::vector<std::string> Calls;
    std::vector<TChanges> Reports; // every report of changes, in order
    // -1 here and in ProgressMax means that no progress has been reported yet.
    int Progress = -1;
    int ProgressMax = -1;
    int PendingEventRuns = 0;
    int ErrorSounds = 0;
    int BoardInvalidations = 0;
    bool ClockRunning = false;
    bool CopyAvailable = false;
    bool PasteAvailable = false;
    bool BoardEnabled = true;
    std::string NameToGive = "Spieler";
    std::vector<THighscore> Highscores;
    // Runs inside ProcessPendingEvents, as a window event would.
    std::function<void()> OnPendingEvents;
    // Called during a report, after Progress and ProgressMax are updated but before that report's
    // texts and clock are recorded.
    std::function<void(int)> OnProgress;

    // One report can carry several changes. Their order in Calls is that of the checks below, not
    // the order in which the game made them: a report with Clock and NewGameBegins gives
    // "beginNewGame" before the clock entry. Values are read from the game at the time of the
    // report.
    void GameChanged(const TGame& game, TChanges changes) override {
        Reports.push_back(changes);
        if (changes.Has(TChange::NewGameBegins)) Calls.push_back("beginNewGame");
        if (changes.Has(TChange::Shape)) Calls.push_back("shape");
        if (changes.Has(TChange::BoardInput)) {
            BoardEnabled = game.BoardTakesInput();
            Calls.push_back(BoardEnabled ? "boardEnabled" : "boardDisabled");
        }
        // Counted but not entered in Calls, so repaints do not disturb sequence checks; Selection
        // and Progress leave no entry either.
        if (changes.Has(TChange::Board)) ++BoardInvalidations;
        if (changes.Has(TChange::Selection)) {
            CopyAvailable = game.CopyAvailable();
            PasteAvailable = game.PasteAvailable();
        }
        if (changes.Has(TChange::NewGameEnds)) Calls.push_back("endNewGame");
        if (changes.Has(TChange::Progress)) {
            ProgressMax = game.ProgressMax();
            Progress = game.Progress();
            if (OnProgress) OnProgress(Progress);
        }
        const std::pair<TChange, TStatusPanel> texts[] = {{TChange::PointsText, TStatusPanel::Points},
                                                          {TChange::TimeText, TStatusPanel::Time},
                                                          {TChange::MessageText, TStatusPanel::Message}};
        for (const auto& [change, panel] : texts) {
            if (!changes.Has(change)) continue;
            Status[panel] = game.StatusText(panel);
            // The number in the entry is the panel's enumerator value, so renumbering TStatusPanel
            // changes the strings that sequence checks compare.
            Calls.push_back("status" + std::to_string(static_cast<int>(panel)) + ":" + Status[panel]);
        }
        if (changes.Has(TChange::Clock)) {
            ClockRunning = game.ClockRunning();
            Calls.push_back(ClockRunning ? "clockStart" : "clockStop");
        }
    }
    void RepaintStatusBar() override { Calls.push_back("repaintStatus"); }
    void ProcessPendingEvents() override {
        // Counted before the callback runs, so the callback already sees its own run in the total.
        ++PendingEventRuns;
        // Calling an empty std::function throws, hence the test; without a callback the call is
        // just counted.
        if (OnPendingEvents) OnPendingEvents();
    }
    void PlayErrorSound() override {
        ++ErrorSounds;
        Calls.push_back("errorSound");
    }
    std::string AskPlayerName() override {
        Calls.push_back("askName");
        return NameToGive;
    }
    void ShowHighscore(const THighscore& entry) override {
        // Stores a copy, so the entry can still be read after the caller's own is gone.
        Highscores.push_back(entry);
        Calls.push_back("showHighscore");
    }
};

} // namespace sudoku::test
