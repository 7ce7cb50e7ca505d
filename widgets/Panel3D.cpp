// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Panel3D.h"

#include "widgets/Drawing.h"
#include "widgets/SystemColors.h"
#include "widgets/TextEffects.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace sudoku {

namespace {

// The font whose cell height (ascent plus descent) is the given pixel count; a negative
// count is the character height, 0 keeps the font's own size.
QFont FontWithHeight(QFont font, int height) {
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        // The search starts at a pixel size equal to the wanted cell height and steps down until
        // the cell fits. A cell is usually taller than the pixel size, so a few steps are normal.
        // It stops at 1, because a pixel size must be positive.
        int pixelSize = height;
        font.setPixelSize(pixelSize);
        while (pixelSize > 1 && QFontMetrics(font).height() > height)
            font.setPixelSize(--pixelSize);
    }
    return font;
}

// The panel's four styles are the first four of the shared effects, in the same order.
static_assert(int(TEffectStyle::None) == TPanel3D::taNone &&
              int(TEffectStyle::Shadow) == TPanel3D::taShadow &&
              int(TEffectStyle::Outer) == TPanel3D::taOuter && int(TEffectStyle::Inner) == TPanel3D::taInner);

int HorizontalFlag(TPanel3D::TAlignment alignment) {
    switch (alignment) {
    case TPanel3D::taLeftJustify:
        return Qt::AlignLeft;
    case TPanel3D::taRightJustify:
        return Qt::AlignRight;
    case TPanel3D::taCenter:
        return Qt::AlignHCenter;
    }
    // Reached for a value outside the enumeration, which then counts as left-justified.
    return Qt::AlignLeft;
}

} // namespace

// text_ is handed a callback that schedules a repaint, because Text() gives callers the list
// itself, past SetText. The panel colour is read from the palette once, here, so a later palette
// change does not alter color_.
TPanel3D::TPanel3D(QWidget* parent)
    : QWidget(parent), text_([this] { update(); }), color_(SystemColor(TSystemColor::BtnFace, palette())) {
    // Qt no longer erases the widget before paintEvent, so DrawBase has to lay down the
    // background. A pixel it left out would keep its old contents.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse moves without a pressed button are reported too, as the number panel follows the
    // pointer.
    setMouseTracking(true);
    resize(185, 41);
}

TPanel3D::~TPanel3D() = default;

// Repaints even when the value is unchanged; StoreIfChanged is the variant that skips that.
template <typename T> void TPanel3D::Store(T& field, T value) {
    field = value;
    update();
}

template <typename T> void TPanel3D::StoreIfChanged(T& field, T value) {
    if (field == value) return;
    Store(field, value);
}

