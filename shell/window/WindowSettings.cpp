// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/WindowSettings.h"

#include "core/Game.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace sudoku {

TWindowSettings::TWindowSettings(QWidget& window, QSize minimum, QWidget& floatingPanel, QAction& panicKey,
                                 const TGame& game)
    : QObject(&window), window_(window), floatingPanel_(floatingPanel), panicKey_(panicKey), game_(game),
      bounds_(new TWindowBounds(window, minimum)), maximized_(window.isMaximized()),
      panicKeyActive_(panicKey.isChecked()), panelPos_(floatingPanel.pos()) {
    window.installEventFilter(this);
    floatingPanel.installEventFilter(this);
    connect(&panicKey, &QAction::toggled, this, [this](bool active) { panicKeyActive_ = active; });
}

void TWindowSettings::Restore(const TSettings& settings) {
    panicKey_.setChecked(settings.Panik);
    bounds_->Apply(QRect(settings.Left, settings.Top, settings.Width, settings.Height), settings.Maximized);
    // A hidden panel hears of its move only when it is shown.
    panelPos_ = QPoint(settings.Left_I, settings.Top_I);
    floatingPanel_.move(panelPos_);
}

TSettings TWindowSettings::Current() {
    // The bounds remember the window's last geometry as they are asked.
    bounds_->Kept();
    maximized_ = window_.windowState().testFlag(Qt::WindowMaximized);
    panicKeyActive_ = panicKey_.isChecked();
    panelPos_ = floatingPanel_.pos();
    return Known();
}

TSettings TWindowSettings::Known() const {
    TSettings settings;
    settings.GameSize = game_.GameSize();
    settings.GameMode = game_.GameMode();
    settings.ShowPossibilities = game_.ShowPossibilities();
    settings.Panik = panicKeyActive_;
    settings.ValueActive = game_.ValueActive();
    const QRect bounds = bounds_->KnownKept();
    settings.Left = bounds.x();
    settings.Top = bounds.y();
    settings.Width = bounds.width();
    settings.Height = bounds.height();
    settings.Left_I = panelPos_.x();
    settings.Top_I = panelPos_.y();
    settings.Maximized = maximized_;
    return settings;
}

bool TWindowSettings::eventFilter(QObject* watched, QEvent* event) {
    // Only what the toolkit already holds is read here: the bounds follow the window on
    // their own, and asking them now could take a maximized window's last bounds for the
    // player's.
    if (watched == &window_ && event->type() == QEvent::WindowStateChange)
        maximized_ = window_.windowState().testFlag(Qt::WindowMaximized);
    else if (watched == &floatingPanel_ && event->type() == QEvent::Move)
        panelPos_ = floatingPanel_.pos();
    return false;
}

} // namespace sudoku
