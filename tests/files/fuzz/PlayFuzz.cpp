// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes play itself: a well-formed saved game of any shape, built from the input and
// loaded the way "Laden" loads one, then a stream of what a player does (mouse on the
// board and the number panel, keys, copy and paste, clock ticks, new game, restart, the
// switches), also while a new puzzle is being generated. After every action the rules'
// promises must hold:
//   - the points are never negative;
//   - a value appears only where it was a candidate just before (or the game was
//     replaced as a whole: new game, restart, load);
//   - every candidate set is what the board allows (the plain rule: numbers not yet in
//     the cell's row, column and box; none for a filled cell), and the game is finished
//     exactly when no cell is empty;
//   - the selected cell and the copied cell are on the board or none;
//   - the game saves as a file that loads back to the same game.
// No window: the rules run with a host that stands in for one.
#include "GameProbe.h"
#include "core/Game.h"
#include "core/GameHost.h"
#include "files/FileError.h"
#include "files/SavedGame.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace sudoku {
namespace {

[[noreturn]] void Broken(const char* promise, int row = -1, int column = -1) {
    std::fprintf(stderr, "broken: %s (row %d, column %d)\n", promise, row, column);
    std::abort();
}

// What a player can do. While a puzzle is generated, the window lets only some of it
// reach the game (keys, clicks, the clock, Escape); the game must ignore the rest itself.
enum class TAction : std::uint8_t {
    PressOnBoard,
    ReleaseOnBoard,
    MoveSelection,
    TypeNumber,
    ReleaseOnNumberPanel,
    Copy,
    Paste,
    Ticks,
    NewGame,
    Restart,
    Load,
    ShowPossibilities,
    ToggleValueActive,
    Dialog, // the clock stops for a dialog and goes on after it
    Escape,
    kMaxValue = Escape // the name FuzzedDataProvider::ConsumeEnum asks for
};

class TFuzzPlayer : public IGameHost {
public:
    explicit TFuzzPlayer(FuzzedDataProvider& input) : input_(input), game_(*this) {}

    TGame& Game() { return game_; }

    // A saved game of any shape, level, points, cells and time that the file format
    // allows, through its bytes and the reader, as a file on disk would come in. The
    // cells come from a random source the input seeds, so that a few bytes make a whole
    // board and the rest of the input is left for playing.
    void Load() {
        TSavedGame saved;
        saved.GameSize = input_.ConsumeIntegralInRange(0, ShapeCount - 1);
        saved.GameMode = input_.ConsumeIntegralInRange<std::uint8_t>(0, LevelCount - 1);
        saved.Points = input_.ConsumeIntegral<std::int32_t>();
        if (input_.ConsumeBool()) saved.PlayTime = input_.ConsumeIntegral<std::int32_t>();
        // A solved grid with holes (a game near its end, or one just begun), or numbers
        // anywhere, fitting the rules or not: the file format does not ask.
        const bool solvedGrid = input_.ConsumeBool();
        const std::uint32_t filled = input_.ConsumeIntegralInRange(0, 100);
        const std::uint32_t marked = input_.ConsumeIntegralInRange(0, 100);
        std::mt19937_64 random(input_.ConsumeIntegral<std::uint64_t>());
        const auto percent = [&random](std::uint32_t share) { return random() % 100 < share; };
        const int h = Shapes[saved.GameSize].BoxHeight;
        const int w = Shapes[saved.GameSize].BoxWidth;
        const int size = h * w;
        saved.Cells.assign(size, std::vector<TCell>(size));
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c) {
                TCell& cell = saved.Cells[r][c];
                cell.Candidates.Resize(size, false);
                cell.Marks.Resize(size, false);
                if (percent(filled))
                    // Row r of the solved grid is shifted by its place in the band and by its band.
                    cell.Value = solvedGrid ? (r % h * w + r / h + c) % size + 1
                                            : static_cast<int>(random() % size) + 1;
                cell.Given = cell.Value != -1 && random() % 2 == 0;
                cell.Entered = cell.Value != -1 && !cell.Given;
                cell.Propagated = random() % 8 == 0;
                if (percent(marked))
                    cell.Marks.SetBitsUnchecked(static_cast<std::uint32_t>(random()) &
                                                TBoolArray::FullMask(size));
            }
        TSavedGame read;
        try {
            read = ParseSavedGame(SavedGameBytes(saved), "fuzz.sav");
        } catch (const TFileError&) {
            return; // not a file the reader takes; "Laden" would leave the game as it is
        }
        game_.ApplySavedGame(read);
    }

