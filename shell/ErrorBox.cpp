/*
 * Finishes a message's punctuation and shows it in a modal box, blocking the caller until it
 * closes.
 */
#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace sudoku {

QString ErrorBoxText(const QString& message) {
    // The emptiness test comes first because back() needs a character.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), ErrorBoxText(message),
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace sudoku
