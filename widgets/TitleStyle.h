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

    QColor SymbolNormal() const { return m_symbolNormal; }
    QColor SymbolHighlight() const { return m_symbolHighlight; }
    QColor SymbolDisabled() const { return m_symbolDisabled; }
    int SymbolOffsetX() const { return m_symbolOffsetX; }
    int SymbolOffsetY() const { return m_symbolOffsetY; }
    int SymbolHeight() const { return m_symbolHeight; }
    int SymbolWidth() const { return m_symbolWidth; }
    bool InfoButton() const { return m_infoButton; }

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

    QColor m_symbolNormal{Qt::black};
    QColor m_symbolHighlight{Qt::black};
    QColor m_symbolDisabled{89, 89, 89};
    int m_symbolOffsetX = 2;
    int m_symbolOffsetY = 2;
    int m_symbolHeight;
    int m_symbolWidth;
    bool m_infoButton = false;
};

} // namespace sudoku
