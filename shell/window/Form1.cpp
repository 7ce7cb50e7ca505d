// SPDX-License-Identifier: GPL-3.0-or-later
// The main window itself: its parts and windows and their layout, the window's bounds,
// the filter that lets the window see every key first, the host interface the rules
// report to, and what the session asks of the window.
#include "shell/window/Form1.h"

#include "core/Highscore.h"
#include "files/SavedGame.h"
#include "files/Settings.h"
#include "resources/ProgramIcon.h"
#include "shell/common/EventWatch.h"
#include "shell/common/QtText.h"
#include "shell/dialogs/Eingabe.h"
#include "shell/dialogs/ErrorBox.h"
#include "shell/dialogs/Help.h"
#include "shell/dialogs/Info.h"
#include "shell/dialogs/Score.h"
#include "shell/window/Commands.h"
#include "shell/window/ErrorSound.h"
#include "shell/window/KeyRouting.h"
#include "shell/window/StatusBar.h"
#include "view/BoardGeometry.h"
#include "view/BoardView.h"
#include "view/Form2.h"
#include "view/NumberPanel.h"
#include "view/ViewAccessible.h"
#include "widgets/ProgBar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace sudoku {

namespace {

constexpr int NumberPanelHeight = 32;
const QSize MinimumWindowSize(460, 455);

} // namespace

TForm1::TForm1(const std::string& appDir, const TSaveFiles& files, QWidget* parent)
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
    PBar = SB->PlaceProgressBar();

    commands_ =
        new TCommands(*this, central,
                      {[this](TCommand command) { RunCommand(command); }, [this](int tag) { TB_Click(tag); },
                       [this](int size) { NewGame(size, game_.GameMode()); },
                       [this](int mode) { NewGame(game_.GameSize(), mode); }});
    TB = commands_->ToolBar();
    stack->insertWidget(0, TB);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { game_.Timer1Timer(); });
    errorSound_ = PlayErrorSoundAndWait;

    // The windows that belong to this one: info, the floating panel over the client
    // area, highscores, help; the name entry when it is first asked for (Eingabe()).
    info_ = new TInfo(this);
    form2_ = new TForm2(game_, QPoint(TSettings().Left_I, TSettings().Top_I), central);
    score_ = new TScore(this);
    settings_ =
        new TWindowSettings(*this, MinimumWindowSize, *form2_, *commands_->Action(TCommand::M_Panik), game_);
    help_ = new THelp(appDir_, this);
    // A word from the help (the start page opened in the desktop's browser) goes where
    // the game's own messages go.
    connect(help_, &THelp::Message, this, [this](const QString& text) { game_.ShowMessage(FromQ(text)); });
    // The board's area changes size with the window and the docked bars: lay the board out.
    new TEventWatch(
        client_, QEvent::Resize, [this] { FormResize(); }, this);
    new TKeyRouting(*this, game_, [this] { return commands_->PanicKeyActive(); });
}

TForm1::~TForm1() = default;

void TForm1::ShowOnScreen() {
    // The panel's visibility is settled with the board's layout; it only has to lie above.
    form2_->raise();
    show();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A close request always stops a running generation, but is itself refused then.
    game_.RequestAbort();
    if (game_.Generating()) {
        event->ignore();
        return;
    }
    closed_ = true;
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    P_Zahlen->update();
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMinimized = change->oldState().testFlag(Qt::WindowMinimized);
    const bool isMinimized = windowState().testFlag(Qt::WindowMinimized);
    // A minimised game is not played: its clock stands still until it is restored.
    if (isMinimized && !wasMinimized)
        game_.StopClock();
    else if (wasMinimized && !isMinimized)
        game_.ResumeClock();
}

// ---- Layout ----

void TForm1::LayOutBoard() {
    const int g = game_.GridSize();
    if (g <= 0) return;
    // The board's area: the client area between toolbar and number panel.
    const TBoardLayout layout = LayoutBoard(g, client_->width(), client_->height(), 0, 0, 0);
    if (layout.CellWidth > 0 && layout.CellHeight > 0)
        PB->setGeometry(layout.Bounds.Left, layout.Bounds.Top, layout.Bounds.Width(), layout.Bounds.Height());
    // The cell size alone decides whether the small glyphs can be read on the board; while
    // a puzzle is generated the board is hidden, and the panel waits for its end.
    if (!game_.Generating()) form2_->setVisible(SmallFontSize(PB->CellHeight()) < 6);
}

void TForm1::FormResize() {
    LayOutBoard();
    const TPoint selected = game_.Selected();
    game_.SelectCell(selected.X, selected.Y);
}

// ---- IGameHost: what the game reports reaches each part once ----

void TForm1::GameChanged(const TGame&, TChanges changes) {
    if (changes.Has(TChange::NewGameBegins)) {
        PB->hide();
        TB->setEnabled(false);
        commands_->SetCommandsEnabled(false);
    }
    if (changes.Has(TChange::Shape)) {
        commands_->CheckShapeAndLevel(game_.GameSize(), game_.GameMode());
        if (game_.GridSize() > 0) form2_->resize(9 * game_.GridSize() + 5, form2_->height());
        LayOutBoard();
    }
    if (changes.Has(TChange::BoardInput)) PB->setEnabled(game_.BoardTakesInput());
    if (changes.Has(TChange::Board)) PB->update();
    // The panel lies translucent over the board: a repaint of the one repaints the other
    // beneath it, in the same pass.
    constexpr TChanges PanelShows =
        TChange::Shape | TChange::Board | TChange::ShowPossibilities | TChange::Selection;
    if (!(changes & PanelShows).Empty()) form2_->update();
    if (changes.Has(TChange::ShowPossibilities))
        commands_->SetShowPossibilitiesChecked(game_.ShowPossibilities());
    if (changes.Has(TChange::Selection))
        commands_->SetCopyPasteEnabled(game_.CopyAvailable(), game_.PasteAvailable());
    if (changes.Has(TChange::Board) || changes.Has(TChange::Selection)) AnnounceBoardChanges(PB);
    if (changes.Has(TChange::ValueMode)) {
        P_Zahlen->update();
        AnnounceValueMode(P_Zahlen, PB);
    }
    if (changes.Has(TChange::NewGameEnds)) {
        commands_->SetCommandsEnabled(true);
        PB->show();
        LayOutBoard();
        P_Zahlen->update();
        P_Zahlen->show();
        TB->setEnabled(true);
    }
    if (changes.Has(TChange::Progress)) {
        PBar->SetMax(game_.ProgressMax());
        PBar->SetPosition(game_.Progress());
        pump_.AfterProgress();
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
            Timer1->start();
        else
            Timer1->stop();
    }
}

