// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the widget pixel tests: off-screen rendering at device pixel ratio 1, pixel
// sets of one colour, and comparisons that name the first differing pixel.
#pragma once

#include "Render.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace sudoku::test {

// A fixed font without smoothing, so the same text always covers the same pixels.
inline QFont TestFont(int pixelSize = 12) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Desktop colours of fixed numbers, set for the whole test program by UseFixedPalette, so
// that a test states the colour it expects instead of asking the colour mapping it tests.
namespace Fixed {
const QColor Button(0xC1, 0xC2, 0xC3);   // button face
const QColor Light(0xF1, 0xF2, 0xF3);    // lit bevel side
const QColor Dark(0x61, 0x62, 0x63);     // shaded bevel side
const QColor Midlight(0xE1, 0xE2, 0xE3); // outer lit edge of a 3D border
const QColor Shadow(0x21, 0x22, 0x23);   // outer dark edge of a 3D border
const QColor Window(0xD1, 0xD2, 0xD3);
const QColor WindowText(0x11, 0x12, 0x13);
const QColor Highlight(0x31, 0x42, 0xA3); // selection, and the active caption
} // namespace Fixed

inline void UseFixedPalette() {
    QPalette palette;
    const std::pair<QPalette::ColorRole, QColor> roles[] = {{QPalette::Button, Fixed::Button},
                                                            {QPalette::Light, Fixed::Light},
                                                            {QPalette::Dark, Fixed::Dark},
                                                            {QPalette::Midlight, Fixed::Midlight},
                                                            {QPalette::Shadow, Fixed::Shadow},
                                                            {QPalette::Window, Fixed::Window},
                                                            {QPalette::WindowText, Fixed::WindowText},
                                                            {QPalette::Highlight, Fixed::Highlight}};
    for (const auto& [role, color] : roles)
        palette.setColor(role, color);
    QApplication::setPalette(palette);
}

inline QRgb Rgb(const QColor& color) {
    return color.rgb() | 0xFF000000u;
}

class PixelSet {
public:
    PixelSet(int width, int height) : width_(width), height_(height), bits_(width * height, false) {}

    static PixelSet Of(const QImage& image, const QColor& color) {
        PixelSet set(image.width(), image.height());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == Rgb(color)) set.bits_[y * set.width_ + x] = true;
        return set;
    }

    bool Has(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && bits_[y * width_ + x];
    }
    // Whether the set, moved by (dx, dy), covers (x, y).
    bool HasShifted(int x, int y, int dx, int dy) const { return Has(x - dx, y - dy); }
    int Count() const {
        int n = 0;
        for (bool b : bits_)
            n += b;
        return n;
    }
    // Bounding box of the set, or a null rectangle when empty.
    QRect Bounds() const {
        QRect bounds;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (Has(x, y)) bounds = bounds.united(QRect(x, y, 1, 1));
        return bounds;
    }

private:
    int width_;
    int height_;
    std::vector<bool> bits_;
};

// Compares every pixel with what expected() says; returns a description of the first
// difference, or an empty string.
inline QString FirstDifference(const QImage& image, const std::function<QColor(int, int)>& expected) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = Rgb(expected(x, y));
            if (image.pixel(x, y) != want)
                return QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                    .arg(x)
                    .arg(y)
                    .arg(image.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(want & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
    return {};
}

} // namespace sudoku::test
