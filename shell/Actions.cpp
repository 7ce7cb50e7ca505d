// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's command surface: one table of commands from which the menu and the
// toolbar are built, the toolbar's dispatcher TB_Click, and the command handlers that
// need the window (file dialogs, modal dialogs, the check marks of menu and toolbar).
#include "Actions.h"

#include "BoardView.h"
#include "ErrorBox.h"
#include "FileError.h"
#include "Form1.h"
#include "Help.h"
#include "Info.h"
#include "NumberPanel.h"
#include "QtText.h"
#include "SavedGame.h"
#include "Score.h"
#include "ShellAccessible.h"
#include "TimeFormat.h"
#include "ToolbarPictures.h"

#include <QActionGroup>
#include <QDateTime>
#include <QFileDialog>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QToolBar>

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


using THandler = void (TForm1::*)();
constexpr int NoPicture = -1;
constexpr int NoTag = -1;

// One command: where the window keeps its action, and what menu and toolbar show of it.
struct TCommand {
    QAction* TForm1::*Slot;
    const char* Name;
    const char* Caption;  // the menu's text; a toolbar button's hint
    const char* Hint;     // status tip and tooltip of an action, or nullptr
    int Picture;          // a TPicture, or NoPicture
    int Tag;              // a TToolTag for a toolbar button, or NoTag
    const char* Shortcut; // in the portable text form, or nullptr
    bool Checkable;
    // What a click runs; a toolbar button without one goes to TB_Click with its tag.
    THandler OnTrigger;
};

// The commands of the menu and the toolbar, except the size and level items and buttons,
// which come from the core's Shapes and Levels below.
const TCommand Commands[] = {
    {&TForm1::M_Restart, "M_Restart", "&Neustart", nullptr, NoPicture, NoTag, nullptr, false,
     &TForm1::M_RestartClick},
    {&TForm1::NeuesSpiel1, "NeuesSpiel1", "N&eues Spiel", nullptr, NoPicture, NoTag, "F2", false,
     &TForm1::M_NewClick},
    {&TForm1::M_Load, "M_Load", "&Laden", nullptr, NoPicture, NoTag, nullptr, false, &TForm1::M_LoadClick},
    {&TForm1::M_Save, "M_Save", "&Speichern", nullptr, NoPicture, NoTag, "Ctrl+S", false,
     &TForm1::M_SaveClick},
    {&TForm1::M_Score, "M_Score", "&Highscore anzeigen", nullptr, NoPicture, NoTag, nullptr, false,
     &TForm1::M_ScoreClick},
    {&TForm1::M_ShowPossibilities, "M_ShowPossibilities", "&Zeige Möglichkeiten", nullptr, NoPicture, NoTag,
     nullptr, true, &TForm1::M_ShowPossibilitiesClick},
    // Checking it is all it does: it arms the panic key.
    {&TForm1::M_Panik, "M_Panik", "&Paniktaste aktiv", nullptr, NoPicture, NoTag, nullptr, true, nullptr},
    {&TForm1::M_Quit, "M_Quit", "&Beenden", nullptr, NoPicture, NoTag, "Ctrl+Q", false, &TForm1::M_QuitClick},
    {&TForm1::A_Copy, "A_Copy", "&Kopieren", "Die selektierten Möglichkeiten in die Zwischenablage einfügen.",
     PictureCopy, NoTag, "Ctrl+C", false, &TForm1::A_CopyExecute},
    {&TForm1::A_Paste, "A_Paste", "&Einfügen", "Einfügen der zuvor kopierten Möglichkeiten.", PicturePaste,
     NoTag, "Ctrl+V", false, &TForm1::A_PasteExecute},
    {&TForm1::M_Help, "M_Help", "&Hilfe", nullptr, NoPicture, NoTag, "F1", false, &TForm1::M_HelpClick},
    {&TForm1::M_Info, "M_Info", "&Info", nullptr, NoPicture, NoTag, nullptr, false, &TForm1::M_HilfeClick},
    {&TForm1::TB_NeuStarten, "TB_NeuStarten", "aktuelles Spiel neu starten", nullptr, PictureRestart,
     TagRestart, nullptr, false, nullptr},
    {&TForm1::TB_NeuesSpiel, "TB_NeuesSpiel", "neues Spiel initialisieren", nullptr, PictureNewGame,
     TagNewGame, nullptr, false, nullptr},
    {&TForm1::TB_Zeigen, "TB_Zeigen", "Zeige Möglichkeiten (fast die Lösung ;) )", nullptr,
     PictureShowPossibilities, TagShowPossibilities, nullptr, true, &TForm1::TB_ZeigenClick},
    {&TForm1::TB_Icon, "TB_Icon", "", nullptr, PictureInfo, TagInfo, nullptr, false, nullptr},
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

const TCommand& CommandNamed(std::string_view name) {
    for (const TCommand& command : Commands)
        if (name == command.Name) return command;
    std::abort(); // the layouts name only commands of the table
}

} // namespace

