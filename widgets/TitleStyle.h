// SPDX-License-Identifier: GPL-3.0-or-later
// Colours, size and place of the caption bar's title buttons.
#pragma once

#include <QColor>
#include <QObject>

namespace sudoku {

class TTitleStyle : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor SymbolNormal READ SymbolNormal WRITE SetSymbolNormal)
    Q_PROPERTY(QColor SymbolHighlight READ SymbolHighlight WRITE SetSymbolHighlight)
    Q_PROPERTY(QColor SymbolDisabled READ SymbolDisabled WRITE SetSymbolDisabled)
    Q_PROPERTY(int SymbolOffsetX READ SymbolOffsetX WRITE SetSymbolOffsetX)
    Q_PROPERTY(int SymbolOffsetY READ SymbolOffsetY WRITE SetSymbolOffsetY)
    Q_PROPERTY(int SymbolHeight READ SymbolHeight WRITE SetSymbolHeight)
    Q_PROPERTY(int SymbolWidth READ SymbolWidth WRITE SetSymbolWidth)
    Q_PROPERTY(bool InfoButton READ InfoButton WRITE SetInfoButton)

public:
    // The desktop's caption button size; the symbols are 5 pixels smaller each way.
    static int CaptionButtonWidth();
    static int CaptionButtonHeight();

    explicit TTitleStyle(QObject* parent = nullptr);

    QColor SymbolNormal() const { return symbolNormal_; }
    QColor SymbolHighlight() const { return symbolHighlight_; }
    QColor SymbolDisabled() const { return symbolDisabled_; }
    int SymbolOffsetX() const { return symbolOffsetX_; }
    int SymbolOffsetY() const { return symbolOffsetY_; }
    int SymbolHeight() const { return symbolHeight_; }
    int SymbolWidth() const { return symbolWidth_; }
    bool InfoButton() const { return infoButton_; }

    // Every setter but InfoButton reports a change, even with the current value.
    void SetSymbolNormal(const QColor& value);
    void SetSymbolHighlight(const QColor& value);
    void SetSymbolDisabled(const QColor& value);
    void SetSymbolOffsetX(int value);
    void SetSymbolOffsetY(int value);
    void SetSymbolHeight(int value);
    void SetSymbolWidth(int value);
    // Reports a change only when the value changes.
    void SetInfoButton(bool value);

Q_SIGNALS:
    // The buttons have to be laid out again.
    void Changed();

private:
    template <typename T> void Store(T& field, T value);

    QColor symbolNormal_{Qt::black};
    QColor symbolHighlight_{Qt::black};
    QColor symbolDisabled_{89, 89, 89};
    int symbolOffsetX_ = 2;
    int symbolOffsetY_ = 2;
    int symbolHeight_;
    int symbolWidth_;
    bool infoButton_ = false;
};

} // namespace sudoku
