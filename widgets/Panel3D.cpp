#include "Panel3D.h"

#include "Drawing.h"
#include "SystemColors.h"
#include "TextEffects.h"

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
        int pixelSize = height;
        font.setPixelSize(pixelSize);
        while (pixelSize > 1 && QFontMetrics(font).height() > height)
            font.setPixelSize(--pixelSize);
    }
    return font;
}

int HorizontalFlag(TPanel3D::TAlignment alignment) {
    switch (alignment) {
    case TPanel3D::taLeftJustify:
        return Qt::AlignLeft;
    case TPanel3D::taRightJustify:
        return Qt::AlignRight;
    case TPanel3D::taCenter:
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

} // namespace

TPanel3D::TPanel3D(QWidget* parent)
    : QWidget(parent), m_text([this] { update(); }), m_color(SystemColor(TSystemColor::BtnFace, palette())) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse moves without a pressed button are reported too, as the number panel follows the
    // pointer.
    setMouseTracking(true);
    resize(185, 41);
}

TPanel3D::~TPanel3D() = default;

template <typename T> void TPanel3D::Store(T& field, T value) {
    field = value;
    update();
}

template <typename T> void TPanel3D::StoreIfChanged(T& field, T value) {
    if (field == value) return;
    Store(field, value);
}

void TPanel3D::SetAlignmentHorz(TAlignment value) {
    StoreIfChanged(m_alignmentHorz, value);
}
void TPanel3D::SetAlignmentVert(TAlignmentVert value) {
    StoreIfChanged(m_alignmentVert, value);
}
void TPanel3D::SetPictureAlignmentHorz(TAlignment value) {
    StoreIfChanged(m_pictureAlignmentHorz, value);
}
void TPanel3D::SetPictureAlignmentVert(TAlignmentVert value) {
    StoreIfChanged(m_pictureAlignmentVert, value);
}
void TPanel3D::SetPictureTransparent(bool value) {
    if (m_pictureTransparent == value) return;
    m_pictureTransparent = value;
    PictureChanged();
    update();
}
void TPanel3D::SetTextAbstand(int value) {
    Store(m_textAbstand, std::clamp(value, 0, 255));
}
void TPanel3D::SetTextAntialiased(bool value) {
    StoreIfChanged(m_textAntialiased, value);
}
void TPanel3D::SetTextOutline(bool value) {
    StoreIfChanged(m_textOutline, value);
}
void TPanel3D::SetTextOutlineColor(const QColor& value) {
    Store(m_textOutlineColor, value);
}
void TPanel3D::SetTextOutlineMode(TOutlineStyle::TPenMode value) {
    Store(m_textOutlineMode, value);
}
void TPanel3D::SetTextOutlineStyle(TOutlineStyle::TPenStyle value) {
    Store(m_textOutlineStyle, value);
}
void TPanel3D::SetTextOutlineWidth(int value) {
    Store(m_textOutlineWidth, std::clamp(value, 0, 255));
}
void TPanel3D::SetTextScale(bool value) {
    StoreIfChanged(m_textScale, value);
}
void TPanel3D::SetTextShadowColor(const QColor& value) {
    Store(m_textShadowColor, value);
}
void TPanel3D::SetTextShadowWidth(int value) {
    Store(m_textShadowWidth, std::clamp(value, 0, 255));
}
void TPanel3D::SetTextStyle(TTextStyle value) {
    Store(m_textStyle, value);
}
void TPanel3D::SetDoublebuffered(bool value) {
    Store(m_doublebuffered, value);
}
void TPanel3D::SetPictureFullRepaint(bool value) {
    m_pictureFullRepaint = value;
    // Without a full repaint only the strips along the border are redrawn on a resize, so
    // what lies inside must survive it.
    setAttribute(Qt::WA_StaticContents, !value);
}
void TPanel3D::SetBevelInner(TBevelCut value) {
    Store(m_bevelInner, value);
}
void TPanel3D::SetBevelOuter(TBevelCut value) {
    Store(m_bevelOuter, value);
}
void TPanel3D::SetBevelWidth(int value) {
    Store(m_bevelWidth, std::max(value, 1));
}
void TPanel3D::SetBorderWidth(int value) {
    Store(m_borderWidth, std::max(value, 0));
}
void TPanel3D::SetColor(const QColor& value) {
    Store(m_color, value);
}

