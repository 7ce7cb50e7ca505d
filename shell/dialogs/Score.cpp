// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/Score.h"

#include <cstdio>

#include "files/FileError.h"
#include "files/FileIo.h"
#include "shell/common/TimeFormat.h"
#include "shell/common/ToolbarPictures.h"
#include "shell/dialogs/ErrorBox.h"
#include "widgets/DesignFaces.h"

#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

namespace sudoku {

namespace {

constexpr qint64 MSecsPerDay = 24 * 60 * 60 * 1000;
// The first and the last day a date-time text can name: 0001-01-01 and 9999-12-31.
constexpr double FirstOleDay = -693593.0;
constexpr double LastOleDay = 2958465.0;

enum TColumn { ColName, ColPoints, ColDate };

// "3 x 3" and the like.
QString ShapeCaption(int shape) {
    const std::string_view caption = Shapes[shape].Caption;
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

} // namespace

QString OleDateText(double date, const QLocale& locale) {
    if (!std::isfinite(date) || date < FirstOleDay || date >= LastOleDay + 1.0) return {};
    // Before 1899-12-30 the whole part counts the days back while the fraction still
    // counts the time forward from midnight.
    const double whole = std::trunc(date);
    qint64 days = static_cast<qint64>(whole);
    qint64 msecs = std::llround(std::fabs(date - whole) * MSecsPerDay);
    if (msecs >= MSecsPerDay) {
        msecs -= MSecsPerDay;
        ++days;
    }
    if (days > static_cast<qint64>(LastOleDay)) return {};
    const QDate day = QDate(1899, 12, 30).addDays(days);
    return DateTimeText(day, QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)), locale);
}

TScore::TScore(const std::string& fileName, QWidget* parent) : TScore(parent) {
    Read(fileName);
}

TScore::TScore(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Highscore"));
    // The pixel layout was made for 8-point Tahoma; the larger desktop default would cut
    // the button captions, and a wider face the dates in their column.
    LoadDesignFaces();
    QFont dialogFont = font();
    dialogFont.setFamily(QStringLiteral("Tahoma"));
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    setFixedSize(416, 374);

    for (int shape = 0; shape < ShapeCount; ++shape)
        ImageList1[shape] = ToolbarIcon(PictureFirstShape + shape);
}

void TScore::Build() {
    // The tabs only choose the list; the one list view lies on top of their common page.
    tab_ = new QTabWidget(this);
    tab_->setGeometry(15, 12, 390, 321);
    tab_->setIconSize(QSize(16, 16));
    // The tabs show only pictures; a screen reader names each by its shape.
    for (int shape = 0; shape < ShapeCount; ++shape) {
        tab_->addTab(new QWidget, ImageList1[shape], QString());
        tab_->tabBar()->setAccessibleTabName(shape, ShapeCaption(shape));
    }

    lv_ = new QTableWidget(0, 3, tab_);
    lv_->setGeometry(9, 29, 370, 281);
    lv_->setShowGrid(true);
    lv_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv_->setSelectionMode(QAbstractItemView::SingleSelection);
    lv_->setWordWrap(false);
    lv_->verticalHeader()->hide();
    lv_->verticalHeader()->setMinimumSectionSize(1);
    lv_->verticalHeader()->setDefaultSectionSize(lv_->fontMetrics().height() + 4);
    QHeaderView* header = lv_->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    const struct {
        const char* caption;
        int width;
        Qt::Alignment alignment;
    } columns[] = {
        {"Name", 140, Qt::AlignLeft}, {"Punkte", 80, Qt::AlignRight}, {"Datum", 120, Qt::AlignLeft}};
    for (int column = 0; column < 3; ++column) {
        auto* item = new QTableWidgetItem(QString::fromUtf8(columns[column].caption));
        item->setTextAlignment(columns[column].alignment | Qt::AlignVCenter);
        lv_->setHorizontalHeaderItem(column, item);
        lv_->setColumnWidth(column, columns[column].width);
    }
    lv_->raise();

    bClose_ = new QPushButton(QStringLiteral("Schließen"), this);
    bClose_->setGeometry(327, 340, 75, 25);
    bClose_->setDefault(true);

    connect(tab_, &QTabWidget::currentChanged, this, &TScore::TabChange);
    connect(bClose_, &QPushButton::clicked, this, &TScore::B_CloseClick);
}

void TScore::EnsureBuilt() {
    if (tab_ != nullptr) return;
    Build();
    FillList();
}

QTabWidget* TScore::Tab() {
    EnsureBuilt();
    return tab_;
}

QTableWidget* TScore::LV() {
    EnsureBuilt();
    return lv_;
}

QPushButton* TScore::B_Close() {
    EnsureBuilt();
    return bClose_;
}

