// SPDX-License-Identifier: GPL-3.0-or-later
// Tables and small helpers of the board model.
#include "core/Board.h"
#include "core/Highscore.h"

#include <chrono>
#include <ctime>

namespace sudoku {

char GlyphOf(int number) {
    if (number >= 1 && number <= 9) return static_cast<char>('0' + number);
    if (number >= 10 && number <= MaxGridSize) return static_cast<char>(number + 55);
    return '\0';
}

int NumberOfGlyph(char glyph) {
    if (glyph >= '1' && glyph <= '9') return glyph - '0';
    if (glyph >= 'a' && glyph <= 'z') glyph = static_cast<char>(glyph - 'a' + 'A');
    if (glyph >= 'A' && glyph <= 'P') return glyph - 55;
    return -1;
}

int KeepCount(int gameSize, int gameMode) {
    const int grid = Shapes[gameSize].BoxHeight * Shapes[gameSize].BoxWidth;
    const int cells = grid * grid;
    // None of the shapes lands on exactly one half, so rounding half up is exact here.
    return (cells * Levels[gameMode].KeepPercent + 50) / 100;
}

int IdleThreshold(int gameSize, int gameMode) {
    // 10 * (size + 1) times 1, 1.5, 2 or 2.5, kept in integers.
    return 5 * (gameSize + 1) * (gameMode + 2);
}

double NowAsOleDate() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    using namespace std::chrono;
    const year_month_day ymd{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                             day{static_cast<unsigned>(local.tm_mday)}};
    const auto days = sys_days{ymd}.time_since_epoch().count();
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + millis / 1000.0;
    // 1970-01-01 is day 25569 of the OLE calendar.
    return static_cast<double>(days + 25569) + seconds / 86400.0;
}

} // namespace sudoku
