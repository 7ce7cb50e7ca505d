// Fuzzes the saved-game reader: no input may crash it, and every input it accepts must
// load into a game that saves back to the same bytes, apart from the generator's flag,
// which the candidate rules recompute on loading, and the playing time, which the load's
// own clock tick advances by one second.
#include "FileError.h"
#include "SavedGame.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Clears the Propagated byte of every cell record of a complete save.
std::string WithoutPropagated(std::string bytes, int gridSize) {
    const std::size_t record = 7 + static_cast<std::size_t>(gridSize);
    const std::size_t cells = static_cast<std::size_t>(gridSize) * static_cast<std::size_t>(gridSize);
    for (std::size_t cell = 0; cell < cells; ++cell)
        bytes[12 + cell * record + 6] = 0;
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sudoku;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TSavedGame saved;
    try {
        saved = ParseSavedGame(bytes, "fuzz.sav");
    } catch (const TFileError&) {
        return 0;
    }
    // Without a stored time the game keeps the time it had before: 0 for a new one.
    const std::int32_t storedTime = saved.PlayTime.value_or(0);
    TNullHost host;
    TGame game(host);
    ApplySavedGame(game, std::move(saved));

    const std::size_t cellsEnd = SavedGameLength(game.GameSize) - 4;
    const std::string expected(bytes.substr(0, cellsEnd));
    const std::string written = SavedGameBytes(game).substr(0, cellsEnd);
    if (WithoutPropagated(written, game.GridSize) != WithoutPropagated(expected, game.GridSize))
        __builtin_trap();
    const std::int32_t maxTime = std::numeric_limits<std::int32_t>::max();
    if (game.PlayTime != (storedTime == maxTime ? maxTime : storedTime + 1))
        __builtin_trap();
    return 0;
}
