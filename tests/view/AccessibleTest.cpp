// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on the board, the number panel and the floating panel:
// the board as a table of named cells that follows the selection, the panel's buttons
// by number and row, and a named floating panel; all through QAccessible.
#include "BoardText.h"
#include "FakeHost.h"
#include "view/BoardView.h"
#include "view/Form2.h"
#include "view/NumberPanel.h"
#include "view/ViewAccessible.h"

#include "widgets/AccessibleParts.h"

#include <QAccessible>
#include <QtTest>

#include <algorithm>

#include "AccessibleEvents.h"

using namespace sudoku;
using sudoku::test::BoardRecord;
using sudoku::test::FakeHost;
using sudoku::test::LoadBoard;
using sudoku::test::Record;
using sudoku::test::seen;

namespace {

QAccessibleInterface* Cell(QWidget* board, int row, int column) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
    return table != nullptr && table->tableInterface() != nullptr
               ? table->tableInterface()->cellAt(row, column)
               : nullptr;
}

} // namespace

class AccessibleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        InstallViewAccessibility();
        // Events reach the test as they would reach a screen reader.
        SetAccessibleEventSink(Record);
    }

    void cellNames_data() {
        QTest::addColumn<int>("gameSize");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("possibilities");
        QTest::addColumn<QString>("name");
        QTest::newRow("given") << 1 << "given 7" << false << "Zeile 3, Spalte 5: 7, vorgegeben";
        QTest::newRow("entered") << 1 << "value 7" << false << "Zeile 3, Spalte 5: 7";
        QTest::newRow("marks") << 1 << "marks 1 4 9" << false << "Zeile 3, Spalte 5: leer, Notizen 1, 4, 9";
        QTest::newRow("nothing") << 1 << "" << false << "Zeile 3, Spalte 5: leer";
        QTest::newRow("possibilities")
            << 1 << "marks 1" << true << "Zeile 3, Spalte 5: leer, Möglichkeiten 7";
        QTest::newRow("dead end") << 1 << "dead end" << true << "Zeile 3, Spalte 5: leer, keine Möglichkeit";
        QTest::newRow("letters") << 7 << "marks 10 25" << false << "Zeile 3, Spalte 5: leer, Notizen A, P";
        QTest::newRow("grouped") << 1 << "grouped" << false << "Zeile 3, Spalte 5: leer, gruppiert";
    }
    void cellNames() {
        QFETCH(int, gameSize);
        QFETCH(QString, setup);
        QFETCH(bool, possibilities);
        QFETCH(QString, name);
        FakeHost host;
        TGame game(host);
        // Row 3 holds every number but 7, so 7 is the one possibility at (row 3, column 5);
        // for the dead end a 7 at the top of column 5 takes that too.
        TSavedGame record =
            BoardRecord(gameSize, {setup == "dead end" ? "....7" : "", "", gameSize == 1 ? "1234.5689" : ""});
        TCell& cell = record.Cells[2][4];
        const QStringList words = setup.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty() && (words[0] == "given" || words[0] == "value")) {
            cell.Value = words[1].toInt();
            cell.Given = words[0] == "given";
        }
        if (!words.isEmpty() && words[0] == "marks")
            for (int i = 1; i < words.size(); ++i)
                cell.Marks[words[i].toInt() - 1] = true;
        game.ApplySavedGame(record);
        if (setup == "grouped") {
            // A Ctrl-click elsewhere puts the cell selected so far into the group.
            game.SelectCell(4, 2);
            game.PressOnBoard({0, 0}, true, false);
        }
        game.SetShowPossibilities(possibilities);
        TBoardView board(game);
        board.resize(460, 330);
        QAccessibleInterface* iface = Cell(&board, 2, 4);
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(CellAccessibleName(game, 2, 4), name);
    }

    void boardIsATableOfCells() {
        FakeHost host;
        TGame game(host);
        LoadBoard(game, 1, {});
        TBoardView board(game);
        board.resize(451, 325);
        board.show();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&board);
        QVERIFY(table != nullptr);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Spielfeld"));
        QCOMPARE(table->childCount(), 81);
        QCOMPARE(table->tableInterface()->rowCount(), 9);
        QCOMPARE(table->tableInterface()->columnCount(), 9);
        const QRect boardRect(board.mapToGlobal(QPoint(0, 0)), board.size());
        for (int i : {0, 13, 80}) {
            QAccessibleInterface* cell = table->child(i);
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(table->indexOfChild(cell), i);
            QCOMPARE(cell->parent(), table);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), i / 9);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), i % 9);
            QVERIFY(boardRect.contains(cell->rect()));
            QCOMPARE(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
        // Cell (column 4, row 1): 49 x 35 pixels, 5 pixels in from the board's corner.
        QCOMPARE(Cell(&board, 1, 4)->rect(),
                 QRect(boardRect.topLeft() + QPoint(5 + 4 * 49, 5 + 35), QSize(49, 35)));
    }

    // The board follows the selection: a screen reader hears each newly selected cell,
    // and a change of the selected cell's content; a new shape starts the table afresh.
    void followsTheSelection() {
        FakeHost host;
        TGame game(host);
        LoadBoard(game, 1, {"", "", "....7"}, true);
        TBoardView board(game);
        board.resize(451, 325);
        game.SelectCell(4, 2);
        seen.clear();
        AnnounceBoardChanges(&board);
        // The first word on a board: a new table, then its selected cell.
        QCOMPARE(int(seen.size()), 3);
        QCOMPARE(seen[0].type, QAccessible::TableModelChanged);
        QCOMPARE(seen[1].type, QAccessible::Selection);
        QCOMPARE(seen[2].type, QAccessible::Focus);
        QCOMPARE(seen[2].child, 2 * 9 + 4);
        QCOMPARE(seen[2].name, QStringLiteral("Zeile 3, Spalte 5: 7, vorgegeben"));
        QVERIFY(Cell(&board, 2, 4)->state().selected);
        QVERIFY(!Cell(&board, 0, 0)->state().selected);
        QCOMPARE(QAccessible::queryAccessibleInterface(&board)->tableInterface()->selectedCells(),
                 QList<QAccessibleInterface*>{Cell(&board, 2, 4)});

        // Nothing changed: nothing to say.
        seen.clear();
        AnnounceBoardChanges(&board);
        QVERIFY(seen.empty());

        // An arrow key further: the next cell is read.
        seen.clear();
        game.SelectCell(5, 2);
        AnnounceBoardChanges(&board);
        QCOMPARE(int(seen.size()), 2);
        QCOMPARE(seen[1].type, QAccessible::Focus);
        QCOMPARE(seen[1].name, QStringLiteral("Zeile 3, Spalte 6: leer"));

        // A mark in the selected cell: its new name.
        seen.clear();
        game.EnterNumber(3, false);
        AnnounceBoardChanges(&board);
        QCOMPARE(int(seen.size()), 1);
        QCOMPARE(seen[0].type, QAccessible::NameChanged);
        QCOMPARE(seen[0].name, QStringLiteral("Zeile 3, Spalte 6: leer, Notizen 3"));

        // A "5 x 5" board: 625 cells, told as a new table, then its selected cell.
        seen.clear();
        LoadBoard(game, 7, {});
        game.SelectCell(0, 0);
        AnnounceBoardChanges(&board);
        QVERIFY(!seen.empty());
        QCOMPARE(seen[0].type, QAccessible::TableModelChanged);
        QCOMPARE(seen.back().type, QAccessible::Focus);
        QCOMPARE(seen.back().name, QStringLiteral("Zeile 1, Spalte 1: leer"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&board)->childCount(), 625);
        QCOMPARE(Cell(&board, 24, 24)->text(QAccessible::Name), QStringLiteral("Zeile 25, Spalte 25: leer"));
    }

    void numberPanelButtons() {
        FakeHost host;
        TGame game(host);
        LoadBoard(game, 7, {});
        TNumberPanel panel(game);
        panel.resize(460, 32);
        panel.show();
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&panel);
        QVERIFY(iface != nullptr);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        QCOMPARE(iface->childCount(), 50);
        const QRect panelRect(panel.mapToGlobal(QPoint(0, 0)), panel.size());
        struct {
            int index;
            const char* name;
            bool upper;
        } const buttons[] = {{0, "1 als Zahl", true},    {6, "7 als Zahl", true},
                             {24, "P als Zahl", true},   {25, "1 als Notiz", false},
                             {31, "7 als Notiz", false}, {49, "P als Notiz", false}};
        for (const auto& b : buttons) {
            QAccessibleInterface* button = iface->child(b.index);
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Name), QString::fromUtf8(b.name));
            const QRect r = button->rect();
            QVERIFY(panelRect.contains(r));
            // The panel's own hit test agrees on number and row.
            const QPoint local = panel.mapFromGlobal(r.center());
            const TPoint hit = panel.HitTest(local.x(), local.y());
            QCOMPARE(hit.X, b.index % 25);
            QCOMPARE(hit.Y, b.upper ? 1 : 2);
        }
    }

    // A screen reader presses a button as the player clicks it: the same entries, the
    // same points, on a twin game clicked with the mouse.
    void numberPanelButtonsArePressable_data() {
        QTest::addColumn<QList<int>>("presses"); // part indexes: 0..8 values, 9..17 marks
        QTest::newRow("a value") << QList<int>{2};
        QTest::newRow("a mark") << QList<int>{11};
        QTest::newRow("mark, then its value") << QList<int>{11, 2};
        QTest::newRow("a value twice: taken out again") << QList<int>{4, 4};
    }
    void numberPanelButtonsArePressable() {
        QFETCH(QList<int>, presses);
        FakeHost pressedHost, clickedHost;
        TGame pressed(pressedHost), clicked(clickedHost);
        LoadBoard(pressed, 1, {});
        LoadBoard(clicked, 1, {});
        TNumberPanel pressedPanel(pressed), clickedPanel(clicked);
        for (TNumberPanel* panel : {&pressedPanel, &clickedPanel}) {
            panel->resize(460, 32);
            panel->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(&clickedPanel));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&pressedPanel);
        for (int index : presses) {
            QAccessibleInterface* button = iface->child(index);
            QAccessibleActionInterface* actions = button->actionInterface();
            QVERIFY(actions != nullptr);
            QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
            actions->doAction(QAccessibleActionInterface::pressAction());
            // The press itself returns first; the click follows from the event loop.
            QCoreApplication::sendPostedEvents();
            const QPoint centre = clickedPanel.mapFromGlobal(
                QAccessible::queryAccessibleInterface(&clickedPanel)->child(index)->rect().center());
            QTest::mouseClick(&clickedPanel, Qt::LeftButton, {}, centre);
        }
        const TPoint s = pressed.Selected();
        QCOMPARE(clicked.Selected(), s);
        QCOMPARE(pressed.Cells()[s.Y][s.X].Value, clicked.Cells()[s.Y][s.X].Value);
        QCOMPARE(pressed.Cells()[s.Y][s.X].Marks.Count(), clicked.Cells()[s.Y][s.X].Marks.Count());
        QCOMPARE(pressed.Points(), clicked.Points());
        // Something happened at all.
        QVERIFY(pressed.Cells()[s.Y][s.X].Value != -1 || pressed.Cells()[s.Y][s.X].Marks.Count() > 0 ||
                presses.size() == 2);
    }

    // The panel and the selected cell, where the focus stays, tell what the number keys
    // do; Tab's switch is read out as a new description of that cell.
    void valueModeIsTold() {
        FakeHost host;
        TGame game(host);
        LoadBoard(game, 1, {});
        TBoardView board(game);
        board.resize(451, 325);
        TNumberPanel panel(game);
        game.SelectCell(4, 2);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&panel);
        QVERIFY(!game.ValueActive());
        const QString marks = QStringLiteral("Zahlentasten schalten Notizen um");
        const QString values = QStringLiteral("Zahlentasten tragen Zahlen ein");
        QCOMPARE(iface->text(QAccessible::Description), marks);
        QCOMPARE(Cell(&board, 2, 4)->text(QAccessible::Description), marks);
        // Only the selected cell: the others are not read out with it.
        QCOMPARE(Cell(&board, 0, 0)->text(QAccessible::Description), QString());
        game.ToggleValueActive();
        QCOMPARE(iface->text(QAccessible::Description), values);
        QCOMPARE(Cell(&board, 2, 4)->text(QAccessible::Description), values);

        seen.clear();
        AnnounceValueMode(&panel, &board);
        QCOMPARE(int(seen.size()), 3);
        QCOMPARE(seen[0].type, QAccessible::DescriptionChanged);
        QCOMPARE(seen[0].object, &board);
        QCOMPARE(seen[0].child, 2 * 9 + 4);
        QCOMPARE(seen[0].name, QStringLiteral("Zeile 3, Spalte 5: leer"));
        QCOMPARE(seen[0].description, values);
        QCOMPARE(seen[1].type, QAccessible::DescriptionChanged);
        QCOMPARE(seen[1].object, &panel);
        QCOMPARE(seen[1].description, values);
        QCOMPARE(seen[2].type, QAccessible::Alert);

        // No cell selected (a finished game): the panel alone.
        game.SelectCell(-1, -1);
        seen.clear();
        AnnounceValueMode(&panel, &board);
        QCOMPARE(int(seen.size()), 2);
        QCOMPARE(seen[0].object, &panel);
    }

    // A screen reader's press on the button that completes the board returns before the
    // name entry opens: the bridge must not wait inside the call for a modal dialog.
    void pressReturnsBeforeTheNameEntry() {
        FakeHost host;
        TGame game(host);
        LoadBoard(game, 1,
                  {".34678912", "672195348", "198342567", "859761423", "426853791", "713924856", "961537284",
                   "287419635", "345286179"});
        game.SelectCell(0, 0);
        TNumberPanel panel(game);
        panel.resize(460, 32);
        panel.show();
        QAccessibleInterface* five = QAccessible::queryAccessibleInterface(&panel)->child(4);
        QCOMPARE(five->text(QAccessible::Name), QStringLiteral("5 als Zahl"));
        five->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        const auto asked = [&host] { return std::count(host.Calls.begin(), host.Calls.end(), "askName"); };
        QCOMPARE(asked(), 0);
        QVERIFY(!game.Finished());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(asked(), 1);
        QVERIFY(game.Finished());
        QCOMPARE(game.Cells()[0][0].Value, 5);
    }

    void floatingPanelIsNamed() {
        FakeHost host;
        TGame game(host);
        LoadBoard(game, 1, {});
        QWidget window;
        TForm2 panel(game, QPoint(20, 20), &window);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&panel);
        QVERIFY(iface != nullptr);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    }
};

QTEST_MAIN(AccessibleTest)
#include "AccessibleTest.moc"
