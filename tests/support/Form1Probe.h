// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' door into the main window: its parts by the names the rules give them, and
// the game it owns, which a test may drive directly where a player's way there would only
// be noise around the case.
#pragma once

#include "core/Game.h"
#include "shell/window/Commands.h"
#include "shell/window/Form1.h"

#include <QAction>
#include <QTimer>
#include <QToolBar>

#include <array>

namespace sudoku::test {

struct TForm1Parts {
    TGame& Game;
    TBoardView* PB;
    TProgBar* PBar;
    TStatusBar* SB;
    QToolBar* TB;
    TNumberPanel* P_Zahlen;
    QTimer* Timer1;
    std::array<QAction*, ShapeCount> SizeItems;
    std::array<QAction*, LevelCount> LevelItems;
    std::array<QAction*, ShapeCount> SizeButtons;
    std::array<QAction*, LevelCount> LevelButtons;
    QAction* M_Restart;
    QAction* NeuesSpiel1;
    QAction* M_ShowPossibilities;
    QAction* M_Panik;
    QAction* A_Copy;
    QAction* A_Paste;
    QAction* TB_Zeigen;
    QAction* TB_Icon;
};

struct TForm1Probe {
    static TForm1Parts Parts(TForm1& form) {
        const TCommands& c = *form.commands_;
        TForm1Parts parts{form.game_,
                          form.PB,
                          form.PBar,
                          form.SB,
                          form.TB,
                          form.P_Zahlen,
                          form.Timer1,
                          {},
                          {},
                          {},
                          {},
                          c.Action(TCommand::M_Restart),
                          c.Action(TCommand::NeuesSpiel1),
                          c.Action(TCommand::M_ShowPossibilities),
                          c.Action(TCommand::M_Panik),
                          c.Action(TCommand::A_Copy),
                          c.Action(TCommand::A_Paste),
                          c.Action(TCommand::TB_Zeigen),
                          c.Action(TCommand::TB_Icon)};
        for (int i = 0; i < ShapeCount; ++i) {
            parts.SizeItems[i] = c.SizeItem(i);
            parts.SizeButtons[i] = c.SizeButton(i);
        }
        for (int i = 0; i < LevelCount; ++i) {
            parts.LevelItems[i] = c.LevelItem(i);
            parts.LevelButtons[i] = c.LevelButton(i);
        }
        return parts;
    }
};

inline TForm1Parts Parts(TForm1& form) {
    return TForm1Probe::Parts(form);
}

} // namespace sudoku::test
