// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/ProgramIcon.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace sudoku {

QIcon ProgramIcon() {
    // Made once: the window and the info dialog share the pictures. They are compiled in as
    // plain pixels, because reading the first picture of any image file at start-up also
    // makes Qt look through all its image format plug-ins, which cost more than the rest of
    // the window's pictures together. The window system gets every size up to 128 pixels
    // (task switchers show 64 to 128); an installed game has the larger ones in the icon
    // theme.
    static const QIcon icon = [] {
        QIcon made;
        for (int size : {SUDOKU_WINDOW_ICON_SIZES}) {
            const QByteArray pixels =
                QResource(QStringLiteral(":/icons/%1x%1/apps/sudoku.rgba").arg(size)).uncompressedData();
            if (pixels.size() != qsizetype(size) * size * 4) continue;
            const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size, size * 4,
                               QImage::Format_RGBA8888);
            made.addPixmap(QPixmap::fromImage(image.copy()));
        }
        return made;
    }();
    return icon;
}

} // namespace sudoku
