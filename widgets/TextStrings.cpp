#include "TextStrings.h"

namespace sudoku {

int TTextStrings::Add(const QString& line) {
    m_lines.append(line);
    Changed();
    return Count() - 1;
}

void TTextStrings::Insert(int index, const QString& line) {
    if (index < 0 || index > Count()) return;
    m_lines.insert(index, line);
    Changed();
}

void TTextStrings::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    m_lines.removeAt(index);
    Changed();
}

void TTextStrings::Clear() {
    m_lines.clear();
    Changed();
}

void TTextStrings::Put(int index, const QString& line) {
    if (index >= 0 && index < Count()) m_lines[index] = line;
}

} // namespace sudoku
