// SPDX-License-Identifier: GPL-3.0-or-later
// Game flow: new game, restart, the clock tick with its texts and idle penalty, and the
// rule of when the clock runs.
#include "BoardText.h"
#include "FakeHost.h"
#include "GameProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace sudoku::test {
namespace {

TEST(Flow, TimeText) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "Spielzeit:00:00:00"},    {465, "Spielzeit:00:07:45"},     {3599, "Spielzeit:00:59:59"},
        {3725, "Spielzeit:01:02:05"}, {360000, "Spielzeit:100:00:00"}, {363599, "Spielzeit:100:59:59"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TGame::TimeText(seconds), text) << seconds;
}

TEST(Flow, PointsText) {
    EXPECT_EQ(TGame::PointsText(120), "120 Punkte");
    EXPECT_EQ(TGame::PointsText(0), "0 Punkte");
}

// Seconds without an accepted number before the penalty, by shape (rows) and level.
constexpr int Thresholds[ShapeCount][LevelCount] = {
    {10, 15, 20, 25},   {20, 30, 40, 50},   {30, 45, 60, 75},    {40, 60, 80, 100},
    {50, 75, 100, 125}, {60, 90, 120, 150}, {70, 105, 140, 175}, {80, 120, 160, 200},
};
constexpr int Penalties[LevelCount] = {10, 20, 30, 40};

// A solved 9 x 9 grid.
const std::vector<std::string> Solved = {
    "534678912", "672195348", "198342567", "859761423", "426853791",
    "713924856", "961537284", "287419635", "345286179",
};

// An empty board of a shape at a level and a score, loaded into the game.
void LoadEmpty(TGame& game, int gameSize, int gameMode, int points, std::int32_t playTime = 0) {
    TSavedGame record = BoardRecord(gameSize, {});
    record.GameMode = static_cast<std::uint8_t>(gameMode);
    record.Points = points;
    record.PlayTime = playTime;
    game.ApplySavedGame(record);
}

// Ends the game with its last number, on a board whose solution the test knows; the
// points the number earns at the level are counted in.
void Finish(TGame& game, int gameMode, int points, std::int32_t playTime = 1) {
    std::vector<std::string> rows = Solved;
    rows[8][8] = '.';
    TSavedGame record = BoardRecord(1, rows, true);
    record.GameMode = static_cast<std::uint8_t>(gameMode);
    record.Points = points - MoveValueOf(gameMode);
    record.PlayTime = playTime - 1;
    game.ApplySavedGame(record);
    game.SelectCell(8, 8);
    game.EnterNumber(9, true);
    ASSERT_TRUE(game.Finished());
    ASSERT_EQ(game.Points(), points);
    ASSERT_EQ(game.PlayTime(), playTime);
}

TEST(Flow, IdlePenaltyAtTheThresholdOfEveryShapeAndLevel) {
    for (int size = 0; size < ShapeCount; ++size) {
        for (int mode = 0; mode < LevelCount; ++mode) {
            SCOPED_TRACE(testing::Message() << "shape " << size << " level " << mode);
            const int threshold = Thresholds[size][mode];
            EXPECT_EQ(IdleThreshold(size, mode), threshold);
            FakeHost host;
            TGame game(host);
            LoadEmpty(game, size, mode, 1000);
            const int penalty = Penalties[mode];
            // The load's tick was the first idle second.
            ASSERT_EQ(test::TGameProbe::IdleSeconds(game), 1);
            int idle = 1;

            for (int round = 1; round <= 2; ++round) {
                for (; idle < threshold - 1; ++idle)
                    game.Timer1Timer();
                EXPECT_EQ(game.Points(), 1000 - (round - 1) * penalty);
                EXPECT_EQ(test::TGameProbe::IdleSeconds(game), threshold - 1);
                game.Timer1Timer();
                idle = 0;
                EXPECT_EQ(game.Points(), 1000 - round * penalty);
                EXPECT_EQ(test::TGameProbe::IdleSeconds(game), 0);
                EXPECT_EQ(host.Status[TStatusPanel::Points],
                          std::to_string(1000 - round * penalty) + " Punkte");
            }
            EXPECT_EQ(game.PlayTime(), 2 * threshold);
        }
    }
}

TEST(Flow, IdlePenaltyStopsAtZero) {
    FakeHost host;
    TGame game(host);
    LoadEmpty(game, 1, 1, 15);
    while (test::TGameProbe::IdleSeconds(game) < 29)
        game.Timer1Timer();
    ASSERT_EQ(game.Points(), 15);
    game.Timer1Timer();
    EXPECT_EQ(game.Points(), 0);
    EXPECT_EQ(host.Status[TStatusPanel::Points], "0 Punkte");
    while (test::TGameProbe::IdleSeconds(game) < 29)
        game.Timer1Timer();
    game.Timer1Timer();
    EXPECT_EQ(game.Points(), 0);
    EXPECT_EQ(test::TGameProbe::IdleSeconds(game), 0);
}

