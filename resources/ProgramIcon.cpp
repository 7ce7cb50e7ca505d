// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

namespace sudoku {

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/sudoku.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace sudoku
