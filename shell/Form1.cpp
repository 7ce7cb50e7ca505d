#include "Form1.h"

#include "BoardKeys.h"
#include "BoardView.h"
#include "Eingabe.h"
#include "ErrorBox.h"
#include "ErrorSound.h"
#include "FileError.h"
#include "FileIo.h"
#include "Form2.h"
#include "Help.h"
#include "Highscore.h"
#include "Info.h"
#include "KeyCodes.h"
#include "NumberPanel.h"
#include "ProgBar.h"
#include "SavedGame.h"
#include "Score.h"
#include "Settings.h"
#include "StatusBar.h"
#include "SystemColors.h"
#include "ToolbarPictures.h"
#include "WindowPlacement.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>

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

TForm1::TForm1(const std::string& appDir, QWidget* parent)
    : QMainWindow(parent), IGameHost(), game_(*this), appDir_(appDir) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Sudoku"));
    setWindowIcon(ToolbarIcon(16));
    setMinimumSize(MinimumWindowSize);
    // Below the toolbar: the board's area, the number panel and the status bar, stacked.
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

void TForm1::CreateMenu() {
    QMenuBar* bar = menuBar();
    QMenu* spiel = bar->addMenu(QStringLiteral("&Spiel"));
    spiel->setObjectName(QStringLiteral("M_Spiel"));
    auto item = [this](QMenu* menu, const char* name, const QString& caption, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    M_Restart = item(spiel, "M_Restart", QStringLiteral("Neustart"), [this] { M_RestartClick(); });
    NeuesSpiel1 = item(spiel, "NeuesSpiel1", QStringLiteral("Neues Spiel"), [this] { M_NewClick(); });
    NeuesSpiel1->setShortcut(QKeySequence(Qt::Key_F2));
    spiel->addSeparator();
    M_Load = item(spiel, "M_Load", QStringLiteral("Laden"), [this] { M_LoadClick(); });
    M_Save = item(spiel, "M_Save", QStringLiteral("Speichern"), [this] { M_SaveClick(); });
    M_Score = item(spiel, "M_Score", QStringLiteral("Highscore anzeigen"), [this] { M_ScoreClick(); });
    spiel->addSeparator();

    QMenu* sizes = spiel->addMenu(QStringLiteral("Spielfeldgröße"));
    sizes->setObjectName(QStringLiteral("M_New"));
    auto* sizeGroup = new QActionGroup(this);
    static const char* sizeNames[ShapeCount] = {"M_2x4", "M_3x3", "M_2x5", "M_3x4",
                                                "M_3x5", "M_4x4", "M_4x5", "M_5x5"};
    for (int i = 0; i < ShapeCount; ++i) {
        QAction* a = item(sizes, sizeNames[i], ToQ(std::string(Shapes[i].Caption)), [this] { M_NewClick(); });
        a->setCheckable(true);
        sizeGroup->addAction(a);
        SizeItems[i] = a;
    }
    QMenu* levels = spiel->addMenu(QStringLiteral("Schwierigkeitsgrad"));
    levels->setObjectName(QStringLiteral("Schwirigkeitsgrad1"));
    auto* levelGroup = new QActionGroup(this);
    static const char* levelNames[LevelCount] = {"M_Easy", "M_Medium", "M_Hard", "M_Empty"};
    for (int i = 0; i < LevelCount; ++i) {
        QAction* a =
            item(levels, levelNames[i], ToQ(std::string(Levels[i].Caption)), [this] { M_NewClick(); });
        a->setCheckable(true);
        levelGroup->addAction(a);
        LevelItems[i] = a;
    }
    SizeItems[1]->setChecked(true);
    LevelItems[0]->setChecked(true);
    spiel->addSeparator();
    M_ShowPossibilities = item(spiel, "M_ShowPossibilities", QStringLiteral("Zeige Möglichkeiten"),
                               [this] { M_ShowPossibilitiesClick(); });
    M_ShowPossibilities->setCheckable(true);
    M_Panik = spiel->addAction(QStringLiteral("Paniktaste aktiv"));
    M_Panik->setObjectName(QStringLiteral("M_Panik"));
    M_Panik->setCheckable(true);
    spiel->addSeparator();
    M_Quit = item(spiel, "M_Quit", QStringLiteral("Beenden"), [this] { close(); });

    QMenu* edit = bar->addMenu(QStringLiteral("&Bearbeiten"));
    edit->setObjectName(QStringLiteral("M_Bearbeiten"));
    A_Copy = item(edit, "A_Copy", QStringLiteral("Kopieren"), [this] { game_.A_CopyExecute(); });
    A_Copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    A_Copy->setStatusTip(QStringLiteral("Die selektierten Möglichkeiten in die Zwischenablage einfügen."));
    A_Copy->setToolTip(A_Copy->statusTip());
    A_Copy->setIcon(ToolbarIcon(2));
    A_Copy->setIconVisibleInMenu(false);
    A_Paste = item(edit, "A_Paste", QStringLiteral("Einfügen"), [this] { game_.A_PasteExecute(); });
    A_Paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    A_Paste->setStatusTip(QStringLiteral("Einfügen der zuvor kopierten Möglichkeiten."));
    A_Paste->setToolTip(A_Paste->statusTip());
    A_Paste->setIcon(ToolbarIcon(3));
    A_Paste->setIconVisibleInMenu(false);
    A_Copy->setEnabled(false);
    A_Paste->setEnabled(false);

    QMenu* help = bar->addMenu(QStringLiteral("&Hilfe"));
    help->setObjectName(QStringLiteral("M_Hilfe"));
    M_Help = item(help, "M_Help", QStringLiteral("Hilfe"), [this] { M_HelpClick(); });
    M_Info = item(help, "M_Info", QStringLiteral("Info"), [this] { M_HilfeClick(); });
}

void TForm1::CreateToolBar() {
    TB = addToolBar(QStringLiteral("TB"));
    TB->setObjectName(QStringLiteral("TB"));
    TB->setMovable(false);
    TB->setFloatable(false);
    TB->setIconSize(QSize(16, 16));
    TB->setContextMenuPolicy(Qt::PreventContextMenu);
    TB->toggleViewAction()->setVisible(false);
    auto button = [this](const char* name, int picture, int tag, const QString& hint) {
        QAction* a = TB->addAction(ToolbarIcon(picture), hint);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(hint);
        a->setProperty("Tag", tag);
        connect(a, &QAction::triggered, this, [this, tag] { TB_Click(tag); });
        return a;
    };
    TB_NeuStarten = button("TB_NeuStarten", 0, 80, QStringLiteral("aktuelles Spiel neu starten"));
    TB_NeuesSpiel = button("TB_NeuesSpiel", 1, 90, QStringLiteral("neues Spiel initialisieren"));
    TB->addSeparator();
    TB->addAction(A_Copy);
    TB->addAction(A_Paste);
    TB->addSeparator();
    static const char* sizeNames[ShapeCount] = {"TB_2x4", "TB_3x3", "TB_2x5", "TB_3x4",
                                                "TB_3x5", "TB_4x4", "TB_4x5", "TB_5x5"};
    auto* sizeGroup = new QActionGroup(this);
    for (int i = 0; i < ShapeCount; ++i) {
        SizeButtons[i] = button(sizeNames[i], 4 + i, ShapeTagBase + i, ToQ(std::string(Shapes[i].Hint)));
        SizeButtons[i]->setCheckable(true);
        sizeGroup->addAction(SizeButtons[i]);
    }
    TB->addSeparator();
    static const char* levelNames[LevelCount] = {"TB_Easy", "TB_Medium", "TB_Hard", "TB_Empty"};
    auto* levelGroup = new QActionGroup(this);
    for (int i = 0; i < LevelCount; ++i) {
        LevelButtons[i] = button(levelNames[i], 12 + i, LevelTagBase + i, ToQ(std::string(Levels[i].Hint)));
        LevelButtons[i]->setCheckable(true);
        levelGroup->addAction(LevelButtons[i]);
    }
    TB->addSeparator();
    TB_Zeigen = TB->addAction(ToolbarIcon(16), QStringLiteral("Zeige Möglichkeiten (fast die Lösung ;) )"));
    TB_Zeigen->setObjectName(QStringLiteral("TB_Zeigen"));
    TB_Zeigen->setCheckable(true);
    TB_Zeigen->setProperty("Tag", 0);
    connect(TB_Zeigen, &QAction::triggered, this, [this] { TB_ZeigenClick(); });
    TB_Icon = button("TB_Icon", 17, 300, QString());
    TB_Icon->setToolTip(QString());
    // Classic 23 x 22 buttons, so the whole bar fits the narrowest window without folding.
    for (QAction* a : TB->actions())
        if (QWidget* w = TB->widgetForAction(a); w != nullptr && !a->isSeparator()) w->setFixedSize(23, 22);
    TB->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 1px; }"
                                     "QToolBar::separator { width: 8px; }"));
}

