// The list of text lines behind a widget's Text: adding, inserting, deleting or clearing
// lines tells the owner to repaint; replacing a line in place does not.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace sudoku {

class TTextStrings {
public:
    // changed runs after each Add, Insert, Delete and Clear.
    explicit TTextStrings(std::function<void()> changed) : m_changed(std::move(changed)) {}

    int Count() const { return static_cast<int>(m_lines.size()); }
    QString Strings(int index) const { return m_lines.value(index); }
    const QStringList& Lines() const { return m_lines; }

    int Add(const QString& line);
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Clear();
    // Replaces a line without telling the owner.
    void Put(int index, const QString& line);
    // Takes all lines at once without telling the owner; the owner repaints as it sees fit.
    void Assign(const QStringList& lines) { m_lines = lines; }

private:
    void Changed() {
        if (m_changed) m_changed();
    }

    QStringList m_lines;
    std::function<void()> m_changed;
};

} // namespace sudoku
