// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

namespace sudoku {

QIcon ProgramIcon() {
    // Read once: the window and the info dialog share the decoded pictures. The window
    // system gets every size up to 128 pixels (task switchers show 64 to 128); the 256
    // picture alone would take three times as long to read as all the others together, and
    // an installed game has it in the icon theme anyway.
    static const QIcon icon = [] {
        QIcon read;
        for (int size : {16, 24, 32, 48, 64, 128})
            read.addFile(QStringLiteral(":/icons/%1x%1/apps/sudoku.png").arg(size), QSize(size, size));
        return read;
    }();
    return icon;
}

} // namespace sudoku