void TScore::Read(const std::string& fileName) {
    fileName_ = fileName;
    unwritten_ = true;
    try {
        ReadHighscores(fileName_, HighscoreLists);
    } catch (const TFileError& error) {
        readFailed_ = true;
        ShowErrorBox(parentWidget(),
                     FileErrorText(QString::fromUtf8(error.what()), fileName_) +
                         QStringLiteral("\n\nBeim Beenden wird die Datei als %1 aufbewahrt und neu "
                                        "geschrieben.")
                             .arg(QuotedFileName(fileName_ + ".bak")));
    }
    // Lists not built yet are filled when they are.
    if (tab_ != nullptr) FillList();
}

TScore::~TScore() {
    Write();
}

void TScore::Write() {
    const std::string error = WriteOnce();
    if (error.empty()) return;
    // The owner may be half torn down by now, so the error box stands on its own.
    try {
        ShowErrorBox(nullptr, QString::fromStdString(error));
    } catch (...) {
    }
}

std::string TScore::WriteIfChanged() noexcept {
    return changed_ ? WriteOnce() : std::string();
}

std::string TScore::WriteOnce() noexcept {
    if (!unwritten_) return {};
    unwritten_ = false;
    try {
        // A list that could not be read completely may still hold records nobody can reach
        // now; it moves aside as "Score.lst.bak" instead of being overwritten.
        // When even that fails, the file stays as it is.
        if (readFailed_) KeepAsBackup(fileName_);
        WriteHighscores(fileName_, HighscoreLists);
        return {};
    } catch (const std::exception& error) {
        try {
            return error.what();
        } catch (...) {
            return "Stream-Schreibfehler";
        }
    }
}

void TScore::setVisible(bool visible) {
    // Without this QDialog keeps the place of the last showing once it has one.
    if (visible) {
        EnsureBuilt();
        setAttribute(Qt::WA_Moved, false);
    }
    QDialog::setVisible(visible);
}

void TScore::AddEntry(const THighscore& entry) {
    if (entry.GameSize < 0 || entry.GameSize >= ShapeCount) return;
    HighscoreLists[entry.GameSize].push_back(entry);
    changed_ = true;
}

void TScore::SelectTab(int gameSize) {
    if (gameSize < 0 || gameSize >= ShapeCount) return;
    Tab()->setCurrentIndex(gameSize);
}

int TScore::LVCompare(const THighscore& Item1, const THighscore& Item2) {
    if (Item2.Points > Item1.Points) return 1;
    if (Item2.Points < Item1.Points) return -1;
    return 0;
}

void TScore::FillList() {
    if (tab_ == nullptr) Build();
    lv_->setUpdatesEnabled(false);
    lv_->clearSelection();
    lv_->setRowCount(0);

    const int shape = std::max(tab_->currentIndex(), 0);
    // Named with its shape, so a screen reader entering the list hears whose list it is.
    lv_->setAccessibleName(QStringLiteral("Highscoreliste ") + ShapeCaption(shape));
    const std::vector<THighscore>& list = HighscoreLists[shape];
    std::vector<std::size_t> order(list.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable, so equal points keep the order in which they were earned.
    std::stable_sort(order.begin(), order.end(),
                     [&list](std::size_t a, std::size_t b) { return LVCompare(list[a], list[b]) < 0; });

    const QLocale locale;
    lv_->setRowCount(static_cast<int>(order.size()));
    for (int row = 0; row < static_cast<int>(order.size()); ++row) {
        const THighscore& entry = list[order[row]];
        auto* name = new QTableWidgetItem(QString::fromStdString(entry.Name));
        name->setData(Qt::UserRole, static_cast<qulonglong>(order[row]));
        auto* points = new QTableWidgetItem(QString::number(entry.Points));
        points->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* date = new QTableWidgetItem(OleDateText(entry.Date, locale));
        lv_->setItem(row, ColName, name);
        lv_->setItem(row, ColPoints, points);
        lv_->setItem(row, ColDate, date);
    }
    lv_->setUpdatesEnabled(true);
}

const THighscore* TScore::RowEntry(int row) const {
    // A list never built shows no rows.
    if (lv_ == nullptr) return nullptr;
    const QTableWidgetItem* item = lv_->item(row, ColName);
    if (item == nullptr) return nullptr;
    const std::vector<THighscore>& list = HighscoreLists[std::max(tab_->currentIndex(), 0)];
    const auto index = item->data(Qt::UserRole).toULongLong();
    return index < list.size() ? &list[index] : nullptr;
}

void TScore::TabChange(int) {
    FillList();
}

void TScore::B_CloseClick() {
    close();
}

} // namespace sudoku