void TForm1::RepaintStatusBar() {
    SB->repaint();
}

void TForm1::ProcessPendingEvents() {
    pump_.Pass();
}

void TForm1::PlayErrorSound() {
    if (errorSound_) errorSound_();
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

void TForm1::RestoreSettings(const TSettings& settings) {
    game_.RestoreSettings(settings.GameSize, settings.GameMode, settings.ShowPossibilities,
                          settings.ValueActive);
    settings_->Restore(settings);
}

void TForm1::ReadHighscores(const std::string& fileName) {
    score_->Read(fileName);
}

void TForm1::WriteHighscores() {
    score_->Write();
}

std::string TForm1::WriteChangedHighscores() noexcept {
    return score_->WriteIfChanged();
}

void TForm1::ShowErrorBox(const QString& text) {
    // At exit the window is gone from the screen; the box then stands on its own.
    sudoku::ShowErrorBox(closed_ ? nullptr : this, text);
}

// ---- Commands ----

void TForm1::RunCommand(TCommand command) {
    // The handler of each command of the table, in the order of TCommand; the panic key
    // and the toolbar buttons that go to TB_Click have none.
    using THandler = void (TForm1::*)();
    static constexpr THandler Handlers[CommandCount] = {&TForm1::M_RestartClick,
                                                        &TForm1::M_NewClick,
                                                        &TForm1::M_LoadClick,
                                                        &TForm1::M_SaveClick,
                                                        &TForm1::M_ScoreClick,
                                                        &TForm1::M_ShowPossibilitiesClick,
                                                        nullptr,
                                                        &TForm1::M_QuitClick,
                                                        &TForm1::A_CopyExecute,
                                                        &TForm1::A_PasteExecute,
                                                        &TForm1::M_HelpClick,
                                                        &TForm1::M_HilfeClick,
                                                        nullptr,
                                                        nullptr,
                                                        &TForm1::TB_ZeigenClick,
                                                        nullptr};
    if (const auto handler = Handlers[static_cast<int>(command)]) (this->*handler)();
}

void TForm1::M_NewClick() {
    NewGame(game_.GameSize(), game_.GameMode());
}

void TForm1::NewGame(int size, int mode) {
    if (game_.Generating()) return;
    game_.M_NewClick(size, mode);
}

void TForm1::M_RestartClick() {
    game_.M_RestartClick();
}

void TForm1::TB_Click(int tag) {
    if (game_.Generating()) return;
    if (tag == TagRestart)
        M_RestartClick();
    else if (tag == TagNewGame)
        M_NewClick();
    else if (tag >= TagFirstShape && tag < TagFirstShape + ShapeCount)
        NewGame(tag - TagFirstShape, game_.GameMode());
    else if (tag >= TagFirstLevel && tag < TagFirstLevel + LevelCount)
        NewGame(game_.GameSize(), tag - TagFirstLevel);
    else if (tag == TagInfo)
        M_HilfeClick();
}

void TForm1::M_QuitClick() {
    close();
}

void TForm1::A_CopyExecute() {
    game_.A_CopyExecute();
}

void TForm1::A_PasteExecute() {
    game_.A_PasteExecute();
}

void TForm1::M_ShowPossibilitiesClick() {
    // The toolbar button follows when the game reports the switch.
    game_.SetShowPossibilities(commands_->ShowPossibilitiesChecked());
}

void TForm1::TB_ZeigenClick() {
    commands_->Action(TCommand::M_ShowPossibilities)->setChecked(!commands_->ShowPossibilitiesChecked());
    M_ShowPossibilitiesClick();
}

void TForm1::A_ValueActiveExecute() {
    game_.ToggleValueActive();
}

void TForm1::M_LoadClick() {
    if (game_.Generating()) return;
    const QString file = AskFileToLoad(this, files_.SaveFolder);
    if (!file.isEmpty()) LoadFrom(file);
}

void TForm1::LoadFrom(const QString& fileName) {
    LoadGameFrom(this, game_, fileName);
}

void TForm1::SaveUnder(const QString& fileName) {
    SaveGameUnder(this, game_, fileName, files_.AutoSave);
}

void TForm1::M_SaveClick() {
    if (game_.Generating() || game_.GridSize() == 0) return;
    const QString file = AskFileToSave(this, files_.SaveFolder);
    if (!file.isEmpty()) SaveUnder(file);
}

template <typename Show> void TForm1::WithClockStopped(Show show) {
    game_.StopClock();
    show();
    game_.ResumeClock();
}

void TForm1::M_ScoreClick() {
    WithClockStopped([this] {
        score_->FillList();
        score_->exec();
    });
}

void TForm1::M_HelpClick() {
    WithClockStopped([this] { help_->ShowHelp(); });
}

void TForm1::M_HilfeClick() {
    WithClockStopped([this] { info_->exec(); });
}

} // namespace sudoku
