// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/NameField.h"

#include "files/Windows1252.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace sudoku {

// Works on whole code points, so a character stored as two UTF-16 units is judged once. An empty
// text passes, since no code fails the test.
bool TNameValidator::Keeps(const QString& text) {
    // An unpaired surrogate comes out as U+FFFD, which the page lacks as well.
    const QList<uint> codes = text.toUcs4();
    return std::all_of(codes.cbegin(), codes.cend(), [](uint code) { return FitsWindows1252(code); });
}

QString TNameValidator::Keepable(const QString& text) {
    if (Keeps(text)) return text;
    // Removing codes rather than UTF-16 units takes such a pair out whole and keeps the order of
    // the rest: 0x41, 0x1F600, 0x62 becomes "Ab".
    QList<uint> codes = text.toUcs4();
    codes.removeIf([](uint code) { return !FitsWindows1252(code); });
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), codes.size());
}

QValidator::State TNameValidator::validate(QString& input, int&) const {
    // There is no Intermediate state, so what one edit would insert is taken or refused as a
    // whole; pastes are therefore filtered before they reach the validator.
    return Keeps(input) ? Acceptable : Invalid;
}

void TNameValidator::fixup(QString& input) const {
    input = Keepable(input);
}

TNameEdit::TNameEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new TNameValidator(this));
}

void TNameEdit::PasteFiltered(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    const QString clip = QApplication::clipboard()->text(mode);
    const QString kept = TNameValidator::Keepable(clip);
    // Nothing of the paste fits: the field stays as it was, selection included.
    if (kept.isEmpty() && !clip.isEmpty()) return;
    // insert() replaces the selected text. An empty clipboard thus deletes a selection, and
    // without one there is nothing to do.
    if (!kept.isEmpty() || hasSelectedText()) insert(kept);
}

void TNameEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        // Ctrl+Shift+Insert pastes the selection where the desktop has one.
        const bool selection = QApplication::clipboard()->supportsSelection() &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               event->key() == Qt::Key_Insert;
        PasteFiltered(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TNameEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (menu == nullptr) return;
    // popup() returns while the menu is still open, so the menu has to delete itself once it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste item is the one wired to paste(): newer toolkits connect it by
    // member pointer, older ones by meta-method. It is rewired to the filtered paste.
    const QMetaMethod triggered = QMetaMethod::fromSignal(&QAction::triggered);
    const QMetaMethod paste = metaObject()->method(metaObject()->indexOfSlot("paste()"));
    for (QAction* action : menu->actions()) {
        // disconnect() returns true only if it removed a connection, so it both finds the paste
        // item and unhooks it. The second form is tried only when the first finds nothing; items
        // where both fail keep their wiring.
        if (!disconnect(action, &QAction::triggered, this, &QLineEdit::paste) &&
            !disconnect(action, triggered, this, paste))
            continue;
        connect(action, &QAction::triggered, this, [this] { PasteFiltered(); });
    }
    menu->popup(event->globalPos());
}

void TNameEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QApplication::clipboard()->supportsSelection()) {
        // Without this the insert would replace the field's own selected text instead of adding at
        // the cursor.
        deselect();
        PasteFiltered(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TNameEdit::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    if (dropped == nullptr || !dropped->hasText() || TNameValidator::Keeps(dropped->text())) {
        QLineEdit::dropEvent(event);
        return;
    }
    const QString kept = TNameValidator::Keepable(dropped->text());
    if (kept.isEmpty()) {
        event->ignore();
        return;
    }
    // The event keeps only a pointer to its data, so this object must outlive the copy handed to
    // the base class.
    QMimeData filtered;
    filtered.setText(kept);
    QDropEvent copy(event->position(), event->possibleActions(), &filtered, event->buttons(),
                    event->modifiers(), event->type());
    copy.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&copy);
    // The drag's source sees only the original event, so the action and acceptance the base class
    // settled on are carried back to it.
    event->setDropAction(copy.dropAction());
    event->setAccepted(copy.isAccepted());
}

} // namespace sudoku