void TPanel3D::SetAlignmentHorz(TAlignment value) {
    StoreIfChanged(alignmentHorz_, value);
}
void TPanel3D::SetAlignmentVert(TAlignmentVert value) {
    StoreIfChanged(alignmentVert_, value);
}
void TPanel3D::SetPictureAlignmentHorz(TAlignment value) {
    StoreIfChanged(pictureAlignmentHorz_, value);
}
void TPanel3D::SetPictureAlignmentVert(TAlignmentVert value) {
    StoreIfChanged(pictureAlignmentVert_, value);
}
// Goes through PictureChanged because opaque_ depends on this flag, and because child widgets may
// show the picture behind them.
void TPanel3D::SetPictureTransparent(bool value) {
    if (pictureTransparent_ == value) return;
    pictureTransparent_ = value;
    PictureChanged();
    update();
}
// Out-of-range values are pulled to the nearest limit, not rejected: -5 becomes 0 and 300 becomes
// 255.
void TPanel3D::SetTextAbstand(int value) {
    Store(textAbstand_, std::clamp(value, 0, 255));
}
void TPanel3D::SetTextAntialiased(bool value) {
    StoreIfChanged(textAntialiased_, value);
}
void TPanel3D::SetTextOutline(bool value) {
    StoreIfChanged(textOutline_, value);
}
void TPanel3D::SetTextOutlineColor(const QColor& value) {
    Store(textOutlineColor_, value);
}
void TPanel3D::SetTextOutlineMode(TOutlineStyle::TPenMode value) {
    Store(textOutlineMode_, value);
}
void TPanel3D::SetTextOutlineStyle(TOutlineStyle::TPenStyle value) {
    Store(textOutlineStyle_, value);
}
void TPanel3D::SetTextOutlineWidth(int value) {
    Store(textOutlineWidth_, std::clamp(value, 0, 255));
}
void TPanel3D::SetTextScale(bool value) {
    StoreIfChanged(textScale_, value);
}
void TPanel3D::SetTextShadowColor(const QColor& value) {
    Store(textShadowColor_, value);
}
void TPanel3D::SetTextShadowWidth(int value) {
    Store(textShadowWidth_, std::clamp(value, 0, 255));
}
void TPanel3D::SetTextStyle(TTextStyle value) {
    Store(textStyle_, value);
}
void TPanel3D::SetDoublebuffered(bool value) {
    Store(doublebuffered_, value);
}
void TPanel3D::SetPictureFullRepaint(bool value) {
    pictureFullRepaint_ = value;
    // Without a full repaint only the strips along the border are redrawn on a resize, so
    // what lies inside must survive it.
    setAttribute(Qt::WA_StaticContents, !value);
}
void TPanel3D::SetBevelInner(TBevelCut value) {
    Store(bevelInner_, value);
}
void TPanel3D::SetBevelOuter(TBevelCut value) {
    Store(bevelOuter_, value);
}
// At least 1, so a bevel is switched off with bvNone and not with a width of 0.
void TPanel3D::SetBevelWidth(int value) {
    Store(bevelWidth_, std::max(value, 1));
}
void TPanel3D::SetBorderWidth(int value) {
    Store(borderWidth_, std::max(value, 0));
}
void TPanel3D::SetColor(const QColor& value) {
    Store(color_, value);
}

void TPanel3D::SetText(const QStringList& lines) {
    text_.Assign(lines);
    update();
}

void TPanel3D::SetPicture(const QPixmap& value) {
    picture_ = value;
    PictureChanged();
}

// The flag changes both the size wanted by ApplyAutoSize and the inset in PictureInset. The update
// is still needed, as ApplyAutoSize does nothing when the size already fits or automatic sizing is
// off.
void TPanel3D::SetPictureAll(bool value) {
    if (pictureAll_ == value) return;
    pictureAll_ = value;
    ApplyAutoSize();
    update();
}

void TPanel3D::SetPictureAutoSize(bool value) {
    if (pictureAutoSize_ == value) return;
    pictureAutoSize_ = value;
    ApplyAutoSize();
    update();
}

void TPanel3D::SetPictureCenter(bool value) {
    if (pictureCenter_ == value) return;
    pictureCenter_ = value;
    if (value) pictureDock_ = false;
    update();
}

// Together with the setters for centring and stretching, this keeps docking from being on along
// with either of them. Centring and stretching may both be on; PictureRect then lets stretching
// win.
void TPanel3D::SetPictureDock(bool value) {
    if (pictureDock_ == value) return;
    pictureDock_ = value;
    if (value) {
        pictureStretch_ = false;
        pictureCenter_ = false;
    }
    update();
}

void TPanel3D::SetPictureStretch(bool value) {
    if (pictureStretch_ == value) return;
    pictureStretch_ = value;
    if (value) pictureDock_ = false;
    update();
}

// With both bevels on, a bevel width of 2 and a border of 3, this gives 3 + 2 + 3 = 8.
int TPanel3D::TextInset() const {
    return (bevelOuter_ != bvNone ? bevelWidth_ + 1 : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0) +
           borderWidth_;
}

// The same panel gives 2 + 2 + 3 = 7 here, but 2 with pictureAll_ set, since the picture then also
// covers the border and the inner bevel.
int TPanel3D::PictureInset() const {
    return (bevelOuter_ != bvNone ? bevelWidth_ : 0) +
           (pictureAll_ ? 0 : (bevelInner_ != bvNone ? bevelWidth_ : 0) + borderWidth_);
}

// A QRect built from two points includes both, hence the -1. A panel of 185 x 41 with default
// settings has an inset of 2, so the area runs from (2, 2) to (182, 38) and measures 181 x 37.
QRect TPanel3D::TextArea() const {
    const int inset = TextInset() + textAbstand_;
    return QRect(QPoint(inset, inset), QPoint(width() - inset - 1, height() - inset - 1));
}

