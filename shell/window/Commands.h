// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands: the menu and the toolbar built from one table, their check
// marks and enabled states. A click runs what the window handed in for it; the window
// owns the handlers, this unit only the actions and where they stand.
#pragma once

#include "core/Board.h"

#include <QObject>

#include <array>
#include <functional>

class QAction;
class QMainWindow;
class QToolBar;
class QWidget;

namespace sudoku {

// The tags TB_Click dispatches on; the shape and level buttons each take a run.
enum TToolTag : int {
    TagShowPossibilities = 0, // TB_Zeigen; it has a handler of its own
    TagRestart = 80,
    TagNewGame = 90,
    TagFirstShape = 100, // .. 107, in the order of the core's Shapes
    TagFirstLevel = 200, // .. 203, in the order of the core's Levels
    TagInfo = 300,
};

// The commands of menu and toolbar that are no size or level, in the order of the table.
enum class TCommand : int {
    M_Restart,
    NeuesSpiel1,
    M_Load,
    M_Save,
    M_Score,
    M_ShowPossibilities,
    M_Panik,
    M_Quit,
    A_Copy,
    A_Paste,
    M_Help,
    M_Info,
    TB_NeuStarten,
    TB_NeuesSpiel,
    TB_Zeigen,
    TB_Icon,
};
constexpr int CommandCount = static_cast<int>(TCommand::TB_Icon) + 1;

class TCommands : public QObject {
public:
    // What a click runs. Command: a command of the table that has a handler of its own;
    // ToolButton: a toolbar button without one, by its tag; Size and Level: an item of
    // the menu's size or level submenu, by its index in the core's tables.
    struct THandlers {
        std::function<void(TCommand)> Command;
        std::function<void(int tag)> ToolButton;
        std::function<void(int size)> Size;
        std::function<void(int mode)> Level;
    };

    // Builds every action, the window's menu bar and the toolbar (a child of toolBarParent,
    // since it belongs to the client area).
    TCommands(QMainWindow& window, QWidget* toolBarParent, THandlers handlers);

    QToolBar* ToolBar() const { return toolBar_; }
    QAction* Action(TCommand command) const { return actions_[static_cast<int>(command)]; }
    QAction* SizeItem(int size) const { return sizeItems_[size]; }
    QAction* LevelItem(int mode) const { return levelItems_[mode]; }
    QAction* SizeButton(int size) const { return sizeButtons_[size]; }
    QAction* LevelButton(int mode) const { return levelButtons_[mode]; }

    // Checks the one size and level item and button each that the game's shape and level name.
    void CheckShapeAndLevel(int size, int mode);
    // Off while a puzzle is generated: the commands that rebuild or read the board.
    void SetCommandsEnabled(bool enabled);
    void SetCopyPasteEnabled(bool copy, bool paste);
    // "Zeige Möglichkeiten" in the menu and its toolbar button.
    void SetShowPossibilitiesChecked(bool checked);
    bool ShowPossibilitiesChecked() const;
    // "Paniktaste aktiv".
    bool PanicKeyActive() const;

private:
    QAction* MakeAction(int row);
    QAction* MakeGroupAction(QObject* group, const char* name, const QString& caption, int picture, int tag,
                             std::function<void()> run);
    void CreateMenu(QMainWindow& window);
    void CreateToolBar(QWidget* parent);

    THandlers handlers_;
    QToolBar* toolBar_ = nullptr;
    std::array<QAction*, CommandCount> actions_{};
    std::array<QAction*, ShapeCount> sizeItems_{};   // M_2x4 .. M_5x5
    std::array<QAction*, LevelCount> levelItems_{};  // M_Easy .. M_Empty
    std::array<QAction*, ShapeCount> sizeButtons_{}; // TB_2x4 .. TB_5x5
    std::array<QAction*, LevelCount> levelButtons_{};
};

} // namespace sudoku
