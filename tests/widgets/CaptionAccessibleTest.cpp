// SPDX-License-Identifier: GPL-3.0-or-later
// The caption bar and its title buttons as a screen reader finds them: named, and each
// button pressed through the accessibility interface does what its click does.
#include "widgets/CaptionAccessible.h"
#include "widgets/Symbol.h"
#include "widgets/TitleStyle.h"
#include "widgets/ZepCaption.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

using namespace sudoku;

namespace {

// A shown top-level window with the caption bar as its title. The form is a member by value and
// the bar is created with it as parent, so each test builds its own window and must not use an
// interface from Button() after this struct is gone.
struct TTitledForm {
    TTitledForm()
        : form(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                            Qt::WindowContextHelpButtonHint) {
        form.resize(300, 100);
        bar = new TZepCaption(&form);
        // Help, minimize and maximize have a window hint in the flags above; Qt has none for an
        // info button, so it is switched on here.
        bar->StyleTitle()->SetInfoButton(true);
        bar->SetAsTitle(true);
        form.show();
    }
    QAccessibleInterface* Button(TSymbol::TSymbolKind kind) const {
        // Qt keeps the returned interface in its own cache, so callers must not delete it.
        return QAccessible::queryAccessibleInterface(bar->Symbol(kind));
    }
    QWidget form;
    TZepCaption* bar;
};

// Takes the route of a screen reader: no mouse event is sent, only the named press action. The
// interface must not be null. A failing QVERIFY returns from this helper alone; the failure is
// recorded, but the calling test runs on.
void Press(QAccessibleInterface* iface) {
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class CaptionAccessibleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test, so no interface is queried before the
    // installation.
    void initTestCase() { InstallCaptionAccessibility(); }

    void buttonsAreNamedPushButtons_data() {
        // The kind travels as int, which QFETCH handles without registering the enum, and is cast
        // back in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("close") << int(TSymbol::skClose) << QStringLiteral("Schließen");
        QTest::newRow("maximize") << int(TSymbol::skMaximize) << QStringLiteral("Maximieren");
        QTest::newRow("minimize") << int(TSymbol::skMinimize) << QStringLiteral("Minimieren");
        QTest::newRow("help") << int(TSymbol::skHelp) << QStringLiteral("Hilfe");
        QTest::newRow("info") << int(TSymbol::skInfo) << QStringLiteral("Info");
    }
    void buttonsAreNamedPushButtons() {
        QFETCH(int, kind);
        QFETCH(QString, name);
        TTitledForm titled;
        QAccessibleInterface* button = titled.Button(TSymbol::TSymbolKind(kind));
        QVERIFY(button != nullptr);
        QVERIFY(!button->state().invisible);
        QCOMPARE(button->role(), QAccessible::Button);
        QCOMPARE(button->text(QAccessible::Name), name);
        QVERIFY(button->actionInterface() != nullptr);
    }

    void captionIsANamedTitleBar() {
        TTitledForm titled;
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(titled.bar);
        QCOMPARE(bar->role(), QAccessible::TitleBar);
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Titelleiste"));
        titled.bar->SetCaption(QStringLiteral("Möglichkeiten"));
        // The same interface gives the new name, so the name has to follow the caption and not
        // stay as it was at the first query.
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Möglichkeiten"));
    }

    void pressDoesWhatAClickDoes() {
        TTitledForm titled;
        QVERIFY(QTest::qWaitForWindowExposed(&titled.form));
        QSignalSpy help(titled.bar, &TZepCaption::OnHelp);
        QSignalSpy info(titled.bar, &TZepCaption::OnInfo);
        Press(titled.Button(TSymbol::skHelp));
        Press(titled.Button(TSymbol::skInfo));
        // Counted after both presses: a button that also fired the other's signal would give 2
        // here.
        QCOMPARE(help.count(), 1);
        QCOMPARE(info.count(), 1);

        Press(titled.Button(TSymbol::skMaximize));
        // The window system may apply the new state later, so this polls instead of checking once.
        QTRY_VERIFY(titled.form.isMaximized());
        QCOMPARE(titled.Button(TSymbol::skMaximize)->text(QAccessible::Name),
                 QStringLiteral("Wiederherstellen"));
        Press(titled.Button(TSymbol::skMaximize));
        QTRY_VERIFY(!titled.form.isMaximized());

        Press(titled.Button(TSymbol::skClose));
        // Closing comes last because the steps above need the window on show.
        QVERIFY(!titled.form.isVisible());
    }

    // Press() also checks that the press action is listed, so a disabled button must still offer
    // it and yet emit nothing when it is carried out.
    void disabledButtonIgnoresThePress() {
        TTitledForm titled;
        TSymbol* help = titled.bar->Symbol(TSymbol::skHelp);
        help->setEnabled(false);
        QSignalSpy pressed(titled.bar, &TZepCaption::OnHelp);
        Press(titled.Button(TSymbol::skHelp));
        QCOMPARE(pressed.count(), 0);
    }
};

QTEST_MAIN(CaptionAccessibleTest)
#include "CaptionAccessibleTest.moc"
