// SPDX-License-Identifier: GPL-3.0-or-later
// sudoku-gen: generates puzzles without a window and reports what each run cost.
//   sudoku-gen SHAPE LEVEL [--seed N] [--count N] [--out FILE]
#include "core/Game.h"
#include "files/FileError.h"
#include "files/SavedGame.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Returns the exit code 2, so that main can end with "return Usage()". The text goes to stderr and
// leaves stdout to the result lines.
int Usage() {
    std::fputs(
        "Aufruf: sudoku-gen FORM STUFE [--seed N] [--count N] [--out DATEI]\n"
        "  FORM   0..7 (2 x 4, 3 x 3, 2 x 5, 3 x 4, 3 x 5, 4 x 4, 4 x 5, 5 x 5)\n"
        "  STUFE  0..3 (leicht, mittel, schwer, leer)\n"
        "  --seed N   feste Saat: gleiche Ausgabe bei jedem Lauf\n"
        "  --count N  Anzahl der Rätsel (Vorgabe 1)\n"
        "  --out DATEI  speichert das letzte Rätsel als Spielstand (*.sav)\n"
        "Ausgabe je Rätsel: Millisekunden, Versuche, Kandidatenrechnungen, Kästchenfehler, Neuanfänge\n",
        stderr);
    return 2;
}

// Accepts the text only if all of it is a number within min and max. "12x" fails because the
// conversion stops before the end, an empty text and a value too large for T fail with an error
// code, and a leading plus sign is not accepted either.
template <typename T> std::optional<T> ParseNumber(std::string_view text, T min, T max) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char** argv) {
    using namespace sudoku;
    if (argc < 3) return Usage();
    const auto shape = ParseNumber<int>(argv[1], 0, ShapeCount - 1);
    const auto level = ParseNumber<int>(argv[2], 0, LevelCount - 1);
    if (!shape || !level) return Usage();
    std::optional<std::uint64_t> seed;
    long count = 1;
    std::string out;
    for (int i = 3; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Each option takes a value, so one standing last is an error. A repeated option overrides
        // the earlier one.
        if (i + 1 >= argc) return Usage();
        const std::string_view value = argv[++i];
        if (arg == "--seed") {
            seed = ParseNumber<std::uint64_t>(value, 0, UINT64_MAX);
            if (!seed) return Usage();
        } else if (arg == "--count") {
            const auto n = ParseNumber<long>(value, 1, 1000000);
            if (!n) return Usage();
            count = *n;
        } else if (arg == "--out") {
            if (value.empty()) return Usage();
            out = value;
        } else {
            return Usage();
        }
    }

    // Declared before the game and therefore destroyed after it.
    TNullHost host;
    TGame game(host);
    for (long i = 0; i < count; ++i) {
        // Each puzzle of a seeded series has its own seed, derived from the first.
        if (seed) game.SetSeed(*seed + static_cast<std::uint64_t>(i));
        // The steady clock is not affected by changes of the system time. Only M_NewClick lies
        // between the two readings, so the output is not timed.
        const auto start = std::chrono::steady_clock::now();
        game.M_NewClick(*shape, *level);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const TGeneratorStats& s = game.LastGeneratorStats();
        // The order of the columns is the one announced in the usage text; change both together.
        std::printf("%.3f %lld %lld %lld %lld\n", ms, static_cast<long long>(s.Attempts),
                    static_cast<long long>(s.CandidateUpdates), static_cast<long long>(s.BoxFailures),
                    static_cast<long long>(s.StartOvers));
    }
    // All puzzles are made in the same game object, so what it holds here is the last one.
    if (!out.empty()) {
        // A fresh game, as a new game starts: no points, no playing time yet.
        try {
            SaveGame(game.ToSavedGame(), out);
        } catch (const TFileError& error) {
            // The result lines are already printed by now; a failed save adds its message on
            // stderr and the exit code 1.
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    }
    return 0;
}