// ---- Start-up ----

void TForm1::FormCreate() {
    // 1. The progress bar inside the first status panel.
    PBar = new TProgBar(SB);
    PBar->setObjectName(QStringLiteral("PBar"));
    PBar->setGeometry(3, 2, 100, TStatusBar::BarHeight - 4);
    // One continuous bar in the selection colour inside a black outline, on the status
    // bar's own colour.
    PBar->SetBarColor(SystemColor(TSystemColor::Highlight, PBar->palette()));
    PBar->SetBorderStyle(TProgBar::sbsSingle);
    PBar->SetSmooth(true);
    // 2.
    game_.CopySource = {-1, -1};
    game_.ValueActive = false;
    // A save killed half-way leaves its temporary file behind; the files themselves are whole.
    RemoveLeftoverTempFiles(appDir_);
    // 4. The settings of the last run.
    TSettings settings;
    settings.Read(appDir_ + "Sudoku.ini");
    game_.GameSize = settings.GameSize;
    game_.GameMode = settings.GameMode;
    M_ShowPossibilities->setChecked(settings.ShowPossibilities);
    game_.ShowPossibilities = settings.ShowPossibilities;
    M_Panik->setChecked(settings.Panik);
    game_.ValueActive = settings.ValueActive;
    TB_Zeigen->setChecked(M_ShowPossibilities->isChecked());
    savedBounds_ = QRect(settings.Left, settings.Top, settings.Width, settings.Height);
    PlaceOnScreen();
    if (settings.Maximized) setWindowState(windowState() | Qt::WindowMaximized);
    floatingPanelPos_ = QPoint(settings.Left_I, settings.Top_I);
    // 5.
    P_Zahlen->ClearPressedButton();
    // 6.
    CheckShapeAndLevel();
    // 7. The game of the last run, or a new one.
    const std::string autosave = appDir_ + "Default.sav";
    bool loaded = false;
    if (FileExists(autosave)) {
        try {
            LoadGame(game_, autosave);
            loaded = true;
        } catch (const TFileError& error) {
            // A damaged automatic save must not keep the game from starting, nor be
            // overwritten at exit: it moves aside first, perhaps someone can mend it.
            ShowErrorBox(this, DamagedAutosaveText(ToQ(error.what()), autosave));
        }
    }
    if (!loaded) M_NewClick();
}