void TPanel3D::SetText(const QStringList& lines) {
    m_text.Assign(lines);
    update();
}

void TPanel3D::SetPicture(const QPixmap& value) {
    m_picture = value;
    PictureChanged();
}

void TPanel3D::SetPictureAll(bool value) {
    if (m_pictureAll == value) return;
    m_pictureAll = value;
    ApplyAutoSize();
    update();
}

void TPanel3D::SetPictureAutoSize(bool value) {
    if (m_pictureAutoSize == value) return;
    m_pictureAutoSize = value;
    ApplyAutoSize();
    update();
}

void TPanel3D::SetPictureCenter(bool value) {
    if (m_pictureCenter == value) return;
    m_pictureCenter = value;
    if (value) m_pictureDock = false;
    update();
}

void TPanel3D::SetPictureDock(bool value) {
    if (m_pictureDock == value) return;
    m_pictureDock = value;
    if (value) {
        m_pictureStretch = false;
        m_pictureCenter = false;
    }
    update();
}

void TPanel3D::SetPictureStretch(bool value) {
    if (m_pictureStretch == value) return;
    m_pictureStretch = value;
    if (value) m_pictureDock = false;
    update();
}

int TPanel3D::TextInset() const {
    return (m_bevelOuter != bvNone ? m_bevelWidth + 1 : 0) + (m_bevelInner != bvNone ? m_bevelWidth : 0) +
           m_borderWidth;
}

int TPanel3D::PictureInset() const {
    return (m_bevelOuter != bvNone ? m_bevelWidth : 0) +
           (m_pictureAll ? 0 : (m_bevelInner != bvNone ? m_bevelWidth : 0) + m_borderWidth);
}

QRect TPanel3D::TextArea() const {
    const int inset = TextInset() + m_textAbstand;
    return QRect(QPoint(inset, inset), QPoint(width() - inset - 1, height() - inset - 1));
}

QRect TPanel3D::PictureRect() const {
    const int inset = PictureInset();
    if (m_pictureStretch || m_pictureDock)
        return QRect(QPoint(inset, inset), QPoint(width() - inset - 1, height() - inset - 1));
    const int pw = m_picture.width(), ph = m_picture.height();
    if (m_pictureCenter) return QRect((width() - pw) / 2, (height() - ph) / 2, pw, ph);
    int left = inset;
    if (m_pictureAlignmentHorz == taRightJustify)
        left = width() - inset - pw;
    else if (m_pictureAlignmentHorz == taCenter)
        left = (width() - pw) / 2;
    int top = inset;
    if (m_pictureAlignmentVert == taBottomJustify)
        top = height() - inset - ph;
    else if (m_pictureAlignmentVert == taMiddleJustify)
        top = (height() - ph) / 2;
    return QRect(left, top, pw, ph);
}

void TPanel3D::PictureChanged() {
    const bool hasPicture = !m_picture.isNull();
    m_opaque = hasPicture && !m_pictureTransparent &&
               (m_pictureStretch || (m_picture.width() >= width() && m_picture.height() >= height()));
    if (!m_drawing) update();
    // Children that show the panel's picture through need to redraw as well.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->update();
}

void TPanel3D::ApplyAutoSize() {
    if (!m_pictureAutoSize || m_picture.isNull() || m_picture.width() <= 0 || m_picture.height() <= 0) return;
    const int k = m_pictureAll ? m_bevelWidth : TextInset();
    const QSize wanted(m_picture.width() + 2 * k, m_picture.height() + 2 * k);
    if (size() != wanted) resize(wanted);
}

