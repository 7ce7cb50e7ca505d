// SPDX-License-Identifier: GPL-3.0-or-later
// The running game: board, shape, selection, score, clock and flags, with the rules
// that change them. One instance per process (owned by the main window); tests make
// as many as they like.
//
// The state is private: the window and the tools read it through the const queries and
// change it only through the methods below, each named after what the player (or the
// window's clock) did. Every method tells the host once what it changed.
#pragma once

#include "core/Board.h"
#include "core/GameHost.h"
#include "core/GameRecord.h"
#include "core/Highscore.h"

#include <array>
#include <cstdint>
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

// The mouse buttons the number panel tells apart.
enum class TMouseButton { Left, Right, Other };

namespace test {
struct TGameProbe;
}

class TGame {
public:
    explicit TGame(IGameHost& host);

    // ---- Board model ----
    const TBoard& Cells() const { return cells_; } // Cells()[row][column]
    std::int32_t BoxHeight() const { return boxHeight_; }
    std::int32_t BoxWidth() const { return boxWidth_; }
    std::int32_t GridSize() const { return gridSize_; }
    std::int32_t GameSize() const { return gameSize_; }
    std::uint8_t GameMode() const { return gameMode_; }
    TPoint Selected() const { return selected_; }
    // Whether a position names a cell of the board as it stands.
    bool OnBoard(TPoint p) const {
        return p.X >= 0 && p.Y >= 0 && p.X < gridSize_ && p.Y < gridSize_ &&
               p.Y < static_cast<int>(cells_.size()) && p.X < static_cast<int>(cells_[p.Y].size());
    }

    // ---- Game values ----
    std::int32_t Points() const { return points_; }
    std::int32_t PlayTime() const { return playTime_; }
    bool Generating() const { return generating_; }
    bool Finished() const { return finished_; }
    bool ValueActive() const { return valueActive_; }
    // "Zeige Möglichkeiten": the board shows the computed candidates instead of the marks.
    bool ShowPossibilities() const { return showPossibilities_; }
    // Recomputed only by SelectCell.
    bool CopyAvailable() const { return copyAvailable_; }
    bool PasteAvailable() const { return pasteAvailable_; }
    // Whether the clock counts; the window's timer follows it.
    bool ClockRunning() const { return clockRunning_; }
    // Whether the board takes mouse input: not after a finished game, until the next
    // game, restart or load.
    bool BoardTakesInput() const { return boardTakesInput_; }
    int MoveValue() const { return MoveValueOf(gameMode_); }

    // ---- What the status bar and the progress bar show ----
    const std::string& StatusText(TStatusPanel panel) const { return statusTexts_[static_cast<int>(panel)]; }
    int Progress() const { return progress_; }
    int ProgressMax() const { return progressMax_; }

    // ---- Candidates ----
    std::int32_t CountFilled() const;

    // ---- Generator ----
    // A fixed seed for the next generator runs (tools, benchmarks, tests); without one
    // each run seeds from a high-resolution clock.
    void SetSeed(std::optional<std::uint64_t> seed) { seed_ = seed; }
    const TGeneratorStats& LastGeneratorStats() const { return lastGeneratorStats_; }

    // ---- Game flow and clock ----
    // "Neues Spiel": a new puzzle of a shape and level. checkedSize / checkedMode are the
    // checked menu items, -1 when none of a group is checked (that group's value stays).
    void M_NewClick(int checkedSize, int checkedMode);
    void M_RestartClick();
    // One second of the clock.
    void Timer1Timer();
    void StartClock();
    void StopClock();
    // Restarts the clock after a dialog or a minimized window, unless the game is over.
    void ResumeClock();

    // ---- Entering numbers and scoring ----
    // n as the selected cell's value (asValue) or as a mark, with the score it earns or
    // costs; the end of the game when the board is full.
    void EnterNumber(int n, bool asValue);

    // ---- Selection and copying of marks ----
    // The only way the selected cell changes; also decides whether copy and paste are offered.
    void SelectCell(int column, int row);
    void A_CopyExecute();
    void A_PasteExecute();