QRect TPanel3D::PictureRect() const {
    const int inset = PictureInset();
    // The order of these tests sets the priority: filling the panel comes first, then centring,
    // then the two alignments. The last two cases keep the picture's own size.
    if (pictureStretch_ || pictureDock_)
        return QRect(QPoint(inset, inset), QPoint(width() - inset - 1, height() - inset - 1));
    const int pw = picture_.width(), ph = picture_.height();
    // Centring ignores the insets. A picture larger than the panel gets a negative origin and
    // loses about as much on either side.
    if (pictureCenter_) return QRect((width() - pw) / 2, (height() - ph) / 2, pw, ph);
    int left = inset;
    if (pictureAlignmentHorz_ == taRightJustify)
        left = width() - inset - pw;
    else if (pictureAlignmentHorz_ == taCenter)
        left = (width() - pw) / 2;
    int top = inset;
    if (pictureAlignmentVert_ == taBottomJustify)
        top = height() - inset - ph;
    else if (pictureAlignmentVert_ == taMiddleJustify)
        top = (height() - ph) / 2;
    return QRect(left, top, pw, ph);
}

void TPanel3D::PictureChanged() {
    const bool hasPicture = !picture_.isNull();
    // A stretched picture covers the panel whatever its size; otherwise it must be at least as
    // large as the panel in both directions.
    opaque_ = hasPicture && !pictureTransparent_ &&
              (pictureStretch_ || (picture_.width() >= width() && picture_.height() >= height()));
    if (!drawing_) update();
    // Children that show the panel's picture through need to redraw as well.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->update();
}

// resize() leads to another resizeEvent, which calls this method again; the size comparison ends
// that cycle. A picture of 100 x 50 with default settings has k = 2 and asks for 104 x 54.
void TPanel3D::ApplyAutoSize() {
    if (!pictureAutoSize_ || picture_.isNull() || picture_.width() <= 0 || picture_.height() <= 0) return;
    const int k = pictureAll_ ? bevelWidth_ : TextInset();
    const QSize wanted(picture_.width() + 2 * k, picture_.height() + 2 * k);
    if (size() != wanted) resize(wanted);
}

void TPanel3D::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    PaintTo(canvas);
}

// The order of the steps is the stacking order, so text covers whatever a handler paints. canvas_
// is set just for this pass, and handlers must not keep the pointer. No painter state is saved
// around the signal, so a clip or transform left behind by a handler also applies to the text.
void TPanel3D::PaintTo(QPainter& canvas) {
    canvas_ = &canvas;
    DrawBase(canvas);
    if (!picture_.isNull()) DrawPicture(canvas);
    if (pictureAll_) DrawPictureAllBevel(canvas);
    Q_EMIT OnPaint(&canvas);
    DrawText(canvas);
    canvas_ = nullptr;
}

void TPanel3D::DrawBase(QPainter& canvas) {
    const QColor highlight = SystemColor(TSystemColor::BtnHighlight, palette());
    const QColor shadow = SystemColor(TSystemColor::BtnShadow, palette());
    // r is the part not yet painted. The bevel lambda holds it by reference and shrinks it by one
    // pixel for each ring, so the calls below must run from the outside inwards.
    QRect r = rect();
    auto bevel = [&](TBevelCut cut) {
        // A space bevel is drawn like a raised one.
        const bool lowered = cut == bvLowered;
        for (int i = 0; i < bevelWidth_; ++i) {
            BevelFrame(canvas, r, lowered ? shadow : highlight, lowered ? highlight : shadow);
            r.adjust(1, 1, -1, -1);
        }
    };
    if (bevelOuter_ != bvNone) bevel(bevelOuter_);
    OutlineFrame(canvas, r, color_, borderWidth_);
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    if (bevelInner_ != bvNone) bevel(bevelInner_);
    // On a small panel the frames can use up the whole rectangle, leaving nothing to fill.
    if (r.isValid()) canvas.fillRect(r, color_);
    canvas.setBrush(Qt::NoBrush);
    canvas.setFont(font());
}

