// SPDX-License-Identifier: GPL-3.0-or-later
// The name field of the name entry. "Score.lst" keeps names in the Windows-1252 code page,
// so the field takes only what that page can keep: a name then reads the same in the list
// of this run and of every later one.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QValidator>

class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

namespace sudoku {

class TNameValidator : public QValidator {
    Q_OBJECT

public:
    explicit TNameValidator(QObject* parent = nullptr) : QValidator(parent) {}

    // Whether the highscore file keeps every character of text.
    static bool Keeps(const QString& text);
    // text without the characters the file cannot keep.
    static QString Keepable(const QString& text);

    // Invalid as soon as one character cannot be kept, so a typed one is refused and the
    // field stays as it was; any other text is acceptable (the dialog itself asks for
    // at least one character).
    State validate(QString& input, int& pos) const override;
    // Drops what cannot be kept.
    void fixup(QString& input) const override;
};

// A line edit with a TNameValidator whose every paste (keys, context menu, the middle
// button's selection, a drop) keeps the characters the file can keep and drops the rest:
// a pasted name that mixes them loses only what would have turned into "?". A paste of
// nothing that fits changes nothing.
class TNameEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TNameEdit(QWidget* parent = nullptr);

    // Inserts the clipboard's text (or the selection's) as a paste does, filtered.
    void PasteFiltered(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace sudoku
