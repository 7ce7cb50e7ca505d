// SPDX-License-Identifier: GPL-3.0-or-later
// The standard error report: the message, an error icon and one OK button. Every
// failing file operation ends its command here, and the program goes on.
#pragma once

#include <QString>

class QWidget;

namespace sudoku {

// A full stop is appended when the message ends in a character that sorts after it
// (a letter or a digit), as error reports have always read.
QString ErrorBoxText(const QString& message);
void ShowErrorBox(QWidget* parent, const QString& message);

} // namespace sudoku
