// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/GlyphCache.h"

#include "core/Board.h"
#include "view/GlyphPainter.h"

#include <QPainter>

#include <cmath>
#include <cstring>
#include <functional>

namespace sudoku {

namespace {

constexpr int TextFlags = Qt::AlignCenter | Qt::TextSingleLine;

// Gives Draw direct access to the pixels, or nullptr to make it paint through DrawGlyph instead.
// Both accepted formats hold one 32-bit QRgb per pixel, which the casts of scan lines in the
// functions below rely on.
QImage* TargetImage(QPainter& p) {
    QPaintDevice* device = p.device();
    if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return nullptr;
    // Writing into a shared image would detach it from the painter.
    if (!image->isDetached()) return nullptr;
    return image;
}

// Whether every pixel of r (in image pixels) holds the colour c.
bool Uniform(const QImage& image, const QRect& r, QRgb c) {
    // QRect's bottom() and right() are the last row and column inside it, hence the <=. Nothing is
    // clipped here, so r must lie within the image; Draw checks that first.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (line[x] != c) return false;
    }
    return true;
}

// The smallest rectangle around the pixels for which differs is true. If there are none, right
// stays -1 and the result is a null QRect, which Draw recognises through isEmpty().
template <typename Differs> QRect BoundingBox(const QImage& image, Differs differs) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (!differs(line[x])) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

std::size_t TGlyphCache::TKeyHash::operator()(const TKey& k) const noexcept {
    std::size_t h = std::hash<int>()(k.Font);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(k.Color);
    mix(static_cast<std::size_t>(k.Number));
    mix(static_cast<std::size_t>(k.Width) << 16 | static_cast<std::size_t>(k.Height));
    mix(static_cast<std::size_t>(k.PhaseX) << 8 | static_cast<std::size_t>(k.PhaseY));
    mix(static_cast<std::size_t>(k.Hints));
    mix(std::hash<qreal>()(k.Ratio));
    return h;
}

TGlyphCache::TGlyphCache() = default;
TGlyphCache::~TGlyphCache() = default;

// Keys hold indexes into fonts_, so both containers must be emptied together: with entries_ kept,
// the next font would get index 0 and match renderings of an older one. lastFont_ goes back to -1
// because it would point into an empty list.
void TGlyphCache::Clear() {
    entries_.clear();
    fonts_.clear();
    lastFont_ = -1;
    copies_ = 0;
    directDraws_ = 0;
}

// Stands in for the font in the key, so that hashing needs only an int. The font of the previous
// call is tried first, as glyphs drawn in a row tend to share it; an index stays valid until
// Clear.
int TGlyphCache::FontIndex(const QFont& font) {
    if (lastFont_ >= 0 && fonts_[lastFont_] == font) return lastFont_;
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i] == font) return lastFont_ = static_cast<int>(i);
    fonts_.push_back(font);
    return lastFont_ = static_cast<int>(fonts_.size()) - 1;
}

// Renders the glyph as DrawGlyph does, into an image whose pixel (0, 0) is the device pixel
// the glyph's rectangle starts in; phase is where in that pixel it starts.
static QImage RenderGlyph(const QFont& font, QRgb color, QPainter::RenderHints hints, const QRect& rect,
                          int number, QPointF phase, qreal ratio, QImage::Format format, QRgb background) {
    // The phase can push the glyph up to one pixel further right and down, so the image needs room
    // beyond the scaled rectangle. A width of 9 at ratio 1.5 gives 14 + 3 = 17 pixels.
    const QSize device(static_cast<int>(std::ceil(rect.width() * ratio)) + 3,
                       static_cast<int>(std::ceil(rect.height() * ratio)) + 3);
    QImage image(device, format);
    image.fill(background);
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    p.setRenderHints(hints);
    // The phase is in device pixels but the painter works in logical units: 0.5 at ratio 1.5
    // becomes a shift of 1/3, which scales back to half a pixel.
    if (!phase.isNull()) p.translate(phase.x() / ratio, phase.y() / ratio);
    p.setFont(font);
    p.setPen(QColor::fromRgba(color));
    const QRect local(QPoint(0, 0), rect.size());
    p.setClipRect(local);
    p.drawText(local, TextFlags, QString(QChar(GlyphOf(number))));
    p.end();
    image.setDevicePixelRatio(1);
    return image;
}