    void Act(TAction action, bool duringGeneration) {
        switch (action) {
        case TAction::PressOnBoard: {
            const TPoint cell{input_.ConsumeIntegralInRange(-2, MaxGridSize + 1),
                              input_.ConsumeIntegralInRange(-2, MaxGridSize + 1)};
            const bool ctrl = input_.ConsumeBool();
            game_.PressOnBoard(cell, ctrl, input_.ConsumeBool());
            break;
        }
        case TAction::ReleaseOnBoard:
            game_.ReleaseOnBoard();
            break;
        case TAction::MoveSelection:
            game_.MoveSelection(static_cast<TGame::TDirection>(input_.ConsumeIntegralInRange(0, 3)));
            break;
        case TAction::TypeNumber: {
            // A key: a digit, a letter "A" to "P", or one that stands for no number.
            const int n = input_.ConsumeIntegralInRange(-1, MaxGridSize);
            game_.TypeNumber(n, input_.ConsumeBool());
            break;
        }
        case TAction::ReleaseOnNumberPanel: {
            const TPoint button{input_.ConsumeIntegralInRange(-1, MaxGridSize),
                                input_.ConsumeIntegralInRange(0, 2)};
            game_.ReleaseOnNumberPanel(button,
                                       static_cast<TMouseButton>(input_.ConsumeIntegralInRange(0, 2)));
            break;
        }
        // The window offers the commands below only where it says so; a player cannot
        // reach them otherwise.
        case TAction::Copy:
            if (!duringGeneration && game_.CopyAvailable()) game_.A_CopyExecute();
            break;
        case TAction::Paste:
            if (!duringGeneration && game_.PasteAvailable()) game_.A_PasteExecute();
            break;
        case TAction::Ticks: {
            // The window's timer runs only while the clock does; many ticks reach the
            // idle penalty.
            const int ticks = input_.ConsumeIntegralInRange(1, 300);
            for (int t = 0; t < ticks && ticks_ < MaxTicks && game_.ClockRunning(); ++t, ++ticks_)
                game_.Timer1Timer();
            break;
        }
        case TAction::NewGame:
            if (!duringGeneration && newGames_ < MaxNewGames) {
                ++newGames_;
                // Up to 12 x 12: generating a large board under the sanitizers costs seconds,
                // thousands of runs. The large shapes come to play as loaded games; their
                // generation has tests of its own.
                const int size = input_.ConsumeIntegralInRange(0, 3);
                const int mode = input_.ConsumeIntegralInRange(-1, LevelCount - 1);
                game_.SetSeed(input_.ConsumeIntegral<std::uint64_t>());
                game_.M_NewClick(size, mode);
            }
            break;
        case TAction::Restart:
            if (!duringGeneration) game_.M_RestartClick();
            break;
        case TAction::Load:
            if (!duringGeneration && loads_ < MaxLoads) {
                ++loads_;
                Load();
            }
            break;
        case TAction::ShowPossibilities:
            if (!duringGeneration) game_.SetShowPossibilities(input_.ConsumeBool());
            break;
        case TAction::ToggleValueActive:
            game_.ToggleValueActive();
            break;
        case TAction::Dialog:
            if (!duringGeneration) {
                game_.StopClock();
                game_.ResumeClock();
            }
            break;
        case TAction::Escape:
            game_.RequestAbort();
            break;
        }
    }

    // ---- The host ----
    void GameChanged(const TGame&, TChanges) override {}
    void RepaintStatusBar() override {}
    // The event loop runs before every attempt of the generator: what the player does
    // now reaches the game as it would through the window.
    void ProcessPendingEvents() override {
        if (input_.remaining_bytes() == 0 || !input_.ConsumeBool()) return;
        Act(input_.ConsumeEnum<TAction>(), true);
    }
    void PlayErrorSound() override {}
    std::string AskPlayerName() override { return "Fuzz"; }
    void ShowHighscore(const THighscore&) override {}

private:
    // What one input may cost at most, so that no run comes near the time limit of a
    // single input under the sanitizers, however its bytes ask for new games, loads of
    // large boards and hours of clock ticks.
    static constexpr int MaxNewGames = 4;
    static constexpr int MaxLoads = 32;
    static constexpr int MaxTicks = 20000;

    FuzzedDataProvider& input_;
    TGame game_;
    int newGames_ = 0;
    int loads_ = 0;
    int ticks_ = 0;
};

