// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed inputs of the fuzzers: one real file of each kind and a few variants,
// and a few streams of bytes for play.
#include "core/GameRecord.h"
#include "files/HighscoreFile.h"
#include "files/IniFile.h"
#include "files/SavedGame.h"
#include "files/Settings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

void Put(const std::filesystem::path& dir, const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char** argv) {
    using namespace sudoku;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];

    for (int gameSize : {0, 1, 7}) {
        TSavedGame game = EmptySavedGame(gameSize);
        game.GameMode = static_cast<std::uint8_t>(gameSize + 1);
        const TShape& shape = Shapes[gameSize];
        const int grid = shape.BoxHeight * shape.BoxWidth;
        for (int row = 0; row < grid; ++row)
            for (int column = 0; column < grid; ++column) {
                TCell& cell = game.Cells[row][column];
                if ((row + column) % 3 == 0) {
                    cell.Value = (row * shape.BoxWidth + row / shape.BoxHeight + column) % grid + 1;
                    cell.Given = row % 2 == 0;
                    cell.Entered = !cell.Given;
                } else {
                    cell.Marks[(row * column) % grid] = true;
                }
            }
        game.Points = 480;
        game.PlayTime = 95;
        const std::string bytes = SavedGameBytes(game);
        Put(root / "savegame", "shape" + std::to_string(gameSize) + ".sav", bytes);
        Put(root / "savegame", "shape" + std::to_string(gameSize) + "-notime.sav",
            bytes.substr(0, bytes.size() - 4));
    }

    THighscoreLists lists;
    lists[1] = {THighscore{1, 120, 39440.77, "Jürgen"}, THighscore{1, 300, 39441.5, ""}};
    lists[7] = {THighscore{7, 9000, 40000.0, "Anna"}};
    Put(root / "highscore", "score.lst", HighscoreBytes(lists));

    TIniFile ini = TIniFile::FromText("; Einstellungen\r\n[Other]\r\nLeft=1\r\n[Sudoku]\r\nGameSize=0x7\r\n"
                                      "ValueActive=2\r\nTop=$10\r\n\r\n[Next]\r\nX=y\r\n");
    Put(root / "settings", "handmade.ini", ini.Text());
    TIniFile fresh;
    TSettings{}.Write(fresh);
    Put(root / "settings", "default.ini", fresh.Text());

    // Play: the input's first bytes make a saved game, the rest are what the player does.
    // Streams of a few lengths from a fixed source give long games from the first run on.
    std::mt19937 random(20231216);
    for (const std::size_t length : {256u, 1024u, 4096u}) {
        std::string bytes(length, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random() & 0xFF);
        Put(root / "play", "stream" + std::to_string(length), bytes);
    }
    return 0;
}