// Ink is relative to the pixel the glyph's rectangle starts in, so one entry serves every cell
// with the same key once it is translated by origin.
TGlyphCache::TEntry TGlyphCache::Prepare(const TKey& key, const QFont& font, const QRect& rect,
                                         QPointF phase) const {
    // On a transparent background every pixel the glyph touches at all keeps some alpha.
    const QImage image = RenderGlyph(font, key.Color, QPainter::RenderHints(key.Hints), rect, key.Number,
                                     phase, key.Ratio, QImage::Format_ARGB32_Premultiplied, 0);
    TEntry entry;
    entry.Ink = BoundingBox(image, [](QRgb p) { return qAlpha(p) != 0; });
    return entry;
}

const TGlyphCache::TOnBackground& TGlyphCache::Rendering(TEntry& entry, const TKey& key, const QFont& font,
                                                         const QRect& rect, QPointF phase, QRgb background,
                                                         QImage::Format format) const {
    for (const TOnBackground& r : entry.Renderings)
        if (r.Background == background) return r;
    const QImage image = RenderGlyph(font, key.Color, QPainter::RenderHints(key.Hints), rect, key.Number,
                                     phase, key.Ratio, format, background);
    TOnBackground r;
    r.Background = background;
    // Ink is joined in because a touched pixel can still come out equal to the background, for
    // instance when the glyph has that same colour. Changed therefore contains Ink and can only be
    // equal or larger.
    r.Changed = entry.Ink | BoundingBox(image, [background](QRgb p) { return p != background; });
    r.Pixels = image.copy(r.Changed);
    entry.Renderings.push_back(std::move(r));
    return entry.Renderings.back();
}

// Works in two passes. The first only reads the image and gathers the renderings, so a false
// result leaves the target untouched and Draw can still paint the glyph itself. The second writes,
// and by then the list of renderings no longer grows, so a pointer into it can be kept.
bool TGlyphCache::CopyPixelByPixel(QImage& image, TEntry& entry, const TKey& key, const QFont& font,
                                   const QRect& rect, QPointF phase, QPoint origin) const {
    const QRect ink = entry.Ink.translated(origin);
    // Only a few colours ever lie beneath a glyph on the board; anything else is drawn.
    constexpr std::size_t MaxRenderings = 12;
    auto find = [&entry](QRgb beneath) -> const TOnBackground* {
        for (const TOnBackground& r : entry.Renderings)
            if (r.Background == beneath) return &r;
        return nullptr;
    };
    // First make sure there is an exact rendering for every colour beneath the ink.
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const TOnBackground* r = find(line[x]);
            if (r == nullptr) {
                if (entry.Renderings.size() >= MaxRenderings) return false;
                r = &Rendering(entry, key, font, rect, phase, line[x], image.format());
            }
            // A glyph that changes pixels outside its ink on some colour is no copy.
            if (r->Changed != entry.Ink) return false;
        }
    }
    const TOnBackground* last = nullptr;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = ink.left(); x <= ink.right(); ++x) {
            // line[x] still holds the background here, as each pixel is read before it is
            // overwritten. The first pass made a rendering for each of these colours, so find
            // succeeds; last saves the search along runs of one colour.
            if (last == nullptr || last->Background != line[x]) last = find(line[x]);
            line[x] =
                reinterpret_cast<const QRgb*>(last->Pixels.constScanLine(y - ink.top()))[x - ink.left()];
        }
    }
    return true;
}

