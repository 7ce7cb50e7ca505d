// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry: it cannot be left without a name, takes any name of at least one
// character, starts empty every time, and keeps its layout and frame.
#include "shell/dialogs/Eingabe.h"

#include "ModalTools.h"
#include "widgets/Label3D.h"

#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace sudoku;
using namespace sudoku::test;

namespace {

enum class TLeave { Button, EnterKey, EscapeKey, CloseRequest, Reject };

// Types text into the field key by key, umlauts included.
void Type(QLineEdit* field, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

// One attempt to leave the dialog, as the player (or the window manager) makes it.
void Attempt(TEingabe* dialog, TLeave how) {
    switch (how) {
    case TLeave::Button:
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        break;
    case TLeave::EnterKey:
        QTest::keyClick(dialog->E_Name, Qt::Key_Return);
        break;
    case TLeave::EscapeKey:
        QTest::keyClick(dialog->E_Name, Qt::Key_Escape);
        break;
    case TLeave::CloseRequest: // Alt+F4 or the window manager
        dialog->close();
        break;
    case TLeave::Reject:
        dialog->reject();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(TLeave)

class EingabeTest : public QObject {
    Q_OBJECT
    // Every test fails at once on a message box it does not expect.
    std::unique_ptr<UnexpectedBoxGuard> boxGuard_;

private Q_SLOTS:
    void init() { boxGuard_ = std::make_unique<UnexpectedBoxGuard>(); }
    void cleanup() { boxGuard_.reset(); }
    void noNameNoLeaving_data();
    void noNameNoLeaving();
    void anyNameOfOneCharacterOrMore_data();
    void anyNameOfOneCharacterOrMore();
    void clearedBeforeEachShowing();
    void layout_data();
    void layout();
    void frameWithoutButtons();
    void centredOverParent();
};

void EingabeTest::noNameNoLeaving_data() {
    QTest::addColumn<TLeave>("how");
    QTest::addColumn<TLeave>("confirm");
    QTest::newRow("button") << TLeave::Button << TLeave::Button;
    QTest::newRow("enter key") << TLeave::EnterKey << TLeave::EnterKey;
    QTest::newRow("escape key") << TLeave::EscapeKey << TLeave::Button;
    QTest::newRow("close request") << TLeave::CloseRequest << TLeave::EnterKey;
    QTest::newRow("reject") << TLeave::Reject << TLeave::Button;
}

void EingabeTest::noNameNoLeaving() {
    QFETCH(TLeave, how);
    QFETCH(TLeave, confirm);
    TEingabe eingabe(nullptr);
    bool openAfterAttempt = false;
    bool acceptedAfterAttempt = true;
    bool openAfterName = true;
    const auto modal = InModal<TEingabe>([&](TEingabe* dialog) {
        Attempt(dialog, how);
        openAfterAttempt = dialog->isVisible();
        acceptedAfterAttempt = dialog->Accepted;
        // Once a name is there, the same way out is open (Escape and closing still are not).
        QTest::keyClicks(dialog->E_Name, QStringLiteral("Anna"));
        if (how == TLeave::EscapeKey || how == TLeave::CloseRequest || how == TLeave::Reject) {
            Attempt(dialog, how);
            openAfterName = dialog->isVisible();
        }
        Attempt(dialog, confirm);
    });
    const QString name = eingabe.AskName();
    QVERIFY(openAfterAttempt);
    QVERIFY(!acceptedAfterAttempt);
    QVERIFY(openAfterName);
    QCOMPARE(name, QStringLiteral("Anna"));
    QVERIFY(eingabe.Accepted);
    QVERIFY(!eingabe.isVisible());
}

void EingabeTest::anyNameOfOneCharacterOrMore_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("plain") << "Anna";
    QTest::newRow("one blank") << " ";
    QTest::newRow("blanks around") << "  Bernd  ";
    QTest::newRow("umlauts") << "Jürgen Müßig";
    QTest::newRow("one character") << "x";
}

void EingabeTest::anyNameOfOneCharacterOrMore() {
    QFETCH(QString, typed);
    TEingabe eingabe(nullptr);
    const auto modal = InModal<TEingabe>([&typed](TEingabe* dialog) {
        Type(dialog->E_Name, typed);
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    });
    QCOMPARE(eingabe.AskName(), typed);
    QVERIFY(eingabe.Accepted);
}

void EingabeTest::clearedBeforeEachShowing() {
    QWidget mainWindow;
    TEingabe eingabe(&mainWindow);
    const QStringList names{"Erster", "Zweite", " "};
    for (const QString& name : names) {
        QString fieldAtShowing = QStringLiteral("<not shown>");
        bool acceptedAtShowing = true;
        bool fieldHasFocus = false;
        const auto modal = InModal<TEingabe>([&](TEingabe* dialog) {
            fieldAtShowing = dialog->E_Name->text();
            acceptedAtShowing = dialog->Accepted;
            fieldHasFocus = dialog->focusWidget() == dialog->E_Name;
            Type(dialog->E_Name, name);
            QTest::keyClick(dialog->E_Name, Qt::Key_Return);
        });
        QCOMPARE(eingabe.AskName(), name);
        QCOMPARE(fieldAtShowing, QString());
        QVERIFY(!acceptedAtShowing);
        QVERIFY(fieldHasFocus);
    }
}

void EingabeTest::layout_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Label3D1") << "Label3D1" << QRect(8, 16, 321, 33);
    QTest::newRow("E_Name") << "E_Name" << QRect(8, 56, 321, 21);
    QTest::newRow("Button1") << "Button1" << QRect(256, 96, 75, 25);
}

void EingabeTest::layout() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    TEingabe eingabe(nullptr);
    const std::map<QString, QWidget*> controls{
        {"Label3D1", eingabe.Label3D1}, {"E_Name", eingabe.E_Name}, {"Button1", eingabe.Button1}};
    QCOMPARE(controls.at(control)->geometry(), geometry);
    QCOMPARE(eingabe.windowTitle(), QStringLiteral("Eingabe"));
    QCOMPARE(eingabe.size(), QSize(340, 132));
    QCOMPARE(eingabe.minimumSize(), eingabe.maximumSize());
    QCOMPARE(eingabe.Label3D1->Caption(),
             QStringLiteral("Geben Sie bitte Ihren Namen für den Highscore ein."));
    QCOMPARE(eingabe.Button1->text(), QStringLiteral("Übernehmen"));
    QVERIFY(eingabe.Button1->isDefault());
    // The caption fits its button, inside the button's frame.
    const int captionWidth = eingabe.Button1->fontMetrics().horizontalAdvance(eingabe.Button1->text());
    QVERIFY2(captionWidth <= eingabe.Button1->width() - 4, qPrintable(QString::number(captionWidth)));
}

void EingabeTest::frameWithoutButtons() {
    TEingabe eingabe(nullptr);
    const Qt::WindowFlags flags = eingabe.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (const Qt::WindowType button :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
          Qt::WindowContextHelpButtonHint, Qt::WindowSystemMenuHint})
        QVERIFY(!flags.testFlag(button));
}

void EingabeTest::centredOverParent() {
    QWidget mainWindow;
    mainWindow.setGeometry(60, 20, 640, 480);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    TEingabe eingabe(&mainWindow);
    for (int showing = 0; showing < 2; ++showing) {
        QPoint offset(1000, 1000);
        const auto modal = InModal<TEingabe>([&](TEingabe* dialog) {
            offset = dialog->frameGeometry().center() - mainWindow.frameGeometry().center();
            dialog->move(0, 0);
            QTest::keyClicks(dialog->E_Name, QStringLiteral("Anna"));
            QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        });
        eingabe.AskName();
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(
                     QStringLiteral("showing %1 off by %2,%3").arg(showing).arg(offset.x()).arg(offset.y())));
    }
}

QTEST_MAIN(EingabeTest)

#include "EingabeTest.moc"