QString TForm1::DamagedAutosaveText(const QString& error, const std::string& autosave) {
    QString text = ErrorBoxText(error) + QStringLiteral("\n\n");
    try {
        KeepAsBackup(autosave);
        return text + QStringLiteral("Die Datei wurde als \"") + ToQ(autosave) +
               QStringLiteral(".bak\" aufbewahrt; ein neues Spiel beginnt.");
    } catch (const TFileError& renameError) {
        keepAutosave_ = true;
        return text + ErrorBoxText(ToQ(renameError.what())) +
               QStringLiteral("\nSie wird beim Beenden nicht überschrieben; ein neues Spiel beginnt.");
    }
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

void TForm1::CheckShapeAndLevel() {
    const int size = game_.GameSize;
    const int mode = game_.GameMode;
    for (int i = 0; i < ShapeCount; ++i) {
        SizeItems[i]->setChecked(i == size);
        SizeButtons[i]->setChecked(i == size);
    }
    for (int i = 0; i < LevelCount; ++i) {
        LevelItems[i]->setChecked(i == mode);
        LevelButtons[i]->setChecked(i == mode);
    }
}

// ---- Shutdown ----

void TForm1::closeEvent(QCloseEvent* event) {
    // A close request always stops a running generation, but is itself refused then.
    game_.AbortRequested = true;
    if (game_.Generating) {
        event->ignore();
        return;
    }
    if (form2_ != nullptr) floatingPanelPos_ = form2_->pos();
    event->accept();
}

void TForm1::FormDestroy() {
    game_.StopClock();
    const std::string autosave = appDir_ + "Default.sav";
    try {
        if (keepAutosave_) {
            // The damaged file of the start could not be moved aside: it stays as it is.
        } else if (game_.Finished) {
            std::remove(autosave.c_str());
        } else if (game_.GridSize > 0) {
            SaveGame(game_, autosave);
        }
    } catch (const TFileError& error) {
        // The settings stay as they were in this run; the rest of the shutdown goes on.
        ShowErrorBox(nullptr, ToQ(error.what()));
        return;
    }
    TSettings settings;
    settings.GameSize = game_.GameSize;
    settings.GameMode = game_.GameMode;
    settings.ShowPossibilities = M_ShowPossibilities->isChecked();
    settings.Panik = M_Panik->isChecked();
    settings.ValueActive = game_.ValueActive;
    RememberNormalBounds();
    settings.Left = savedBounds_.x();
    settings.Top = savedBounds_.y();
    settings.Width = savedBounds_.width();
    settings.Height = savedBounds_.height();
    settings.Left_I = floatingPanelPos_.x();
    settings.Top_I = floatingPanelPos_.y();
    settings.Maximized = windowState().testFlag(Qt::WindowMaximized);
    try {
        settings.Write(appDir_ + "Sudoku.ini");
    } catch (const TFileError& error) {
        ShowErrorBox(nullptr, ToQ(error.what()));
    }
}

// ---- Window bounds ----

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

// ---- Commands ----

void TForm1::SetCommandsEnabled(bool enabled) {
    for (QAction* a : {M_Restart, NeuesSpiel1, M_Load, M_Save})
        a->setEnabled(enabled);
    for (QAction* a : SizeItems)
        a->setEnabled(enabled);
    for (QAction* a : LevelItems)
        a->setEnabled(enabled);
    if (!enabled) {
        A_Copy->setEnabled(false);
        A_Paste->setEnabled(false);
    }
}

void TForm1::M_NewClick() {
    if (game_.Generating) return;
    int size = -1;
    int mode = -1;
    for (int i = 0; i < ShapeCount; ++i)
        if (SizeItems[i]->isChecked()) size = i;
    for (int i = 0; i < LevelCount; ++i)
        if (LevelItems[i]->isChecked()) mode = i;
    game_.M_NewClick(size, mode);
}

void TForm1::M_RestartClick() {
    game_.M_RestartClick();
}

void TForm1::TB_Click(int tag) {
    if (game_.Generating) return;
    if (tag == 80) {
        M_RestartClick();
    } else if (tag == 90) {
        M_NewClick();
    } else if (tag >= ShapeTagBase && tag < ShapeTagBase + ShapeCount) {
        SizeItems[tag - ShapeTagBase]->setChecked(true);
        M_NewClick();
    } else if (tag >= LevelTagBase && tag < LevelTagBase + LevelCount) {
        LevelItems[tag - LevelTagBase]->setChecked(true);
        M_NewClick();
    } else if (tag == 300) {
        M_HilfeClick();
    }
}

void TForm1::M_ShowPossibilitiesClick() {
    TB_Zeigen->setChecked(M_ShowPossibilities->isChecked());
    game_.ShowPossibilities = M_ShowPossibilities->isChecked();
    PB->update();
}

void TForm1::TB_ZeigenClick() {
    M_ShowPossibilities->setChecked(!M_ShowPossibilities->isChecked());
    M_ShowPossibilitiesClick();
}

void TForm1::A_ValueActiveExecute() {
    game_.ValueActive = !game_.ValueActive;
    P_Zahlen->update();
}

void TForm1::M_LoadClick() {
    if (game_.Generating) return;
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Laden"), ToQ(appDir_),
                                                      QStringLiteral("gespeicherte Spiele (*.sav)"));
    if (file.isEmpty()) return;
    try {
        LoadGame(game_, FromQ(file));
    } catch (const TFileError& error) {
        ShowErrorBox(this, ToQ(error.what()));
    }
}

