// SPDX-License-Identifier: GPL-3.0-or-later
// The main window itself: its parts and windows and their layout, the window's bounds,
// the key filter that lets the window see every key first, the host interface the rules
// report to, and what the session asks of the window. The commands are in Actions.cpp,
// start-up and shutdown in Session.cpp.
#include "Form1.h"

#include "BoardKeys.h"
#include "BoardView.h"
#include "Eingabe.h"
#include "ErrorBox.h"
#include "ErrorSound.h"
#include "Form2.h"
#include "Help.h"
#include "Highscore.h"
#include "Info.h"
#include "KeyCodes.h"
#include "NumberPanel.h"
#include "ProgBar.h"
#include "ProgramIcon.h"
#include "QtText.h"
#include "Score.h"
#include "StatusBar.h"
#include "SystemColors.h"
#include "ViewAccessible.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

namespace sudoku {

namespace {

constexpr int NumberPanelHeight = 32;
const QSize MinimumWindowSize(460, 455);

} // namespace

TForm1::TForm1(const std::string& appDir, QWidget* parent)
    : TForm1(appDir, PrepareFileLocations(appDir), parent) {}

TForm1::TForm1(const std::string& appDir, const TFileLocations& files, QWidget* parent)
    : QMainWindow(parent), IGameHost(), appDir_(appDir), files_(files), game_(*this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Sudoku"));
    setWindowIcon(ProgramIcon());
    setMinimumSize(MinimumWindowSize);
    // The client area: toolbar, the board's area, the number panel and the status bar, stacked.
    auto* central = new QWidget(this);
    auto* stack = new QVBoxLayout(central);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    client_ = new QWidget(central);
    client_->setObjectName(QStringLiteral("BoardArea"));
    client_->setAutoFillBackground(true);
    client_->setPalette(white);
    PB = new TBoardView(game_, client_);
    P_Zahlen = new TNumberPanel(game_, central);
    P_Zahlen->setFixedHeight(NumberPanelHeight);
    SB = new TStatusBar(central);
    stack->addWidget(client_, 1);
    stack->addWidget(P_Zahlen);
    stack->addWidget(SB);
    setCentralWidget(central);
    PlaceProgressBar();

    CreateMenu();
    CreateToolBar();
    stack->insertWidget(0, TB);

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { game_.Timer1Timer(); });
    windowSystemTimer_.setSingleShot(true);
    windowSystemTimer_.setInterval(1000);
    connect(&windowSystemTimer_, &QTimer::timeout, this, [this] { normalBounds_.SystemDone(); });
    ErrorSound = PlayErrorSoundAndWait;

    // The windows that belong to this one: info, the floating panel over the client
    // area, highscores, help; the name entry when it is first asked for (Eingabe()).
    info_ = new TInfo(this);
    form2_ = new TForm2(game_, floatingPanelPos_, central);
    score_ = new TScore(this);
    help_ = new THelp(appDir_, this);
    // A word from the help (the start page opened in the desktop's browser) goes where
    // the game's own messages go.
    connect(help_, &THelp::Message, this, [this](const QString& text) { game_.ShowMessage(FromQ(text)); });
    connect(PB, &TBoardView::FloatingPanelVisibilityRequested, form2_, &QWidget::setVisible);
    // The panel lies translucent over the board, so repainting the panel repaints the board
    // beneath it. Only a board repaint after a change the panel shows asks for the panel;
    // with every one, the two would keep each other busy while the player does nothing.
    connect(PB, &TBoardView::FloatingPanelRepaintRequested, form2_, [this] {
        if (!floatingPanelStale_) return;
        floatingPanelStale_ = false;
        form2_->update();
    });
    qApp->installEventFilter(this);
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
}

void TForm1::PlaceProgressBar() {
    PBar = new TProgBar(SB);
    PBar->setObjectName(QStringLiteral("PBar"));
    PBar->setGeometry(3, 2, 100, TStatusBar::BarHeight - 4);
    // One continuous bar in the selection colour inside a black outline, on the status
    // bar's own colour.
    PBar->SetBarColor(SystemColor(TSystemColor::Highlight, PBar->palette()));
    PBar->SetBorderStyle(TProgBar::sbsSingle);
    PBar->SetSmooth(true);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A close request always stops a running generation, but is itself refused then.
    game_.RequestAbort();
    if (game_.Generating()) {
        event->ignore();
        return;
    }
    floatingPanelPos_ = form2_->pos();
    closed_ = true;
    event->accept();
}

// ---- Window bounds ----

