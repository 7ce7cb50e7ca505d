// SPDX-License-Identifier: GPL-3.0-or-later
// The info dialog: layout, texts, label styles, the build line of the running program's
// version (built once with a stamp and once without) with every glyph apart at 1x, the
// labels on the dialog's own background on light and dark desktops, the icon, and closing.
#include "shell/dialogs/Info.h"
#include "DarkPalette.h"
#include "widgets/DesignFaces.h"
#include "widgets/Label3D.h"
#include "widgets/SystemColors.h"
#include "widgets/VersionsInfo.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace sudoku;

namespace {

const QString ExpectedVersion = QStringLiteral(SUDOKU_TEST_VERSION);

int CountColour(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) ++count;
    return count;
}

double Luminance(const QColor& c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How many pixels stand out from the background by at least the given contrast.
int PixelsAtLeast(const QImage& image, const QColor& background, double contrast) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += Contrast(image.pixelColor(x, y), background) >= contrast;
    return n;
}

// Sets the application palette for as long as it lives.
class TAppPalette {
public:
    explicit TAppPalette(const QPalette& palette) : before_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~TAppPalette() { QApplication::setPalette(before_); }

private:
    QPalette before_;
};

// The ink columns of an image: runs of columns holding a pixel other than the background.
QList<QPair<int, int>> InkColumns(const QImage& image, const QColor& background) {
    QList<QPair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = image.pixelColor(x, y).rgb() != background.rgb();
        if (!ink) continue;
        if (!runs.isEmpty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.append({x, x});
    }
    return runs;
}

// The rows holding ink.
int InkRows(const QImage& image, const QColor& background) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() != background.rgb()) {
                if (first < 0) first = y;
                last = y;
            }
    return first < 0 ? 0 : last - first + 1;
}

// A light desktop and a dark one whose buttons are a shade off the window, as themes
// ship them.
QPalette LightWithGreyerButtons() {
    QPalette p(QColor(225, 225, 225), QColor(240, 240, 240));
    p.setColor(QPalette::WindowText, Qt::black);
    return p;
}

} // namespace

class InfoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The running game has the design face by the time this dialog shows.
    void initTestCase() { LoadDesignFaces(); }

    void frame() {
        TInfo info;
        QCOMPARE(info.windowTitle(), QStringLiteral("Info"));
        QCOMPARE(info.size(), QSize(354, 193));
        QCOMPARE(info.minimumSize(), QSize(354, 193));
        QCOMPARE(info.maximumSize(), QSize(354, 193));
        const Qt::WindowFlags flags = info.windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QCOMPARE(info.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(info.font().pointSize(), 8);
    }

    void controlsSitWhereDesigned_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("Image1") << "Image1" << QRect(14, 20, 32, 32);
        QTest::newRow("Label3D1") << "Label3D1" << QRect(61, 13, 279, 46);
        QTest::newRow("Label3D2") << "Label3D2" << QRect(80, 74, 200, 17);
        QTest::newRow("Label3D3") << "Label3D3" << QRect(81, 95, 200, 17);
        QTest::newRow("Label3D4") << "Label3D4" << QRect(81, 116, 200, 17);
        QTest::newRow("L_Version") << "L_Version" << QRect(3, 179, 200, 14);
        QTest::newRow("Button1") << "Button1" << QRect(263, 154, 75, 25);
    }
    void controlsSitWhereDesigned() {
        QFETCH(QString, name);
        QFETCH(QRect, bounds);
        TInfo info;
        const QWidget* control = info.findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), bounds);
    }

    void buildLineAndTitleShowTheRunningProgramsVersion() {
        TInfo info;
        QCOMPARE(TVersionsInfo().Version(), ExpectedVersion);
        QCOMPARE(info.L_Version()->Caption(), QStringLiteral("Build: ") + ExpectedVersion);
        if (ExpectedVersion.isEmpty())
            QCOMPARE(info.Label3D1()->Caption(), QStringLiteral("Sudoku"));
        else
            QCOMPARE(info.Label3D1()->Caption(), QStringLiteral("Sudoku 1.2"));
    }

    void versionTexts_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("build");
        QTest::newRow("2.0.1.17") << "2.0.1.17"
                                  << "Sudoku 2.0"
                                  << "Build: 2.0.1.17";
        QTest::newRow("largest") << "65535.65535.65535.65535"
                                 << "Sudoku 65535.65535"
                                 << "Build: 65535.65535.65535.65535";
        QTest::newRow("none") << ""
                              << "Sudoku"
                              << "Build: ";
    }
    void versionTexts() {
        QFETCH(QString, version);
        QFETCH(QString, title);
        QFETCH(QString, build);
        QCOMPARE(InfoTitle(version), title);
        QCOMPARE(BuildLine(version), build);
    }

    // The main window's version component is the one the dialog shows.
    void takesTheVersionOfTheMainWindowsComponent() {
        QMainWindow main;
        auto* component = new TVersionsInfo(&main);
        component->setObjectName(QStringLiteral("VersionsInfo1"));
        TInfo info(&main);
        QCOMPARE(info.L_Version()->Caption(), QStringLiteral("Build: ") + component->Version());
    }

    void makersLines_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("author") << "Label3D2"
                                << "Ein Spiel vom Sudoku-Team";
        QTest::newRow("project") << "Label3D3"
                                 << "Sudoku – freie Software";
        QTest::newRow("licence") << "Label3D4"
                                 << "Lizenz: GPL 3.0 oder neuer";
    }
    void makersLines() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        TInfo info;
        const auto* label = info.findChild<TLabel3D*>(name);
        QVERIFY(label != nullptr);
        QCOMPARE(label->Caption(), text);
        QCOMPARE(label->TextStyle(), TLabel3D::taShadow);
        QCOMPARE(label->TextShadowColor(), QColor(192, 192, 192));
        QVERIFY(label->font().bold());
    }

    void titleAndBuildLineStyles() {
        TInfo info;
        const TLabel3D* title = info.Label3D1();
        QCOMPARE(title->TextStyle(), TLabel3D::taOutlineFill);
        QCOMPARE(title->TextShadowColor(), QColor(255, 255, 128));
        QCOMPARE(title->Alignment(), TLabel3D::taCenter);
        QVERIFY(title->TextScale());
        QVERIFY(title->font().bold());
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 64, 128));
        const TLabel3D* build = info.L_Version();
        QCOMPARE(build->palette().color(QPalette::WindowText), QColor(0, 64, 128));
        QCOMPARE(build->font().pixelSize(), 8);
    }

    // The title is drawn dark blue inside a light yellow halo; the build line dark blue.
    void titleAndBuildLineArePainted() {
        TInfo info;
        const QImage title = info.Label3D1()->grab().toImage();
        QVERIFY(CountColour(title, QColor(0, 64, 128)) > 50);
        QVERIFY(CountColour(title, QColor(255, 255, 128)) > 50);
        const QImage build = info.L_Version()->grab().toImage();
        QVERIFY(CountColour(build, QColor(0, 64, 128)) > 10);
    }

    // On a dark desktop every text stands out from the button face by at least 4.5 : 1,
    // in the dialog made then and in one that was open when the desktop turned dark; on
    // a light one the build line keeps its dark blue.
    void textsLegibleOnDarkPalettes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("madeDark");
        for (const char* name : {"Label3D1", "Label3D2", "Label3D3", "Label3D4", "L_Version"}) {
            QTest::addRow("%s, made dark", name) << QString::fromLatin1(name) << true;
            QTest::addRow("%s, turned dark", name) << QString::fromLatin1(name) << false;
        }
    }
    void textsLegibleOnDarkPalettes() {
        QFETCH(QString, name);
        QFETCH(bool, madeDark);
        std::unique_ptr<TAppPalette> dark;
        if (madeDark) dark = std::make_unique<TAppPalette>(test::DarkPalette());
        TInfo info;
        if (!madeDark) {
            dark = std::make_unique<TAppPalette>(test::DarkPalette());
            // Windows hear of the new palette through the event loop.
            QCoreApplication::sendPostedEvents();
        }
        auto* label = info.findChild<TLabel3D*>(name);
        QVERIFY(label != nullptr);
        const QColor face = SystemColor(TSystemColor::BtnFace, info.palette());
        QCOMPARE(face, QColor(53, 53, 53));
        QCOMPARE(label->Color(), face);
        const QImage image = label->grab().toImage();
        const QColor ink = label->palette().color(QPalette::WindowText);
        if (label == info.Label3D1()) {
            // The title keeps its dark blue, read against the light yellow halo around it.
            QCOMPARE(ink, QColor(0, 64, 128));
            const QColor halo = label->TextShadowColor();
            QVERIFY(Contrast(halo, face) >= 4.5);
            QVERIFY(Contrast(ink, halo) >= 4.5);
        } else {
            QVERIFY2(Contrast(ink, face) >= 4.5, qPrintable(QString::number(Contrast(ink, face))));
        }
        QVERIFY2(PixelsAtLeast(image, face, 4.5) >= 20,
                 qPrintable(QString::number(PixelsAtLeast(image, face, 4.5))));
    }

    // The build line's dark blue where it reads; on other faces moved just far enough
    // towards white (or black), still a blue.
    void buildLineColourFollowsTheFace_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<bool>("designColour");
        QTest::newRow("classic light grey") << QColor(240, 240, 240) << true;
        QTest::newRow("white") << QColor(255, 255, 255) << true;
        QTest::newRow("mid grey: a darker blue") << QColor(160, 160, 160) << false;
        QTest::newRow("dark grey") << QColor(53, 53, 53) << false;
        QTest::newRow("black") << QColor(0, 0, 0) << false;
        QTest::newRow("dark blue") << QColor(20, 30, 60) << false;
    }
    void buildLineColourFollowsTheFace() {
        QFETCH(QColor, face);
        QFETCH(bool, designColour);
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Button, face);
        palette.setColor(QPalette::Window, face);
        const TAppPalette desktop(palette);
        TInfo info;
        QCOMPARE(info.L_Version()->Color(), face);
        const QColor ink = info.L_Version()->palette().color(QPalette::WindowText);
        QVERIFY2(Contrast(ink, face) >= 4.5, qPrintable(ink.name()));
        if (designColour) {
            QCOMPARE(ink, QColor(0, 64, 128));
        } else {
            // Still a blue, not plain white.
            QVERIFY2(ink.blue() > ink.red() && ink.blue() < 255, qPrintable(ink.name()));
            const QImage build = info.L_Version()->grab().toImage();
            int inked = 0;
            for (int y = 0; y < build.height(); ++y)
                for (int x = 0; x < build.width(); ++x)
                    inked += build.pixelColor(x, y).rgb() == ink.rgb();
            QVERIFY(inked > 10);
        }
    }

    // Every label paints its own background (none is transparent), the dialog's, keeps a
    // one-pixel margin and draws its text from the top.
    void labelsAreOpaqueOnTheDialogsBackground_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Label3D1", "Label3D2", "Label3D3", "Label3D4", "L_Version"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void labelsAreOpaqueOnTheDialogsBackground() {
        QFETCH(QString, name);
        TInfo info;
        auto* label = info.findChild<TLabel3D*>(name);
        QVERIFY(label != nullptr);
        QVERIFY(!label->Transparent());
        QCOMPARE(label->Layout(), TLabel3D::tlTop);
        QCOMPARE(label->BorderStyle(), TLabel3D::sbsNone);
        QCOMPARE(label->BorderWidth(), 1);
        QVERIFY(!label->AutoSize());
        QVERIFY(!label->WordWrap());
        QCOMPARE(label->Color(), info.palette().color(QPalette::Window));
        // A dialog given another background takes its labels along.
        QPalette red = info.palette();
        red.setColor(QPalette::Window, Qt::red);
        info.setPalette(red);
        info.setAutoFillBackground(true);
        QCOMPARE(label->Color(), QColor(Qt::red));
        const QImage dialog = info.grab().toImage();
        QCOMPARE(dialog.pixelColor(label->geometry().topLeft()), QColor(Qt::red));
        QCOMPARE(dialog.pixelColor(label->geometry().bottomRight()), QColor(Qt::red));
        // The label paints that colour itself.
        QCOMPARE(label->grab().toImage().pixelColor(0, 0), QColor(Qt::red));
    }

    // The title and the maker's lines are Tahoma, bold, 11 pixels high.
    void boldLinesAreElevenPixelsHigh() {
        TInfo info;
        for (const TLabel3D* label : {info.Label3D1(), info.Label3D2(), info.Label3D3(), info.Label3D4()}) {
            QCOMPARE(label->font().pixelSize(), 11);
            QVERIFY(label->font().bold());
            QCOMPARE(label->font().family(), QStringLiteral("Tahoma"));
        }
    }

    // The build line at 1x in its 8-pixel font: every glyph stands apart from the next by
    // at least one column of the background, so the ink falls into exactly one run of
    // columns per glyph; none is lost, none runs into its neighbour.
    void buildLineGlyphsStandApart_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("this program") << QString();
        for (const char* version : {"1.0.0.0", "2.0.1.17", "3.1.4.159", "6.7.8.9", "65535.65535.65535.65535"})
            QTest::newRow(version) << BuildLine(QString::fromLatin1(version));
        // Every digit and the dot next to every other, both ways round.
        const QString signs = QStringLiteral("0123456789.");
        for (const QChar sign : signs) {
            QString pairs;
            for (const QChar other : signs)
                pairs += QString(sign) + other;
            QTest::addRow("pairs with %c", sign.toLatin1()) << BuildLine(pairs + sign);
        }
    }
    void buildLineGlyphsStandApart() {
        QFETCH(QString, caption);
        TInfo info;
        TLabel3D* line = info.L_Version();
        if (caption.isEmpty())
            caption = BuildLine(ExpectedVersion);
        else
            line->SetCaption(caption);
        QCOMPARE(line->Caption(), caption);
        const QImage dialog = info.grab().toImage();
        QCOMPARE(dialog.devicePixelRatio(), 1.0);
        QCOMPARE(dialog.size(), QSize(354, 193));
        const QImage image = dialog.copy(line->geometry());
        const QList<QPair<int, int>> runs = InkColumns(image, line->Color());
        const int glyphs = int(QString(caption).remove(QLatin1Char(' ')).size());
        QString seen;
        for (const auto& run : runs)
            seen += QStringLiteral("%1-%2 ").arg(run.first).arg(run.second);
        QVERIFY2(runs.size() == glyphs,
                 qPrintable(QStringLiteral("%1 glyphs, ink columns %2").arg(glyphs).arg(seen)));
        // Not cut at the label's edges, and no taller than its 8-pixel font.
        QVERIFY(runs.front().first >= 1);
        QVERIFY(runs.back().second < image.width() - 1);
        QVERIFY2(InkRows(image, line->Color()) <= 8,
                 qPrintable(QString::number(InkRows(image, line->Color()))));
    }

    // Every label is drawn on the dialog's own background, light or dark, also where the
    // theme's buttons are a shade off the window: no label sits in a box of its own.
    void labelsSitOnTheDialogsBackground_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << LightWithGreyerButtons();
        QTest::newRow("dark") << test::DarkPalette();
        QTest::newRow("dark, lighter buttons") << test::DarkPaletteLighterButtons();
    }
    void labelsSitOnTheDialogsBackground() {
        QFETCH(QPalette, palette);
        const TAppPalette desktop(palette);
        TInfo info;
        const QColor background = palette.color(QPalette::Window);
        const QImage dialog = info.grab().toImage();
        QCOMPARE(dialog.pixelColor(1, 1).rgb(), background.rgb());
        for (const TLabel3D* label :
             {info.Label3D1(), info.Label3D2(), info.Label3D3(), info.Label3D4(), info.L_Version()}) {
            QCOMPARE(label->Color(), background);
            // The label's one-pixel margin all round, where no text reaches.
            const QRect r = label->geometry();
            int off = 0;
            for (int x = r.left(); x <= r.right(); ++x)
                off += (dialog.pixelColor(x, r.top()).rgb() != background.rgb()) +
                       (dialog.pixelColor(x, r.bottom()).rgb() != background.rgb());
            for (int y = r.top(); y <= r.bottom(); ++y)
                off += (dialog.pixelColor(r.left(), y).rgb() != background.rgb()) +
                       (dialog.pixelColor(r.right(), y).rgb() != background.rgb());
            QVERIFY2(off == 0, qPrintable(QStringLiteral("%1: %2 pixels").arg(label->objectName()).arg(off)));
        }
        // The texts still read on it.
        const QColor ink = info.L_Version()->palette().color(QPalette::WindowText);
        QVERIFY(Contrast(ink, background) >= 4.5);
    }

    // The program icon, the star on the board, at the icon's full 32 x 32.
    void iconIsTheStarAtFullSize() {
        TInfo info;
        const QPixmap icon = info.Image1()->pixmap();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.deviceIndependentSize().toSize(), QSize(32, 32));
        const QImage image = icon.toImage();
        QVERIFY(CountColour(image, QColor(255, 200, 0)) > 100);
    }

    void centredOverTheMainWindow() {
        QMainWindow main;
        main.setGeometry(40, 30, 640, 480);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        TInfo info(&main);
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        const QPoint offset = info.geometry().center() - main.geometry().center();
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
        info.close();
    }

    void buttonClosesTheModalDialog() {
        TInfo info;
        QCOMPARE(info.Button1()->text(), QStringLiteral("Schließen"));
        QTimer::singleShot(0, &info, [&info] { QTest::mouseClick(info.Button1(), Qt::LeftButton); });
        QCOMPARE(info.exec(), int(QDialog::Accepted));
        QVERIFY(!info.isVisible());
    }

    void showsAgainAfterClosing() {
        TInfo info;
        for (int round = 0; round < 2; ++round) {
            QTimer::singleShot(0, &info, [&info] { QTest::keyClick(&info, Qt::Key_Escape); });
            info.exec();
            QVERIFY(!info.isVisible());
        }
        QCOMPARE(info.L_Version()->Caption(), QStringLiteral("Build: ") + ExpectedVersion);
    }
};

QTEST_MAIN(InfoTest)
#include "InfoTest.moc"
