#include "Info.h"

#include "Label3D.h"
#include "ProgramIcon.h"
#include "SystemColors.h"
#include "VersionsInfo.h"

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
    // Each label paints its own button-face background and keeps a one-pixel margin.
    label->SetColor(SystemColor(TSystemColor::BtnFace, label->palette()));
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
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    m_image1 = new QLabel(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(14, 20, 32, 32);

    m_label3D1 = MakeLabel(this, "Label3D1", QRect(61, 13, 279, 46));
    m_label3D1->setFont(Bold());
    SetTextColor(m_label3D1, DarkBlue);
    m_label3D1->SetAlignment(TLabel3D::taCenter);
    m_label3D1->SetTextScale(true);
    m_label3D1->SetTextStyle(TLabel3D::taOutlineFill);
    m_label3D1->SetTextShadowColor(LightYellow);

    const struct {
        const char* name;
        QRect bounds;
        QString text;
        TLabel3D** field;
    } lines[] = {
        {"Label3D2", QRect(80, 74, 200, 17), QStringLiteral("Ein Spiel vom Sudoku-Team"), &m_label3D2},
        // The game has no web address and no e-mail address of its own: these two lines
        // name the project and its licence instead.
        {"Label3D3", QRect(81, 95, 200, 17), QStringLiteral("Sudoku \u2013 freie Software"), &m_label3D3},
        {"Label3D4", QRect(81, 116, 200, 17), QStringLiteral("Lizenz: GPL 3.0 oder neuer"), &m_label3D4},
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

    m_lVersion = MakeLabel(this, "L_Version", QRect(3, 179, 200, 14));
    QFont small(QStringLiteral("Tahoma"));
    small.setPixelSize(8);
    m_lVersion->setFont(small);
    SetTextColor(m_lVersion, DarkBlue);

    m_button1 = new QPushButton(QStringLiteral("Schließen"), this);
    m_button1->setObjectName(QStringLiteral("Button1"));
    m_button1->setGeometry(263, 154, 75, 25);
    m_button1->setDefault(true);
    connect(m_button1, &QPushButton::clicked, this, &TInfo::Button1Click);

    FormCreate();
}

void TInfo::FormCreate() {
    m_image1->setPixmap(ProgramIcon().pixmap(m_image1->size(), devicePixelRatioF()));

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
    m_label3D1->SetCaption(InfoTitle(version));
    m_lVersion->SetCaption(BuildLine(version));
}

void TInfo::Button1Click() {
    accept();
}

} // namespace sudoku