TEST(Flow, CountersDoNotWrapAround) {
    FakeHost host;
    TGame game(host);
    // A record with a level the game does not know charges no idle penalty, so the idle
    // counter runs up to its limit and stays there; the playing time starts at its limit.
    LoadEmpty(game, 7, 200, 100, std::numeric_limits<std::int32_t>::max());
    for (int tick = 0; tick < 300; ++tick)
        game.Timer1Timer();
    EXPECT_EQ(test::TGameProbe::IdleSeconds(game), 255);
    EXPECT_EQ(game.PlayTime(), std::numeric_limits<std::int32_t>::max());
    while (test::TGameProbe::MessageTicks(game) != 2)
        game.Timer1Timer();
    ASSERT_EQ(test::TGameProbe::IdleSeconds(game), 255);

    // A load keeps the idle counter; its tick charges the penalty of "leer" on "5 x 5".
    LoadEmpty(game, 7, 3, 100, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(test::TGameProbe::IdleSeconds(game), 0);
    EXPECT_EQ(game.Points(), 60);
    EXPECT_EQ(game.PlayTime(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(test::TGameProbe::MessageTicks(game), 0);
}

TEST(Flow, TickShowsScoreAndTimeAndClearsTheMessageEveryThirdTick) {
    FakeHost host;
    TGame game(host);
    // The load's tick and two more bring the message counter round to 0 at 464 seconds.
    LoadEmpty(game, 1, 0, 120, 461);
    game.Timer1Timer();
    game.Timer1Timer();
    ASSERT_EQ(test::TGameProbe::MessageTicks(game), 0);
    ASSERT_EQ(game.PlayTime(), 464);
    game.ShowMessage("Entfernen Sie erst die alte Zahl.");
    const int idle = test::TGameProbe::IdleSeconds(game);
    host.Calls.clear();

    game.Timer1Timer();
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"status1:120 Punkte", "status2:Spielzeit:00:07:45"}));
    EXPECT_EQ(test::TGameProbe::IdleSeconds(game), idle + 1);
    game.Timer1Timer();
    EXPECT_EQ(host.Status[TStatusPanel::Message], "Entfernen Sie erst die alte Zahl.");
    // Ticks while a puzzle is generated do nothing and do not count.
    int ticks = 0;
    host.OnPendingEvents = [&] {
        if (ticks++ != 0) return;
        host.Calls.clear();
        game.Timer1Timer();
        EXPECT_EQ(game.PlayTime(), 466);
        EXPECT_EQ(test::TGameProbe::MessageTicks(game), 2);
        EXPECT_TRUE(host.Calls.empty());
    };
    game.SetSeed(12);
    game.M_NewClick(1, 0);
    ASSERT_GT(ticks, 0);
    EXPECT_EQ(test::TGameProbe::MessageTicks(game), 2);
    game.Timer1Timer();
    EXPECT_EQ(host.Status[TStatusPanel::Message], "");
    EXPECT_EQ(test::TGameProbe::MessageTicks(game), 0);

    game.ShowMessage("Diese Zahl führt hier nicht zur Lösung.");
    game.Timer1Timer();
    game.Timer1Timer();
    EXPECT_EQ(host.Status[TStatusPanel::Message], "Diese Zahl führt hier nicht zur Lösung.");
    game.Timer1Timer();
    EXPECT_EQ(host.Status[TStatusPanel::Message], "");
}

TEST(Flow, ClockRunsOnlyWhileTheGameIsOpen) {
    FakeHost host;
    TGame game(host);
    game.StartClock();
    EXPECT_TRUE(game.ClockRunning());
    EXPECT_TRUE(host.ClockRunning);
    game.StopClock(); // a dialog, or the window minimized
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_FALSE(host.ClockRunning);
    game.ResumeClock();
    EXPECT_TRUE(game.ClockRunning());
    EXPECT_TRUE(host.ClockRunning);

    Finish(game, 0, 20);
    game.StopClock();
    game.ResumeClock();
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_FALSE(host.ClockRunning);
}

std::ptrdiff_t IndexOf(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
}

