// A home-made title bar: a gradient or nine-part picture background, a caption with 3D
// text effects and a border, in an active and an inactive look. In title mode it docks at
// the top of its form, follows the application's activation, drags the form, maximizes it
// on a double click and shows small title buttons for the form's border icons.
#pragma once

#include "CaptionStyle.h"
#include "Symbol.h"
#include "TextStrings.h"
#include "TitleStyle.h"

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

    bool AsTitle() const { return m_asTitle; }
    bool Debug() const { return m_debug; }
    bool Focus() const { return m_focus; }
    TCaptionStyle* StyleActive() const { return m_styleActive; }
    TCaptionStyle* StyleInactive() const { return m_styleInactive; }
    TTitleStyle* StyleTitle() const { return m_styleTitle; }
    TTextStrings& Text() { return m_text; }
    QStringList TextLines() const { return m_text.Lines(); }
    QString Caption() const { return m_caption; }
    bool DoubleBuffered() const { return m_doubleBuffered; }
    QWidget* OwnerForm() const { return m_ownerForm; }
    // Names the form explicitly, for a form that is a child widget from the start.
    void SetOwnerForm(QWidget* form);
    // The title buttons by kind (close, maximize, minimize, help, info).
    TSymbol* Symbol(TSymbol::TSymbolKind kind) const { return m_symbols[kind]; }

    // Runs the title layout.
    void SetAsTitle(bool value);
    void SetDebug(bool value);
    // True shows StyleActive, False StyleInactive.
    void SetFocus(bool value);
    void SetText(const QStringList& lines);
    void SetCaption(const QString& value);
    // Qt composes every widget off-screen already; the flag is kept for the forms.
    void SetDoubleBuffered(bool value) { m_doubleBuffered = value; }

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

    bool m_asTitle = false;
    bool m_debug = false;
    bool m_focus = true;
    bool m_doubleBuffered = true;
    TCaptionStyle* m_styleActive;
    TCaptionStyle* m_styleInactive;
    TTitleStyle* m_styleTitle;
    TTextStrings m_text;
    QString m_caption;
    QPointer<QWidget> m_ownerForm;
    std::array<TSymbol*, 5> m_symbols{};
    QMetaObject::Connection m_activation;

    // A drag the bar carries out itself, where the window system does not move the form.
    bool m_dragging = false;
    QPoint m_dragStartGlobal;
    QPoint m_dragStartForm;
};

} // namespace sudoku