// The numbers each row, column and box holds, straight from the board: bit n - 1 for n.
struct TUsed {
    std::uint32_t Rows[MaxGridSize] = {};
    std::uint32_t Columns[MaxGridSize] = {};
    std::uint32_t Boxes[MaxGridSize] = {};

    explicit TUsed(const TGame& game) {
        const int size = game.GridSize();
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < size; ++c)
                if (const int v = game.Cells()[r][c].Value; v != -1) {
                    Rows[r] |= 1u << (v - 1);
                    Columns[c] |= 1u << (v - 1);
                    Boxes[Box(game, r, c)] |= 1u << (v - 1);
                }
    }
    // Boxes numbered band by band; a band holds BoxHeight boxes side by side.
    static int Box(const TGame& game, int row, int column) {
        return row / game.BoxHeight() * game.BoxHeight() + column / game.BoxWidth();
    }
    // The plain candidate rule: what none of the cell's row, column and box holds.
    std::uint32_t Allowed(const TGame& game, int row, int column) const {
        return ~(Rows[row] | Columns[column] | Boxes[Box(game, row, column)]) &
               TBoolArray::FullMask(game.GridSize());
    }
};

bool NoneOrOnBoard(const TGame& game, TPoint p) {
    return (p.X == -1 && p.Y == -1) || game.OnBoard(p);
}

// before: the board just before the action; wholeGameReplaced: the action was allowed
// to put any values anywhere (a new game, a restart, a load).
void CheckPromises(const TGame& game, const TBoard& before, bool wholeGameReplaced) {
    if (game.Generating()) Broken("the generation has ended");
    if (game.Points() < 0) Broken("points never negative");
    if (!NoneOrOnBoard(game, game.Selected())) Broken("selection on the board or none");
    if (!NoneOrOnBoard(game, test::TGameProbe::CopySource(game))) Broken("copied cell on the board or none");
    const int size = game.GridSize();
    const TBoard& cells = game.Cells();
    if (size == 0) return;
    if (static_cast<int>(cells.size()) != size) Broken("board of its size");
    const bool sameBoard = before.size() == cells.size();
    bool anyEmpty = false;
    const TUsed used(game);
    for (int r = 0; r < size; ++r) {
        if (static_cast<int>(cells[r].size()) != size) Broken("board of its size", r);
        for (int c = 0; c < size; ++c) {
            const TCell& cell = cells[r][c];
            if (cell.Value != -1 && (cell.Value < 1 || cell.Value > size)) Broken("value in range", r, c);
            if (cell.Value == -1) anyEmpty = true;
            if (cell.Candidates.size() != size ||
                cell.Candidates.Bits() != (cell.Value == -1 ? used.Allowed(game, r, c) : 0u))
                Broken("candidates consistent with the board", r, c);
            if (!wholeGameReplaced && sameBoard) {
                const TCell& old = before[r][c];
                if (cell.Given != old.Given) Broken("givens stay", r, c);
                if (cell.Value != old.Value && cell.Value != -1) {
                    if (old.Value != -1) Broken("a value is removed before another goes in", r, c);
                    if (!old.Candidates[cell.Value - 1]) Broken("values only where candidates allowed", r, c);
                }
            }
        }
    }
    if (game.Finished() == anyEmpty) Broken("finished exactly when no cell is empty");
}

void CheckSavesAndLoadsBack(const TGame& game) {
    if (game.GridSize() == 0) return;
    const std::string bytes = SavedGameBytes(game.ToSavedGame());
    TSavedGame read;
    try {
        read = ParseSavedGame(bytes, "Default.sav");
    } catch (const TFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        Broken("the game saves as a file that loads");
    }
    if (SavedGameBytes(read) != bytes) Broken("the saved game reads back as it was saved");
}

} // namespace
} // namespace sudoku

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sudoku;
    FuzzedDataProvider input(data, size);
    TFuzzPlayer player(input);
    TGame& game = player.Game();
    player.Load();
    // The reader refused what the input made: nothing was loaded, nothing to play.
    if (game.GridSize() == 0) return 0;
    CheckPromises(game, game.Cells(), true);
    // At most this many actions: a long input must not become one very slow run.
    for (int step = 0; step < 2000 && input.remaining_bytes() > 0; ++step) {
        const TAction action = input.ConsumeEnum<TAction>();
        const TBoard before = game.Cells();
        player.Act(action, false);
        const bool replaced =
            action == TAction::NewGame || action == TAction::Restart || action == TAction::Load;
        CheckPromises(game, before, replaced);
    }
    CheckSavesAndLoadsBack(game);
    return 0;
}
