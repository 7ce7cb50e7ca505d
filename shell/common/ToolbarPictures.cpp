// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/common/ToolbarPictures.h"

#include "core/Board.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

namespace sudoku {

namespace {

// Draws one picture in the colours of a look; ink is the main colour, accent the second.
void Paint(QPainter& p, int index, const QColor& ink, const QColor& accent, const QColor& paper) {
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (index) {
    case PictureRestart: { // restart: a circular arrow
        QPen pen(accent, 2.0);
        p.setPen(pen);
        p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 300 * 16);
        QPainterPath head;
        head.moveTo(8.5, 0.5);
        head.lineTo(13.5, 3.5);
        head.lineTo(8.5, 6.5);
        head.closeSubpath();
        p.fillPath(head, accent);
        break;
    }
    case PictureNewGame: { // new game: a blank page with a folded corner
        QPainterPath page;
        page.moveTo(3.5, 1.5);
        page.lineTo(10.5, 1.5);
        page.lineTo(13.5, 4.5);
        page.lineTo(13.5, 14.5);
        page.lineTo(3.5, 14.5);
        page.closeSubpath();
        p.fillPath(page, paper);
        p.setPen(QPen(ink, 1.0));
        p.drawPath(page);
        p.drawLine(QPointF(10.5, 1.5), QPointF(10.5, 4.5));
        p.drawLine(QPointF(10.5, 4.5), QPointF(13.5, 4.5));
        break;
    }
    case PictureCopy: { // copy: two pages
        p.setPen(QPen(ink, 1.0));
        for (const QPointF offset : {QPointF(1, 1), QPointF(6, 5)}) {
            const QRectF r(offset.x() + 0.5, offset.y() + 0.5, 8, 9);
            p.fillRect(r, paper);
            p.drawRect(r);
            for (int line = 0; line < 3; ++line)
                p.drawLine(QPointF(r.left() + 2, r.top() + 2.5 + 2 * line),
                           QPointF(r.right() - 2, r.top() + 2.5 + 2 * line));
        }
        break;
    }
    case PicturePaste: { // paste: a clipboard
        p.setPen(QPen(ink, 1.0));
        p.setBrush(accent);
        p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12), 1.5, 1.5);
        p.setBrush(paper);
        p.drawRect(QRectF(4.5, 4.5, 7, 8));
        p.setBrush(ink);
        p.drawRect(QRectF(5.5, 1.5, 5, 2));
        break;
    }
    case PictureShowPossibilities: { // show possibilities: a star
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const double radius = i % 2 == 0 ? 7.5 : 3.2;
            const QPointF point(8 + radius * std::cos(angle), 8.5 + radius * std::sin(angle));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        p.fillPath(star, accent);
        p.setPen(QPen(ink, 0.8));
        p.drawPath(star);
        break;
    }
    case PictureInfo: { // info: a small red mark
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QRectF(4, 4, 8, 8));
        p.setBrush(paper);
        p.drawRect(QRectF(7.25, 7, 1.5, 3.5));
        p.drawEllipse(QRectF(7.2, 5, 1.6, 1.6));
        break;
    }
    default:
        if (index >= PictureFirstShape && index < PictureFirstShape + ShapeCount) { // the shapes as text
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(8);
            font.setBold(true);
            p.setFont(font);
            p.setPen(ink);
            const TShape& shape = Shapes[index - PictureFirstShape];
            p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter,
                       QStringLiteral("%1x%2").arg(shape.BoxHeight).arg(shape.BoxWidth));
        } else if (index >= PictureFirstLevel &&
                   index < PictureFirstLevel + LevelCount) { // the levels: fewer dots, harder level
            const int dots[4] = {9, 5, 2, 0};
            const QPointF places[9] = {{4, 4}, {12, 12}, {8, 8},  {12, 4}, {4, 12},
                                       {8, 4}, {4, 8},   {12, 8}, {8, 12}};
            p.setPen(QPen(ink, 0.8));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.setPen(Qt::NoPen);
            p.setBrush(accent);
            for (int i = 0; i < dots[index - PictureFirstLevel]; ++i)
                p.drawEllipse(places[i], 1.6, 1.6);
        }
        break;
    }
}

} // namespace

bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QPixmap ToolbarPicture(int index, TPictureLook look, qreal devicePixelRatio, const QPalette& palette) {
    QPixmap pixmap(QSize(16, 16) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QColor ink(40, 40, 40), accent, paper(255, 255, 255);
    // The pictures with a colour of their own keep it on any bar; the others carry the
    // dark blue of the dots and labels.
    bool ownColour = true;
    switch (index) {
    case PictureRestart:
        accent = QColor(0, 128, 0);
        break;
    case PicturePaste:
        accent = QColor(170, 120, 60);
        break;
    case PictureShowPossibilities:
        accent = QColor(255, 200, 0);
        break;
    case PictureInfo:
        accent = QColor(220, 0, 0);
        break;
    default:
        accent = QColor(0, 64, 128);
        ownColour = false;
        break;
    }
    const bool dark = IsDarkPalette(palette);
    if (dark) {
        // Light ink on the dark bar; the dark blue of the dots and labels would vanish there.
        ink = palette.color(QPalette::Active, QPalette::WindowText);
        if (!ownColour) accent = QColor(110, 170, 255);
    }
    if (look == TPictureLook::Hot) {
        ink = dark ? QColor(150, 190, 255) : QColor(0, 0, 160);
        accent = accent.lighter(125);
    } else if (look == TPictureLook::Disabled) {
        ink = dark ? QColor(130, 130, 130) : QColor(160, 160, 160);
        accent = dark ? QColor(110, 110, 110) : QColor(190, 190, 190);
        paper = dark ? QColor(150, 150, 150) : QColor(235, 235, 235);
    }
    Paint(p, index, ink, accent, paper);
    return pixmap;
}

namespace {

// The pictures of one toolbar icon, painted when first asked for instead of all six
// (three looks at two pixel ratios) when the icon is made: most are never shown, and the
// menus and the toolbar at start-up would otherwise paint over a hundred of them. It
// answers exactly as an icon holding all six pixmaps would: a look per mode (the state
// makes no difference), the ratio nearest to the one asked for, scaled down to fit, never
// up, and the style's own "selected" tint on the normal look.
class TPictureIconEngine final : public QIconEngine {
public:
    TPictureIconEngine(int index, const QPalette& palette) : index_(index), palette_(palette) {}

    QIconEngine* clone() const override { return new TPictureIconEngine(index_, palette_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        QPixmap pm = Picture(mode == QIcon::Active     ? TPictureLook::Hot
                             : mode == QIcon::Disabled ? TPictureLook::Disabled
                                                       : TPictureLook::Normal,
                             scale > 1.5 ? 2 : 1);
        const QSize actual = FitInto(pm.size(), size);
        if (pm.size() != actual) pm = pm.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap tinted = QApplication::style()->generatedIconPixmap(QIcon::Selected, pm, &option);
            if (!tinted.isNull()) pm = tinted;
        }
        return pm;
    }

    // In device-independent pixels: the picture at ratio 1.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return FitInto(QSize(16, 16), size);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (mode == QIcon::Selected || state == QIcon::On) return {};
        return {QSize(16, 16), QSize(32, 32)};
    }

    QString key() const override { return QStringLiteral("TPictureIconEngine"); }

private:
    static QSize FitInto(QSize picture, const QSize& size) {
        if (picture.width() > size.width() || picture.height() > size.height())
            picture.scale(size, Qt::KeepAspectRatio);
        return picture;
    }

    QPixmap Picture(TPictureLook look, int ratio) {
        QPixmap& slot = pictures_[static_cast<int>(look)][ratio - 1];
        if (slot.isNull()) slot = ToolbarPicture(index_, look, ratio, palette_);
        return slot;
    }

    int index_;
    QPalette palette_;
    QPixmap pictures_[3][2];
};

} // namespace

QIcon ToolbarIcon(int index, const QPalette& palette) {
    return QIcon(new TPictureIconEngine(index, palette));
}

} // namespace sudoku
