// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialogs/Info.h"

#include "resources/ProgramIcon.h"
#include "shell/common/EventWatch.h"
#include "widgets/DesignFaces.h"
#include "widgets/Label3D.h"
#include "widgets/SystemColors.h"
#include "widgets/VersionsInfo.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace sudoku {

namespace {

const QColor DarkBlue(0, 64, 128);
const QColor LightYellow(255, 255, 128);
const QColor Silver(192, 192, 192);

TLabel3D* MakeLabel(QWidget* parent, const char* name, const QRect& bounds) {
    auto* label = new TLabel3D(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(bounds);
    // Each label paints its own background, the dialog's (FollowPalette), and keeps a
    // one-pixel margin.
    return label;
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// Tahoma, bold, 11 pixels high: the title and the maker's lines.
QFont Bold() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

// The colours that follow the desktop's palette: each label's background, and the build
// line's dark blue, lightened on a face too dark to read it on. The title stays dark blue
// inside its light yellow halo, which reads on any face. The labels take the dialog's own
// background: where a theme's buttons are a shade off the window, the button face would
// put every line in a box of its own.
void FollowPalette(TInfo& info) {
    const QColor face = info.palette().color(info.backgroundRole());
    for (TLabel3D* label :
         {info.Label3D1(), info.Label3D2(), info.Label3D3(), info.Label3D4(), info.L_Version()})
        label->SetColor(face);
    SetTextColor(info.L_Version(), LegibleOn(DarkBlue, face));
}

} // namespace

QString InfoTitle(const QString& fileVersion) {
    const QStringList parts = fileVersion.split(QLatin1Char('.'));
    if (parts.size() < 2) return QStringLiteral("Sudoku");
    return QStringLiteral("Sudoku %1.%2").arg(parts[0], parts[1]);
}

QString BuildLine(const QString& fileVersion) {
    return QStringLiteral("Build: ") + fileVersion;
}

TInfo::TInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TInfo"));
    setWindowTitle(QStringLiteral("Info"));
    // A fixed dialog with only the close button in its title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(354, 193);
    LoadDesignFaces();
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(14, 20, 32, 32);

    label3D1_ = MakeLabel(this, "Label3D1", QRect(61, 13, 279, 46));
    label3D1_->setFont(Bold());
    SetTextColor(label3D1_, DarkBlue);
    label3D1_->SetAlignment(TLabel3D::taCenter);
    label3D1_->SetTextScale(true);
    label3D1_->SetTextStyle(TLabel3D::taOutlineFill);
    label3D1_->SetTextShadowColor(LightYellow);

    const struct {
        const char* name;
        QRect bounds;
        QString text;
        TLabel3D** field;
    } lines[] = {
        {"Label3D2", QRect(80, 74, 200, 17), QStringLiteral("Ein Spiel vom Sudoku-Team"), &label3D2_},
        // The game has no web address and no e-mail address of its own: these two lines
        // name the project and its licence instead.
        {"Label3D3", QRect(81, 95, 200, 17), QStringLiteral("Sudoku \u2013 freie Software"), &label3D3_},
        {"Label3D4", QRect(81, 116, 200, 17), QStringLiteral("Lizenz: GPL 3.0 oder neuer"), &label3D4_},
    };
    for (const auto& line : lines) {
        TLabel3D* label = MakeLabel(this, line.name, line.bounds);
        label->setFont(Bold());
        label->SetTextStyle(TLabel3D::taShadow);
        label->SetTextShadowColor(Silver);
        // Addresses are shown as text; an ampersand would otherwise turn into an accelerator.
        label->SetShowAccelChar(false);
        label->SetCaption(line.text);
        *line.field = label;
    }

    lVersion_ = MakeLabel(this, "L_Version", QRect(3, 179, 200, 14));
    // At 8 pixels without smoothing, glyphs placed at fractional positions touch or drift
    // apart ("Buid : 1. 0. 0. 0"); full hinting puts each on whole pixels with whole
    // advances. Even so the Tahoma stand-in runs a 7 into the dot after it, while DejaVu
    // Sans, hinted by hand for small sizes, keeps every pair of letters and digits apart
    // (and is where "Tahoma" ends up on most desktops anyway).
    QFont small;
    small.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Tahoma")});
    small.setPixelSize(8);
    small.setHintingPreference(QFont::PreferFullHinting);
    lVersion_->setFont(small);

    button1_ = new QPushButton(QStringLiteral("Schließen"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setGeometry(263, 154, 75, 25);
    button1_->setDefault(true);
    connect(button1_, &QPushButton::clicked, this, &TInfo::Button1Click);

    FollowPalette(*this);
    new TEventWatch(
        this, QEvent::PaletteChange, [this] { FollowPalette(*this); }, this);

    FormCreate();
}

void TInfo::FormCreate() {
    image1_->setPixmap(ProgramIcon().pixmap(image1_->size(), devicePixelRatioF()));

    // The main window's version component when there is one; the running program either way.
    QString version;
    const TVersionsInfo* owned =
        parent() ? parent()->findChild<TVersionsInfo*>(QStringLiteral("VersionsInfo1")) : nullptr;
    if (owned != nullptr) {
        version = owned->Version();
    } else {
        const TVersionsInfo own;
        version = own.Version();
    }
    label3D1_->SetCaption(InfoTitle(version));
    lVersion_->SetCaption(BuildLine(version));
}

void TInfo::Button1Click() {
    accept();
}

} // namespace sudoku
