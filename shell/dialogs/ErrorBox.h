// SPDX-License-Identifier: GPL-3.0-or-later
// The standard error report: the message, an error icon and one OK button. Every
// failing file operation ends its command here, and the program goes on.
#pragma once

#include <QString>

#include <string>

class QWidget;

namespace sudoku {

// A full stop is appended when the message ends in a character that sorts after it
// (a letter or a digit), so every report ends as a sentence.
QString ErrorBoxText(const QString& message);
void ShowErrorBox(QWidget* parent, const QString& message);

// A file's name as the player reads it in a box: in double quotes, as the file errors
// name their files, from the file system's encoding.
QString QuotedFileName(const std::string& fileName);
// The error text with the file it concerns named, also where the error itself does not
// name it ("Stream-Lesefehler"): a box about a file must say which one.
QString FileErrorText(const QString& error, const std::string& fileName);

} // namespace sudoku