void TPanel3D::DrawPicture(QPainter& canvas) {
    // The old value is put back at the end instead of false, so a nested call does not clear the
    // flag for the outer one.
    const bool wasDrawing = drawing_;
    drawing_ = true;
    // The mask below is set on this copy, so picture_ keeps all its pixels and the transparency
    // can be switched off again.
    QPixmap picture = picture_;
    // A picture without its own transparency leaves out the colour of its bottom-left pixel.
    if (pictureTransparent_ && !picture.hasAlphaChannel()) {
        const QImage image = picture.toImage();
        picture.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1))));
    }
    const QRect target = PictureRect();
    canvas.save();
    // Intersecting keeps a clip the caller's painter may already have. The clip also cuts off
    // tiles that run past the target.
    canvas.setClipRect(target, Qt::IntersectClip);
    if (!(pictureStretch_ && pictureDock_)) canvas.drawPixmap(target.topLeft(), picture);
    if (pictureStretch_) {
        canvas.drawPixmap(target, picture);
    } else if (pictureDock_) {
        // These bounds are exclusive. With a target 183 wide from x = 1 and a picture 50 wide,
        // tiles start at 1, 51, 101 and 151, and the last is cut at 184. The loops advance by the
        // picture's size and so need a picture that is not null, which PaintTo checks beforehand.
        const int right = target.left() + target.width(), bottom = target.top() + target.height();
        for (int y = target.top(); y < bottom; y += picture.height())
            for (int x = target.left(); x < right; x += picture.width())
                canvas.drawPixmap(x, y, picture);
    }
    canvas.restore();
    drawing_ = wasDrawing;
}

// Drawn after the picture, which covers the inner bevel made by DrawBase when pictureAll_ is set.
void TPanel3D::DrawPictureAllBevel(QPainter& canvas) {
    const int inset = bevelWidth_ + borderWidth_;
    QRect r = rect().adjusted(inset, inset, -inset, -inset);
    const QColor highlight = SystemColor(TSystemColor::BtnHighlight, palette());
    const QColor shadow = SystemColor(TSystemColor::BtnShadow, palette());
    if (bevelInner_ != bvRaised && bevelInner_ != bvLowered) return;
    const bool raised = bevelInner_ == bvRaised;
    for (int i = 0; i < bevelWidth_; ++i) {
        BevelFrame(canvas, r, raised ? highlight : shadow, raised ? shadow : highlight);
        r.adjust(1, 1, -1, -1);
    }
}

void TPanel3D::DrawText(QPainter& canvas) {
    const int lineCount = text_.Count();
    if (lineCount == 0) return;
    QFont textFont = font();
    const QRect area = TextArea();
    const int areaLeft = area.left(), areaTop = area.top();
    // Right and bottom are exclusive here, unlike QRect's own right() and bottom().
    const int areaRight = areaLeft + area.width(), areaBottom = areaTop + area.height();

    if (textScale_) {
        // Four pixels are held back, then the lines share the rest: a height of 37 and three lines
        // give 33 / 3 = 11 each. The result can be 0 or negative in a tiny area, which
        // FontWithHeight accepts.
        int height = (areaBottom - areaTop - 4) / lineCount;
        textFont = FontWithHeight(textFont, height);
        auto widthOf = [](const QFont& f, const QString& line) {
            return QFontMetrics(f).horizontalAdvance(line);
        };
        int longest = 0;
        // Lines are compared by their width in the scaled font, not by their number of characters;
        // of equal ones the first is kept.
        for (int i = 1; i < lineCount; ++i)
            if (widthOf(textFont, text_.Strings(i)) > widthOf(textFont, text_.Strings(longest))) longest = i;
        const QString longestLine = text_.Strings(longest);
        if (widthOf(textFont, longestLine) > areaRight - areaLeft) {
            // The height moves towards zero by 2 until the longest line fits or the height lies
            // within -5 to 5. From 11 it goes to 9, 7 and 5, then stops, even if the line is still
            // too wide.
            for (;;) {
                if (height >= -5 && height <= 5) break;
                height += height > 5 ? -2 : 2;
                textFont = FontWithHeight(textFont, height);
                if (widthOf(textFont, longestLine) < areaRight - areaLeft) break;
            }
        }
    }

    const int lineHeight = QFontMetrics(textFont).height();
    // Bottom alignment reserves 2 extra pixels a line, though the lines themselves are spaced by
    // lineHeight. With an area from 2 to 39 and two lines of 15, top is 39 - 34 = 5 and the text
    // ends at 35. Middle alignment gives 2 + 7 / 2 = 5 as well. Text taller than the area starts
    // above it.
    int top = areaTop;
    if (alignmentVert_ == taBottomJustify)
        top = areaBottom - lineCount * (lineHeight + 2);
    else if (alignmentVert_ == taMiddleJustify)
        top = areaTop + ((areaBottom - areaTop) - lineCount * lineHeight) / 2;

    const QFont drawFont = WithQuality(textFont, textAntialiased_);
    // An ampersand marks the next letter as a mnemonic, so a literal one must be doubled.
    // TextSingleLine keeps each string in its own row, as line breaks inside it count as spaces.
    const int flags = HorizontalFlag(alignmentHorz_) | Qt::AlignTop | Qt::TextExpandTabs |
                      Qt::TextShowMnemonic | Qt::TextSingleLine;
    // One path for all lines, stroked once, so that a mixing pen mode meets every pixel of
    // the outlines once, where lines and their copies overlap too.
    QPainterPath outline;
    // The style cast relies on the matching order checked by the static_assert above. A null
    // CollectPath goes with a switched-off outline.
    const TTextEffect effect{.Style = static_cast<TEffectStyle>(textStyle_),
                             .TextColor = palette().color(QPalette::WindowText),
                             .ShadowColor = textShadowColor_,
                             .ShadowFill = false,
                             .ShadowWidth = textShadowWidth_,
                             .CollectPath = textOutline_ ? &outline : nullptr};

    for (int i = 0; i < lineCount; ++i) {
        // Each rectangle reaches down to the end of the text area, not just one line height.
        const QRect lineRect(QPoint(areaLeft, top), QPoint(areaRight - 1, areaBottom - 1));
        // Lines that start below the text area are left out, also from the outline path,
        // which no rectangle clips.
        if (lineRect.width() > 0 && lineRect.height() > 0)
            DrawEffectText(canvas, lineRect, flags, text_.Strings(i), drawFont, effect);
        top += lineHeight;
    }
    if (textOutline_)
        StrokeOutlinePath(
            canvas, outline,
            QPen(textOutlineColor_, textOutlineWidth_, TOutlineStyle::QtPenStyle(textOutlineStyle_)),
            textOutlineMode_);
}

