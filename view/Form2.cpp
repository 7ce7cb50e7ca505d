// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Form2.h"

#include "core/Game.h"
#include "view/GlyphPainter.h"
#include "widgets/SystemColors.h"
#include "widgets/ZepCaption.h"

#include <QFont>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace sudoku {

namespace {

const QColor Background(192, 192, 192);
const QColor Outline(0, 0, 0);
const QColor CaptionBorder(0, 64, 128);

constexpr int SlotWidth = 9;

// "Small Fonts" is a Windows bitmap face; the board uses the same stand-in for it, sized
// down in pixels where its glyphs would not fit their slots.
QFont PanelFont(QSize slot, int count, qreal ratio) {
    return FitGlyphFont(GlyphFont(QStringLiteral("DejaVu Sans"), QFont::SansSerif, 6, true), slot, count,
                        ratio);
}

void SetUpCaptionStyle(TCaptionStyle& style, TSystemColor begin, TSystemColor end) {
    style.SetBorderStyle(TCaptionStyle::bsSingle);
    style.SetBorderColor(CaptionBorder);
    style.SetGradientTyp(TCaptionStyle::gsHorizontal);
    style.SetColorBegin(SystemColor(begin));
    style.SetColorEnd(SystemColor(end));
    TPictureContent& margins = *style.PictureContent();
    margins.SetLeft(0);
    margins.SetTop(0);
    margins.SetRight(0);
    margins.SetBottom(0);
    TTextSettings& text = *style.TextSettings();
    text.SetColorText(QColor(0, 0, 0));
    text.SetColorShadow(QColor(192, 192, 192));
    text.SetOffsetHorz(0);
    text.SetOffsetVert(0);
    text.SetStyle(TTextSettings::taShadow);
}

} // namespace

TForm2::TForm2(TGame& game, QPoint position, QWidget* parent) : QWidget(parent), game_(game) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setToolTip(QStringLiteral("dieses Panel können Sie mit der Maus verschieben."));

    // A child widget has no window opacity of its own; the effect blends the panel, its
    // caption strip included, over whatever lies beneath it.
    opacity_ = new QGraphicsOpacityEffect(this);
    opacity_->setOpacity(Alpha / 255.0);
    setGraphicsEffect(opacity_);

    ZepCaption1 = new TZepCaption(this);
    ZepCaption1->setObjectName(QStringLiteral("ZepCaption1"));
    // The panel is a child widget from the start, so it has to be named as the form the
    // strip drags.
    ZepCaption1->SetOwnerForm(this);
    ZepCaption1->resize(width(), 5);
    SetUpCaptionStyle(*ZepCaption1->StyleActive(), TSystemColor::ActiveCaption,
                      TSystemColor::GradientActiveCaption);
    SetUpCaptionStyle(*ZepCaption1->StyleInactive(), TSystemColor::InactiveCaption,
                      TSystemColor::GradientInactiveCaption);
    TTitleStyle& title = *ZepCaption1->StyleTitle();
    title.SetSymbolNormal(QColor(0, 0, 0));
    title.SetSymbolHighlight(QColor(0, 0, 0));
    title.SetSymbolDisabled(QColor(89, 89, 89));
    title.SetSymbolWidth(15);
    title.SetSymbolHeight(15);
    title.SetSymbolOffsetX(2);
    title.SetSymbolOffsetY(2);
    title.SetInfoButton(false);
    ZepCaption1->SetAsTitle(true);
    ZepCaption1->setAttribute(Qt::WA_OpaquePaintEvent, false);

    FormCreate(position);
}

void TForm2::FormCreate(QPoint position) {
    move(position);
    resize(game_.GridSize() > 0 ? game_.GridSize() * SlotWidth + 5 : 250, 16);
}

void TForm2::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    FormPaint(canvas);
}

void TForm2::FormPaint(QPainter& p) {
    const QRect client = rect();
    p.fillRect(client, Background);
    p.fillRect(QRect(0, 0, client.width(), 1), Outline);
    p.fillRect(QRect(0, client.height() - 1, client.width(), 1), Outline);
    p.fillRect(QRect(0, 0, 1, client.height()), Outline);
    p.fillRect(QRect(client.width() - 1, 0, 1, client.height()), Outline);

    const TPoint s = game_.Selected();
    if (s.X < 0 || s.Y < 0 || s.X >= game_.GridSize() || s.Y >= game_.GridSize() ||
        s.Y >= static_cast<int>(game_.Cells().size()) || s.X >= static_cast<int>(game_.Cells()[s.Y].size()))
        return;
    const TCell& cell = game_.Cells()[s.Y][s.X];
    const TBoolArray& set = game_.ShowPossibilities() ? cell.Candidates : cell.Marks;
    const int count = std::min(game_.GridSize(), set.size());
    // A cell without a number to show needs no face: the panel of a new game, shown at
    // start-up, loads none before the window's first paint.
    bool any = false;
    for (int i = 0; i < count && !any; ++i)
        any = set[i];
    if (!any) return;

    p.save();
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(PanelGlyphFont());
    p.setPen(game_.ShowPossibilities() ? CandidateGlyph : MarkGlyph);
    p.setBackgroundMode(Qt::TransparentMode);
    for (int i = 0; i < count; ++i) {
        if (!set[i]) continue;
        // Every number keeps its own slot, so a missing one leaves a gap.
        DrawGlyph(p, GlyphSlot(i), i + 1);
    }
    p.restore();
}

QFont TForm2::PanelGlyphFont() const {
    return PanelFont(GlyphSlot(0).size(), std::max(game_.GridSize(), 1), devicePixelRatioF());
}

QRect TForm2::GlyphSlot(int index) const {
    return QRect(QPoint(index * SlotWidth + 2, 5), QPoint(index * SlotWidth + 10, height() - 2));
}

QPoint TForm2::DragPointer(QPoint global) const {
    const QWidget* area = parentWidget();
    if (!area) return global;
    const QPoint origin = area->mapToGlobal(QPoint(0, 0));
    return {std::clamp(global.x(), origin.x(), origin.x() + area->width() - 1),
            std::clamp(global.y(), origin.y(), origin.y() + area->height() - 1)};
}

// A press on the panel works like a press on a title bar: the left button drags it.
void TForm2::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    dragStartGlobal_ = DragPointer(event->globalPosition().toPoint());
    dragStartPos_ = pos();
}

void TForm2::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    move(dragStartPos_ + (DragPointer(event->globalPosition().toPoint()) - dragStartGlobal_));
}

void TForm2::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
}

} // namespace sudoku
