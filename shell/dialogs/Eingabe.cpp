// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/Eingabe.h"

#include "shell/dialogs/NameField.h"
#include "widgets/Label3D.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

namespace sudoku {

TEingabe::TEingabe(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Eingabe"));
    // The pixel layout was made for 8-point dialog text; the larger desktop default would
    // cut the button captions.
    QFont dialogFont = font();
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    setFixedSize(340, 132);

    Label3D1 = new TLabel3D(this);
    Label3D1->setGeometry(8, 16, 321, 33);
    Label3D1->SetCaption(QStringLiteral("Geben Sie bitte Ihren Namen für den Highscore ein."));

    // Only what "Score.lst" can keep, so the name reads the same after the next start.
    E_Name = new TNameEdit(this);
    E_Name->setGeometry(8, 56, 321, 21);
    // A screen reader names the field by its prompt and finds the prompt as its label.
    // The caption has no access letter, so linking them adds no shortcut.
    E_Name->setAccessibleName(Label3D1->Caption());
    Label3D1->SetFocusControl(E_Name);

    Button1 = new QPushButton(QStringLiteral("Übernehmen"), this);
    Button1->setGeometry(256, 96, 75, 25);
    Button1->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, &TEingabe::Button1Click);
}

QString TEingabe::AskName() {
    E_Name->clear();
    Accepted = false;
    E_Name->setFocus();
    exec();
    return E_Name->text();
}

void TEingabe::Button1Click() {
    if (E_Name->text().isEmpty()) return;
    Accepted = true;
    accept();
}

void TEingabe::AcceptTyped(const QString& fallbackName) {
    if (!isVisible()) return;
    // The login name may hold characters the file cannot keep; they are left out.
    if (E_Name->text().isEmpty()) {
        const QString kept = TNameValidator::Keepable(fallbackName);
        E_Name->setText(kept.isEmpty() ? QStringLiteral("Spieler") : kept);
    }
    Accepted = true;
    accept();
}

void TEingabe::reject() {
    if (Accepted) QDialog::reject();
}

void TEingabe::closeEvent(QCloseEvent* event) {
    if (!Accepted) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TEingabe::setVisible(bool visible) {
    if (visible) setAttribute(Qt::WA_Moved, false);
    QDialog::setVisible(visible);
}

} // namespace sudoku