void TPanel3D::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    PaintTo(canvas);
}

void TPanel3D::PaintTo(QPainter& canvas) {
    m_canvas = &canvas;
    DrawBase(canvas);
    if (!m_picture.isNull()) DrawPicture(canvas);
    if (m_pictureAll) DrawPictureAllBevel(canvas);
    Q_EMIT OnPaint(&canvas);
    DrawText(canvas);
    m_canvas = nullptr;
}

void TPanel3D::DrawBase(QPainter& canvas) {
    const QColor highlight = SystemColor(TSystemColor::BtnHighlight, palette());
    const QColor shadow = SystemColor(TSystemColor::BtnShadow, palette());
    QRect r = rect();
    auto bevel = [&](TBevelCut cut) {
        // A space bevel is drawn like a raised one.
        const bool lowered = cut == bvLowered;
        for (int i = 0; i < m_bevelWidth; ++i) {
            BevelFrame(canvas, r, lowered ? shadow : highlight, lowered ? highlight : shadow);
            r.adjust(1, 1, -1, -1);
        }
    };
    if (m_bevelOuter != bvNone) bevel(m_bevelOuter);
    OutlineFrame(canvas, r, m_color, m_borderWidth);
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    if (m_bevelInner != bvNone) bevel(m_bevelInner);
    if (r.isValid()) canvas.fillRect(r, m_color);
    canvas.setBrush(Qt::NoBrush);
    canvas.setFont(font());
}

void TPanel3D::DrawPicture(QPainter& canvas) {
    const bool wasDrawing = m_drawing;
    m_drawing = true;
    QPixmap picture = m_picture;
    // A picture without its own transparency leaves out the colour of its bottom-left pixel.
    if (m_pictureTransparent && !picture.hasAlphaChannel()) {
        const QImage image = picture.toImage();
        picture.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1))));
    }
    const QRect target = PictureRect();
    canvas.save();
    canvas.setClipRect(target, Qt::IntersectClip);
    if (!(m_pictureStretch && m_pictureDock)) canvas.drawPixmap(target.topLeft(), picture);
    if (m_pictureStretch) {
        canvas.drawPixmap(target, picture);
    } else if (m_pictureDock) {
        const int right = target.left() + target.width(), bottom = target.top() + target.height();
        for (int y = target.top(); y < bottom; y += picture.height())
            for (int x = target.left(); x < right; x += picture.width())
                canvas.drawPixmap(x, y, picture);
    }
    canvas.restore();
    m_drawing = wasDrawing;
}

void TPanel3D::DrawPictureAllBevel(QPainter& canvas) {
    const int inset = m_bevelWidth + m_borderWidth;
    QRect r = rect().adjusted(inset, inset, -inset, -inset);
    const QColor highlight = SystemColor(TSystemColor::BtnHighlight, palette());
    const QColor shadow = SystemColor(TSystemColor::BtnShadow, palette());
    if (m_bevelInner != bvRaised && m_bevelInner != bvLowered) return;
    const bool raised = m_bevelInner == bvRaised;
    for (int i = 0; i < m_bevelWidth; ++i) {
        BevelFrame(canvas, r, raised ? highlight : shadow, raised ? shadow : highlight);
        r.adjust(1, 1, -1, -1);
    }
}