void TForm1::ApplyBounds(const QRect& bounds, bool maximized) {
    PlaceOnScreen(bounds);
    if (maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

QRect TForm1::NormalBounds() {
    RememberNormalBounds();
    return normalBounds_.Kept();
}

void TForm1::PlaceOnScreen(const QRect& saved) {
    const QRect wanted(saved.x(), saved.y(), std::max(saved.width(), MinimumWindowSize.width()),
                       std::max(saved.height(), MinimumWindowSize.height()));
    QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    // The frame is not known before the window is shown; a usual title bar and border.
    const QMargins frame(4, 30, 4, 4);
    const QRect placed = screen == nullptr
                             ? wanted
                             : FitOntoScreen(wanted, frame, screen->availableGeometry(), MinimumWindowSize);
    applyingBounds_ = true;
    setGeometry(placed);
    applyingBounds_ = false;
    // Until the player moves or sizes the window, the settings keep the bounds of the last run.
    normalBounds_.Start(saved, placed);
}

void TForm1::RememberNormalBounds() {
    // Only moves and sizes of the normal window count; maximized or minimized bounds never do.
    if (applyingBounds_ || windowState() != Qt::WindowNoState || !isVisible()) return;
    normalBounds_.Moved(geometry());
}

void TForm1::WindowSystemMoves() {
    // A window manager places a window it shows, or restores, within a few tens of
    // milliseconds; a second leaves room for a busy desktop, and a player hardly moves
    // the window that soon.
    normalBounds_.SystemMoving();
    windowSystemTimer_.start();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    WindowSystemMoves();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RememberNormalBounds();
    P_Zahlen->update();
}

void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RememberNormalBounds();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Keys that come up in another window never reach the filter.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        ctrlDown_ = false;
        pressedKeys_.clear();
    }
    if (event->type() != QEvent::WindowStateChange) return;
    WindowSystemMoves();
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMinimized = change->oldState().testFlag(Qt::WindowMinimized);
    const bool isMinimized = windowState().testFlag(Qt::WindowMinimized);
    if (isMinimized && !wasMinimized)
        game_.StopClock(); // AppMinimize
    else if (wasMinimized && !isMinimized)
        game_.ResumeClock(); // AppRestore
}

void TForm1::LayOutBoard() {
    const int g = game_.GridSize();
    if (g <= 0) return;
    // The board's area: the client area between toolbar and number panel.
    const TBoardLayout layout = LayoutBoard(g, client_->width(), client_->height(), 0, 0, 0);
    if (layout.CellWidth > 0 && layout.CellHeight > 0)
        PB->setGeometry(layout.Bounds.Left, layout.Bounds.Top, layout.Bounds.Width(), layout.Bounds.Height());
}

void TForm1::FormResize() {
    LayOutBoard();
    const TPoint selected = game_.Selected();
    game_.SelectCell(selected.X, selected.Y);
}

// ---- Keys: the window sees every key first ----

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The board's area changes size with the window and the docked bars: lay the board out.
    if (watched == client_ && type == QEvent::Resize) {
        FormResize();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this || !isActiveWindow()) return false;
    // Each key event reaches the filter once per widget it passes; take it at the window.
    if (widget != QApplication::focusWidget() && !(QApplication::focusWidget() == nullptr && widget == this))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Control) ctrlDown_ = type == QEvent::KeyPress;
    if (type == QEvent::KeyPress) {
        // A number typed with Ctrl enters a value. Ctrl counts when it was held as the key
        // went down, as with a Ctrl latched by StickyKeys or let go a moment early, or
        // when it is still held as the key comes up.
        const bool ctrl = ctrlDown_ || key->modifiers().testFlag(Qt::ControlModifier);
        if (!key->isAutoRepeat() || !pressedKeys_.contains(key->key())) pressedKeys_.insert(key->key(), ctrl);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
            A_ValueActiveExecute();
            return true;
        }
        if (FormKeyDown(game_, GameKeyCode(*key), M_Panik->isChecked()) == TKeyDownResult::CloseWindow)
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
    if (key->isAutoRepeat()) return false;
    // A key whose press ran a shortcut (Ctrl+C, Ctrl+V) never reached us; its release
    // must not enter a number too ("C" is 12 on the larger boards).
    const auto pressed = pressedKeys_.constFind(key->key());
    if (pressed == pressedKeys_.cend()) return false;
    const bool ctrlAtPress = pressed.value();
    pressedKeys_.erase(pressed);
    FormKeyUp(game_, GameKeyCode(*key),
              ctrlAtPress || ctrlDown_ || key->modifiers().testFlag(Qt::ControlModifier));
    return false;
}

void TForm1::SetFloatingPanelWidth() {
    if (game_.GridSize() > 0) form2_->resize(9 * game_.GridSize() + 5, form2_->height());
}

// ---- IGameHost ----

