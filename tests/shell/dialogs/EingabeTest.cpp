// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry: it cannot be left without a name, takes any name of at least one
// character that "Score.lst" can keep (typed, pasted or dropped), starts empty every
// time, and keeps its layout and frame.
#include "shell/dialogs/Eingabe.h"

#include "ModalTools.h"
#include "TestDir.h"
#include "files/Windows1252.h"
#include "shell/dialogs/NameField.h"
#include "shell/dialogs/Score.h"
#include "widgets/Label3D.h"
#include "widgets/Label3DAccessible.h"

#include <memory>

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace sudoku;
using namespace sudoku::test;

namespace {

// Drives the name entry the way a player or the window manager would and compares the outcome with
// the code page of "Score.lst". Where AskName is tested, a lambda is first handed to InModal, then
// AskName is called and blocks; the lambda acts on the open dialog and stores what it saw in
// locals, which are checked once AskName has returned. The last step of such a lambda has to end
// the dialog, or AskName would not come back. The field, validator, layout and accessibility tests
// use the dialog or the validator directly, without that modal step.
enum class TLeave { Button, EnterKey, EscapeKey, CloseRequest, Reject };

// Types text into the field key by key, umlauts included; a character beyond 16 bits
// comes as one key, as a keyboard sends it.
void Type(QLineEdit* field, const QString& text) {
    // Goes by code points, not by QChar: an emoji is two QChars, and sending them one at a time
    // would test two unpaired surrogates instead of one character.
    for (const uint code : text.toUcs4()) {
        // QString::fromUcs4 takes a char32_t pointer, and uint is a distinct type, hence the copy.
        const char32_t character = code;
        const QString key = QString::fromUcs4(&character, 1);
        // The event's text carries the character; a line edit inserts that text, so no key code
        // has to be found for "ü" or "€".
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
        // sendEvent delivers at once, so the events may live on the stack and the field is up to
        // date when Type returns.
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

// What the highscore file gives back for a name after writing it.
QString ThroughTheFile(const QString& name) {
    // No file is touched: the name goes through the two conversions, UTF-8 to Windows-1252 and
    // back. A result equal to the input means that the name survives; "ł" has no place in that
    // page and comes back changed.
    return QString::fromStdString(Windows1252ToUtf8(Utf8ToWindows1252(name.toStdString())));
}

// Typed goes through Type above and KeyClicks through QTest's own key events; the other three
// bring the whole text in one step, through the clipboard or a drag.
enum class TInput { Typed, KeyClicks, PastedByKeys, PastedByMenu, Dropped };

// One attempt to leave the dialog, as the player (or the window manager) makes it.
void Attempt(TEingabe* dialog, TLeave how) {
    switch (how) {
    case TLeave::Button:
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        break;
    case TLeave::EnterKey:
        QTest::keyClick(dialog->E_Name, Qt::Key_Return);
        // Sent to the field rather than to the button, as the key would arrive while a name is
        // being typed.
        break;
    case TLeave::EscapeKey:
        QTest::keyClick(dialog->E_Name, Qt::Key_Escape);
        break;
    case TLeave::CloseRequest: // Alt+F4 or the window manager
        dialog->close();
        break;
    case TLeave::Reject:
        // Calls the slot directly, so neither a key handler nor a close event stands in between.
        dialog->reject();
        break;
    }
}

} // namespace

// The macro specialises a Qt template and so has to stand at global scope, behind the end of the
// unnamed namespace. The declared types can then be used as test data columns.
Q_DECLARE_METATYPE(TLeave)
Q_DECLARE_METATYPE(TInput)
Q_DECLARE_METATYPE(QValidator::State)

class EingabeTest : public QObject {
    Q_OBJECT
    // Every test fails at once on a message box it does not expect.
    std::unique_ptr<UnexpectedBoxGuard> boxGuard_;

private Q_SLOTS:
    // QtTest calls init before every data row, not just once per test, so each row gets a fresh
    // guard.
    void init() { boxGuard_ = std::make_unique<UnexpectedBoxGuard>(); }
    // Runs after a failed row as well. Without it the guard would stay alive until the next init,
    // as the test object lasts for the whole run.
    void cleanup() { boxGuard_.reset(); }
    void noNameNoLeaving_data();
    void noNameNoLeaving();
    void anyNameOfOneCharacterOrMore_data();
    void anyNameOfOneCharacterOrMore();
    void clearedBeforeEachShowing();
    void validatorKeepsWhatTheFileKeeps_data();
    void validatorKeepsWhatTheFileKeeps();
    void fieldEndsAsTheFileKeepsIt_data();
    void fieldEndsAsTheFileKeepsIt();
    void nameReadsTheSameAfterARestart();
    void loginNameOfAnOrderlyCloseIsKeptToo_data();
    void loginNameOfAnOrderlyCloseIsKeptToo();
    void promptNamesTheField();
    void layout_data();
    void layout();
    void frameWithoutButtons();
    void centredOverParent();
};

// "how" is the way out that is tried, "confirm" the one that finally ends the dialog. The two
// differ for Escape, a close request and reject, because these do not end it even with a name in
// the field; "confirm" must therefore be the button or Enter.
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
    // This flag and the next start with the value that fails, so a lambda that never ran cannot
    // pass. openAfterName starts as true because the button and Enter rows make no second attempt
    // and leave it alone.
    bool openAfterAttempt = false;
    bool acceptedAfterAttempt = true;
    bool openAfterName = true;
    // Results are stored instead of checked in here: a failing QVERIFY would return only from the
    // lambda, with the dialog still open and AskName still waiting.
    const auto modal = InModal<TEingabe>([&](TEingabe* dialog) {
        Attempt(dialog, how);
        openAfterAttempt = dialog->isVisible();
        acceptedAfterAttempt = dialog->Accepted;
        // Once a name is there, the same way out is open (Escape and closing still are not).
        QTest::keyClicks(dialog->E_Name, QStringLiteral("Anna"));
        // The button and Enter are left out since with a name they would end the dialog here,
        // before the confirming step.
        if (how == TLeave::EscapeKey || how == TLeave::CloseRequest || how == TLeave::Reject) {
            Attempt(dialog, how);
            openAfterName = dialog->isVisible();
        }
        // Has to come last, as it ends the dialog. In the Escape row the order is: Escape on an
        // empty field, "Anna", Escape again with the dialog still open, then the button.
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

// A blank counts as a character and nothing is trimmed: "  Bernd  " has to come back with both
// blanks on either side.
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

// Uses one dialog object three times, so a name left over from the showing before would be seen in
// the field.
void EingabeTest::clearedBeforeEachShowing() {
    QWidget mainWindow;
    TEingabe eingabe(&mainWindow);
    const QStringList names{"Erster", "Zweite", " "};
    for (const QString& name : names) {
        // A text the field cannot hold by itself tells a lambda that never ran from a field that
        // was really empty.
        QString fieldAtShowing = QStringLiteral("<not shown>");
        bool acceptedAtShowing = true;
        bool fieldHasFocus = false;
        const auto modal = InModal<TEingabe>([&](TEingabe* dialog) {
            fieldAtShowing = dialog->E_Name->text();
            acceptedAtShowing = dialog->Accepted;
            // Asks the dialog for its focus child, which does not depend on the window being the
            // active one.
            fieldHasFocus = dialog->focusWidget() == dialog->E_Name;
            Type(dialog->E_Name, name);
            QTest::keyClick(dialog->E_Name, Qt::Key_Return);
        });
        // AskName runs inside this comparison, and the checks below read what the lambda stored
        // meanwhile, so this line must stay first.
        QCOMPARE(eingabe.AskName(), name);
        QCOMPARE(fieldAtShowing, QString());
        QVERIFY(!acceptedAtShowing);
        QVERIFY(fieldHasFocus);
    }
}

// The field's rule against the code page of "Score.lst": the validator accepts what the
// file gives back unchanged, refuses the rest, and its fixup keeps exactly the characters
// that fit.
void EingabeTest::validatorKeepsWhatTheFileKeeps_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QValidator::State>("state");
    QTest::addColumn<QString>("kept");
    // Rows use just these two states: a text either fits as a whole or is refused, with no
    // intermediate state in between.
    const auto ok = QValidator::Acceptable;
    const auto no = QValidator::Invalid;
    // Empty is acceptable to the validator, otherwise the field could not be cleared. That the
    // dialog is not left without a name is checked in noNameNoLeaving.
    QTest::newRow("empty") << QString() << ok << QString();
    QTest::newRow("ASCII") << QStringLiteral("Anna-Lena 2") << ok << QStringLiteral("Anna-Lena 2");
    QTest::newRow("umlauts") << QStringLiteral("Jürgen Müßig ÄÖÜ") << ok
                             << QStringLiteral("Jürgen Müßig ÄÖÜ");
    QTest::newRow("euro and the page's other high letters")
        << QStringLiteral("€ Šœž Ÿ „…“ ‰") << ok << QStringLiteral("€ Šœž Ÿ „…“ ‰");
    QTest::newRow("latin-1 top") << QStringLiteral("\u00A0ÿ") << ok << QStringLiteral("\u00A0ÿ");
    // The five bytes the page leaves unassigned read back as these controls, byte for byte.
    QTest::newRow("undefined positions") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D") << ok
                                         << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    // Byte 0x80 of the page belongs to the euro sign, so the control U+0080 has no byte of its own
    // and is dropped, unlike the five controls in the row above.
    QTest::newRow("C1 control at the euro's byte") << QStringLiteral("a\u0080") << no << QStringLiteral("a");
    QTest::newRow("l with stroke") << QStringLiteral("ł") << no << QString();
    QTest::newRow("ideograph") << QStringLiteral("李") << no << QString();
    // Both halves of the surrogate pair must go together; dropping one would leave a broken
    // character between "a" and "b".
    QTest::newRow("emoji") << QStringLiteral("a😀b") << no << QStringLiteral("ab");
    // Built from a QChar because a string literal may not contain a lone surrogate.
    QTest::newRow("unpaired surrogate") << QString(QChar(0xD800)) << no << QString();
    // Drops "ł", "李" and the emoji but leaves the blanks around them, so the blank before the
    // emoji ends up directly before U+0081.
    QTest::newRow("paste mixing them")
        << QStringLiteral("łukasz李 Müller €5 😀\u0081") << no << QStringLiteral("ukasz Müller €5 \u0081");
}

void EingabeTest::validatorKeepsWhatTheFileKeeps() {
    QFETCH(QString, input);
    QFETCH(QValidator::State, state);
    QFETCH(QString, kept);
    const TNameValidator validator;
    // validate takes its text and position by reference and could change them, so it works on a
    // copy that is then compared with the input.
    QString text = input;
    int pos = int(text.size());
    QCOMPARE(validator.validate(text, pos), state);
    QCOMPARE(text, input);
    QString fixed = input;
    validator.fixup(fixed);
    QCOMPARE(fixed, kept);
    // Keepable and fixup have to agree, as both stand for the same rule.
    QCOMPARE(TNameValidator::Keepable(input), kept);
    // The oracle: the file itself.
    QCOMPARE(ThroughTheFile(input) == input, state == QValidator::Acceptable);
    // Guards the table itself: an expected text that the page could not hold would fail here.
    QCOMPARE(ThroughTheFile(kept), kept);
}

// Whatever way a name comes into the field, it ends as the file will keep it: a character
// that does not fit is refused as it is typed, and a paste or a drop loses only those.
void EingabeTest::fieldEndsAsTheFileKeepsIt_data() {
    // "before" is typed first, "input" then arrives in the way named by "how", and "field" is the
    // whole text afterwards. Rows with "Anna" before show that a refused character leaves the
    // earlier text alone.
    QTest::addColumn<TInput>("how");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("field");
    QTest::newRow("typed, mixed") << TInput::Typed << QString() << QStringLiteral("łukasz李") << "ukasz";
    QTest::newRow("typed, umlauts and euro")
        << TInput::Typed << QString() << QStringLiteral("Jürgen €") << QStringLiteral("Jürgen €");
    QTest::newRow("typed, emoji refused") << TInput::Typed << "Anna" << QStringLiteral("😀") << "Anna";
    QTest::newRow("key clicks") << TInput::KeyClicks << QString() << "Anna Lena"
                                << "Anna Lena";
    QTest::newRow("pasted by Ctrl+V, mixed")
        << TInput::PastedByKeys << QString() << QStringLiteral("łukasz李") << "ukasz";
    QTest::newRow("pasted after a name")
        << TInput::PastedByKeys << "Anna " << QStringLiteral("Müller😀") << QStringLiteral("Anna Müller");
    QTest::newRow("pasted, nothing fits") << TInput::PastedByKeys << "Anna" << QStringLiteral("李") << "Anna";
    // "Ł" and "ź" are lost while the blank, "ó" and "d" stay, so "Zoë Łódź" becomes "Zoë ód".
    QTest::newRow("pasted by the menu")
        << TInput::PastedByMenu << QString() << QStringLiteral("Zoë Łódź") << QStringLiteral("Zoë ód");
    QTest::newRow("dropped") << TInput::Dropped << QString() << QStringLiteral("€ł€") << QStringLiteral("€€");
}

void EingabeTest::fieldEndsAsTheFileKeepsIt() {
    QFETCH(TInput, how);
    QFETCH(QString, before);
    QFETCH(QString, input);
    QFETCH(QString, field);
    TEingabe eingabe(nullptr);
    // Shown without AskName, so the test goes on in this function and may use QVERIFY directly.
    eingabe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eingabe));
    QLineEdit* edit = eingabe.E_Name;
    edit->setFocus();
    // Typing leaves the cursor behind the text, so the input is appended: "Anna " and a pasted
    // "Müller😀" give "Anna Müller".
    Type(edit, before);
    switch (how) {
    case TInput::Typed:
        Type(edit, input);
        break;
    case TInput::KeyClicks:
        QTest::keyClicks(edit, input);
        break;
    case TInput::PastedByKeys:
        QApplication::clipboard()->setText(input);
        QTest::keySequence(edit, QKeySequence::Paste);
        break;
    case TInput::PastedByMenu: {
        QApplication::clipboard()->setText(input);
        // The line edit answers this event by opening its own menu as a popup without waiting for
        // a choice, so the menu can be looked up right after the event.
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                    edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        // The paste item, known by the shortcut it names.
        const QString keys =
            QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* paste = nullptr;
        // The line edit puts the shortcut behind a tab at the end of the item's text, so the match
        // does not depend on the language of the label before it.
        for (QAction* action : menu->actions())
            if (action->text().endsWith(keys)) paste = action;
        QVERIFY(paste != nullptr);
        // Triggering a disabled action does nothing; checking here shows that cause instead of a
        // wrong field text further down.
        QVERIFY(paste->isEnabled());
        paste->trigger();
        // Triggering the action from code does not close the popup, and an open popup would go on
        // grabbing input.
        menu->close();
        break;
    }
    case TInput::Dropped: {
        // Both events keep only a pointer to the data, so it has to outlive them.
        QMimeData data;
        data.setText(input);
        const QPointF at(edit->width() - 5, edit->height() / 2);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The enter event must go first: Qt hands a drop to the widget that accepted the drag when
        // it entered.
        QApplication::sendEvent(edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        QVERIFY(drop.isAccepted());
        break;
    }
    }
    QCOMPARE(edit->text(), field);
    // Checks the result against the code page as well, independently of the text expected by the
    // row.
    QCOMPARE(ThroughTheFile(edit->text()), edit->text());
    // Set before closing because a close request alone keeps the dialog open, as noNameNoLeaving
    // checks.
    eingabe.Accepted = true;
    eingabe.close();
}

// The list after the next start shows the name as the field showed it: written to
// "Score.lst", read by the dialog of a new run.
void EingabeTest::nameReadsTheSameAfterARestart() {
    test::TestDir dir;
    const std::string file = dir.filePath(QStringLiteral("Score.lst")).toStdString();
    TEingabe eingabe(nullptr);
    const auto modal = InModal<TEingabe>([](TEingabe* dialog) {
        // Mixes both ways in: typing leaves "ukasz ", and the paste adds "Wójcik €" without the
        // ideograph.
        Type(dialog->E_Name, QStringLiteral("łukasz "));
        QApplication::clipboard()->setText(QStringLiteral("Wójcik李 €"));
        QTest::keySequence(dialog->E_Name, QKeySequence::Paste);
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    });
    const QString shown = eingabe.AskName();
    QCOMPARE(shown, QStringLiteral("ukasz Wójcik €"));
    {
        // The block destroys the first dialog before the second is built, so nextRun can get the
        // name only from the file.
        TScore run(file, nullptr);
        run.AddEntry(THighscore{1, 300, 45000.5, shown.toStdString()});
        run.SelectTab(1);
        QCOMPARE(run.LV()->item(0, 0)->text(), shown);
    }
    TScore nextRun(file, nullptr);
    nextRun.SelectTab(1);
    // The count comes first, since item(0, 0) is null in an empty table and would be dereferenced
    // on the next line.
    QCOMPARE(nextRun.LV()->rowCount(), 1);
    QCOMPARE(nextRun.LV()->item(0, 0)->text(), shown);
}

// Closed from outside with an empty field, the entry takes the login name, as far as the
// file can keep it.
void EingabeTest::loginNameOfAnOrderlyCloseIsKeptToo_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("name");
    QTest::newRow("fits") << "jürgen" << QStringLiteral("jürgen");
    QTest::newRow("partly") << QStringLiteral("łukasz") << "ukasz";
    // With both characters lost nothing is left of the login name, and "Spieler" stands in, so the
    // entry still gets a name.
    QTest::newRow("nothing fits") << QStringLiteral("李明") << "Spieler";
}

void EingabeTest::loginNameOfAnOrderlyCloseIsKeptToo() {
    QFETCH(QString, login);
    QFETCH(QString, name);
    TEingabe eingabe(nullptr);
    // The field is left untouched, so the login name handed over is the only source for the
    // result; the call also ends the wait in AskName.
    const auto modal = InModal<TEingabe>([&login](TEingabe* dialog) { dialog->AcceptTyped(login); });
    QCOMPARE(eingabe.AskName(), name);
}

// A screen reader names the field by the prompt above it, and reads the prompt as the
// field's label.
void EingabeTest::promptNamesTheField() {
    // Has to come before the first query, because Qt chooses an object's interface when first
    // asked and then caches it.
    InstallLabel3DAccessibility();
    TEingabe eingabe(nullptr);
    const QString prompt = QStringLiteral("Geben Sie bitte Ihren Namen für den Highscore ein.");
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(eingabe.E_Name);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), prompt);
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(eingabe.Label3D1);
    QCOMPARE(label->role(), QAccessible::StaticText);
    QCOMPARE(label->text(QAccessible::Name), prompt);
    const auto labelled = label->relations(QAccessible::Label);
    // Checked before the list is indexed below; exactly one field may be labelled by the prompt.
    QCOMPARE(labelled.size(), 1);
    // Comparing pointers works because Qt hands out the same cached interface for the same object.
    QCOMPARE(labelled[0].first, field);
    QCOMPARE(labelled[0].second, QAccessible::Label);
    // The link adds no key: the prompt has no access letter.
    QCOMPARE(QKeySequence::mnemonic(eingabe.Label3D1->Caption()), QKeySequence());
    // Both are in the dialog's tree.
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&eingabe);
    // indexOfChild gives -1 for an interface that is not among the dialog's children.
    QVERIFY(dialog->indexOfChild(field) >= 0);
    QVERIFY(dialog->indexOfChild(label) >= 0);
}

