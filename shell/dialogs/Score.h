// SPDX-License-Identifier: GPL-3.0-or-later
// The highscore dialog "Highscore": one tab per board shape, each listing that shape's
// entries by points. It owns the eight highscore lists for the whole run: it reads
// "Score.lst" at start and writes it back at exit. Its tabs, list and button are made when
// it is first shown or asked for them: most runs never show it, and a list view is the
// most costly thing the window would otherwise build before its first paint.
#pragma once

#include "files/HighscoreFile.h"

#include <QDialog>
#include <QIcon>
#include <QString>

#include <array>
#include <string>

class QLocale;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace sudoku {

// An OLE Automation date (days since 1899-12-30, local time) as the regional date-time
// text: the short date, a blank and the long time, the time left out at exact midnight.
// Empty for a value no calendar date belongs to (NaN, infinite, beyond the years 1..9999).
QString OleDateText(double date, const QLocale& locale);

class TScore : public QDialog {
    Q_OBJECT

public:
    // An empty dialog; Read fills it.
    explicit TScore(QWidget* parent);
    // FormCreate: the dialog with the highscore file "Score.lst" (its full path) read.
    TScore(const std::string& fileName, QWidget* parent);
    // FormDestroy: writes the file that was read, unless Write did so already.
    ~TScore() override;

    // Reads the highscore file if it exists. A damaged file keeps the records before the
    // damage; the error is shown in the error box and the run goes on.
    void Read(const std::string& fileName);
    // Writes the lists to the file that was read, an empty file when there are no
    // entries. A failure is shown in the error box; nothing leaves this function.
    void Write();
    // The same without a box and without a call into the toolkit, and only when an entry
    // was added since the file was read: for an end of the run whose display has gone.
    // Returns the error's text, empty when there is none.
    std::string WriteIfChanged() noexcept;

    // Appends to the list of entry.GameSize; an entry of no known shape is not kept.
    void AddEntry(const THighscore& entry);
    // Selects the tab of a shape, 0..7, and shows its list.
    void SelectTab(int gameSize);
    // Refills LV from the list of the selected tab, highest points first.
    void FillList();

    // The row order: +1 when Item2 has more points than Item1, -1 when fewer, 0 when equal.
    static int LVCompare(const THighscore& Item1, const THighscore& Item2);

    // The entry a row of LV shows, or nullptr for a row that is not there.
    const THighscore* RowEntry(int row) const;

    THighscoreLists HighscoreLists;

    // Recentred over the parent every time it is shown, like the other dialogs.
    void setVisible(bool visible) override;

    // The dialog's parts, made on first use.
    QTabWidget* Tab();
    QTableWidget* LV();
    QPushButton* B_Close();
    // The tab pictures, one per shape in GameSize order.
    std::array<QIcon, ShapeCount> ImageList1;

private:
    void Build();
    // Builds the parts and fills the list, once.
    void EnsureBuilt();
    // Fires when the player picks another tab (or SelectTab picks one).
    void TabChange(int index);
    void B_CloseClick();
    // Writes the file that was read, once; the error's text, empty when there is none.
    std::string WriteOnce() noexcept;

    QTabWidget* tab_ = nullptr;
    QTableWidget* lv_ = nullptr;
    QPushButton* bClose_ = nullptr;
    std::string fileName_;
    bool readFailed_ = false;
    // Whether Write still has to run for the file that was read.
    bool unwritten_ = false;
    // Whether an entry was added since.
    bool changed_ = false;
};

} // namespace sudoku