// ---- Building menu and toolbar ----

namespace {

// Makes the action of one command: a menu item, an action with shortcut, or a toolbar
// button, as the row says.
QAction* MakeAction(TForm1& window, const TCommand& command) {
    auto* action = new QAction(QString::fromUtf8(command.Caption), &window);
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
    if (command.OnTrigger != nullptr) {
        QObject::connect(action, &QAction::triggered, &window,
                         [&window, handler = command.OnTrigger] { (window.*handler)(); });
    } else if (command.Tag != NoTag) {
        QObject::connect(action, &QAction::triggered, &window,
                         [&window, tag = command.Tag] { window.TB_Click(tag); });
    }
    window.*command.Slot = action;
    return action;
}

// A radio item or check button of the size or level group.
QAction* MakeGroupAction(TForm1& window, QActionGroup* group, const char* name, const QString& caption,
                         int picture, int tag) {
    auto* action = new QAction(caption, &window);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    group->addAction(action);
    if (picture != NoPicture) action->setIcon(ToolbarIcon(picture));
    if (tag != NoTag) {
        action->setProperty("Tag", tag);
        action->setToolTip(caption);
        QObject::connect(action, &QAction::triggered, &window, [&window, tag] { window.TB_Click(tag); });
    } else {
        QObject::connect(action, &QAction::triggered, &window, [&window] { window.M_NewClick(); });
    }
    return action;
}

} // namespace

void TForm1::CreateMenu() {
    for (const TCommand& command : Commands)
        MakeAction(*this, command);
    // Access letters, one of its own for each item of a menu. The eight sizes share the
    // characters 2, 3, 4, 5 and x; the squares and "2 x 4" take their number, "3 x 4" the x,
    // and the three left have no character of their own (-1).
    static const int sizeLetters[ShapeCount] = {0, 0, -1, 2, -1, 0, -1, 0};
    auto* sizeGroup = new QActionGroup(this);
    for (int i = 0; i < ShapeCount; ++i) {
        QString caption = ToQ(std::string(Shapes[i].Caption));
        if (sizeLetters[i] >= 0) caption.insert(sizeLetters[i], QLatin1Char('&'));
        SizeItems[i] = MakeGroupAction(*this, sizeGroup, SizeItemNames[i], caption, NoPicture, NoTag);
    }
    static const int levelLetters[LevelCount] = {0, 0, 0, 1}; // leicht, mittel, schwer, leer
    auto* levelGroup = new QActionGroup(this);
    for (int i = 0; i < LevelCount; ++i)
        LevelItems[i] = MakeGroupAction(
            *this, levelGroup, LevelItemNames[i],
            ToQ(std::string(Levels[i].Caption)).insert(levelLetters[i], QLatin1Char('&')), NoPicture, NoTag);
    SizeItems[1]->setChecked(true);
    LevelItems[0]->setChecked(true);
    A_Copy->setEnabled(false);
    A_Paste->setEnabled(false);

    menuBar()->setAccessibleName(QStringLiteral("Menüleiste"));
    for (const TMenuLayout& layout : MenuLayout) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(layout.Caption));
        menu->setObjectName(QLatin1String(layout.Name));
        for (std::string_view item : layout.Items) {
            if (item == "-") {
                menu->addSeparator();
            } else if (item == "Sizes") {
                QMenu* sizes = menu->addMenu(QStringLiteral("Spiel&feldgröße"));
                sizes->setObjectName(QStringLiteral("M_New"));
                for (QAction* a : SizeItems)
                    sizes->addAction(a);
            } else if (item == "Levels") {
                QMenu* levels = menu->addMenu(QStringLiteral("Sch&wierigkeitsgrad"));
                levels->setObjectName(QStringLiteral("Schwirigkeitsgrad1"));
                for (QAction* a : LevelItems)
                    levels->addAction(a);
            } else {
                menu->addAction(this->*CommandNamed(item).Slot);
            }
        }
    }
    // An open menu is read out by its title, without the access letter's mark.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        menu->setAccessibleName(menu->menuAction()->iconText());
}

