// SPDX-License-Identifier: GPL-3.0-or-later
// The main window "TForm1": menu, toolbar, board, number panel and status bar. It owns
// the game and is the game's host: the rules ask it for status texts, repaints, the
// error sound and the end-of-game dialogs.
//
// Its members are defined in three units of shell/, one per concern:
//   Form1.cpp    the window: layout, window bounds, the key filter, the host interface;
//   Actions.cpp  the command surface: menu and toolbar from one table, their handlers;
//   Session.cpp  start-up and shutdown, with the files and settings of a run (TSession).
#pragma once

#include "Game.h"
#include "GameHost.h"
#include "Session.h"

#include <QMainWindow>
#include <QRect>
#include <QSet>
#include <QTimer>

#include <array>
#include <string>

class QAction;
class QActionGroup;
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

class TForm1 : public QMainWindow, public IGameHost {
    Q_OBJECT
public:
    // appDir: the program's folder with a trailing separator, where the session finds its
    // files. The constructor is the window's creation: it restores the settings and
    // loads or generates a game.
    explicit TForm1(const std::string& appDir, QWidget* parent = nullptr);
    // The same with the files chosen already.
    TForm1(const std::string& appDir, const TSessionFiles& files, QWidget* parent = nullptr);
    ~TForm1() override;

    // The windows created after this one (steps 3 and 4 of the start).
    void AttachWindows(TInfo* info, TForm2* form2, TScore* score, TEingabe* eingabe, THelp* help);
    // Shutdown: stops the clock, keeps or deletes the automatic save, writes the settings.
    void FormDestroy();

    TGame& Game() { return game_; }
    TSession& Session() { return session_; }
    const std::string& AppDir() const { return session_.AppDir(); }
    QRect SavedBounds() const { return savedBounds_; }

    // ---- Window, for the session ----
    // Step 1 of the start: the progress bar inside the first status panel.
    void PlaceProgressBar();
    // The bounds of the normal window, then maximised if asked; never below the minimum.
    void ApplyBounds(const QRect& bounds, bool maximized);
    // The bounds of the normal window as they stand now, and whether it is maximised.
    QRect NormalBounds();
    bool IsMaximized() const { return windowState().testFlag(Qt::WindowMaximized); }
    // Where the floating panel was when it was last shown, in the window's client area.
    QPoint FloatingPanelPos() const { return floatingPanelPos_; }
    // Checks the one size and level item and button each that the game's shape and level name.
    void CheckShapeAndLevel();

    // ---- Commands ----
    void M_NewClick();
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
    void FormResize();
    // Saves under a confirmed name, refusing "Default.sav" in the game's own folder.
    void SaveUnder(const QString& fileName);
    // The file name the save dialog proposes: "Game vom <date> <time>.sav" in the
    // regional formats, with every colon turned into a dash.
    static QString ProposedSaveName(const QDateTime& now);

    // ---- Parts, named as the game has always named them ----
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

    // ---- IGameHost ----
    void SetStatusText(TStatusPanel panel, const std::string& text) override;
    void RepaintStatusBar() override;
    void InvalidateBoard() override;
    void SetProgressMax(int max) override;
    void SetProgress(int position) override;
    void ProcessPendingEvents() override;
    void PlayErrorSound() override;
    void ClockChanged(bool running) override;
    void ClipboardStateChanged(bool copyAvailable, bool pasteAvailable) override;
    void SetBoardEnabled(bool enabled) override;
    void BeginNewGame() override;
    void EndNewGame() override;
    std::string AskPlayerName() override;
    void ShowHighscore(const THighscore& entry) override;
    void GameLoaded() override;

    // For the tests: the error sound can be replaced by something silent.
    std::function<void()> ErrorSound;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    // Menu and toolbar, from the command table of Actions.cpp.
    void CreateMenu();
    void CreateToolBar();
    void SetCommandsEnabled(bool enabled);
    void SetFloatingPanelWidth();
    // Runs a modal dialog with the clock stopped, and lets the clock go on afterwards
    // unless the game is over.
    template <typename Show> void WithClockStopped(Show show);
    void RememberNormalBounds();
    // Applies the saved bounds, moved onto the screen where they would reach off it.
    void PlaceOnScreen();

    TGame game_;
    TSession session_;
    QRect savedBounds_;
    // Where PlaceOnScreen put the window when that differs from the saved bounds.
    QRect placedBounds_;
    bool applyingBounds_ = false;
    QPoint floatingPanelPos_{20, 20};
    QSet<int> pressedKeys_;
    QWidget* client_ = nullptr;
    TInfo* info_ = nullptr;
    TForm2* form2_ = nullptr;
    TScore* score_ = nullptr;
    TEingabe* eingabe_ = nullptr;
    THelp* help_ = nullptr;
};

} // namespace sudoku