void TForm1::GameChanged(const TGame&, TChanges changes) {
    if (changes.Has(TChange::NewGameBegins)) {
        PB->hide();
        TB->setEnabled(false);
        SetCommandsEnabled(false);
    }
    if (changes.Has(TChange::Shape)) {
        CheckShapeAndLevel();
        SetFloatingPanelWidth();
        LayOutBoard();
    }
    if (changes.Has(TChange::BoardInput)) PB->setEnabled(game_.BoardTakesInput());
    if (changes.Has(TChange::Board)) PB->update();
    constexpr TChanges PanelShows =
        TChange::Shape | TChange::Board | TChange::ShowPossibilities | TChange::Selection;
    if (!(changes & PanelShows).Empty()) floatingPanelStale_ = true;
    if (changes.Has(TChange::ShowPossibilities)) {
        M_ShowPossibilities->setChecked(game_.ShowPossibilities());
        TB_Zeigen->setChecked(game_.ShowPossibilities());
    }
    if (changes.Has(TChange::Selection)) {
        A_Copy->setEnabled(game_.CopyAvailable());
        A_Paste->setEnabled(game_.PasteAvailable());
    }
    if (changes.Has(TChange::Board) || changes.Has(TChange::Selection)) AnnounceBoardChanges(PB);
    if (changes.Has(TChange::ValueMode)) {
        P_Zahlen->update();
        AnnounceValueMode(P_Zahlen);
    }
    if (changes.Has(TChange::NewGameEnds)) {
        SetCommandsEnabled(true);
        PB->show();
        LayOutBoard();
        P_Zahlen->update();
        P_Zahlen->show();
        TB->setEnabled(true);
    }
    if (changes.Has(TChange::Progress)) {
        PBar->SetMax(game_.ProgressMax());
        PBar->SetPosition(game_.Progress());
        callsUntilClock_ = 0;
    }
    static constexpr struct {
        TChange Change;
        TStatusPanel Panel;
    } Texts[] = {{TChange::PointsText, TStatusPanel::Points},
                 {TChange::TimeText, TStatusPanel::Time},
                 {TChange::MessageText, TStatusPanel::Message}};
    for (const auto& text : Texts)
        if (changes.Has(text.Change)) SB->SetPanelText(text.Panel, ToQ(game_.StatusText(text.Panel)));
    if (changes.Has(TChange::Clock)) {
        if (game_.ClockRunning())
            Timer1.start();
        else
            Timer1.stop();
    }
}

void TForm1::RepaintStatusBar() {
    SB->repaint();
}

void TForm1::ProcessPendingEvents() {
    // The generator asks before every attempt, tens of thousands of times for a large
    // board, and a pass through the event loop costs microseconds even when nothing
    // waits. Nothing that arrives is held back longer than a fifth of a millisecond,
    // below the timers' own resolution and far below what a player could notice.
    // Even reading the clock costs more than most attempts, which only draw a number the
    // cell cannot take. An attempt that takes long places a number or clears a box, and
    // the progress report that follows it, before the next cell, sends the next call to
    // the clock (GameChanged); in between, every 64th call reads it.
    if (--callsUntilClock_ > 0) return;
    callsUntilClock_ = 64;
    if (sinceLastPass_.isValid() && sinceLastPass_.nsecsElapsed() < 200'000) return;
    QCoreApplication::processEvents();
    sinceLastPass_.start();
}

void TForm1::PlayErrorSound() {
    if (ErrorSound) ErrorSound();
}

std::string TForm1::AskPlayerName() {
    return FromQ(Eingabe().AskName());
}

TEingabe& TForm1::Eingabe() {
    // Only a won game asks for a name. Built at start-up, the dialog's line edit would load
    // a face of its own before the window's first paint.
    if (eingabe_ == nullptr) eingabe_ = new TEingabe(this);
    return *eingabe_;
}

void TForm1::ShowHighscore(const THighscore& entry) {
    score_->AddEntry(entry);
    score_->SelectTab(entry.GameSize);
    score_->FillList();
    score_->exec();
}

// ---- ISessionWindow ----

bool TForm1::PanicKeyActive() const {
    return M_Panik->isChecked();
}

void TForm1::SetPanicKeyActive(bool active) {
    M_Panik->setChecked(active);
}

void TForm1::PlaceFloatingPanel(QPoint position) {
    form2_->move(position);
    floatingPanelPos_ = position;
}

void TForm1::ReadHighscores(const std::string& fileName) {
    score_->Read(fileName);
}

void TForm1::WriteHighscores() {
    score_->Write();
}

void TForm1::ShowErrorBox(const QString& text) {
    // At exit the window is gone from the screen; the box then stands on its own.
    sudoku::ShowErrorBox(closed_ ? nullptr : this, text);
}

} // namespace sudoku
