// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DesignFaces.h"

#include <QFontDatabase>
#include <QString>

namespace sudoku {

void LoadDesignFaces() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file));
}

} // namespace sudoku
