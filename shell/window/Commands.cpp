// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's command surface: one table of commands from which the menu and the
// toolbar are built, with their check marks and enabled states.
#include "shell/window/Commands.h"

#include "shell/common/QtText.h"
#include "shell/common/ToolbarPictures.h"
#include "shell/window/ShellAccessible.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolBar>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

namespace {

// The toolbar's classic spacing: buttons edge to edge, one pixel of frame, 8-pixel gaps
// between the groups; everything else as the desktop's style has it. (A style sheet says
// the same, but makes every button of the bar go through the sheet's style, which cost
// more than the rest of the bar at start-up.)
class TToolBarStyle : public QProxyStyle {
public:
    explicit TToolBarStyle(QObject* owner) { setParent(owner); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_ToolBarItemSpacing:
        case PM_ToolBarItemMargin:
            return 0;
        case PM_ToolBarFrameWidth:
            return 1;
        case PM_ToolBarSeparatorExtent:
            return 8;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

constexpr int NoPicture = -1;
constexpr int NoTag = -1;

// One command: what menu and toolbar show of it, and what a click runs.
struct TCommandRow {
    TCommand Command;
    const char* Name;
    const char* Caption;  // the menu's text; a toolbar button's hint
    const char* Hint;     // status tip and tooltip of an action, or nullptr
    int Picture;          // a TPicture, or NoPicture
    int Tag;              // a TToolTag for a toolbar button, or NoTag
    const char* Shortcut; // in the portable text form, or nullptr
    bool Checkable;
    // Whether a click runs a handler of its own; a toolbar button without one goes to
    // TB_Click with its tag, and "Paniktaste aktiv" runs nothing.
    bool OwnHandler;
};

// The commands of the menu and the toolbar, except the size and level items and buttons,
// which come from the core's Shapes and Levels below; in the order of TCommand.
const TCommandRow Commands[CommandCount] = {
    {TCommand::M_Restart, "M_Restart", "&Neustart", nullptr, NoPicture, NoTag, nullptr, false, true},
    {TCommand::NeuesSpiel1, "NeuesSpiel1", "N&eues Spiel", nullptr, NoPicture, NoTag, "F2", false, true},
    {TCommand::M_Load, "M_Load", "&Laden", nullptr, NoPicture, NoTag, nullptr, false, true},
    {TCommand::M_Save, "M_Save", "&Speichern", nullptr, NoPicture, NoTag, "Ctrl+S", false, true},
    {TCommand::M_Score, "M_Score", "&Highscore anzeigen", nullptr, NoPicture, NoTag, nullptr, false, true},
    {TCommand::M_ShowPossibilities, "M_ShowPossibilities", "&Zeige Möglichkeiten", nullptr, NoPicture, NoTag,
     nullptr, true, true},
    // Checking it is all it does: it arms the panic key.
    {TCommand::M_Panik, "M_Panik", "&Paniktaste aktiv", nullptr, NoPicture, NoTag, nullptr, true, false},
    {TCommand::M_Quit, "M_Quit", "&Beenden", nullptr, NoPicture, NoTag, "Ctrl+Q", false, true},
    {TCommand::A_Copy, "A_Copy", "&Kopieren",
     "Die selektierten Möglichkeiten in die Zwischenablage einfügen.", PictureCopy, NoTag, "Ctrl+C", false,
     true},
    {TCommand::A_Paste, "A_Paste", "&Einfügen", "Einfügen der zuvor kopierten Möglichkeiten.", PicturePaste,
     NoTag, "Ctrl+V", false, true},
    {TCommand::M_Help, "M_Help", "&Hilfe", nullptr, NoPicture, NoTag, "F1", false, true},
    {TCommand::M_Info, "M_Info", "&Info", nullptr, NoPicture, NoTag, nullptr, false, true},
    {TCommand::TB_NeuStarten, "TB_NeuStarten", "aktuelles Spiel neu starten", nullptr, PictureRestart,
     TagRestart, nullptr, false, false},
    {TCommand::TB_NeuesSpiel, "TB_NeuesSpiel", "neues Spiel initialisieren", nullptr, PictureNewGame,
     TagNewGame, nullptr, false, false},
    {TCommand::TB_Zeigen, "TB_Zeigen", "Zeige Möglichkeiten (fast die Lösung ;) )", nullptr,
     PictureShowPossibilities, TagShowPossibilities, nullptr, true, true},
    {TCommand::TB_Icon, "TB_Icon", "", nullptr, PictureInfo, TagInfo, nullptr, false, false},
};

const char* const SizeItemNames[ShapeCount] = {"M_2x4", "M_3x3", "M_2x5", "M_3x4",
                                               "M_3x5", "M_4x4", "M_4x5", "M_5x5"};
const char* const SizeButtonNames[ShapeCount] = {"TB_2x4", "TB_3x3", "TB_2x5", "TB_3x4",
                                                 "TB_3x5", "TB_4x4", "TB_4x5", "TB_5x5"};
const char* const LevelItemNames[LevelCount] = {"M_Easy", "M_Medium", "M_Hard", "M_Empty"};
const char* const LevelButtonNames[LevelCount] = {"TB_Easy", "TB_Medium", "TB_Hard", "TB_Empty"};

// Where the commands stand, by name: "-" a separator, "Sizes" and "Levels" the radio
// groups (submenus in the menu, runs of check buttons in the toolbar).
struct TMenuLayout {
    const char* Name;
    const char* Caption;
    std::vector<std::string_view> Items;
};
const TMenuLayout MenuLayout[] = {
    {"M_Spiel",
     "&Spiel",
     {"M_Restart", "NeuesSpiel1", "-", "M_Load", "M_Save", "M_Score", "-", "Sizes", "Levels", "-",
      "M_ShowPossibilities", "M_Panik", "-", "M_Quit"}},
    {"M_Bearbeiten", "&Bearbeiten", {"A_Copy", "A_Paste"}},
    {"M_Hilfe", "&Hilfe", {"M_Help", "M_Info"}},
};
const std::string_view ToolbarLayout[] = {
    "TB_NeuStarten", "TB_NeuesSpiel", "-", "A_Copy", "A_Paste", "-", "Sizes", "-", "Levels", "-",
    "TB_Zeigen",     "TB_Icon"};

int RowNamed(std::string_view name) {
    for (int row = 0; row < CommandCount; ++row)
        if (name == Commands[row].Name) return row;
    std::abort(); // the layouts name only commands of the table
}

} // namespace

TCommands::TCommands(QMainWindow& window, QWidget* toolBarParent, THandlers handlers)
    : QObject(&window), handlers_(std::move(handlers)) {
    for (int row = 0; row < CommandCount; ++row)
        MakeAction(row);
    CreateMenu(window);
    CreateToolBar(toolBarParent);
}

// Makes the action of one command: a menu item, an action with shortcut, or a toolbar
// button, as the row says.
QAction* TCommands::MakeAction(int row) {
    const TCommandRow& command = Commands[row];
    auto* action = new QAction(QString::fromUtf8(command.Caption), parent());
    action->setObjectName(QLatin1String(command.Name));
    action->setCheckable(command.Checkable);
    if (command.Shortcut != nullptr) action->setShortcut(QKeySequence(QLatin1String(command.Shortcut)));
    if (command.Hint != nullptr) {
        action->setStatusTip(QString::fromUtf8(command.Hint));
        action->setToolTip(action->statusTip());
    }
    if (command.Picture != NoPicture) {
        action->setIcon(ToolbarIcon(command.Picture));
        action->setIconVisibleInMenu(false); // menu items show no pictures
    }
    if (command.Tag != NoTag) {
        action->setProperty("Tag", command.Tag);
        action->setToolTip(action->text());
    }
    if (command.OwnHandler) {
        connect(action, &QAction::triggered, this, [this, id = command.Command] { handlers_.Command(id); });
    } else if (command.Tag != NoTag) {
        connect(action, &QAction::triggered, this, [this, tag = command.Tag] { handlers_.ToolButton(tag); });
    }
    actions_[row] = action;
    return action;
}

// A radio item or check button of the size or level group.
QAction* TCommands::MakeGroupAction(QObject* group, const char* name, const QString& caption, int picture,
                                    int tag, std::function<void()> run) {
    auto* action = new QAction(caption, parent());
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    static_cast<QActionGroup*>(group)->addAction(action);
    if (picture != NoPicture) action->setIcon(ToolbarIcon(picture));
    if (tag != NoTag) {
        action->setProperty("Tag", tag);
        action->setToolTip(caption);
    }
    connect(action, &QAction::triggered, this, std::move(run));
    return action;
}

void TCommands::CreateMenu(QMainWindow& window) {
    // Access letters, one of its own for each item of a menu. The eight sizes share the
    // characters 2, 3, 4, 5 and x; the squares and "2 x 4" take their number, "3 x 4" the x,
    // and the three left have no character of their own (-1).
    static const int sizeLetters[ShapeCount] = {0, 0, -1, 2, -1, 0, -1, 0};
    auto* sizeGroup = new QActionGroup(this);
    for (int i = 0; i < ShapeCount; ++i) {
        QString caption = ToQ(std::string(Shapes[i].Caption));
        if (sizeLetters[i] >= 0) caption.insert(sizeLetters[i], QLatin1Char('&'));
        sizeItems_[i] = MakeGroupAction(sizeGroup, SizeItemNames[i], caption, NoPicture, NoTag,
                                        [this, i] { handlers_.Size(i); });
    }
    static const int levelLetters[LevelCount] = {0, 0, 0, 1}; // leicht, mittel, schwer, leer
    auto* levelGroup = new QActionGroup(this);
    for (int i = 0; i < LevelCount; ++i)
        levelItems_[i] =
            MakeGroupAction(levelGroup, LevelItemNames[i],
                            ToQ(std::string(Levels[i].Caption)).insert(levelLetters[i], QLatin1Char('&')),
                            NoPicture, NoTag, [this, i] { handlers_.Level(i); });
    sizeItems_[1]->setChecked(true);
    levelItems_[0]->setChecked(true);
    SetCopyPasteEnabled(false, false);

    window.menuBar()->setAccessibleName(QStringLiteral("Menüleiste"));
    for (const TMenuLayout& layout : MenuLayout) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(layout.Caption));
        menu->setObjectName(QLatin1String(layout.Name));
        for (std::string_view item : layout.Items) {
            if (item == "-") {
                menu->addSeparator();
            } else if (item == "Sizes") {
                QMenu* sizes = menu->addMenu(QStringLiteral("Spiel&feldgröße"));
                sizes->setObjectName(QStringLiteral("M_New"));
                for (QAction* a : sizeItems_)
                    sizes->addAction(a);
            } else if (item == "Levels") {
                QMenu* levels = menu->addMenu(QStringLiteral("Sch&wierigkeitsgrad"));
                levels->setObjectName(QStringLiteral("Schwirigkeitsgrad1"));
                for (QAction* a : levelItems_)
                    levels->addAction(a);
            } else {
                menu->addAction(actions_[RowNamed(item)]);
            }
        }
    }
    // An open menu is read out by its title, without the access letter's mark.
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        menu->setAccessibleName(menu->menuAction()->iconText());
}

