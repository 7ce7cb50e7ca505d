// SPDX-License-Identifier: GPL-3.0-or-later
// Texts between the rules, which speak UTF-8 std::string, and the window's QString.
#pragma once

#include <QString>

#include <string>

namespace sudoku {

inline QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}

inline std::string FromQ(const QString& text) {
    return text.toStdString();
}

} // namespace sudoku
