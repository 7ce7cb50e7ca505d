// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/ErrorBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <cstdio>

namespace sudoku {

QString ErrorBoxText(const QString& message) {
    // The isEmpty test must come first, because back() needs at least one character. The
    // comparison is by character code: "Code 7" gains a full stop, while a text ending in "!"
    // (0x21) or already in "." (0x2E) stays as it is, so a second pass adds nothing.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    const QString text = ErrorBoxText(message);
    // Also on the terminal, where a box closed too fast or behind another window can still be read.
    std::fprintf(stderr, "%s: %s\n", qPrintable(QApplication::applicationDisplayName()), qPrintable(text));
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    parent);
    // Blocks in its own event loop until the box is closed, so the box can live on the stack.
    box.exec();
}

QString QuotedFileName(const std::string& fileName) {
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(QFile::decodeName(fileName.c_str())));
}

QString FileErrorText(const QString& error, const std::string& fileName) {
    const QString text = ErrorBoxText(error);
    // An empty fileName also returns here, since every string contains the empty one.
    if (text.contains(QFile::decodeName(fileName.c_str()))) return text;
    return text + QStringLiteral("\n\nBetroffen ist die Datei %1.").arg(QuotedFileName(fileName));
}

} // namespace sudoku
