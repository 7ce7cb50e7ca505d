// SPDX-License-Identifier: GPL-3.0-or-later
// Entering numbers and marks: the scoring table for every level, the two messages, the
// error sound, marks with a group, the right mouse button, and the end of a game.
#include "BoardText.h"
#include "FakeHost.h"
#include "GameProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace sudoku::test {
namespace {

// Row 0, column 2 is empty; 1 fits there, 5 (same row) and 9 (same box) do not.
const std::vector<std::string> Opening = {
    "53..7....", //
    "6..195...", //
    ".98....6.", //
};

// A solved 9 x 9 grid.
const std::vector<std::string> Solved = {
    "534678912", "672195348", "198342567", "859761423", "426853791",
    "713924856", "961537284", "287419635", "345286179",
};

// A record of a board whose numbers are all given, at a level and a score.
TSavedGame Record(const std::vector<std::string>& rows, int gameMode = 0, int points = 0) {
    // The level doubles as an index into the scoring table's columns, and the record stores it as
    // a byte. With both defaults the game starts at level 0 with no points.
    TSavedGame record = BoardRecord(1, rows, true);
    record.GameMode = static_cast<std::uint8_t>(gameMode);
    record.Points = points;
    return record;
}

// Loads the record and selects a cell.
void Prepare(TGame& game, const TSavedGame& record, TPoint selected) {
    // Loading also runs one clock tick, so a prepared game already stands at one idle second.
    // SelectCell takes the column first and the row second, while Cells is indexed by row first:
    // {2, 0} here is Cells[0][2] in the checks.
    game.ApplySavedGame(record);
    game.SelectCell(selected.X, selected.Y);
}

// The cell selected so far joins the group; the selection moves on to next.
void GroupSelectedAndMoveTo(TGame& game, TPoint next) {
    // The second argument asks for grouping. The third is the state of the right button, handed
    // back as it is so that building a group does not switch on the value step that a held right
    // button brings. If next is the cell already selected, that cell joins the group and stays
    // selected.
    game.PressOnBoard(next, true, test::TGameProbe::RightButtonDown(game));
}

class EntryTest : public testing::Test {
protected:
    // The order of these two members matters: game is constructed from host, and members are
    // initialised in the order of their declaration.
    FakeHost host;
    TGame game{host};
};

// Accepted and Removed come from the same call, entering 1, and differ in whether the cell is
// empty or already holds 1. The WhileShowing forms do the same with the candidates displayed,
// which takes away the reward but not the cost of a removal. FilledCell enters a different number
// into an occupied cell.
enum class Event { Accepted, AcceptedWhileShowing, Removed, RemovedWhileShowing, Rejected, FilledCell, Mark };

struct ScoreCase {
    Event event;
    // Points gained or lost, indexed by the level that also goes into the record's GameMode.
    int change[LevelCount]; // "leicht", "mittel", "schwer", "leer"
};

// The scoring table, starting from a score of 500.
const ScoreCase ScoreCases[] = {
    {Event::Accepted, {20, 40, 60, 80}},
    {Event::AcceptedWhileShowing, {0, 0, 0, 0}},
    {Event::Removed, {-20, -40, -60, -80}},
    {Event::RemovedWhileShowing, {-20, -40, -60, -80}},
    {Event::Rejected, {-4, -8, -12, -16}},
    {Event::FilledCell, {0, 0, 0, 0}},
    {Event::Mark, {0, 0, 0, 0}},
};

// Runs the seven events at each of the four levels, 28 games in all, and checks score, idle
// counter, cell, candidates, message, sound and marks after a single entry.
TEST_F(EntryTest, ScoringTableForEveryLevel) {
    for (const ScoreCase& sc : ScoreCases)
        for (int level = 0; level < LevelCount; ++level) {
            SCOPED_TRACE(testing::Message() << "event " << static_cast<int>(sc.event) << " level " << level);
            const int change = sc.change[level];
            // The fixture is built once per test, not once per loop pass, so both objects are
            // replaced here. The host goes first, which resets its counters and texts before the
            // new game is built on it; otherwise error sounds would add up over the cases.
            host = FakeHost();
            game = TGame(host);
            TSavedGame record = Record(Opening, level, 500);
            if (sc.event == Event::Removed || sc.event == Event::RemovedWhileShowing ||
                sc.event == Event::FilledCell) {
                // The 1 is written into the record instead of being entered, so it earns nothing
                // and the score is still 500. It has to be the player's own number, because
                // entries on a given cell are ignored.
                TCell& cell = record.Cells[0][2];
                cell.Value = 1;
                cell.Given = false;
                cell.Entered = true;
            }
            Prepare(game, record, {2, 0});
            game.SetShowPossibilities(sc.event == Event::AcceptedWhileShowing ||
                                      sc.event == Event::RemovedWhileShowing);
            // Nine is a value the later check can tell from a reset to 0. It also stays below the
            // 20 idle seconds that first cost points on this board at level 0; the higher levels
            // wait longer still.
            while (test::TGameProbe::IdleSeconds(game) < 9)
                game.Timer1Timer();
            ASSERT_EQ(game.Points(), 500);

            switch (sc.event) {
            case Event::Accepted:
            case Event::AcceptedWhileShowing:
            case Event::Removed:
            case Event::RemovedWhileShowing:
                // One call serves four events: on the empty cell it puts the 1 in, on the cell
                // that holds 1 it takes it out.
                game.EnterNumber(1, true);
                break;
            case Event::Rejected:
                game.EnterNumber(5, true);
                break;
            case Event::FilledCell:
                // The cell holds 1, so a 4 neither removes nor replaces it; the player only gets
                // the message.
                game.EnterNumber(4, true);
                break;
            case Event::Mark:
                // The same 5 that is rejected as a value is allowed as a mark, since marks are not
                // checked against the board.
                game.EnterNumber(5, false);
                break;
            }

            const TCell& cell = game.Cells()[0][2];
            // For a removal at level 3 this is 500 - 80 = 420, shown as "420 Punkte".
            EXPECT_EQ(game.Points(), 500 + change);
            EXPECT_EQ(host.Status[TStatusPanel::Points], std::to_string(500 + change) + " Punkte");
            const bool accepted = sc.event == Event::Accepted || sc.event == Event::AcceptedWhileShowing;
            const bool removed = sc.event == Event::Removed || sc.event == Event::RemovedWhileShowing;
            // Only an accepted number counts as activity against the idle penalty.
            EXPECT_EQ(test::TGameProbe::IdleSeconds(game), accepted ? 0 : 9);
            EXPECT_EQ(cell.Value, accepted || sc.event == Event::FilledCell ? 1 : -1);
            EXPECT_EQ(cell.Entered, accepted || sc.event == Event::FilledCell);
            // Row 0, column 6 is empty and shares the row with the changed cell. Index 0 stands
            // for the number 1: it stops being a candidate there once the 1 is accepted and is one
            // again after the removal.
            if (accepted || removed) {
                // The candidates follow the board at once.
                EXPECT_EQ(game.Cells()[0][6].Candidates[0], removed);
            }
            EXPECT_EQ(host.ErrorSounds, sc.event == Event::Rejected ? 1 : 0);
            const char* message = sc.event == Event::Rejected ? "Diese Zahl führt hier nicht zur Lösung."
                                  : sc.event == Event::FilledCell ? "Entfernen Sie erst die alte Zahl."
                                                                  : "";
            EXPECT_EQ(host.Status[TStatusPanel::Message], message);
            // The mark for number n is bit n - 1, so a 5 sets bit 4.
            EXPECT_EQ(cell.Marks.Bits(), sc.event == Event::Mark ? 1u << 4 : 0u);
            EXPECT_GT(host.BoardInvalidations, 0);
        }
}

TEST_F(EntryTest, AcceptedThenRemovedIsNetZero) {
    // At level 0 the number earns 20 and its removal costs 20. Starting from 0, the second step
    // lands exactly on 0 and does not need the lower limit of the score.
    Prepare(game, Record(Opening, 0), {2, 0});
    game.EnterNumber(1, true);
    EXPECT_EQ(game.Points(), 20);
    game.EnterNumber(1, true);
    EXPECT_EQ(game.Points(), 0);
    EXPECT_EQ(game.Cells()[0][2].Value, -1);
    EXPECT_FALSE(game.Cells()[0][2].Entered);
}

TEST_F(EntryTest, ScoreNeverFallsBelowZero) {
    struct Case {
        int start;
        Event event;
        int expected;
    };
    // At level 2 a rejection costs 12 and a removal 60, so each case would go below zero without
    // the limit: 0 - 12, 5 - 12 and 30 - 60.
    const Case cases[] = {
        {0, Event::Rejected, 0}, {5, Event::Rejected, 0}, {30, Event::RemovedWhileShowing, 0}};
    for (const Case& c : cases) {
        host = FakeHost();
        game = TGame(host);
        Prepare(game, Record(Opening, 2, c.start), {2, 0});
        if (c.event == Event::RemovedWhileShowing) {
            game.SetShowPossibilities(true);
            game.EnterNumber(1, true); // earns nothing while the candidates are shown
            ASSERT_EQ(game.Points(), c.start);
        }
        // The 9 is rejected because its box already has one. In the removal case the 1 entered
        // above is entered again, which takes it out.
        game.EnterNumber(c.event == Event::Rejected ? 9 : 1, true);
        EXPECT_EQ(game.Points(), c.expected);
        EXPECT_EQ(host.Status[TStatusPanel::Points], "0 Punkte");
    }
}

TEST_F(EntryTest, RejectedNumberShowsItsMessageBeforeTheSound) {
    Prepare(game, Record(Opening, 1, 100), {2, 0});
    game.EnterNumber(9, true); // 9 is in the box
    const auto& calls = host.Calls;
    const auto message =
        std::find(calls.begin(), calls.end(), "status3:Diese Zahl führt hier nicht zur Lösung.");
    const auto repaint = std::find(calls.begin(), calls.end(), "repaintStatus");
    const auto sound = std::find(calls.begin(), calls.end(), "errorSound");
    // Checking the sound alone is enough. The two comparisons below put the repaint before the
    // sound and the message before the repaint, so neither can be the end of the log.
    ASSERT_NE(sound, calls.end());
    EXPECT_LT(message, repaint);
    EXPECT_LT(repaint, sound);
    // A rejection at level 1 costs 8: 100 - 8 = 92.
    EXPECT_EQ(game.Points(), 92);
    EXPECT_EQ(game.Cells()[0][2].Value, -1);
}

// A game one number short of the end whose empty cells had been grouped: the last number
// finishes it, and the group remains on the full board.
void FinishWithAGroup(TGame& game) {
    // The solution's 7 at (1, 1) and 9 at (8, 8) are taken out, and these are the numbers entered
    // below to finish the game.
    std::vector<std::string> rows = Solved;
    rows[1][1] = '.';
    rows[8][8] = '.';
    TSavedGame record = BoardRecord(1, rows, true);
    game.ApplySavedGame(record);
    game.SelectCell(1, 1);
    GroupSelectedAndMoveTo(game, {8, 8});
    // Pressing the cell that is already selected adds it to the group without moving on, so both
    // empty cells are now grouped.
    GroupSelectedAndMoveTo(game, {8, 8});
    game.SelectCell(1, 1);
    game.EnterNumber(7, true);
    game.SelectCell(8, 8);
    game.EnterNumber(9, true);
    ASSERT_TRUE(game.Finished());
    ASSERT_TRUE(game.Cells()[1][1].Grouped && game.Cells()[8][8].Grouped);
    // The player's last cell, selected again: it holds 9 and is no given cell.
    game.SelectCell(8, 8);
}

// Each case is tried as a value and as a mark. An ignored call must leave the board and score as
// they were and must not reach the host.
TEST_F(EntryTest, IgnoresCallsThatDoNotApply) {
    struct Case {
        const char* name;
        std::function<void(TGame&)> setup;
        int n;
        bool whileGenerating = false;
    };
    // Some entries would do something under other conditions: 1 fits at (2, 0), and the 5 on the
    // given cell is the number it holds, which would remove it if it were the player's own.
    const Case cases[] = {
        {"no selection", [](TGame& g) { g.SelectCell(-1, -1); }, 1},
        {"half a selection", [](TGame& g) { g.SelectCell(2, -1); }, 1},
        {"selection off the board", [](TGame& g) { g.SelectCell(9, 0); }, 1},
        {"number 0", [](TGame&) {}, 0},
        {"number above the grid", [](TGame&) {}, 10},
        // The first attempt: the selected corner is still empty.
        {"generating", [](TGame&) {}, 1, true},
        {"finished", FinishWithAGroup, 1},
        {"given cell", [](TGame& g) { g.SelectCell(0, 0); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool asValue : {true, false}) {
            SCOPED_TRACE(asValue ? "as value" : "as mark");
            host = FakeHost();
            game = TGame(host);
            Prepare(game, Record(Opening, 0, 50), {1, 1});
            // This leaves (1, 1) in the group and (2, 0) selected. With a group present, a mark
            // that slipped through would show up on the grouped cell even where the selection is
            // invalid.
            GroupSelectedAndMoveTo(game, {2, 0});
            ASSERT_TRUE(game.Cells()[1][1].Grouped);
            c.setup(game);
            // Counts the runs of the check, so that the generating case cannot pass without its
            // callback having been called.
            int checks = 0;
            auto expectIgnored = [&] {
                ++checks;
                // A copy, not a reference; a reference would follow the game and compare the board
                // with itself.
                const TBoard before = game.Cells();
                const int points = game.Points();
                host.Calls.clear();
                host.Reports.clear();
                game.EnterNumber(c.n, asValue);
                EXPECT_EQ(game.Cells(), before);
                EXPECT_EQ(game.Points(), points);
                EXPECT_TRUE(host.Calls.empty());
                EXPECT_TRUE(host.Reports.empty());
            };
            if (c.whileGenerating) {
                // The host calls this repeatedly while M_NewClick generates the puzzle. The guard
                // limits the check to the first call, when the corner is still empty.
                host.OnPendingEvents = [&] {
                    if (checks == 0) expectIgnored();
                };
                game.SetSeed(6);
                game.M_NewClick(1, 0);
            } else {
                expectIgnored();
            }
            EXPECT_EQ(checks, 1);
        }
    }
}

TEST_F(EntryTest, MarkFlipsInTheGroupAndOnceInTheSelectedCell) {
    struct Case {
        const char* name;
        bool selectedGrouped;
        bool selectedFilled;
        bool selectedFlips;
    };
    const Case cases[] = {
        {"selected cell outside the group", false, false, true},
        {"selected cell inside the group", true, false, true},
        {"selected cell holds a number", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host = FakeHost();
        game = TGame(host);
        // Each number entered below earns 20 at this level; the score reaches 40.
        TSavedGame record = Record(Opening, 0, c.selectedFilled ? 0 : 20);
        // Cell (4, 4) starts with the mark for 7 already set, so the first entry must clear it
        // there while setting it in the other cells. That tells flipping apart from plain setting.
        record.Cells[4][4].Marks = BoolsOf(9, 1u << 6);
        game.ApplySavedGame(record);
        game.SelectCell(0, 8);
        // Each press adds the cell selected before it: first (0, 8), then (4, 4). Cell (2, 0) ends
        // up selected and joins the group only if it is pressed a second time.
        GroupSelectedAndMoveTo(game, {4, 4});
        GroupSelectedAndMoveTo(game, {2, 0});
        if (c.selectedGrouped) GroupSelectedAndMoveTo(game, {2, 0});
        // A grouped cell flips whatever it holds.
        game.SelectCell(0, 8);
        game.EnterNumber(3, true);
        ASSERT_EQ(game.Cells()[8][0].Value, 3);
        game.SelectCell(2, 0);
        // The 1 earns 20, which makes up for the lower starting score: 0 + 20 + 20 here, 20 + 20
        // in the other cases. All three reach the 40 checked below.
        if (c.selectedFilled) game.EnterNumber(1, true);
        ASSERT_TRUE(game.Cells()[4][4].Grouped && game.Cells()[8][0].Grouped);
        ASSERT_EQ(game.Cells()[0][2].Grouped, c.selectedGrouped);
        ASSERT_EQ(game.Points(), 40);
        host.Calls.clear();

        game.EnterNumber(7, false);
        EXPECT_FALSE(game.Cells()[4][4].Marks[6]);
        EXPECT_TRUE(game.Cells()[8][0].Marks[6]);
        // A cell that is both selected and grouped must flip once. Flipping it for each role would
        // cancel out and leave the mark unset.
        EXPECT_EQ(game.Cells()[0][2].Marks[6], c.selectedFlips);
        EXPECT_EQ(game.Cells()[0][2].Value, c.selectedFilled ? 1 : -1);
        EXPECT_EQ(game.Cells()[1][1].Marks.Bits(), 0u);
        EXPECT_EQ(game.Points(), 40);
        EXPECT_EQ(host.Calls, std::vector<std::string>{"status1:40 Punkte"});

        // A second entry restores the first state. The selected cell ends without the mark in each
        // case, having flipped twice or not at all.
        game.EnterNumber(7, false);
        EXPECT_TRUE(game.Cells()[4][4].Marks[6]);
        EXPECT_FALSE(game.Cells()[8][0].Marks[6]);
        EXPECT_FALSE(game.Cells()[0][2].Marks[6]);
    }
}

TEST_F(EntryTest, RightButtonInMarkModeRunsTheValueStepFirst) {
    Prepare(game, Record(Opening, 0), {4, 4});
    // (4, 4) joins the group; the press on (2, 0) holds the right button.
    game.PressOnBoard({2, 0}, true, true);
    // With the right button held, EnterNumber tries the number as a value even when called for a
    // mark, and goes on to the marks if that step allows it.
    ASSERT_TRUE(game.Cells()[4][4].Grouped);
    ASSERT_TRUE(test::TGameProbe::RightButtonDown(game));

    // Entered as the value; the selected cell now holds it, so only the group gets the mark.
    game.EnterNumber(1, false);
    EXPECT_EQ(game.Cells()[0][2].Value, 1);
    EXPECT_EQ(game.Points(), 20);
    EXPECT_TRUE(game.Cells()[4][4].Marks[0]);
    EXPECT_FALSE(game.Cells()[0][2].Marks[0]);

    // Taken back; the cell is empty again and gets the mark as well.
    game.EnterNumber(1, false);
    EXPECT_EQ(game.Cells()[0][2].Value, -1);
    EXPECT_EQ(game.Points(), 0);
    EXPECT_FALSE(game.Cells()[4][4].Marks[0]);
    EXPECT_TRUE(game.Cells()[0][2].Marks[0]);

    // Rejected as a value: no mark either.
    game.EnterNumber(5, false);
    EXPECT_EQ(host.ErrorSounds, 1);
    EXPECT_FALSE(game.Cells()[0][2].Marks[4]);
    EXPECT_FALSE(game.Cells()[4][4].Marks[4]);
}

TEST_F(EntryTest, ADeadEndSkipsTheMarkStep) {
    // Row 0, column 8 can only take 9; putting 9 at column 7 of row 1 leaves it none.
    Prepare(game,
            Record({
                "12345678.", //
                ".........", //
            }),
            {5, 5});
    // (5, 5) joins the group; the press on (7, 1) holds the right button.
    game.PressOnBoard({7, 1}, true, true);
    ASSERT_TRUE(game.Cells()[5][5].Grouped);
    // Column 7 of row 1 lies in the same box as row 0, column 8, so the 9 placed here removes that
    // cell's last candidate. The value stays, but the group does not get its mark for 9.
    game.EnterNumber(9, false);
    EXPECT_EQ(game.Cells()[1][7].Value, 9); // accepted all the same
    EXPECT_EQ(test::TGameProbe::CandidateCount(game, 0, 8), 0);
    EXPECT_FALSE(game.Cells()[5][5].Marks[8]);
}

TEST_F(EntryTest, LastEmptyCellEndsTheGameOnce) {
    std::vector<std::string> rows = Solved;
    rows[8][8] = '.';
    Prepare(game, Record(rows, 1, 300), {8, 8});
    host.NameToGive = "Anna";
    ASSERT_TRUE(game.ClockRunning());
    host.Calls.clear();

    // The two times enclose the entry, so the date stored with the highscore can be checked
    // without knowing it exactly.
    const double before = NowAsOleDate();
    game.EnterNumber(9, true);
    const double after = NowAsOleDate();

    EXPECT_TRUE(game.Finished());
    EXPECT_FALSE(game.ClockRunning());
    EXPECT_FALSE(host.ClockRunning);
    EXPECT_EQ(game.Selected(), (TPoint{-1, -1}));
    EXPECT_FALSE(game.CopyAvailable());
    EXPECT_FALSE(host.CopyAvailable);
    EXPECT_FALSE(host.BoardEnabled);
    EXPECT_EQ(host.Status[TStatusPanel::Points], "340 Punkte");
    // The order counts: the score is shown and the clock and board are stopped before the player
    // is asked for a name, and the highscore list comes last. The last number earns 40 at level 1,
    // hence 340.
    const std::vector<std::string> expected = {"status1:340 Punkte", "clockStop", "boardDisabled", "askName",
                                               "showHighscore"};
    EXPECT_EQ(host.Calls, expected);
    ASSERT_EQ(host.Highscores.size(), 1u);
    const THighscore& entry = host.Highscores[0];
    EXPECT_EQ(entry.GameSize, 1);
    EXPECT_EQ(entry.Points, 340);
    EXPECT_EQ(entry.Name, "Anna");
    EXPECT_GE(entry.Date, before);
    EXPECT_LE(entry.Date, after);

    // Nothing more happens on a solved board.
    game.SelectCell(8, 8);
    // On an open board, entering the 9 again would remove it; the value checked below shows that a
    // finished game ignores it.
    game.EnterNumber(9, true);
    game.EnterNumber(9, false);
    EXPECT_EQ(host.Highscores.size(), 1u);
    EXPECT_EQ(game.Cells()[8][8].Value, 9);
}

TEST_F(EntryTest, WrongNumberInTheLastCellDoesNotEndTheGame) {
    std::vector<std::string> rows = Solved;
    rows[8][8] = '.';
    Prepare(game, Record(rows), {8, 8});
    // Row 8 already has a 4, so the entry is rejected and the cell stays empty.
    game.EnterNumber(4, true);
    EXPECT_FALSE(game.Finished());
    EXPECT_TRUE(host.Highscores.empty());
    EXPECT_TRUE(host.BoardEnabled);
}

// The progress bar shows the filled cells after every change of a value, whatever made
// it; what leaves the values alone leaves the bar where it is. The "Opening" board has
// 10 given numbers; row 0, column 2 takes 1.
TEST_F(EntryTest, ProgressFollowsEveryChangeOfAValue) {
    struct Case {
        const char* name;
        std::function<void(TGame&)> action;
        int progress;
    };
    const Case cases[] = {
        {"key with Ctrl", [](TGame& g) { g.TypeNumber(1, true); }, 11},
        {"key in value mode",
         [](TGame& g) {
             g.ToggleValueActive();
             g.TypeNumber(1, false);
         },
         11},
        {"key with the right button held",
         [](TGame& g) {
             // Pressing the selected cell without grouping just records the held right button, so
             // the key then counts as a value.
             g.PressOnBoard({2, 0}, false, true);
             g.TypeNumber(1, false);
         },
         11},
        {"key removes the value again",
         [](TGame& g) {
             g.ReleaseOnNumberPanel({0, 1}, TMouseButton::Left);
             g.TypeNumber(1, true);
         },
         10},
        {"number panel, value row",
         [](TGame& g) {
             g.ReleaseOnNumberPanel({0, 1}, TMouseButton::Left);
         },
         11},
        {"restart takes the player's values away",
         [](TGame& g) {
             g.ReleaseOnNumberPanel({0, 1}, TMouseButton::Left);
             g.M_RestartClick();
         },
         10},
        {"rejected number", [](TGame& g) { g.TypeNumber(5, true); }, 10},
        {"mark", [](TGame& g) { g.TypeNumber(1, false); }, 10},
        {"paste of marks",
         [](TGame& g) {
             // The copied cell has a mark but no value, so pasting it at (3, 0) leaves the number
             // of filled cells at 10.
             g.TypeNumber(1, false);
             g.A_CopyExecute();
             g.SelectCell(3, 0);
             g.A_PasteExecute();
         },
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host = FakeHost();
        game = TGame(host);
        Prepare(game, Record(Opening), {2, 0});
        // Loading the record has already set the bar, so each action starts from the 10 given
        // numbers.
        ASSERT_EQ(host.Progress, 10);
        c.action(game);
        EXPECT_EQ(host.Progress, c.progress);
        EXPECT_EQ(host.Progress, game.CountFilled());
        EXPECT_EQ(host.ProgressMax, 81);
    }
}

// The last number fills the bar before the name is asked for.
TEST_F(EntryTest, LastNumberFillsTheProgressBeforeTheNameIsAsked) {
    std::vector<std::string> rows = Solved;
    rows[8][8] = '.';
    Prepare(game, Record(rows), {8, 8});
    ASSERT_EQ(host.Progress, 80);
    // The host does not log the bar's moves itself, so this handler adds them to the same log as
    // the name request, where their order can be compared. It is set after loading and records
    // just the moves that follow.
    host.OnProgress = [this](int position) { host.Calls.push_back("progress:" + std::to_string(position)); };
    host.Calls.clear();
    game.TypeNumber(9, true);
    ASSERT_TRUE(game.Finished());
    const auto full = std::find(host.Calls.begin(), host.Calls.end(), "progress:81");
    const auto asked = std::find(host.Calls.begin(), host.Calls.end(), "askName");
    ASSERT_NE(full, host.Calls.end());
    ASSERT_NE(asked, host.Calls.end());
    EXPECT_LT(full, asked);
    EXPECT_EQ(host.Progress, 81);
}

} // namespace
} // namespace sudoku::test