// The rectangles are x, y, width and height relative to the control's parent.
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
    // A row in layout_data needs its control in this map too, since at() throws for an unknown
    // name.
    const std::map<QString, QWidget*> controls{
        {"Label3D1", eingabe.Label3D1}, {"E_Name", eingabe.E_Name}, {"Button1", eingabe.Button1}};
    QCOMPARE(controls.at(control)->geometry(), geometry);
    QCOMPARE(eingabe.windowTitle(), QStringLiteral("Eingabe"));
    QCOMPARE(eingabe.size(), QSize(340, 132));
    // Equal minimum and maximum sizes are what keeps the dialog from being resized.
    QCOMPARE(eingabe.minimumSize(), eingabe.maximumSize());
    QCOMPARE(eingabe.Label3D1->Caption(),
             QStringLiteral("Geben Sie bitte Ihren Namen für den Highscore ein."));
    QCOMPARE(eingabe.Button1->text(), QStringLiteral("Übernehmen"));
    QVERIFY(eingabe.Button1->isDefault());
    // The caption fits its button, inside the button's frame.
    const int captionWidth = eingabe.Button1->fontMetrics().horizontalAdvance(eingabe.Button1->text());
    // Leaves two pixels for the frame on either side: at a width of 75 the caption may take up to
    // 71. On failure the measured width is printed.
    QVERIFY2(captionWidth <= eingabe.Button1->width() - 4, qPrintable(QString::number(captionWidth)));
}

