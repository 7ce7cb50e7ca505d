// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewAccessible.h"

#include "core/Game.h"
#include "view/BoardView.h"
#include "view/Form2.h"
#include "view/NumberPanel.h"
#include "widgets/AccessibleParts.h"
#include "widgets/CaptionAccessible.h"

#include <QStringList>

namespace sudoku {

namespace {

// Presents painted widgets to screen readers: the board as a table of cells, the number panel as a
// group of buttons and the floating panel as a named pane. A factory picks the interface by the
// widget's class, and names and descriptions are computed from the game's state when asked for. In
// the other direction, the announcing functions send events after a change. For the board they
// compare the present size, selection and cell name with those last told, which the board's
// interface remembers, and report only the differences.
QString Glyph(int number) {
    return QString(QLatin1Char(GlyphOf(number)));
}

// Entry k stands for the number k + 1, so entries 0 and 4 give the glyphs of 1 and 5. The loop
// stops at the smaller of grid size and set size, as the set may be longer than the board needs.
QString NumberList(const TBoolArray& set, int gridSize) {
    QStringList numbers;
    for (int k = 0; k < gridSize && k < static_cast<int>(set.size()); ++k)
        if (set[k]) numbers << Glyph(k + 1);
    return numbers.join(QStringLiteral(", "));
}

// One cell of the board as a table cell.
class TCellAccessible : public TAccessiblePart, public QAccessibleTableCellInterface {
public:
    // The grid size is fixed when the cell is made, and row and column are derived from it: index
    // 11 is row 1, column 2 on a grid of 9. A change of size therefore makes existing cells stale,
    // and AnnounceBoardChanges resets the parts.
    TCellAccessible(QWidget* board, int index, int gridSize)
        : TAccessiblePart(board, index), gridSize_(gridSize) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters because the result is a void pointer: with two base classes it must
        // point at the table cell part of the object, not at its start.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Index() % gridSize_; }
    int rowIndex() const override { return Index() / gridSize_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int gridSize_;
};

class TBoardAccessible : public TAccessibleParts, public QAccessibleTableInterface {
public:
    explicit TBoardAccessible(TBoardView* board)
        : TAccessibleParts(board, QAccessible::Table, QStringLiteral("Spielfeld")), board_(board) {}

