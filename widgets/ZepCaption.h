// SPDX-License-Identifier: GPL-3.0-or-later
// A home-made title bar: a gradient or nine-part picture background, a caption with 3D
// text effects and a border, in an active and an inactive look. In title mode it docks at
// the top of its form, follows the application's activation, drags the form, maximizes it
// on a double click and shows small title buttons for the form's border icons.
#pragma once

#include "widgets/CaptionStyle.h"
#include "widgets/Symbol.h"
#include "widgets/TextStrings.h"
#include "widgets/TitleStyle.h"

#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>

class QPainter;

namespace sudoku {

class TZepCaption : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool AsTitle READ AsTitle WRITE SetAsTitle)
    Q_PROPERTY(bool Debug READ Debug WRITE SetDebug)
    Q_PROPERTY(bool Focus READ Focus WRITE SetFocus)
    Q_PROPERTY(TCaptionStyle* StyleActive READ StyleActive)
    Q_PROPERTY(TCaptionStyle* StyleInactive READ StyleInactive)
    Q_PROPERTY(TTitleStyle* StyleTitle READ StyleTitle)
    Q_PROPERTY(QStringList Text READ TextLines WRITE SetText)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool DoubleBuffered READ DoubleBuffered WRITE SetDoubleBuffered)

public:
    // The owner form is the window the given parent belongs to at construction; a form
    // that later becomes a child widget (the floating panel) stays the owner form.
    explicit TZepCaption(QWidget* parent = nullptr);
    ~TZepCaption() override;

    bool AsTitle() const { return asTitle_; }
    bool Debug() const { return debug_; }
    bool Focus() const { return focus_; }
    TCaptionStyle* StyleActive() const { return styleActive_; }
    TCaptionStyle* StyleInactive() const { return styleInactive_; }
    TTitleStyle* StyleTitle() const { return styleTitle_; }
    TTextStrings& Text() { return text_; }
    QStringList TextLines() const { return text_.Lines(); }
    QString Caption() const { return caption_; }
    bool DoubleBuffered() const { return doubleBuffered_; }
    QWidget* OwnerForm() const { return ownerForm_; }
    // Names the form explicitly, for a form that is a child widget from the start.
    void SetOwnerForm(QWidget* form);
    // The title buttons by kind (close, maximize, minimize, help, info).
    TSymbol* Symbol(TSymbol::TSymbolKind kind) const { return symbols_[kind]; }

    // Runs the title layout.
    void SetAsTitle(bool value);
    void SetDebug(bool value);
    // True shows StyleActive, False StyleInactive.
    void SetFocus(bool value);
    void SetText(const QStringList& lines);
    void SetCaption(const QString& value);
    // Qt composes every widget off-screen already; the flag is kept for the forms.
    void SetDoubleBuffered(bool value) { doubleBuffered_ = value; }

    // Paints the whole bar into canvas, as a paint event does.
    void PaintTo(QPainter& canvas);

Q_SIGNALS:
    // The help or the info title button was clicked.
    void OnHelp(sudoku::TSymbol* sender);
    void OnInfo(sudoku::TSymbol* sender);
    // Any mouse button pressed on the bar (before a title-mode drag starts), released,
    // moved; a double click (before a title-mode maximize).
    void OnMouseDown(QMouseEvent* event);
    void OnMouseUp(QMouseEvent* event);
    void OnMouseMove(QMouseEvent* event);
    void OnDblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TitleLayout(bool value);
    void DockAtTop();
    void SymbolClicked(TSymbol* symbol);
    void StyleChanged(bool immediately);
    void DrawPicture(QPainter& canvas, const TCaptionStyle& style);
    void DrawCaptionText(QPainter& canvas, const TCaptionStyle& style);
    void DrawBorder(QPainter& canvas, const TCaptionStyle& style);
    int BorderIcons() const;

    bool asTitle_ = false;
    bool debug_ = false;
    bool focus_ = true;
    bool doubleBuffered_ = true;
    TCaptionStyle* styleActive_;
    TCaptionStyle* styleInactive_;
    TTitleStyle* styleTitle_;
    TTextStrings text_;
    QString caption_;
    QPointer<QWidget> ownerForm_;
    std::array<TSymbol*, 5> symbols_{};
    QMetaObject::Connection activation_;

    // A drag the bar carries out itself, where the window system does not move the form.
    bool dragging_ = false;
    QPoint dragStartGlobal_;
    QPoint dragStartForm_;
};

} // namespace sudoku
