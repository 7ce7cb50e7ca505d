// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program icon's one source, an SVG picture, into the PNG files of the hicolor
// icon theme at build time:  sudoku-render-icon ICON.svg FOLDER SIZE...
// writes FOLDER/SIZExSIZE/apps/sudoku.png for each size, and beside it sudoku.rgba: the
// pixels of that PNG as it reads back, 8-bit red, green, blue and alpha, row by row. The
// game builds its window icon from those, so it decodes no picture at start-up.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fputs("Aufruf: sudoku-render-icon ICON.svg ORDNER GRÖSSE...\n", stderr);
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: kein gültiges SVG\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size <= 0) return 2;
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        const QString png = folder + QStringLiteral("/sudoku.png");
        if (!QDir().mkpath(folder) || !image.save(png)) {
            std::fprintf(stderr, "%s: kann nicht geschrieben werden\n", qPrintable(folder));
            return 1;
        }
        const QImage readBack = QImage(png).convertToFormat(QImage::Format_RGBA8888);
        QSaveFile raw(folder + QStringLiteral("/sudoku.rgba"));
        bool written = raw.open(QIODevice::WriteOnly);
        for (int y = 0; written && y < readBack.height(); ++y)
            written = raw.write(reinterpret_cast<const char*>(readBack.constScanLine(y)), qint64(size) * 4) ==
                      qint64(size) * 4;
        if (!written || !raw.commit()) {
            std::fprintf(stderr, "%s: kann nicht geschrieben werden\n", qPrintable(raw.fileName()));
            return 1;
        }
    }
    return 0;
}