void TCommands::CreateToolBar(QWidget* parent) {
    // The toolbar is part of the client area, at its top, as the floating panel's
    // position counts from there; so it lives in the central widget, not in a dock.
    // Its title is German too: some screen readers read the title, not the accessible
    // name, and the bar's show/hide action carries it.
    toolBar_ = new QToolBar(QStringLiteral("Werkzeugleiste"), parent);
    toolBar_->setObjectName(QStringLiteral("TB"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolBar_->toggleViewAction()->setVisible(false);
    auto* sizeGroup = new QActionGroup(this);
    for (int i = 0; i < ShapeCount; ++i)
        sizeButtons_[i] = MakeGroupAction(sizeGroup, SizeButtonNames[i], ToQ(std::string(Shapes[i].Hint)),
                                          PictureFirstShape + i, TagFirstShape + i,
                                          [this, i] { handlers_.ToolButton(TagFirstShape + i); });
    auto* levelGroup = new QActionGroup(this);
    for (int i = 0; i < LevelCount; ++i)
        levelButtons_[i] = MakeGroupAction(levelGroup, LevelButtonNames[i], ToQ(std::string(Levels[i].Hint)),
                                           PictureFirstLevel + i, TagFirstLevel + i,
                                           [this, i] { handlers_.ToolButton(TagFirstLevel + i); });
    for (std::string_view item : ToolbarLayout) {
        if (item == "-")
            toolBar_->addSeparator();
        else if (item == "Sizes")
            toolBar_->addActions({sizeButtons_.begin(), sizeButtons_.end()});
        else if (item == "Levels")
            toolBar_->addActions({levelButtons_.begin(), levelButtons_.end()});
        else
            toolBar_->addAction(actions_[RowNamed(item)]);
    }
    // Classic 23 x 22 buttons, so the whole bar fits the narrowest window without folding.
    for (QAction* a : toolBar_->actions())
        if (QWidget* w = toolBar_->widgetForAction(a); w != nullptr && !a->isSeparator())
            w->setFixedSize(23, 22);
    // The info button shows only its picture; a screen reader still needs its name.
    NameToolButton(toolBar_, Action(TCommand::TB_Icon), "Info");
    // The button that shows what a narrow window has no room for has no text at all.
    toolBar_->setAccessibleName(QStringLiteral("Werkzeugleiste"));
    if (auto* more = toolBar_->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("Weitere Schaltflächen"));
    // The separators measure themselves with their own style.
    auto* style = new TToolBarStyle(toolBar_);
    toolBar_->setStyle(style);
    for (QAction* a : toolBar_->actions())
        if (a->isSeparator()) toolBar_->widgetForAction(a)->setStyle(style);
}

void TCommands::CheckShapeAndLevel(int size, int mode) {
    for (int i = 0; i < ShapeCount; ++i) {
        sizeItems_[i]->setChecked(i == size);
        sizeButtons_[i]->setChecked(i == size);
    }
    for (int i = 0; i < LevelCount; ++i) {
        levelItems_[i]->setChecked(i == mode);
        levelButtons_[i]->setChecked(i == mode);
    }
}

void TCommands::SetCommandsEnabled(bool enabled) {
    for (TCommand command : {TCommand::M_Restart, TCommand::NeuesSpiel1, TCommand::M_Load, TCommand::M_Save})
        Action(command)->setEnabled(enabled);
    for (QAction* a : sizeItems_)
        a->setEnabled(enabled);
    for (QAction* a : levelItems_)
        a->setEnabled(enabled);
    if (!enabled) SetCopyPasteEnabled(false, false);
}

void TCommands::SetCopyPasteEnabled(bool copy, bool paste) {
    Action(TCommand::A_Copy)->setEnabled(copy);
    Action(TCommand::A_Paste)->setEnabled(paste);
}

void TCommands::SetShowPossibilitiesChecked(bool checked) {
    Action(TCommand::M_ShowPossibilities)->setChecked(checked);
    Action(TCommand::TB_Zeigen)->setChecked(checked);
}

bool TCommands::ShowPossibilitiesChecked() const {
    return Action(TCommand::M_ShowPossibilities)->isChecked();
}

bool TCommands::PanicKeyActive() const {
    return Action(TCommand::M_Panik)->isChecked();
}

} // namespace sudoku