QString TForm1::ProposedSaveName(const QDateTime& now) {
    const QLocale locale;
    QString text = locale.toString(now.date(), QLocale::ShortFormat);
    if (now.time() != QTime(0, 0)) {
        // The long time format without a time zone, as the regional settings write a time.
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove(QRegularExpression(QStringLiteral("\\s*t+")));
        text += QLatin1Char(' ') + locale.toString(now.time(), format.trimmed());
    }
    QString name = QStringLiteral("Game vom ") + text + QStringLiteral(".sav");
    return name.replace(QLatin1Char(':'), QLatin1Char('-'));
}

void TForm1::SaveUnder(const QString& fileName) {
    // The automatic save belongs to the game; only letters A to Z are compared without case.
    const QString reserved = ToQ(appDir_) + QStringLiteral("default.sav");
    auto fold = [](QString s) {
        for (QChar& c : s)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
        return s;
    };
    if (fold(fileName) == fold(reserved)) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                        QStringLiteral("Der Dateiname \"Default.sav\" darf nicht benutzt werden.\n\n"
                                       "Das Spiel wird nicht gesichert!"),
                        QMessageBox::NoButton, this);
        box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
        box.exec();
        return;
    }
    try {
        SaveGame(game_, FromQ(fileName));
    } catch (const TFileError& error) {
        ShowErrorBox(this, ToQ(error.what()));
    }
}

