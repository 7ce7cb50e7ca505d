// SPDX-License-Identifier: GPL-3.0-or-later
// The main window "TForm1": menu, toolbar, board, number panel and status bar, and the
// windows that belong to it (info, floating panel, highscores, name entry, help). It
// owns the game and is the game's host: the rules say what changed, and the window shows
// it; they ask it for the error sound and the end-of-game dialogs.
//
// Its members are defined in two units of shell/, one per concern:
//   Form1.cpp    the window: its parts and their layout, window bounds, the key filter,
//                the host interface and the session's interface;
//   Actions.cpp  the command surface: menu and toolbar from one table, their handlers.
// Start-up and shutdown with the files of a run are the session's (Session.cpp).
#pragma once

#include "FileLocations.h"
#include "Game.h"
#include "GameHost.h"
#include "SessionWindow.h"
#include "WindowPlacement.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMainWindow>
#include <QRect>
#include <QTimer>

#include <array>
#include <functional>
#include <string>

class QAction;
class QToolBar;

namespace sudoku {

class TBoardView;
class TProgBar;
class TStatusBar;
class TNumberPanel;
class TForm2;
class TScore;
class TEingabe;
class TInfo;
class THelp;

class TForm1 : public QMainWindow, public IGameHost, public ISessionWindow {
    Q_OBJECT
public:
    // appDir: the program's folder with a trailing separator, where the help viewer is;
    // files: where the game's files are. Builds the window with all its parts and
    // windows; the session restores the settings and starts the game afterwards.
    TForm1(const std::string& appDir, const TFileLocations& files, QWidget* parent = nullptr);
    // The same with the files chosen for the program's folder (FileLocations.h).
    explicit TForm1(const std::string& appDir, QWidget* parent = nullptr);
    ~TForm1() override;

    TGame& Game() override { return game_; }
    const TGame& Game() const { return game_; }
    const TFileLocations& Files() const { return files_; }

    // ---- Commands ----
    void M_NewClick() override;
    void M_RestartClick();
    void M_LoadClick();
    void M_SaveClick();
    void M_ScoreClick();
    void M_HelpClick();
    void M_HilfeClick();
    void M_QuitClick();
    void A_CopyExecute();
    void A_PasteExecute();
    void M_ShowPossibilitiesClick();
    void TB_ZeigenClick();
    void TB_Click(int tag);
    void A_ValueActiveExecute();
    // A size change of the board's area: the board is laid out again, and the selection is
    // re-applied, which re-evaluates copy and paste.
    void FormResize();
    // Saves under a confirmed name, refusing "Default.sav" in the game's own folder.
    void SaveUnder(const QString& fileName);
    // Loads the chosen file; one that cannot be read is named in the error box, and the
    // game stays as it was.
    void LoadFrom(const QString& fileName);
    // The file name the save dialog proposes: "Game vom <date> <time>.sav" in the
    // regional formats, with every colon turned into a dash.
    static QString ProposedSaveName(const QDateTime& now);

    // ---- Parts, by the names the rules give them ----
    TBoardView* PB = nullptr;
    TProgBar* PBar = nullptr;
    TStatusBar* SB = nullptr;
    QToolBar* TB = nullptr;
    TNumberPanel* P_Zahlen = nullptr;
    QTimer Timer1;
    std::array<QAction*, ShapeCount> SizeItems{};   // M_2x4 .. M_5x5
    std::array<QAction*, LevelCount> LevelItems{};  // M_Easy .. M_Empty
    std::array<QAction*, ShapeCount> SizeButtons{}; // TB_2x4 .. TB_5x5
    std::array<QAction*, LevelCount> LevelButtons{};
    QAction* M_Restart = nullptr;
    QAction* NeuesSpiel1 = nullptr;
    QAction* M_Load = nullptr;
    QAction* M_Save = nullptr;
    QAction* M_Score = nullptr;
    QAction* M_ShowPossibilities = nullptr;
    QAction* M_Panik = nullptr;
    QAction* M_Quit = nullptr;
    QAction* M_Help = nullptr;
    QAction* M_Info = nullptr;
    QAction* A_Copy = nullptr;
    QAction* A_Paste = nullptr;
    QAction* TB_NeuStarten = nullptr;
    QAction* TB_NeuesSpiel = nullptr;
    QAction* TB_Zeigen = nullptr;
    QAction* TB_Icon = nullptr;

