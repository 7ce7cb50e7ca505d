// SPDX-License-Identifier: GPL-3.0-or-later
// A host that records what the rules ask of the window.
#pragma once

#include "Game.h"
#include "Highscore.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sudoku::test {

class FakeHost : public IGameHost {
public:
    std::map<TStatusPanel, std::string> Status; // last text per panel
    std::vector<std::string> Calls;             // every request in order, for sequence checks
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
    std::function<void(int)> OnProgress;

    void SetStatusText(TStatusPanel panel, const std::string& text) override {
        Status[panel] = text;
        Calls.push_back("status" + std::to_string(static_cast<int>(panel)) + ":" + text);
    }
    void RepaintStatusBar() override { Calls.push_back("repaintStatus"); }
    void InvalidateBoard() override { ++BoardInvalidations; }
    void SetProgressMax(int max) override { ProgressMax = max; }
    void SetProgress(int position) override {
        Progress = position;
        if (OnProgress) OnProgress(position);
    }
    void ProcessPendingEvents() override {
        ++PendingEventRuns;
        if (OnPendingEvents) OnPendingEvents();
    }
    void PlayErrorSound() override {
        ++ErrorSounds;
        Calls.push_back("errorSound");
    }
    void ClockChanged(bool running) override {
        ClockRunning = running;
        Calls.push_back(running ? "clockStart" : "clockStop");
    }
    void ClipboardStateChanged(bool copy, bool paste) override {
        CopyAvailable = copy;
        PasteAvailable = paste;
    }
    void SetBoardEnabled(bool enabled) override {
        BoardEnabled = enabled;
        Calls.push_back(enabled ? "boardEnabled" : "boardDisabled");
    }
    void BeginNewGame() override { Calls.push_back("beginNewGame"); }
    void EndNewGame() override { Calls.push_back("endNewGame"); }
    std::string AskPlayerName() override {
        Calls.push_back("askName");
        return NameToGive;
    }
    void ShowHighscore(const THighscore& entry) override {
        Highscores.push_back(entry);
        Calls.push_back("showHighscore");
    }
    void GameLoaded() override { Calls.push_back("gameLoaded"); }
};

} // namespace sudoku::test
