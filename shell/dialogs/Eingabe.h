// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry "Eingabe" after a solved board: the winner types a name for the
// highscore list. It has no title-bar buttons and cannot be left without a name.
#pragma once

#include <QDialog>
#include <QString>

class QCloseEvent;
class QLineEdit;
class QPushButton;

namespace sudoku {

class TLabel3D;

class TEingabe : public QDialog {
    Q_OBJECT

public:
    explicit TEingabe(QWidget* parent);

    // Clears E_Name and Accepted, shows the dialog modally until a name of at least one
    // character (blanks count) was confirmed, and returns it.
    QString AskName();

    // Confirms the name typed so far, or fallbackName when the field is empty: the game is
    // being closed from outside and the highscore must not be lost.
    void AcceptTyped(const QString& fallbackName);

    // Escape lands here; refused until a name was confirmed.
    void reject() override;
    // Recentred over the parent every time it is shown.
    void setVisible(bool visible) override;

    TLabel3D* Label3D1;
    QLineEdit* E_Name;
    QPushButton* Button1;
    // Set once a non-empty name was confirmed with Button1.
    bool Accepted = false;

protected:
    // FormCloseQuery: a close request (Alt+F4, the window manager) is refused until a
    // name was confirmed.
    void closeEvent(QCloseEvent* event) override;

private:
    void Button1Click();
};

} // namespace sudoku