// Copies the glyph from a kept rendering if that gives what the painter would, and otherwise calls
// DrawGlyph. RenderGlyph knows nothing of a transform, clip, opacity or other composition mode set
// on p, so any of these rules out a copy.
void TGlyphCache::Draw(QPainter& p, const QRect& rect, int number) {
    QImage* image = TargetImage(p);
    if (image == nullptr || !p.worldTransform().isIdentity() || p.hasClipping() ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1.0 ||
        p.backgroundMode() != Qt::TransparentMode || rect.isEmpty()) {
        ++directDraws_;
        return DrawGlyph(p, rect, number);
    }
    const qreal ratio = image->devicePixelRatio();
    // Glyphs too large for the painter's own glyph cache are filled as outlines, whose
    // edges depend on where on the image they land: those are drawn every time.
    static const int largestCached = [] {
        // Read once per process. An unset or non-numeric variable yields 0 and so the limit of 64.
        const int env = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return env > 0 ? env : 64;
    }();
    if (QFontInfo(p.font()).pixelSize() * ratio > largestCached) {
        ++directDraws_;
        return DrawGlyph(p, rect, number);
    }
    const double dx = rect.x() * ratio;
    const double dy = rect.y() * ratio;
    // At ratio 1.5 an x of 7 lies at 10.5: origin 10, phase 0.5. floor, unlike a plain cast, keeps
    // the phase from 0 up to 1 for negative positions too: -1.5 gives -2 and 0.5.
    const QPoint origin(static_cast<int>(std::floor(dx)), static_cast<int>(std::floor(dy)));
    const QPointF phase(dx - origin.x(), dy - origin.y());

    TKey key;
    key.Font = FontIndex(p.font());
    key.Color = p.pen().color().rgba();
    key.Number = number;
    key.Width = rect.width();
    key.Height = rect.height();
    // Stored in 64ths of a pixel, so 0.5 becomes 32 and tiny floating-point differences do not
    // split one glyph into several entries.
    key.PhaseX = static_cast<int>(std::lround(phase.x() * 64));
    key.PhaseY = static_cast<int>(std::lround(phase.y() * 64));
    key.Hints = static_cast<int>(p.renderHints());
    key.Ratio = ratio;
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(key, Prepare(key, p.font(), rect, phase)).first;
    TEntry& entry = it->second;
    if (entry.Ink.isEmpty()) {
        ++copies_;
        return;
    }

    const QRect bounds = image->rect();
    const QRect ink = entry.Ink.translated(origin);
    // Scan lines are accessed without clipping, so ink reaching past the image's edge is left to
    // the painter, which clips.
    if (!bounds.contains(ink)) {
        ++directDraws_;
        return DrawGlyph(p, rect, number);
    }
    // One pixel is taken as a sample; Uniform then tells whether it stands for the whole ink
    // rectangle.
    const QRgb background = reinterpret_cast<const QRgb*>(image->constScanLine(ink.top()))[ink.left()];
    if (!Uniform(*image, ink, background)) {
        // Ink over a line or a neighbour: each pixel blends with its own background, so
        // each takes its value from the rendering on that colour.
        if (CopyPixelByPixel(*image, entry, key, p.font(), rect, phase, origin)) {
            ++copies_;
            return;
        }
        ++directDraws_;
        return DrawGlyph(p, rect, number);
    }
    const TOnBackground& r = Rendering(entry, key, p.font(), rect, phase, background, image->format());
    const QRect target = r.Changed.translated(origin);
    // The copy also overwrites the pixels of Changed outside the ink, so that larger area must lie
    // in the image and have the same single background.
    if (target != ink && (!bounds.contains(target) || !Uniform(*image, target, background))) {
        ++directDraws_;
        return DrawGlyph(p, rect, number);
    }
    // Pixels was cropped to Changed, so its row y belongs to target's row y and both have this
    // width.
    const std::size_t bytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
    for (int y = 0; y < target.height(); ++y)
        std::memcpy(image->scanLine(target.top() + y) + target.left() * sizeof(QRgb),
                    r.Pixels.constScanLine(y), bytes);
    ++copies_;
}

} // namespace sudoku
