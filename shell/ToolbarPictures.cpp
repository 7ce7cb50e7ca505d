// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolbarPictures.h"

#include "Board.h"

#include <QPainter>
#include <QPainterPath>

namespace sudoku {

namespace {

// Draws one picture in the colours of a look; ink is the main colour, accent the second.
void Paint(QPainter& p, int index, const QColor& ink, const QColor& accent, const QColor& paper) {
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (index) {
    case PictureRestart: { // restart: a circular arrow
        QPen pen(accent, 2.0);
        p.setPen(pen);
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: the
        // arc runs from 60 to 360 degrees and leaves its gap at the upper right, where the head
        // sits.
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
        // Corners lie on half coordinates so that a line one unit wide covers whole pixels at
        // ratio 1 instead of blurring over two.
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
        // The order matters: the second page is filled with paper over the lower right of the
        // first and so appears to lie in front.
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
        // The clip is drawn last, since it overlaps the top edge of the board.
        p.setBrush(ink);
        p.drawRect(QRectF(5.5, 1.5, 5, 2));
        break;
    }
    case PictureShowPossibilities: { // show possibilities: a star
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart, start straight up, as y grows downwards. Even ones are
            // tips and odd ones notches: i = 0 gives (8, 1), the top tip.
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
            // The first shape picture shows Shapes[0], so the pictures must keep the order of that
            // table. The label puts the box height before its width.
            const TShape& shape = Shapes[index - PictureFirstShape];
            p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter,
                       QStringLiteral("%1x%2").arg(shape.BoxHeight).arg(shape.BoxWidth));
        } else if (index >= PictureFirstLevel &&
                   index < PictureFirstLevel + LevelCount) { // the levels: fewer dots, harder level
            const int dots[4] = {9, 5, 2, 0};
            // Each level takes the first places of this list, so its order shapes every pattern:
            // five dots are the corners and the centre, two are opposite corners. The hardest
            // level has none and shows the empty frame.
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

// Compares the window colour with its text colour instead of using a fixed threshold; equal
// lightness counts as light.
bool IsDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// Chooses the three colours in steps that build on each other: the accent by picture, then the
// changes for a dark palette, then those for the look. An index that Paint does not know gives a
// fully transparent picture.
QPixmap ToolbarPicture(int index, TPictureLook look, qreal devicePixelRatio, const QPalette& palette) {
    QPixmap pixmap(QSize(16, 16) * devicePixelRatio);
    // Set before the painter starts, so that Paint works in 16 x 16 units at any ratio; at ratio 2
    // the pixmap has 32 x 32 pixels.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QColor ink(40, 40, 40), accent, paper(255, 255, 255);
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
        break;
    }
    const bool dark = IsDarkPalette(palette);
    if (dark) {
        // Light ink on the dark bar; the dark blue of the dots and labels would vanish there.
        ink = palette.color(QPalette::Active, QPalette::WindowText);
        // Restart, paste, show possibilities and info keep their own accent, which also tells them
        // apart on a dark bar. The numbers must follow the picture constants if those ever move.
        if (index != 0 && index != 3 && index != 16 && index != 17) accent = QColor(110, 170, 255);
    }
    if (look == TPictureLook::Hot) {
        ink = dark ? QColor(150, 190, 255) : QColor(0, 0, 160);
        // Works on the accent as the dark palette left it, so this has to come after that step.
        // The default (0, 64, 128) becomes about (0, 80, 160).
        accent = accent.lighter(125);
    } else if (look == TPictureLook::Disabled) {
        // Replaces all three colours, paper included, so nothing of the picture's own accent
        // remains.
        ink = dark ? QColor(130, 130, 130) : QColor(160, 160, 160);
        accent = dark ? QColor(110, 110, 110) : QColor(190, 190, 190);
        paper = dark ? QColor(150, 150, 150) : QColor(235, 235, 235);
    }
    Paint(p, index, ink, accent, paper);
    return pixmap;
}

// The colours are fixed in the pixmaps, so after a change of palette the icon has to be made
// again. Each look is added at 16 and 32 pixels, from which QIcon picks for the screen.
QIcon ToolbarIcon(int index, const QPalette& palette) {
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) {
        icon.addPixmap(ToolbarPicture(index, TPictureLook::Normal, ratio, palette), QIcon::Normal);
        icon.addPixmap(ToolbarPicture(index, TPictureLook::Hot, ratio, palette), QIcon::Active);
        icon.addPixmap(ToolbarPicture(index, TPictureLook::Disabled, ratio, palette), QIcon::Disabled);
    }
    return icon;
}

} // namespace sudoku
