// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TextStrings.h"

namespace sudoku {

// Edits the lines behind a widget and then runs the owner's callback, Put excepted; an index out
// of range changes nothing and skips the callback.
int TTextStrings::Add(const QString& line) {
    lines_.append(line);
    Changed();
    return Count() - 1;
}

void TTextStrings::Insert(int index, const QString& line) {
    // Unlike Delete, this accepts Count() itself, which appends.
    if (index < 0 || index > Count()) return;
    lines_.insert(index, line);
    Changed();
}

void TTextStrings::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    lines_.removeAt(index);
    Changed();
}

void TTextStrings::Clear() {
    lines_.clear();
    Changed();
}

void TTextStrings::Put(int index, const QString& line) {
    if (index >= 0 && index < Count()) lines_[index] = line;
}

} // namespace sudoku