TEST(Flow, NewGameTakesTheCheckedShapeAndLevel) {
    struct Case {
        int checkedSize, checkedMode;
        int gameSize, gameMode;
    };
    // The game starts as "3 x 3", "schwer"; -1 means none of that group is checked.
    const Case cases[] = {{1, 0, 1, 0}, {0, 1, 0, 1}, {-1, 0, 1, 0}, {0, -1, 0, 2}, {-1, -1, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.checkedSize << "," << c.checkedMode);
        FakeHost host;
        TGame game(host);
        // A finished game: no cell selected, 99 points.
        Finish(game, 2, 99);
        ASSERT_EQ(game.Selected(), (TPoint{-1, -1}));
        game.SetSeed(21);
        host.Calls.clear();

        game.M_NewClick(c.checkedSize, c.checkedMode);

        EXPECT_EQ(game.GameSize(), c.gameSize);
        EXPECT_EQ(game.GameMode(), c.gameMode);
        const int grid = Shapes[c.gameSize].BoxHeight * Shapes[c.gameSize].BoxWidth;
        EXPECT_EQ(game.GridSize(), grid);
        EXPECT_EQ(static_cast<int>(game.Cells().size()), grid);
        EXPECT_EQ(game.CountFilled(), KeepCount(c.gameSize, c.gameMode));
        EXPECT_FALSE(game.Finished());
        EXPECT_EQ(game.Points(), 0);
        EXPECT_EQ(game.PlayTime(), 0);
        EXPECT_EQ(host.ProgressMax, grid * grid);
        EXPECT_EQ(host.Progress, game.CountFilled());
        EXPECT_TRUE(game.ClockRunning());
        EXPECT_TRUE(host.ClockRunning);
        EXPECT_TRUE(host.BoardEnabled);
        // The new board's cell (0, 0) is selected, and the copy state says so.
        EXPECT_EQ(game.Selected(), (TPoint{0, 0}));
        EXPECT_EQ(host.CopyAvailable, !game.Cells()[0][0].Given);

        const auto& calls = host.Calls;
        const auto begin = IndexOf(calls, "beginNewGame");
        const auto generating = IndexOf(calls, "status1:Initialisiere das Spiel...");
        const auto end = IndexOf(calls, "endNewGame");
        const auto clock = IndexOf(calls, "clockStart");
        EXPECT_LT(begin, generating);
        EXPECT_LT(generating, end);
        EXPECT_LT(end, clock);
        EXPECT_LT(clock, static_cast<std::ptrdiff_t>(calls.size()));
    }
}

TEST(Flow, NewGameAfterAFinishedGame) {
    FakeHost host;
    TGame game(host);
    game.SetSeed(4);
    game.M_NewClick(1, 0);
    // Play on to the end, on a board whose solution the test knows.
    Finish(game, 0, 20, 500);
    ASSERT_FALSE(host.ClockRunning);
    ASSERT_FALSE(host.BoardEnabled);

    game.M_NewClick(0, 0);
    EXPECT_FALSE(game.Finished());
    EXPECT_TRUE(host.ClockRunning);
    EXPECT_TRUE(host.BoardEnabled);
    EXPECT_EQ(game.PlayTime(), 0);
    EXPECT_EQ(game.Points(), 0);
    EXPECT_EQ(game.Selected(), (TPoint{0, 0}));
    game.Timer1Timer();
    EXPECT_EQ(host.Status[TStatusPanel::Time], "Spielzeit:00:00:01");
}

// A 9 x 9 board: given 5 at (0, 0) and 3 at (1, 0), the player's 4 at (2, 0), marks in
// (3, 0), the level "mittel" and 250 points.
TSavedGame PlayedRecord() {
    TSavedGame record = BoardRecord(1, {"534"});
    record.Cells[0][0].Given = true;
    record.Cells[0][1].Given = true;
    record.Cells[0][1].Marks = BoolsOf(9, 0b11); // a given cell keeps everything
    record.Cells[0][2].Entered = true;
    record.Cells[0][2].Propagated = true;
    record.Cells[0][3].Marks = BoolsOf(9, 0b101);
    record.GameMode = 1;
    record.Points = 250;
    return record;
}

// The record loaded and played on: a group on (4, 4), cell (6, 6) selected, the clock at
// 700 seconds, 12 of them idle.
void PlayABit(TGame& game, TSavedGame record) {
    record.PlayTime = 688;
    game.ApplySavedGame(record);
    game.SelectCell(4, 4);
    game.PressOnBoard({6, 6}, true, false);
    while (test::TGameProbe::IdleSeconds(game) < 12)
        game.Timer1Timer();
    ASSERT_TRUE(game.Cells()[4][4].Grouped);
    ASSERT_EQ(game.PlayTime(), 700);
    ASSERT_EQ(game.Selected(), (TPoint{6, 6}));
}

