// SPDX-License-Identifier: GPL-3.0-or-later
// One highscore entry. The core builds it when a game ends; the file layer stores it.
#pragma once

#include <cstdint>
#include <string>

namespace sudoku {

struct THighscore {
    std::int32_t GameSize = 0;
    std::int32_t Points = 0;
    double Date = 0.0; // OLE Automation date: days since 1899-12-30, local time
    std::string Name;  // UTF-8 in the program, Windows-1252 in "Score.lst"

    friend bool operator==(const THighscore&, const THighscore&) = default;
};

// The current local date and time as an OLE Automation date.
double NowAsOleDate();

} // namespace sudoku
