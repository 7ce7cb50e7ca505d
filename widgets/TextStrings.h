// SPDX-License-Identifier: GPL-3.0-or-later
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
    explicit TTextStrings(std::function<void()> changed) : changed_(std::move(changed)) {}

    int Count() const { return static_cast<int>(lines_.size()); }
    QString Strings(int index) const { return lines_.value(index); }
    const QStringList& Lines() const { return lines_; }

    int Add(const QString& line);
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Clear();
    // Replaces a line without telling the owner.
    void Put(int index, const QString& line);
    // Takes all lines at once without telling the owner; the owner repaints as it sees fit.
    void Assign(const QStringList& lines) { lines_ = lines; }

private:
    void Changed() {
        if (changed_) changed_();
    }

    QStringList lines_;
    std::function<void()> changed_;
};

} // namespace sudoku
