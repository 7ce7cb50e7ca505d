// SPDX-License-Identifier: GPL-3.0-or-later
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

    int SymbolKind() const { return kind_; }
    bool Hover() const { return hover_; }
    bool Pressed() const { return pressed_; }
    void SetOwnerForm(QWidget* form) { ownerForm_ = form; }
    QWidget* OwnerForm() const { return ownerForm_; }
    // Does what a click does, for a screen reader's press; nothing while disabled.
    void Click();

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
    TSymbolKind kind_;
    QPointer<QWidget> ownerForm_;
    const TTitleStyle* style_;
    bool hover_ = false;
    bool pressed_ = false;
};

} // namespace sudoku
