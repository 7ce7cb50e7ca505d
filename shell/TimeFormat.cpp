// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimeFormat.h"

namespace sudoku {

QString LongTimeFormat(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Quoted text is literal, so a "t" inside it stays; the quote marks themselves are copied
        // too.
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (quoted || c != QLatin1Char('t')) {
            result += c;
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == QLatin1Char('t'))
            ++i;
        // The blanks before the zone go with it: "HH:mm:ss t" becomes "HH:mm:ss". A leading zone
        // leaves its blank to trimmed().
        while (!result.isEmpty() && result.back().isSpace())
            result.chop(1);
    }
    return result.trimmed();
}

} // namespace sudoku
