// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar "SB": four panels (106, 80, 120 pixels and the rest), the first one holding
// the progress bar, the texts in Tahoma at 8 points. With a bigger desktop font text, panels
// and bar grow by the same factor; the score and clock panels widen for a text that would
// not fit them. Texts are plain; the bevels are drawn like the classic bar.
#pragma once

#include "core/GameHost.h"

#include <QString>
#include <QWidget>

#include <array>

namespace sudoku {

class TProgBar;

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    // The design sizes, before a bigger desktop font makes them grow.
    static constexpr int BarHeight = 19;
    static constexpr std::array<int, StatusPanelCount> PanelWidths{106, 80, 120, 50};
    static constexpr std::array<TStatusPanel, StatusPanelCount> Panels{
        TStatusPanel::Progress, TStatusPanel::Points, TStatusPanel::Time, TStatusPanel::Message};

    explicit TStatusBar(QWidget* parent = nullptr);

    // Step one of the main window's creation: the progress bar "PBar" inside the first
    // panel, one continuous bar in the selection colour inside a black outline.
    TProgBar* PlaceProgressBar();

    void SetPanelText(TStatusPanel panel, const QString& text);
    QString PanelText(TStatusPanel panel) const { return texts_[static_cast<int>(panel)]; }
    // The panel's rectangle; the last panel reaches to the right edge.
    QRect PanelRect(TStatusPanel panel) const;
    // The text as the panel shows it: cut off with "…" when it does not fit its panel.
    QString ShownText(TStatusPanel panel) const;
    // The full text when the panel shows it shortened, else nothing.
    QString PanelToolTip(TStatusPanel panel) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    std::array<QString, StatusPanelCount> texts_;
};

} // namespace sudoku