void TPanel3D::DrawText(QPainter& canvas) {
    const int lineCount = m_text.Count();
    if (lineCount == 0) return;
    QFont textFont = font();
    const QRect area = TextArea();
    const int areaLeft = area.left(), areaTop = area.top();
    const int areaRight = areaLeft + area.width(), areaBottom = areaTop + area.height();

    if (m_textScale) {
        int height = (areaBottom - areaTop - 4) / lineCount;
        textFont = FontWithHeight(textFont, height);
        auto widthOf = [](const QFont& f, const QString& line) {
            return QFontMetrics(f).horizontalAdvance(line);
        };
        int longest = 0;
        for (int i = 1; i < lineCount; ++i)
            if (widthOf(textFont, m_text.Strings(i)) > widthOf(textFont, m_text.Strings(longest)))
                longest = i;
        const QString longestLine = m_text.Strings(longest);
        if (widthOf(textFont, longestLine) > areaRight - areaLeft) {
            for (;;) {
                if (height >= -5 && height <= 5) break;
                height += height > 5 ? -2 : 2;
                textFont = FontWithHeight(textFont, height);
                if (widthOf(textFont, longestLine) < areaRight - areaLeft) break;
            }
        }
    }

    const int lineHeight = QFontMetrics(textFont).height();
    int top = areaTop;
    if (m_alignmentVert == taBottomJustify)
        top = areaBottom - lineCount * (lineHeight + 2);
    else if (m_alignmentVert == taMiddleJustify)
        top = areaTop + ((areaBottom - areaTop) - lineCount * lineHeight) / 2;

    const QColor fontColor = palette().color(QPalette::WindowText);
    const QFont drawFont = WithQuality(textFont, m_textAntialiased);
    const int flags = HorizontalFlag(m_alignmentHorz) | Qt::AlignTop | Qt::TextExpandTabs |
                      Qt::TextShowMnemonic | Qt::TextSingleLine;
    QPainterPath path;

    canvas.save();
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setFont(drawFont);
    for (int i = 0; i < lineCount; ++i) {
        const QString line = m_text.Strings(i);
        const QRect lineRect(QPoint(areaLeft, top), QPoint(areaRight - 1, areaBottom - 1));
        auto output = [&](int dx, int dy, const QColor& color) {
            if (lineRect.width() <= 0 || lineRect.height() <= 0) return;
            const QRect moved = lineRect.translated(dx, dy);
            if (m_textOutline) {
                AddTextToPath(path, moved, flags, line, drawFont);
            } else {
                canvas.setPen(color);
                canvas.drawText(moved, flags, line);
            }
        };
        if (m_textStyle == taOuter) {
            output(-1, -1, Qt::white);
            output(1, 1, Qt::black);
        } else if (m_textStyle == taInner) {
            output(-1, -1, Qt::black);
            output(1, 1, Qt::white);
        } else if (m_textStyle == taShadow) {
            output(m_textShadowWidth, m_textShadowWidth, m_textShadowColor);
        }
        output(0, 0, fontColor);
        top += lineHeight;
    }
    if (m_textOutline) {
        QPen pen(m_textOutlineColor, m_textOutlineWidth, TOutlineStyle::QtPenStyle(m_textOutlineStyle));
        canvas.setPen(pen);
        canvas.setBrush(Qt::NoBrush);
        canvas.setCompositionMode(TOutlineStyle::CompositionMode(m_textOutlineMode));
        canvas.drawPath(path);
    }
    canvas.restore();
}

void TPanel3D::resizeEvent(QResizeEvent* event) {
    ApplyAutoSize();
    if (m_pictureFullRepaint) {
        update();
    } else {
        const int b = m_borderWidth + (m_bevelInner != bvNone ? m_bevelWidth : 0) +
                      (m_bevelOuter != bvNone ? m_bevelWidth : 0);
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
    if (m_pictureFullRepaint) update();
    QWidget::moveEvent(event);
}

void TPanel3D::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    Q_EMIT OnMouseLeave();
}

void TPanel3D::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_pressedLeft = true;
    Q_EMIT OnMouseDown(event);
}

void TPanel3D::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT OnMouseMove(event);
}

void TPanel3D::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        event->button() == Qt::LeftButton && m_pressedLeft && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) m_pressedLeft = false;
    Q_EMIT OnMouseUp(event);
    if (click) Q_EMIT OnClick();
}

void TPanel3D::mouseDoubleClickEvent(QMouseEvent* event) {
    Q_EMIT OnDblClick();
    mousePressEvent(event);
}

} // namespace sudoku