void EingabeTest::frameWithoutButtons() {
    TEingabe eingabe(nullptr);
    const Qt::WindowFlags flags = eingabe.windowFlags();
    // Window types share bits, and Qt::Tool contains those of a dialog and a popup, so the masked
    // value is compared as a whole instead of testing a flag.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    // This hint switches off the platform's default decorations, so that the title bar follows the
    // hints given here.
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
    // The frame around the window is known only once it is on screen, and the offset below is
    // taken from frame to frame.
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    TEingabe eingabe(&mainWindow);
    for (int showing = 0; showing < 2; ++showing) {
        // A start value far beyond the tolerance makes the check fail if the lambda never ran.
        QPoint offset(1000, 1000);
        const auto modal = InModal<TEingabe>([&](TEingabe* dialog) {
            offset = dialog->frameGeometry().center() - mainWindow.frameGeometry().center();
            // Moves the dialog away after the offset was read, so the second showing passes only
            // if the dialog is centred again.
            dialog->move(0, 0);
            QTest::keyClicks(dialog->E_Name, QStringLiteral("Anna"));
            QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        });
        eingabe.AskName();
        // Centres are whole pixels, so odd and even sizes can differ slightly. The two distances
        // are added: 1 across and 1 down still passes, 2 and 1 does not.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(
                     QStringLiteral("showing %1 off by %2,%3").arg(showing).arg(offset.x()).arg(offset.y())));
    }
}

// The tests create widgets, so they need the full QApplication that this macro sets up.
QTEST_MAIN(EingabeTest)

#include "EingabeTest.moc"
