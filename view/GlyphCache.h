// SPDX-License-Identifier: GPL-3.0-or-later
// Board glyphs drawn from renderings kept from before. Every glyph is rendered once per
// face, size, style, colour, number, rectangle size and background colour, exactly as
// DrawGlyph renders it, and afterwards copied into the board's image pixel for pixel.
// The anti-aliased edges blend with what lies beneath, so the background is part of the
// key, and a copy is only made where everything beneath the glyph's ink is that one
// colour; anywhere else the glyph is drawn directly. Either way the pixels are the ones
// DrawGlyph draws.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>

#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;

namespace sudoku {

class TGlyphCache {
public:
    TGlyphCache();
    ~TGlyphCache();

    // Draws the glyph of number centred in rect with the painter's font and pen colour.
    void Draw(QPainter& painter, const QRect& rect, int number);
    // Forgets every rendering (the cells changed size, so none of them fits any more).
    void Clear();

    // Copies made and glyphs drawn directly since the last Clear, for the tests.
    int Copies() const { return copies_; }
    int DirectDraws() const { return directDraws_; }

private:
    struct TKey {
        int Font = 0; // index into fonts_
        QRgb Color = 0;
        int Number = 0;
        int Width = 0, Height = 0;
        int PhaseX = 0, PhaseY = 0; // sixty-fourths of a device pixel
        int Hints = 0;
        qreal Ratio = 1;
        friend bool operator==(const TKey&, const TKey&) = default;
    };
    struct TKeyHash {
        std::size_t operator()(const TKey& k) const noexcept;
    };
    // One rendering of a glyph on one background colour.
    struct TOnBackground {
        QRgb Background = 0;
        QRect Changed; // device pixels relative to the glyph's origin
        QImage Pixels; // exactly the Changed rectangle
    };
    struct TEntry {
        QRect Ink; // device pixels the glyph covers at all, relative to its origin
        std::vector<TOnBackground> Renderings;
    };

    int FontIndex(const QFont& font);
    TEntry Prepare(const TKey& key, const QFont& font, const QRect& rect, QPointF phase) const;
    const TOnBackground& Rendering(TEntry& entry, const TKey& key, const QFont& font, const QRect& rect,
                                   QPointF phase, QRgb background, QImage::Format format) const;

    // Fills the ink rectangle pixel by pixel from the renderings on each pixel's colour;
    // false (with pixels possibly written already) when that cannot be done exactly.
    bool CopyPixelByPixel(QImage& image, TEntry& entry, const TKey& key, const QFont& font, const QRect& rect,
                          QPointF phase, QPoint origin) const;

    std::vector<QFont> fonts_;
    int lastFont_ = -1;
    std::unordered_map<TKey, TEntry, TKeyHash> entries_;
    int copies_ = 0;
    int directDraws_ = 0;
};

} // namespace sudoku
