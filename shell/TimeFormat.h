// SPDX-License-Identifier: GPL-3.0-or-later
// The regional long time format as the game writes times: in the highscore list and in
// the name it proposes for a save.
#pragma once

#include <QLocale>
#include <QString>

namespace sudoku {

// The locale's long time format without the time zone: the times the game writes are
// plain local times and carry no zone, so naming one would be a guess.
QString LongTimeFormat(const QLocale& locale);

} // namespace sudoku
