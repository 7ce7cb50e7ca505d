// SPDX-License-Identifier: GPL-3.0-or-later
// The running game: board, shape, selection, score, clock and flags, with the rules
// that change them. One instance per process (owned by the main window); tests make
// as many as they like.
#pragma once

#include "Board.h"
#include "GameHost.h"
#include "GameRecord.h"
#include "Highscore.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace sudoku {

// What one generator run did; the tools and benchmarks report it.
struct TGeneratorStats {
    std::int64_t Attempts = 0;
    std::int64_t CandidateUpdates = 0;
    std::int64_t BoxFailures = 0; // boxes cleared, over the whole run
    std::int64_t StartOvers = 0;
};

class TGame {
public:
    explicit TGame(IGameHost& host);

    IGameHost& Host() { return *host_; }

    // ---- Board model ----
    TBoard Cells; // Cells[row][column]
    std::int32_t BoxHeight = 0;
    std::int32_t BoxWidth = 0;
    std::int32_t GridSize = 0;
    std::int32_t GameSize = 1;
    std::uint8_t GameMode = 0;
    TPoint Selected{0, 0};
    TPoint CopySource{-1, -1};

    // ---- Game values ----
    std::int32_t Points = 0;
    std::int32_t PlayTime = 0;
    std::uint8_t IdleSeconds = 0;
    std::uint8_t MessageTicks = 0;
    bool Generating = false;
    bool AbortRequested = false;
    bool Finished = false;
    bool ValueActive = false;
    // True while the right mouse button, pressed on the board, is held down.
    bool RightButtonDown = false;
    // "Zeige Möglichkeiten": the board shows the computed candidates instead of the marks.
    bool ShowPossibilities = false;
    // Recomputed only by SelectCell.
    bool CopyAvailable = false;
    bool PasteAvailable = false;
    // Whether the clock counts; the window's timer follows it.
    bool ClockRunning = false;

    int MoveValue() const { return MoveValueOf(GameMode); }
    // The box of a cell: its first row and first column.
    int BoxTop(int row) const { return row / BoxHeight * BoxHeight; }
    int BoxLeft(int column) const { return column / BoxWidth * BoxWidth; }

    // Sets the box dimensions for a shape index; the board is rebuilt separately.
    void ApplyShape(int gameSize);

    // Builds an empty board for the current shape and selects cell (0, 0). A change of
    // size forgets the copied cell.
    void ResetBoard();

    // ---- Candidates ----
    // Recomputes every candidate set and Finished; writes -1 into status on a dead end.
    void UpdateCandidates(std::int32_t& status);
    void UpdateCandidates() {
        std::int32_t ignored = 0;
        UpdateCandidates(ignored);
    }
    std::int32_t CountFilled() const;
    std::int32_t CandidateCount(int row, int column) const;
    std::int32_t LastCandidate(int row, int column) const;

    // ---- Generator ----
    void GeneratePuzzle();
    // A fixed seed for the next generator runs (tools and tests); otherwise each run
    // seeds from a high-resolution clock.
    std::optional<std::uint64_t> Seed;
    TGeneratorStats LastGeneratorStats;

    // ---- Entering numbers and scoring ----
    void EnterNumber(int n, bool asValue);

    // ---- Selection and copying of marks ----
    void SelectCell(int column, int row);
    void A_CopyExecute();
    void A_PasteExecute();

    // ---- Game flow and clock ----
    // checkedSize / checkedMode: the checked menu items, -1 when none of a group is checked.
    void M_NewClick(int checkedSize, int checkedMode);
    void M_RestartClick();
    void Timer1Timer();
    void StartClock();
    void StopClock();
    // Restarts the clock after a dialog or a minimized window, unless the game is over.
    void ResumeClock();

    // Whether a position names a cell of the board as it stands.
    bool OnBoard(TPoint p) const {
        return p.X >= 0 && p.Y >= 0 && p.X < GridSize && p.Y < GridSize &&
               p.Y < static_cast<int>(Cells.size()) && p.X < static_cast<int>(Cells[p.Y].size());
    }

    // ---- Saved games (Load.cpp) ----
    // The running game as a save records it: shape, points, level, the cells and the
    // playing time.
    TSavedGame ToSavedGame() const;
    // Replaces the game by a save that was read completely: stops the clock, takes shape,
    // level, points, board and (when stored) playing time, asks the host to show the new
    // board, recomputes the candidates and Finished, selects column 1, row 1, runs one
    // clock tick and starts the clock again.
    void ApplySavedGame(TSavedGame saved);

    // ---- What the player does with mouse and keys (Input.cpp) ----
    // A mouse button went down on the board over the cell (column, row); a position off
    // the board leaves the selection where it is. With Ctrl the cell selected so far
    // joins or leaves the group (if empty), without it the group dissolves.
    // rightButtonDown: the right button is among the buttons held.
    void PressOnBoard(TPoint cell, bool ctrlHeld, bool rightButtonDown);
    // A mouse button that went down over the board was released.
    void ReleaseOnBoard();
    enum class TDirection { Left, Right, Up, Down };
    // An arrow key: one cell on, never past the edge; from no selection Right and Down
    // go to column or row 0.
    void MoveSelection(TDirection direction);
    // A number key was released: n the number it stands for (-1: none). It goes in as
    // the value with Ctrl, in value mode or while the right button is held, else as a mark.
    void TypeNumber(int n, bool ctrlHeld);
    // The number panel: a left click on the button of n, in the value row or the mark row.
    void ClickNumberButton(int n, bool valueRow);
    // The number panel: a right click on the mark row sets every mark of the selected
    // empty cell and of every grouped cell.
    void FillAllMarks();

    // ---- Switches of the window and its start ----
    // The settings of the last run, once at start: shape and level for the first new
    // game, "Zeige Möglichkeiten" and the value mode. No cell is copied yet.
    void RestoreSettings(int gameSize, std::uint8_t gameMode, bool showPossibilities, bool valueActive);
    // "Zeige Möglichkeiten" was checked or unchecked.
    void SetShowPossibilities(bool show);
    // Tab: number keys switch between entering values and toggling marks.
    void ToggleValueActive();
    // Escape or a close request: a running generation stops at its next check.
    void RequestAbort();

    // "Spielzeit:hh:mm:ss"
    static std::string TimeText(std::int32_t playTime);
    static std::string PointsText(std::int32_t points);

    // Injected for tests: the current date-time of a new highscore entry.
    std::function<double()> Now = NowAsOleDate;

    // Test seam: when set, every recomputation of the candidates is reported together
    // with the board as it was before it, so a reference implementation can replay it.
    std::function<void(const TGame& before, std::int32_t statusBefore, const TGame& after,
                       std::int32_t statusAfter)>
        CandidatesAudit;

private:
    void ComputeCandidates(std::int32_t& status);
    void SetStatus(TStatusPanel panel, const std::string& text) { host_->SetStatusText(panel, text); }
    // Changes the score without leaving 0..INT32_MAX, whatever a loaded game put there.
    void AddPoints(int delta);
    // The end of a solved game: clock, selection, board input, name and highscore.
    void FinishGame();

    IGameHost* host_;
    std::mt19937_64 random_;
    // CountFilled as of the last recomputation; the generator shows it before every cell
    // without walking the board again (nothing changes a value between the two).
    std::int32_t filledAtLastUpdate_ = 0;
};

} // namespace sudoku
