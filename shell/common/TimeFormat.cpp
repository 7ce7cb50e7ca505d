// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/common/TimeFormat.h"

#include <QRegularExpression>

namespace sudoku {

QLocale RegionalLocale(const QLocale& locale) {
    if (locale.language() == QLocale::C) return QLocale(QLocale::German, QLocale::Germany);
    return locale;
}

// Copies the format character by character, leaving out zone fields: "HH:mm:ss tttt" becomes
// "HH:mm:ss". A t between quotes is literal text and stays, as do the quotes themselves; a doubled
// quote flips the flag twice and so changes nothing.
QString LongTimeFormat(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (quoted || c != QLatin1Char('t')) {
            result += c;
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == QLatin1Char('t'))
            ++i;
        // The blank that separated the zone from the time goes with it; blanks left in front by a
        // leading zone are trimmed at the end.
        while (!result.isEmpty() && result.back().isSpace())
            result.chop(1);
    }
    return result.trimmed();
}

QString ShortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Quoted text stays as it is; only the year field outside quotes is widened.
    static const QRegularExpression twoDigitYear(QStringLiteral("'[^']*'|(?<!y)yy(?!y)"));
    QString result;
    qsizetype last = 0;
    // A quoted stretch matches as a whole, so a yy inside it is never seen as a year. For
    // "dd.MM.yy" the match starts at 6: "dd.MM." is copied, then "yyyy". A format that already has
    // "yyyy" gives no match there and passes through unchanged.
    for (auto it = twoDigitYear.globalMatch(format); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += format.mid(last, match.capturedStart() - last);
        result += match.captured().startsWith(QLatin1Char('\'')) ? match.captured() : QStringLiteral("yyyy");
        last = match.capturedEnd();
    }
    return result + format.mid(last);
}

QString DateTimeText(const QDate& date, const QTime& time, const QLocale& locale) {
    const QLocale regional = RegionalLocale(locale);
    QString text = regional.toString(date, ShortDateFormat(regional));
    if (time != QTime(0, 0)) text += QLatin1Char(' ') + regional.toString(time, LongTimeFormat(regional));
    return text;
}

} // namespace sudoku
