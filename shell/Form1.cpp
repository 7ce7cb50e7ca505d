// SPDX-License-Identifier: GPL-3.0-or-later
// The main window itself: its parts and their layout, the window's bounds, the key
// filter that lets the window see every key first, and the host interface the rules
// talk to. The commands are in Actions.cpp, start-up and shutdown in Session.cpp.
#include "Form1.h"

#include "BoardKeys.h"
#include "BoardView.h"
#include "Eingabe.h"
#include "ErrorSound.h"
#include "Form2.h"
#include "Highscore.h"
#include "KeyCodes.h"
#include "NumberPanel.h"
#include "ProgBar.h"
#include "ProgramIcon.h"
#include "Score.h"
#include "StatusBar.h"
#include "SystemColors.h"
#include "ToolbarPictures.h"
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

QString ToQ(const std::string& text) {
    return QString::fromStdString(text);
}
std::string FromQ(const QString& text) {
    return text.toStdString();
}

} // namespace

TForm1::TForm1(const std::string& appDir, QWidget* parent) : TForm1(appDir, SessionFiles(appDir), parent) {}

TForm1::TForm1(const std::string& appDir, const TSessionFiles& files, QWidget* parent)
    : QMainWindow(parent), IGameHost(), game_(*this), session_(appDir, files) {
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

    CreateMenu();
    CreateToolBar();
    stack->insertWidget(0, TB);

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { game_.Timer1Timer(); });
    ErrorSound = PlayErrorSoundAndWait;
    connect(PB, &TBoardView::FloatingPanelVisibilityRequested, this, [this](bool visible) {
        if (form2_ != nullptr) form2_->setVisible(visible);
    });
    connect(PB, &TBoardView::FloatingPanelRepaintRequested, this, [this] {
        if (form2_ != nullptr) form2_->update();
    });
    qApp->installEventFilter(this);

    FormCreate();
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
}

// ---- Start-up and shutdown: the session runs them ----

