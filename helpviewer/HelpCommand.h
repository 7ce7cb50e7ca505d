// SPDX-License-Identifier: GPL-3.0-or-later
// The command line between the game and its help viewer "sudoku-help", written and read
// in this one place so that both sides always agree:
//   sudoku-help [--transient-for WINDOW] [--bounds X,Y,WIDTH,HEIGHT] [--end-with-stdin] PAGE
// (not "--geometry": Qt itself takes that one, in its X11 form, from every program's
// command line)
// WINDOW is the game window's native id, the viewer's window stays above it; the bounds
// are the help window's client area on the screen (bounds that make no sense give the
// design bounds, and the viewer keeps them within the screen); with --end-with-stdin the
// viewer ends as soon as its standard input closes, which happens when the game ends in
// any way.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace sudoku {

// The program beside the game.
inline constexpr char HelpViewerName[] = "sudoku-help";
// Where the help window opens and its size as designed (client area).
inline constexpr QRect HelpDesignBounds{293, 116, 862, 613};

// No screen is this large; beyond it a coordinate or size is taken for garbage, and the
// arithmetic of the rectangle stays far from overflowing.
inline constexpr int HelpBoundsLimit = 1000000;

struct THelpCommand {
    QString Page;
    quint64 TransientFor = 0; // 0: none
    QRect Geometry = HelpDesignBounds;
    bool EndWithStdin = false;
};

inline QStringList HelpCommandArguments(const THelpCommand& command) {
    QStringList args;
    if (command.TransientFor != 0)
        args << QStringLiteral("--transient-for") << QString::number(command.TransientFor);
    const QRect& g = command.Geometry;
    args << QStringLiteral("--bounds")
         << QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    if (command.EndWithStdin) args << QStringLiteral("--end-with-stdin");
    // The page last, after "--", so a page whose name starts with a dash stays a page.
    args << QStringLiteral("--") << command.Page;
    return args;
}

// "X,Y,WIDTH,HEIGHT" in decimal; nothing when it is anything else, or a size is not
// positive, or a number lies beyond HelpBoundsLimit.
inline std::optional<QRect> ParseHelpBounds(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    int n[4];
    for (int k = 0; k < 4; ++k) {
        bool ok = false;
        n[k] = parts[k].toInt(&ok);
        if (!ok || n[k] < -HelpBoundsLimit || n[k] > HelpBoundsLimit) return std::nullopt;
    }
    if (n[2] <= 0 || n[3] <= 0) return std::nullopt;
    return QRect(n[0], n[1], n[2], n[3]);
}

// The bounds within the available area of the screen: a window larger than the area is
// reduced to it, one that reaches off it is moved onto it. A window the size of the whole
// virtual desktop would cost the viewer gigabytes of pixels and no longer fit its button
// on the screen. Without an area (no screen known) the bounds stay as they are.
inline QRect HelpBoundsWithin(const QRect& wanted, const QRect& available) {
    if (available.isEmpty()) return wanted;
    const int width = std::min(wanted.width(), available.width());
    const int height = std::min(wanted.height(), available.height());
    const int x = std::clamp(wanted.x(), available.x(), available.x() + available.width() - width);
    const int y = std::clamp(wanted.y(), available.y(), available.y() + available.height() - height);
    return QRect(x, y, width, height);
}

// Reads the arguments after the program name; nothing when they do not make sense.
// A malformed value of --bounds gives the design bounds rather than no help at all.
inline std::optional<THelpCommand> ParseHelpCommand(const QStringList& args) {
    THelpCommand command;
    bool havePage = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--")) {
            if (i + 2 != args.size()) return std::nullopt;
            command.Page = args[i + 1];
            havePage = true;
            break;
        }
        if (arg == QLatin1String("--end-with-stdin")) {
            command.EndWithStdin = true;
        } else if (arg == QLatin1String("--transient-for") && hasValue) {
            bool ok = false;
            command.TransientFor = args[++i].toULongLong(&ok);
            if (!ok) return std::nullopt;
        } else if (arg == QLatin1String("--bounds") && hasValue) {
            command.Geometry = ParseHelpBounds(args[++i]).value_or(HelpDesignBounds);
        } else if (!arg.startsWith(QLatin1Char('-')) && !havePage && i + 1 == args.size()) {
            command.Page = arg;
            havePage = true;
        } else {
            return std::nullopt;
        }
    }
    if (!havePage || command.Page.isEmpty()) return std::nullopt;
    return command;
}

} // namespace sudoku
