// A small windowless title button of the caption bar: close, maximize/restore, minimize,
// help or info. It shows a hover and a pressed state and reports clicks to the bar.
#pragma once

#include <QPointer>
#include <QWidget>

namespace sudoku {

class TTitleStyle;

class TSymbol : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int SymbolKind READ SymbolKind CONSTANT)
    Q_PROPERTY(bool Hover READ Hover)
    Q_PROPERTY(bool Pressed READ Pressed)

public:
    enum TSymbolKind { skClose = 0, skMaximize = 1, skMinimize = 2, skHelp = 3, skInfo = 4 };
    Q_ENUM(TSymbolKind)

    TSymbol(TSymbolKind kind, QWidget* ownerForm, const TTitleStyle* style, QWidget* parent);

    int SymbolKind() const { return m_kind; }
    bool Hover() const { return m_hover; }
    bool Pressed() const { return m_pressed; }
    void SetOwnerForm(QWidget* form) { m_ownerForm = form; }

Q_SIGNALS:
    // The left button went down and came up again over an enabled button.
    void OnClick(sudoku::TSymbol* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TSymbolKind m_kind;
    QPointer<QWidget> m_ownerForm;
    const TTitleStyle* m_style;
    bool m_hover = false;
    bool m_pressed = false;
};

} // namespace sudoku