void TForm1::M_SaveClick() {
    if (game_.Generating || game_.GridSize == 0) return;
    QFileDialog dialog(this, QStringLiteral("Speichern"), ToQ(appDir_),
                       QStringLiteral("gespeicherte Spiele (*.sav)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(ProposedSaveName(QDateTime::currentDateTime()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    SaveUnder(dialog.selectedFiles().constFirst());
}

template <typename Show> void TForm1::WithClockStopped(Show show) {
    game_.StopClock();
    show();
    game_.ResumeClock();
}

void TForm1::M_ScoreClick() {
    if (score_ == nullptr) return;
    WithClockStopped([this] {
        score_->FillList();
        score_->exec();
    });
}

void TForm1::M_HelpClick() {
    if (help_ == nullptr) return;
    WithClockStopped([this] { help_->ShowHelp(); });
}

void TForm1::M_HilfeClick() {
    if (info_ == nullptr) return;
    WithClockStopped([this] { info_->exec(); });
}

void TForm1::SetFloatingPanelWidth() {
    if (form2_ != nullptr && game_.GridSize > 0) form2_->resize(9 * game_.GridSize + 5, form2_->height());
}

// ---- IGameHost ----

void TForm1::SetStatusText(int panel, const std::string& text) {
    SB->SetPanelText(panel, ToQ(text));
}

void TForm1::RepaintStatusBar() {
    SB->repaint();
}

void TForm1::InvalidateBoard() {
    if (PB != nullptr) PB->update();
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