    // ---- Saved games (Load.cpp) ----
    // The running game as a save records it: shape, points, level, the cells and the
    // playing time.
    TSavedGame ToSavedGame() const;
    // Replaces the game by a save that was read completely: stops the clock, takes shape,
    // level, points, board and (when stored) playing time, recomputes the candidates and
    // Finished, selects column 1, row 1, runs one clock tick and starts the clock again.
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
    // The number panel: a mouse button was released at the button (column, half) of the
    // panel's hit test (half 1 the value row, 2 the mark row). A left button enters the
    // number, a right one in the mark row sets every mark of the selected cell and of the
    // group; either way the copy state, the board and the progress bar are brought up to date.
    void ReleaseOnNumberPanel(TPoint button, TMouseButton mouseButton);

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
    // A word for the player in the message panel from outside the rules (the help, say);
    // the clock clears it like the game's own messages.
    void ShowMessage(const std::string& text);

    // "Spielzeit:hh:mm:ss"
    static std::string TimeText(std::int32_t playTime);
    static std::string PointsText(std::int32_t points);

private:
    class TChangeBatch;
    // The tests read what only the rules themselves need.
    friend struct test::TGameProbe;

    // The counts of the rules that only the rules themselves read.
    TPoint CopySource() const { return copySource_; }
    std::uint8_t IdleSeconds() const { return idleSeconds_; }
    std::uint8_t MessageTicks() const { return messageTicks_; }
    bool AbortRequested() const { return abortRequested_; }
    // True while the right mouse button, pressed on the board, is held down.
    bool RightButtonDown() const { return rightButtonDown_; }
    std::int32_t CandidateCount(int row, int column) const;
    std::int32_t LastCandidate(int row, int column) const;

    // Sets the box dimensions for a shape index; the board is rebuilt separately.
    void ApplyShape(int gameSize);
    // Builds an empty board for the current shape and selects cell (0, 0). A change of
    // size forgets the copied cell.
    void ResetBoard();
    // Recomputes every candidate set and Finished; writes -1 into status on a dead end.
    // Outside the generator the progress bar then shows the filled cells.
    void UpdateCandidates(std::int32_t& status);
    void UpdateCandidates() {
        std::int32_t ignored = 0;
        UpdateCandidates(ignored);
    }
    void GeneratePuzzle();
    // The number panel's two clicks.
    void ClickNumberButton(int n, bool valueRow);
    void FillAllMarks();
    // Changes the score without leaving 0..INT32_MAX, whatever a loaded game put there.
    void AddPoints(int delta);
    // The end of a solved game: clock, selection, board input, name and highscore.
    void FinishGame();

    void SetStatus(TStatusPanel panel, const std::string& text);
    void SetProgress(int position);
    void SetProgressMax(int max);
    // Notes a change for the host. Texts, progress and clock go out at once, with
    // whatever was noted before them; the rest waits for the end of the player's action.
    void Touch(TChanges changes);
    // Sends what was noted, if anything.
    void Flush();
    // Hands control to the host for a request that may run events or dialogs: what was
    // noted goes out first, and calls into the game meanwhile report on their own.
    template <typename Request> auto Ask(Request request);

    IGameHost* host_;

    // Board model.
    TBoard cells_;
    std::int32_t boxHeight_ = 0;
    std::int32_t boxWidth_ = 0;
    std::int32_t gridSize_ = 0;
    std::int32_t gameSize_ = 1;
    std::uint8_t gameMode_ = 0;
    TPoint selected_{0, 0};
    TPoint copySource_{-1, -1};

    // Game values.
    std::int32_t points_ = 0;
    std::int32_t playTime_ = 0;
    std::uint8_t idleSeconds_ = 0;
    std::uint8_t messageTicks_ = 0;
    bool generating_ = false;
    bool abortRequested_ = false;
    bool finished_ = false;
    bool valueActive_ = false;
    bool rightButtonDown_ = false;
    bool showPossibilities_ = false;
    bool copyAvailable_ = false;
    bool pasteAvailable_ = false;
    bool clockRunning_ = false;
    bool boardTakesInput_ = true;

    std::array<std::string, StatusPanelCount> statusTexts_;
    int progress_ = 0;
    int progressMax_ = 0;

    std::optional<std::uint64_t> seed_;
    TGeneratorStats lastGeneratorStats_;
    std::mt19937_64 random_;
    // CountFilled as of the last recomputation; the generator shows it before every cell
    // without walking the board again (nothing changes a value between the two).
    std::int32_t filledAtLastUpdate_ = 0;

    // Changes noted but not yet reported, how deep the player's actions are nested, and
    // how many of them hold back even what usually goes out at once.
    TChanges pending_;
    int batchDepth_ = 0;
    int wholeDepth_ = 0;
};

} // namespace sudoku
