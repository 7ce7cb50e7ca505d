// SPDX-License-Identifier: GPL-3.0-or-later
// The main window "TForm1": it builds its parts (menu and toolbar, board, number panel,
// status bar with the progress bar) and the windows that belong to it (info, floating
// panel, highscores, name entry, help), lays them out, and routes what the game reports
// to the parts that show it. It owns the game and is the game's host; it is also what
// the session sees of the window (SessionWindow.h).
//
// Its neighbours in shell/window/: Commands (the menu and toolbar table), KeyRouting (a
// key's way to the game), GameFiles ("Laden" and "Speichern"), StatusBar,
// WindowPlacement (the window's bounds on the screen), WindowSettings (the settings as
// the window has them), EventPump (the events a long generation lets through).
#pragma once

#include "core/Game.h"
#include "core/GameHost.h"
#include "shell/window/EventPump.h"
#include "shell/window/GameFiles.h"
#include "shell/window/SessionWindow.h"
#include "shell/window/WindowSettings.h"

#include <QMainWindow>
#include <QRect>
#include <QTimer>

#include <functional>
#include <string>

class QToolBar;

namespace sudoku {

class TBoardView;
class TCommands;
class TProgBar;
class TStatusBar;
class TNumberPanel;
class TForm2;
class TScore;
class TEingabe;
class TInfo;
class THelp;
enum class TCommand : int;

namespace test {
struct TForm1Probe;
}

class TForm1 : public QMainWindow, public IGameHost, public ISessionWindow {
    Q_OBJECT
public:
    // appDir: the program's folder with a trailing separator, where the help viewer is;
    // files: where the player's saved games are. Builds the window with all its parts and
    // windows; the session restores the settings and starts the game afterwards.
    TForm1(const std::string& appDir, const TSaveFiles& files, QWidget* parent = nullptr);
    ~TForm1() override;

    const TGame& Game() const override { return game_; }
    const TSaveFiles& SaveFiles() const { return files_; }
    // Shows the window with the floating panel raised over the board.
    void ShowOnScreen();
    // The error sound; the tests and the picture tool replace it by something silent.
    void SetErrorSound(std::function<void()> sound) { errorSound_ = std::move(sound); }

    // ---- Commands ----
    // "Neues Spiel": a new game of the shape and level the game has.
    void M_NewClick() override;
    // A new game of the chosen shape and level (the size and level items and buttons).
    void NewGame(int size, int mode);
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

    // The windows that belong to the main window, built with it; the name entry when it
    // is first asked for.
    TInfo& Info() { return *info_; }
    TForm2& Form2() { return *form2_; }
    TScore& Score() { return *score_; }
    TEingabe& Eingabe();
    THelp& Help() { return *help_; }

    // For a moment after the window is shown or its state changes, its moves are the
    // window system's; afterwards they are the player's.
    bool WindowSystemMoving() const { return settings_->SystemIsMoving(); }

    // ---- IGameHost ----
    void GameChanged(const TGame& game, TChanges changes) override;
    void RepaintStatusBar() override;
    void ProcessPendingEvents() override;
    void PlayErrorSound() override;
    std::string AskPlayerName() override;
    void ShowHighscore(const THighscore& entry) override;

    // ---- ISessionWindow ----
    void RestoreSettings(const TSettings& settings) override;
    TSettings CurrentSettings() override { return settings_->Current(); }
    TSettings KnownSettings() const override { return settings_->Known(); }
    void LoadGame(const TSavedGame& saved) override { game_.ApplySavedGame(saved); }
    void StopClock() override { game_.StopClock(); }
    void ReadHighscores(const std::string& fileName) override;
    void WriteHighscores() override;
    std::string WriteChangedHighscores() noexcept override;
    void ShowErrorBox(const QString& text) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend struct test::TForm1Probe;

    // A command of the table that has a handler of its own.
    void RunCommand(TCommand command);
    // Places the board in its area for the game's shape, with cells as large as it allows,
    // and shows the floating panel where the cells are too small for their small glyphs.
    void LayOutBoard();
    // Runs a modal dialog with the clock stopped, and lets the clock go on afterwards
    // unless the game is over.
    template <typename Show> void WithClockStopped(Show show);

    std::string appDir_;
    TSaveFiles files_;
    TGame game_;

    // The parts, by the names the rules give them.
    QWidget* client_ = nullptr; // the board's area between toolbar and number panel
    TBoardView* PB = nullptr;
    TNumberPanel* P_Zahlen = nullptr;
    TStatusBar* SB = nullptr;
    TProgBar* PBar = nullptr;
    TCommands* commands_ = nullptr;
    QToolBar* TB = nullptr;
    QTimer* Timer1 = nullptr;
    std::function<void()> errorSound_;

    TWindowSettings* settings_ = nullptr;
    // Set once a close request was granted.
    bool closed_ = false;

    TInfo* info_ = nullptr;
    TForm2* form2_ = nullptr;
    TScore* score_ = nullptr;
    TEingabe* eingabe_ = nullptr;
    THelp* help_ = nullptr;
    TEventPump pump_;
};

} // namespace sudoku
