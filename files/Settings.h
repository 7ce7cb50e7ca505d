// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve settings kept in "Sudoku.ini", section "Sudoku". The main window reads them
// once at start and writes them once at exit.
#pragma once

#include <cstdint>
#include <string>

namespace sudoku {

class TIniFile;

struct TSettings {
    std::int32_t GameSize = 1; // 0..7
    std::uint8_t GameMode = 0; // 0..3
    bool ShowPossibilities = false;
    bool Panik = false;
    bool ValueActive = false;
    // The main window's bounds in the normal state; the defaults are its designed bounds.
    std::int32_t Left = 323;
    std::int32_t Top = 455;
    std::int32_t Width = 462;
    std::int32_t Height = 455;
    // The floating panel's position in the main window's client area.
    std::int32_t Left_I = 20;
    std::int32_t Top_I = 20;
    // "WindowState" 1; any other value leaves the window normal.
    bool Maximized = false;

    // Replaces every field by the file's value or, when the file, the key or a usable
    // value is missing, by its default. A shape outside 0..7 or a level outside 0..3
    // also reads as the default.
    void Read(const std::string& fileName);
    void Read(const TIniFile& ini);

    // Writes the twelve keys in their fixed order; every other line of the file stays.
    // Throws TFileError "In %s kann nicht geschrieben werden. %s"; then nothing is written.
    void Write(const std::string& fileName) const;
    // Sets the twelve keys without writing the file.
    void Write(TIniFile& ini) const;

    friend bool operator==(const TSettings&, const TSettings&) = default;
};

} // namespace sudoku
