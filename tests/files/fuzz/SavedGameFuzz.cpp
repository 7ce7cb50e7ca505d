// Fuzzes the saved-game reader: no input may crash it, and every input it accepts must
// load into a game that saves back to the same bytes, apart from the generator's flag,
// which the candidate rules recompute on loading.
#include "FileError.h"
#include "SavedGame.h"

#include <cstddef>
#include <cstdint>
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
    const bool hasPlayTime = saved.PlayTime.has_value();
    TNullHost host;
    TGame game(host);
    ApplySavedGame(game, std::move(saved));

    std::string expected(bytes.substr(0, SavedGameLength(game.GameSize)));
    if (!hasPlayTime) expected.append(4, '\0'); // the playing time the game had before
    if (WithoutPropagated(SavedGameBytes(game), game.GridSize) != WithoutPropagated(expected, game.GridSize))
        __builtin_trap();
    return 0;
}