    const TGame& Game() const { return board_->Game(); }
    int Size() const { return Game().GridSize(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the table interface is added here; other requests are left to the base class.
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return TAccessibleParts::interface_cast(type);
    }

    // Parts are numbered row by row. Without a board the count is 0, so no index is valid for the
    // functions below that divide by Size().
    int PartCount() const override { return Size() * Size(); }
    QAccessible::Role PartRole(int) const override { return QAccessible::Cell; }
    QString PartName(int index) const override {
        return CellAccessibleName(Game(), index / Size(), index % Size());
    }
    QRect PartRect(int index) const override {
        const int w = board_->CellWidth(), h = board_->CellHeight();
        // The cells start 5 pixels in from the board's top left. With cells of 40 by 40 on a grid
        // of 9, index 11 is column 2, row 1 and lies at (85, 45).
        return QRect(5 + index % Size() * w, 5 + index / Size() * h, w, h);
    }
    // The selected cell, where the focus stays, tells what the number keys do: Tab's
    // switch is read out as a change of its description.
    QString PartDescription(int index) const override {
        return index == SelectedIndex() ? ValueModeText(Game()) : QString();
    }
    QAccessible::State PartState(int index) const override {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        if (SelectedIndex() == index) {
            s.selected = true;
            // While another window is active the cell stays selected but does not claim the focus.
            s.focused = board_->window()->isActiveWindow();
        }
        return s;
    }
    QAccessibleInterface* MakePart(int index) const override {
        return new TCellAccessible(board_, index, Size());
    }

    // The selected cell's index, or -1.
    int SelectedIndex() const {
        const TPoint s = Game().Selected();
        // A selection outside the present grid counts as none, so a result of 0 or more can be
        // used as a part index without further checks.
        if (s.X < 0 || s.Y < 0 || s.X >= Size() || s.Y >= Size()) return -1;
        return s.Y * Size() + s.X;
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // The column needs its own check: on a grid of 9, row 0 with column 9 would otherwise wrap
        // to index 9, the first cell of row 1.
        if (row < 0 || column < 0 || row >= Size() || column >= Size()) return nullptr;
        return child(row * Size() + column);
    }
    int selectedCellCount() const override { return SelectedIndex() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (SelectedIndex() < 0) return {};
        return {child(SelectedIndex())};
    }
    QString columnDescription(int column) const override {
        // Rows and columns count from 0 in the interface but are spoken from 1, as in the cell
        // names.
        return QStringLiteral("Spalte %1").arg(column + 1);
    }
    QString rowDescription(int row) const override { return QStringLiteral("Zeile %1").arg(row + 1); }
    // At most one single cell is selected, so no row or column is ever reported as selected and
    // requests to select one are refused.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Size(); }
    int rowCount() const override { return Size(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // What was last told to a screen reader.
    int announcedSize = -1;
    // These survive from one announcement to the next because Qt caches the interface of an
    // object. An index of -1 means that no cell was told, so the next selected cell counts as new.
    int announcedIndex = -1;
    QString announcedName;

private:
    TBoardView* board_;
};

// The number panel: the upper row enters values, the lower one toggles marks.
class TNumberPanelAccessible : public TAccessibleParts {
public:
    explicit TNumberPanelAccessible(TNumberPanel* panel)
        : TAccessibleParts(panel, QAccessible::Grouping, QStringLiteral("Zahlenfeld")), panel_(panel) {}

    // The upper row's buttons come first, then the lower row's. With 9 numbers, index 12 is 12 % 9
    // = 3 in the lower row, the mark button for number 4. Without a board there are no parts, so
    // the remainders below never see a count of 0 for a valid index.
    int PartCount() const override { return 2 * panel_->Strip().Count; }
    QAccessible::Role PartRole(int) const override { return QAccessible::Button; }
    QString PartName(int index) const override {
        const int count = panel_->Strip().Count;
        return QStringLiteral("%1 als %2")
            .arg(Glyph(index % count + 1), index < count ? QStringLiteral("Zahl") : QStringLiteral("Notiz"));
    }
    QString text(QAccessible::Text t) const override {
        // A description set on the widget itself takes precedence over the mode text.
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return ValueModeText(panel_->Game());
        return TAccessibleParts::text(t);
    }
    QStringList PartActionNames(int) const override { return {QAccessibleActionInterface::pressAction()}; }
    // The press returns first and the click follows from the event loop: the last number
    // of a board opens the modal name entry, and a screen reader waits for its call to
    // come back (the bridge would stall until the dialog closes).
    void DoPartAction(int index, const QString&) const override {
        const int count = panel_->Strip().Count;
        // Uses the same coordinates as HitTest: the column counts from 0 and the half from 1, so
        // index 12 of 9 numbers becomes {3, 2}.
        const TPoint button{index % count, index < count ? 1 : 2};
        // The panel is also the context object, so Qt drops the queued click if the panel is
        // destroyed first. The button is captured by value because this function has returned by
        // then.
        QMetaObject::invokeMethod(
            panel_, [panel = panel_, button] { panel->ClickButton(button); }, Qt::QueuedConnection);
    }
    QRect PartRect(int index) const override {
        const TNumberStrip strip = panel_->Strip();
        const int middle = panel_->height() / 2;
        // Follows the painted layout, including the odd pixel of height that goes to the lower
        // row.
        const int left = strip.StripLeft + index % strip.Count * strip.ButtonWidth;
        return index < strip.Count ? QRect(left, 0, strip.ButtonWidth, middle)
                                   : QRect(left, middle, strip.ButtonWidth, panel_->height() - middle);
    }

private:
    TNumberPanel* panel_;
};

class TFloatingPanelAccessible : public QAccessibleWidget {
public:
    explicit TFloatingPanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}
    QString text(QAccessible::Text t) const override {
        // As with the number panel's description, a name set on the widget wins.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QStringLiteral("Möglichkeiten der gewählten Zelle");
        return QAccessibleWidget::text(t);
    }
};

// A null result tells Qt that this factory does not serve the object, so that others can be tried.
QAccessibleInterface* ViewFactory(const QString&, QObject* object) {
    if (auto* board = qobject_cast<TBoardView*>(object)) return new TBoardAccessible(board);
    if (auto* panel = qobject_cast<TNumberPanel*>(object)) return new TNumberPanelAccessible(panel);
    if (auto* floating = qobject_cast<TForm2*>(object)) return new TFloatingPanelAccessible(floating);
    return nullptr;
}

} // namespace

QString CellAccessibleName(const TGame& game, int row, int column) {
    QString name = QStringLiteral("Zeile %1, Spalte %2: ").arg(row + 1).arg(column + 1);
    // The row is checked before it is used to index the cells for the column check. A position
    // without a cell is still named, and spoken as empty.
    if (row < 0 || column < 0 || row >= static_cast<int>(game.Cells().size()) ||
        column >= static_cast<int>(game.Cells()[row].size()))
        return name + QStringLiteral("leer");
    const TCell& cell = game.Cells()[row][column];
    // A value hides everything else, and shown candidates take the place of the marks, so the
    // marks are spoken only while candidates are switched off. A given 5 in row index 1, column
    // index 2 reads "Zeile 2, Spalte 3: 5, vorgegeben".
    if (cell.Value > 0) {
        name += Glyph(cell.Value);
        if (cell.Given) name += QStringLiteral(", vorgegeben");
    } else if (game.ShowPossibilities()) {
        // An empty candidate list is said explicitly, since it means that no number is possible
        // here; an empty list of marks is simply left out.
        const QString candidates = NumberList(cell.Candidates, game.GridSize());
        name += candidates.isEmpty() ? QStringLiteral("leer, keine Möglichkeit")
                                     : QStringLiteral("leer, Möglichkeiten ") + candidates;
    } else {
        const QString marks = NumberList(cell.Marks, game.GridSize());
        name += marks.isEmpty() ? QStringLiteral("leer") : QStringLiteral("leer, Notizen ") + marks;
    }
    // Added to filled and empty cells alike.
    if (cell.Grouped) name += QStringLiteral(", gruppiert");
    return name;
}

// Both the selected cell and the number panel use this text as their description, so a switch of
// mode changes both.
QString ValueModeText(const TGame& game) {
    return game.ValueActive() ? QStringLiteral("Zahlentasten tragen Zahlen ein")
                              : QStringLiteral("Zahlentasten schalten Notizen um");
}

void InstallViewAccessibility() {
    // Repeated calls do nothing. The first should come before anything asks for these widgets'
    // interfaces, because Qt keeps the interface it has once made for an object.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(ViewFactory);
    InstallCaptionAccessibility();
}

void AnnounceValueMode(QWidget* numberPanel, TBoardView* board) {
    if (!AccessibilityListening()) return;
    // The focus stays on the board's selected cell: a screen reader reads out a change of
    // the focused object's description. An alert would be the plainer way, but the
    // desktop bridge of Qt 6.4 drops it.
    if (board != nullptr)
        if (auto* iface = dynamic_cast<TBoardAccessible*>(QAccessible::queryAccessibleInterface(board));
            iface != nullptr && iface->SelectedIndex() >= 0)
            NotifyPartChanged(board, iface->SelectedIndex(), QAccessible::DescriptionChanged);
    // The panel's description holds the mode text whether or not a cell is selected, so it is
    // reported independently of the board.
    if (numberPanel != nullptr) {
        QAccessibleEvent described(numberPanel, QAccessible::DescriptionChanged);
        SendAccessibleEvent(&described);
        QAccessibleEvent alert(numberPanel, QAccessible::Alert);
        SendAccessibleEvent(&alert);
    }
}

void AnnounceBoardChanges(TBoardView* board) {
    // Without a screen reader there is nobody to tell, and no interface is needed.
    if (board == nullptr || !AccessibilityListening()) return;
    // The cast gives null both when there is no interface and when the board has one of another
    // class.
    auto* iface = dynamic_cast<TBoardAccessible*>(QAccessible::queryAccessibleInterface(board));
    if (iface == nullptr) return;
    const int size = iface->Size();
    // The size comes first, so that stale parts are gone before any event names a cell by index.
    // Forgetting the index makes the selection be told again even if its number is unchanged:
    // index 20 is row 2, column 2 on a grid of 9, but row 1, column 4 on a grid of 16.
    if (size != iface->announcedSize) {
        iface->ResetParts();
        iface->announcedSize = size;
        iface->announcedIndex = -1;
        QAccessibleTableModelChangeEvent reset(board, QAccessibleTableModelChangeEvent::ModelReset);
        SendAccessibleEvent(&reset);
    }
    const int index = iface->SelectedIndex();
    const QString name = index >= 0 ? iface->PartName(index) : QString();
    // Another cell is told through selection and focus alone. Its name is recorded along with the
    // index, so that the next call does not report the same name as a change.
    if (index != iface->announcedIndex) {
        iface->announcedIndex = index;
        iface->announcedName = name;
        // Losing the selection sends no event, but it is recorded above, so selecting the same
        // cell again is announced.
        if (index < 0) return;
        NotifyPartChanged(board, index, QAccessible::Selection);
        NotifyPartChanged(board, index, QAccessible::Focus);
    } else if (index >= 0 && name != iface->announcedName) {
        // Reached only when the same cell stays selected and its spoken text differs, for instance
        // after a number was entered or a mark toggled.
        iface->announcedName = name;
        NotifyPartChanged(board, index, QAccessible::NameChanged);
    }
}

} // namespace sudoku