void TForm1::FormCreate() {
    session_.Start(*this);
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

void TForm1::AttachWindows(TInfo* info, TForm2* form2, TScore* score, TEingabe* eingabe, THelp* help) {
    info_ = info;
    form2_ = form2;
    score_ = score;
    eingabe_ = eingabe;
    help_ = help;
    if (form2_ != nullptr) {
        floatingPanelPos_ = form2_->pos();
        SetFloatingPanelWidth();
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A close request always stops a running generation, but is itself refused then.
    game_.RequestAbort();
    if (game_.Generating) {
        event->ignore();
        return;
    }
    if (form2_ != nullptr) floatingPanelPos_ = form2_->pos();
    event->accept();
}

void TForm1::FormDestroy() {
    session_.Finish(*this);
}

// ---- Window bounds ----

void TForm1::ApplyBounds(const QRect& bounds, bool maximized) {
    savedBounds_ = bounds;
    PlaceOnScreen();
    if (maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

QRect TForm1::NormalBounds() {
    RememberNormalBounds();
    return savedBounds_;
}

void TForm1::PlaceOnScreen() {
    const QRect wanted(savedBounds_.x(), savedBounds_.y(),
                       std::max(savedBounds_.width(), MinimumWindowSize.width()),
                       std::max(savedBounds_.height(), MinimumWindowSize.height()));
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
    placedBounds_ = placed == wanted ? QRect() : placed;
}

void TForm1::RememberNormalBounds() {
    // Only moves and sizes of the normal window count; maximized or minimized bounds never do.
    if (applyingBounds_ || windowState() != Qt::WindowNoState || !isVisible()) return;
    if (!placedBounds_.isNull()) {
        if (geometry() == placedBounds_) return;
        placedBounds_ = QRect();
    }
    savedBounds_ = geometry();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    RememberNormalBounds();
    if (P_Zahlen != nullptr) P_Zahlen->update();
}

void TForm1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    RememberNormalBounds();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMinimized = change->oldState().testFlag(Qt::WindowMinimized);
    const bool isMinimized = windowState().testFlag(Qt::WindowMinimized);
    if (isMinimized && !wasMinimized)
        game_.StopClock(); // AppMinimize
    else if (wasMinimized && !isMinimized)
        game_.ResumeClock(); // AppRestore
}

void TForm1::FormResize() {
    const int g = game_.GridSize;
    if (g > 0 && PB != nullptr) {
        // The board's area: the client area between toolbar and number panel.
        const int clientWidth = client_->width();
        const TBoardLayout layout = LayoutBoard(g, clientWidth, client_->height(), 0, 0, 0);
        if (layout.CellWidth > 0 && layout.CellHeight > 0)
            PB->setGeometry(layout.Bounds.Left, layout.Bounds.Top, layout.Bounds.Width(),
                            layout.Bounds.Height());
    }
    game_.SelectCell(game_.Selected.X, game_.Selected.Y);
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
    if (type == QEvent::KeyPress) {
        pressedKeys_.insert(key->key());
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
    if (!pressedKeys_.remove(key->key())) return false;
    FormKeyUp(game_, GameKeyCode(*key), key->modifiers().testFlag(Qt::ControlModifier));
    return false;
}

void TForm1::SetFloatingPanelWidth() {
    if (form2_ != nullptr && game_.GridSize > 0) form2_->resize(9 * game_.GridSize + 5, form2_->height());
}

// ---- IGameHost ----

void TForm1::SetStatusText(TStatusPanel panel, const std::string& text) {
    SB->SetPanelText(panel, ToQ(text));
}

void TForm1::RepaintStatusBar() {
    SB->repaint();
}

void TForm1::InvalidateBoard() {
    if (PB == nullptr) return;
    PB->update();
    AnnounceBoardChanges(PB);
}

void TForm1::SetProgressMax(int max) {
    PBar->SetMax(max);
}

void TForm1::SetProgress(int position) {
    PBar->SetPosition(position);
}

void TForm1::ProcessPendingEvents() {
    // The generator asks before every attempt, tens of thousands of times for a large
    // board, and a pass through the event loop costs microseconds even when nothing
    // waits. Nothing that arrives is held back longer than a fifth of a millisecond,
    // below the timers' own resolution and far below what a player could notice.
    static QElapsedTimer sinceLastPass;
    if (sinceLastPass.isValid() && sinceLastPass.nsecsElapsed() < 200'000) return;
    QCoreApplication::processEvents();
    sinceLastPass.start();
}

void TForm1::PlayErrorSound() {
    if (ErrorSound) ErrorSound();
}

void TForm1::ClockChanged(bool running) {
    if (running)
        Timer1.start();
    else
        Timer1.stop();
}

void TForm1::ClipboardStateChanged(bool copyAvailable, bool pasteAvailable) {
    A_Copy->setEnabled(copyAvailable);
    A_Paste->setEnabled(pasteAvailable);
    // Every move of the selection passes here.
    AnnounceBoardChanges(PB);
}

void TForm1::SetBoardEnabled(bool enabled) {
    PB->setEnabled(enabled);
}

void TForm1::BeginNewGame() {
    PB->hide();
    TB->setEnabled(false);
    SetCommandsEnabled(false);
    CheckShapeAndLevel();
    SetFloatingPanelWidth();
    PB->update();
}

void TForm1::EndNewGame() {
    SetCommandsEnabled(true);
    PB->show();
    FormResize();
    P_Zahlen->update();
    P_Zahlen->show();
    TB->setEnabled(true);
}

std::string TForm1::AskPlayerName() {
    if (eingabe_ == nullptr) return {};
    return FromQ(eingabe_->AskName());
}

void TForm1::ShowHighscore(const THighscore& entry) {
    if (score_ == nullptr) return;
    score_->AddEntry(entry);
    score_->SelectTab(entry.GameSize);
    score_->FillList();
    score_->exec();
}

void TForm1::GameLoaded() {
    CheckShapeAndLevel();
    SetFloatingPanelWidth();
    FormResize();
}

} // namespace sudoku
