// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar pictures (also the highscore dialog's tab pictures) and the status bar on a
// light and a dark desktop palette: the ink stands out from its background on both, and
// the light look keeps its classic dark grey ink.
#include "DarkPalette.h"
#include "shell/common/ToolbarPictures.h"
#include "shell/window/StatusBar.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

using namespace sudoku;

namespace {

double Luminance(QColor c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette Light() {
    QPalette p(QColor(240, 240, 240));
    p.setColor(QPalette::WindowText, Qt::black);
    return p;
}

// The best contrast of any ink pixel against the background the picture sits on.
double InkContrast(const QImage& image, QColor background) {
    double best = 1.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, Contrast(image.pixelColor(x, y), background));
    return best;
}

// How many pixels stand out clearly (at least 3:1) from the background.
int ClearPixels(const QImage& image, QColor background) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += Contrast(image.pixelColor(x, y), background) >= 3.0;
    return n;
}

QImage OnBackground(const QPixmap& picture, QColor background) {
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    p.drawPixmap(0, 0, picture);
    return image;
}

} // namespace

class DarkThemeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toolbarPictures_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("dark");
        for (int index = 4; index <= 15; ++index) {
            const QByteArray name = index <= 11 ? QByteArray("shape ") + QByteArray::number(index - 4)
                                                : QByteArray("level ") + QByteArray::number(index - 12);
            QTest::newRow(name + " light") << index << false;
            QTest::newRow(name + " dark") << index << true;
        }
    }
    void toolbarPictures() {
        QFETCH(int, index);
        QFETCH(bool, dark);
        const QPalette palette = dark ? test::DarkPalette() : Light();
        QCOMPARE(IsDarkPalette(palette), dark);
        const QColor background = palette.color(QPalette::Button);
        const QImage image =
            OnBackground(ToolbarPicture(index, TPictureLook::Normal, 1.0, palette), background);
        // Text wants 4.5:1, a picture's lines 3:1; and enough of them to be read.
        const double contrast = InkContrast(image, background);
        QVERIFY2(contrast >= (index <= 11 ? 4.5 : 3.0), qPrintable(QString::number(contrast)));
        QVERIFY2(ClearPixels(image, background) >= 12,
                 qPrintable(QString::number(ClearPixels(image, background))));
        // The same under the mouse.
        const QImage hot = OnBackground(ToolbarPicture(index, TPictureLook::Hot, 1.0, palette), background);
        QVERIFY(InkContrast(hot, background) >= 3.0);
        if (!dark && index <= 11) {
            // The light look is the classic one: dark grey letters.
            bool classic = false;
            for (int y = 0; y < 16 && !classic; ++y)
                for (int x = 0; x < 16 && !classic; ++x)
                    classic = image.pixelColor(x, y) == QColor(40, 40, 40);
            QVERIFY(classic);
        }
    }

    void statusBar_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void statusBar() {
        QFETCH(bool, dark);
        TStatusBar bar;
        bar.setPalette(dark ? test::DarkPalette() : Light());
        bar.resize(454, TStatusBar::BarHeight);
        bar.SetPanelText(TStatusPanel::Points, QStringLiteral("120 Punkte"));
        bar.SetPanelText(TStatusPanel::Message, QStringLiteral("Diese Zahl führt hier nicht zur Lösung."));
        const QImage image = bar.grab().toImage();
        const QColor background = bar.palette().color(QPalette::Window);
        for (TStatusPanel panel : {TStatusPanel::Points, TStatusPanel::Message}) {
            const QRect r = bar.PanelRect(panel).adjusted(3, 3, -4, -1);
            const QImage text = image.copy(r);
            QVERIFY2(InkContrast(text, background) >= 4.5,
                     qPrintable(QString::number(InkContrast(text, background))));
            QVERIFY(ClearPixels(text, background) > 20);
        }
    }
};

QTEST_MAIN(DarkThemeTest)
#include "DarkThemeTest.moc"