void ExpectRestarted(const TGame& game, const FakeHost& host) {
    EXPECT_EQ(game.Cells()[0][0].Value, 5);
    EXPECT_EQ(game.Cells()[0][1].Value, 3);
    EXPECT_EQ(game.Cells()[0][1].Marks.Bits(), 0b11u);
    EXPECT_EQ(game.Cells()[0][2].Value, -1);
    EXPECT_FALSE(game.Cells()[0][2].Entered);
    EXPECT_FALSE(game.Cells()[0][2].Propagated);
    EXPECT_EQ(game.Cells()[0][3].Marks.Bits(), 0u);
    EXPECT_TRUE(game.Cells()[4][4].Grouped);
    EXPECT_TRUE(game.Cells()[0][2].Candidates[3]); // the 4 is possible again
    EXPECT_FALSE(game.Finished());
    EXPECT_EQ(game.Points(), 0);
    EXPECT_EQ(game.PlayTime(), 1);
    EXPECT_EQ(test::TGameProbe::IdleSeconds(game), 1);
    EXPECT_EQ(host.Status.at(TStatusPanel::Points), "0 Punkte");
    EXPECT_EQ(host.Status.at(TStatusPanel::Time), "Spielzeit:00:00:01");
    EXPECT_TRUE(game.ClockRunning());
    EXPECT_TRUE(host.ClockRunning);
    EXPECT_TRUE(host.BoardEnabled);
}

TEST(Flow, RestartUndoesEverythingThePlayerDid) {
    FakeHost host;
    TGame game(host);
    PlayABit(game, PlayedRecord());
    ASSERT_TRUE(game.ClockRunning());
    host.Calls.clear();

    game.M_RestartClick();

    ExpectRestarted(game, host);
    EXPECT_EQ(game.Selected(), (TPoint{6, 6}));
    EXPECT_EQ(host.Calls.front(), "clockStop");
    EXPECT_EQ(host.Calls.back(), "clockStart");
}

TEST(Flow, RestartAfterAFinishedGame) {
    FakeHost host;
    TGame game(host);
    // The rest filled with the player's numbers of a solved grid, but for the grouped
    // (4, 4) and the last cell.
    TSavedGame record = PlayedRecord();
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (!(r == 8 && c == 8) && !(r == 4 && c == 4) && record.Cells[r][c].Value == -1) {
                record.Cells[r][c].Value = NumberOfGlyph(Solved[r][c]);
                record.Cells[r][c].Entered = true;
            }
    PlayABit(game, record);
    game.SelectCell(4, 4);
    game.EnterNumber(NumberOfGlyph(Solved[4][4]), true);
    game.SelectCell(8, 8);
    game.EnterNumber(9, true);
    ASSERT_TRUE(game.Finished());
    ASSERT_FALSE(host.BoardEnabled);
    ASSERT_EQ(host.Highscores.size(), 1u);

    game.M_RestartClick();

    ExpectRestarted(game, host);
    EXPECT_EQ(game.CountFilled(), 2);
    // No cell is selected until the player picks one.
    EXPECT_EQ(game.Selected(), (TPoint{-1, -1}));
    EXPECT_EQ(host.Highscores.size(), 1u);
}

TEST(Flow, EntryPointsDoNothingWhileGenerating) {
    FakeHost host;
    TGame game(host);
    game.SetSeed(8);
    int runs = 0;
    host.OnPendingEvents = [&] {
        if (++runs % 7 != 1) return;
        const std::size_t calls = host.Calls.size();
        const std::size_t reports = host.Reports.size();
        const TGame before = game;
        game.M_NewClick(7, 3);
        game.M_RestartClick();
        game.Timer1Timer();
        game.SelectCell(3, 3);
        game.EnterNumber(1, true);
        game.EnterNumber(1, false);
        game.A_CopyExecute();
        game.A_PasteExecute();
        EXPECT_EQ(host.Calls.size(), calls);
        EXPECT_EQ(host.Reports.size(), reports);
        EXPECT_EQ(game.Cells(), before.Cells());
        EXPECT_EQ(game.GameSize(), 1);
        EXPECT_EQ(game.GameMode(), 0);
        EXPECT_EQ(game.Selected(), before.Selected());
        EXPECT_EQ(game.PlayTime(), before.PlayTime());
        EXPECT_EQ(test::TGameProbe::CopySource(game), test::TGameProbe::CopySource(before));
        EXPECT_EQ(game.Points(), before.Points());
    };
    game.M_NewClick(1, 0);
    EXPECT_GT(runs, 1);
    EXPECT_EQ(game.GameSize(), 1);
    EXPECT_EQ(game.CountFilled(), KeepCount(1, 0));
    EXPECT_EQ(IndexOf(host.Calls, "clockStop"), static_cast<std::ptrdiff_t>(host.Calls.size()));
}

} // namespace
} // namespace sudoku::test