void TForm1::CreateToolBar() {
    // The toolbar is part of the client area, at its top, as the floating panel's
    // position counts from there; so it lives in the central widget, not in a dock.
    TB = new QToolBar(QStringLiteral("TB"), centralWidget());
    TB->setObjectName(QStringLiteral("TB"));
    TB->setMovable(false);
    TB->setFloatable(false);
    TB->setIconSize(QSize(16, 16));
    TB->setContextMenuPolicy(Qt::PreventContextMenu);
    TB->toggleViewAction()->setVisible(false);
    auto* sizeGroup = new QActionGroup(this);
    for (int i = 0; i < ShapeCount; ++i)
        SizeButtons[i] =
            MakeGroupAction(*this, sizeGroup, SizeButtonNames[i], ToQ(std::string(Shapes[i].Hint)),
                            PictureFirstShape + i, TagFirstShape + i);
    auto* levelGroup = new QActionGroup(this);
    for (int i = 0; i < LevelCount; ++i)
        LevelButtons[i] =
            MakeGroupAction(*this, levelGroup, LevelButtonNames[i], ToQ(std::string(Levels[i].Hint)),
                            PictureFirstLevel + i, TagFirstLevel + i);
    for (std::string_view item : ToolbarLayout) {
        if (item == "-")
            TB->addSeparator();
        else if (item == "Sizes")
            TB->addActions({SizeButtons.begin(), SizeButtons.end()});
        else if (item == "Levels")
            TB->addActions({LevelButtons.begin(), LevelButtons.end()});
        else
            TB->addAction(this->*CommandNamed(item).Slot);
    }
    // Classic 23 x 22 buttons, so the whole bar fits the narrowest window without folding.
    for (QAction* a : TB->actions())
        if (QWidget* w = TB->widgetForAction(a); w != nullptr && !a->isSeparator()) w->setFixedSize(23, 22);
    // The info button shows only its picture; a screen reader still needs its name.
    NameToolButton(TB, TB_Icon, "Info");
    // The bar's title is the name it was given in code, and the button that shows what a
    // narrow window has no room for has no text at all.
    TB->setAccessibleName(QStringLiteral("Werkzeugleiste"));
    if (auto* more = TB->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("Weitere Schaltflächen"));
    // The separators measure themselves with their own style.
    auto* style = new TToolBarStyle(TB);
    TB->setStyle(style);
    for (QAction* a : TB->actions())
        if (a->isSeparator()) TB->widgetForAction(a)->setStyle(style);
}

void TForm1::CheckShapeAndLevel() {
    const int size = game_.GameSize();
    const int mode = game_.GameMode();
    for (int i = 0; i < ShapeCount; ++i) {
        SizeItems[i]->setChecked(i == size);
        SizeButtons[i]->setChecked(i == size);
    }
    for (int i = 0; i < LevelCount; ++i) {
        LevelItems[i]->setChecked(i == mode);
        LevelButtons[i]->setChecked(i == mode);
    }
}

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

// ---- Commands ----

void TForm1::M_NewClick() {
    if (game_.Generating()) return;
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
    if (game_.Generating()) return;
    if (tag == TagRestart) {
        M_RestartClick();
    } else if (tag == TagNewGame) {
        M_NewClick();
    } else if (tag >= TagFirstShape && tag < TagFirstShape + ShapeCount) {
        SizeItems[tag - TagFirstShape]->setChecked(true);
        M_NewClick();
    } else if (tag >= TagFirstLevel && tag < TagFirstLevel + LevelCount) {
        LevelItems[tag - TagFirstLevel]->setChecked(true);
        M_NewClick();
    } else if (tag == TagInfo) {
        M_HilfeClick();
    }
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
    game_.SetShowPossibilities(M_ShowPossibilities->isChecked());
}

void TForm1::TB_ZeigenClick() {
    M_ShowPossibilities->setChecked(!M_ShowPossibilities->isChecked());
    M_ShowPossibilitiesClick();
}

void TForm1::A_ValueActiveExecute() {
    game_.ToggleValueActive();
}

void TForm1::M_LoadClick() {
    if (game_.Generating()) return;
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Laden"), ToQ(files_.SaveFolder),
                                                      QStringLiteral("gespeicherte Spiele (*.sav)"));
    if (!file.isEmpty()) LoadFrom(file);
}

void TForm1::LoadFrom(const QString& fileName) {
    try {
        game_.ApplySavedGame(ReadSavedGame(fileName.toStdString()));
    } catch (const TFileError& error) {
        sudoku::ShowErrorBox(this, FileErrorText(ToQ(error.what()), fileName.toStdString()));
    }
}

QString TForm1::ProposedSaveName(const QDateTime& now) {
    // The date as the highscore list writes it: the user's short date with the four-digit
    // year, German where the locale is the bare C one.
    QString name = QStringLiteral("Game vom ") + DateTimeText(now.date(), now.time(), QLocale()) +
                   QStringLiteral(".sav");
    // A slash (as in "12/24/2007") would turn the proposed name into a folder path.
    return name.replace(QLatin1Char(':'), QLatin1Char('-')).replace(QLatin1Char('/'), QLatin1Char('-'));
}

void TForm1::SaveUnder(const QString& fileName) {
    // The automatic save belongs to the game; only letters A to Z are compared without case.
    const QString reserved = ToQ(files_.AutoSave);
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
        SaveGame(game_.ToSavedGame(), fileName.toStdString());
    } catch (const TFileError& error) {
        sudoku::ShowErrorBox(this, ToQ(error.what()));
    }
}

void TForm1::M_SaveClick() {
    if (game_.Generating() || game_.GridSize() == 0) return;
    QFileDialog dialog(this, QStringLiteral("Speichern"), ToQ(files_.SaveFolder),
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