void TPanel3D::resizeEvent(QResizeEvent* event) {
    ApplyAutoSize();
    if (pictureFullRepaint_) {
        update();
    } else {
        // b is the frame's thickness. The strips cover the old right and bottom edges, where the
        // frame stood before the resize: for an old width of 185 and b = 1, columns 183 and 184.
        // The first resize has no valid old size and skips this.
        const int b = borderWidth_ + (bevelInner_ != bvNone ? bevelWidth_ : 0) +
                      (bevelOuter_ != bvNone ? bevelWidth_ : 0);
        const QSize old = event->oldSize();
        if (b > 0 && old.isValid()) {
            if (old.width() != width())
                update(QRect(QPoint(old.width() - b - 1, 0), QPoint(old.width() - 1, old.height() - 1)));
            if (old.height() != height())
                update(QRect(QPoint(0, old.height() - b - 1), QPoint(old.width() - 1, old.height() - 1)));
        }
    }
    QWidget::resizeEvent(event);
    Q_EMIT OnResize();
}

void TPanel3D::moveEvent(QMoveEvent* event) {
    if (pictureFullRepaint_) update();
    QWidget::moveEvent(event);
}

void TPanel3D::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    Q_EMIT OnMouseLeave();
}

// The base handler is not called; it would ignore the event and let it travel on to the parent
// widget.
void TPanel3D::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressedLeft_ = true;
    Q_EMIT OnMouseDown(event);
}

void TPanel3D::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT OnMouseMove(event);
}

void TPanel3D::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before the flag is cleared and before OnMouseUp runs, so a handler cannot change
    // the outcome. Qt sends the release here even when the pointer has left the panel, hence the
    // test of the position.
    const bool click =
        event->button() == Qt::LeftButton && pressedLeft_ && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressedLeft_ = false;
    Q_EMIT OnMouseUp(event);
    if (click) Q_EMIT OnClick();
}

// Handlers see OnDblClick before the second OnMouseDown. As the press is recorded too, the release
// that follows can raise OnClick again.
void TPanel3D::mouseDoubleClickEvent(QMouseEvent* event) {
    Q_EMIT OnDblClick();
    mousePressEvent(event);
}

} // namespace sudoku
