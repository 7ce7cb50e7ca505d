// SPDX-License-Identifier: GPL-3.0-or-later
// The regional date and time formats as the game writes dates and times: in the highscore
// list and in the name it proposes for a save.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace sudoku {

// The user's regional formats; where the locale is the bare "C" (or POSIX) one, which has
// no regional formats and writes English month names, the German formats instead, as the
// rest of the game is German.
QLocale RegionalLocale(const QLocale& locale = QLocale());

// The locale's long time format without the time zone: the times the game writes are
// plain local times and carry no zone, so naming one would be a guess.
QString LongTimeFormat(const QLocale& locale);

// The locale's short date format, always with the four-digit year ("24.12.2007", not
// "24.12.07"): the lists outlive a century, and a two-digit year is ambiguous.
QString ShortDateFormat(const QLocale& locale);

// A date and time as the game writes them: the short date, a blank, the long time; the
// time is left out at exactly midnight. Uses RegionalLocale(locale).
QString DateTimeText(const QDate& date, const QTime& time, const QLocale& locale);

} // namespace sudoku