    // The windows that belong to the main window, built with it; the name entry when it
    // is first asked for.
    TInfo& Info() { return *info_; }
    TForm2& Form2() { return *form2_; }
    TScore& Score() { return *score_; }
    TEingabe& Eingabe();
    THelp& Help() { return *help_; }

    // For the tests: the error sound can be replaced by something silent.
    std::function<void()> ErrorSound;

    // ---- IGameHost ----
    void GameChanged(const TGame& game, TChanges changes) override;
    void RepaintStatusBar() override;
    void ProcessPendingEvents() override;
    void PlayErrorSound() override;
    std::string AskPlayerName() override;
    void ShowHighscore(const THighscore& entry) override;

    // ---- ISessionWindow ----
    bool PanicKeyActive() const override;
    void SetPanicKeyActive(bool active) override;
    void ApplyBounds(const QRect& bounds, bool maximized) override;
    QRect NormalBounds() override;
    // For a moment after the window is shown or its state changes, its moves are the
    // window system's; afterwards they are the player's.
    bool WindowSystemMoving() const { return normalBounds_.SystemIsMoving(); }
    bool IsMaximized() const override { return windowState().testFlag(Qt::WindowMaximized); }
    void PlaceFloatingPanel(QPoint position) override;
    QPoint FloatingPanelPos() const override { return floatingPanelPos_; }
    void ReadHighscores(const std::string& fileName) override;
    void WriteHighscores() override;
    void ShowErrorBox(const QString& text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Step one of the window's creation: the progress bar inside the first status panel.
    void PlaceProgressBar();
    // Menu and toolbar, from the command table of Actions.cpp.
    void CreateMenu();
    void CreateToolBar();
    void SetCommandsEnabled(bool enabled);
    // Checks the one size and level item and button each that the game's shape and level name.
    void CheckShapeAndLevel();
    void SetFloatingPanelWidth();
    // Places the board in its area for the game's shape, with cells as large as it allows.
    void LayOutBoard();
    // Runs a modal dialog with the clock stopped, and lets the clock go on afterwards
    // unless the game is over.
    template <typename Show> void WithClockStopped(Show show);
    void RememberNormalBounds();
    // Applies the saved bounds, moved onto the screen where they would reach off it.
    void PlaceOnScreen(const QRect& saved);
    // The window was shown or its state changed: for a moment its moves are the window
    // system's, not the player's.
    void WindowSystemMoves();

    std::string appDir_;
    TFileLocations files_;
    TGame game_;
    TNormalBounds normalBounds_;
    QTimer windowSystemTimer_;
    bool applyingBounds_ = false;
    // Set once a close request was granted.
    bool closed_ = false;
    QPoint floatingPanelPos_{20, 20};
    // The keys that went down while the window had them, each with whether Ctrl was held
    // as it went down.
    QHash<int, bool> pressedKeys_;
    // Ctrl as the key events tell it, not as the keyboard is by the time an event is handled.
    bool ctrlDown_ = false;
    QWidget* client_ = nullptr;
    TInfo* info_ = nullptr;
    TForm2* form2_ = nullptr;
    TScore* score_ = nullptr;
    TEingabe* eingabe_ = nullptr;
    THelp* help_ = nullptr;
    // Whether the game changed what the floating panel shows since the board last asked
    // the panel to repaint.
    bool floatingPanelStale_ = true;
    // For ProcessPendingEvents: when the event loop last ran, and how many more calls
    // pass before the clock is read again.
    QElapsedTimer sinceLastPass_;
    int callsUntilClock_ = 0;
};

} // namespace sudoku
