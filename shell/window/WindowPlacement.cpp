// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace sudoku {

namespace {

// One axis: the window's start and length (without frame), the frame before and after it,
// the available start and length, and the smallest length allowed.
void FitAxis(int& start, int& length, int before, int after, int areaStart, int areaLength, int minimum) {
    const int room = areaLength - before - after;
    if (length > room) length = std::max(room, minimum);
    const int areaEnd = areaStart + areaLength;
    if (start + length + after > areaEnd) start = areaEnd - after - length;
    if (start - before < areaStart) start = areaStart + before;
}

} // namespace

QRect FitOntoScreen(const QRect& bounds, const QMargins& frame, const QRect& available,
                    const QSize& minimum) {
    if (!available.isValid()) return bounds;
    int x = bounds.x();
    int y = bounds.y();
    int width = bounds.width();
    int height = bounds.height();
    FitAxis(x, width, frame.left(), frame.right(), available.x(), available.width(), minimum.width());
    FitAxis(y, height, frame.top(), frame.bottom(), available.y(), available.height(), minimum.height());
    return QRect(x, y, width, height);
}

void TNormalBounds::Start(const QRect& kept, const QRect& shown) {
    kept_ = kept;
    shown_ = shown;
}

void TNormalBounds::Moved(const QRect& geometry) {
    if (!systemMoving_ && geometry != shown_) kept_ = geometry;
    shown_ = geometry;
}

TWindowBounds::TWindowBounds(QWidget& window, QSize minimum)
    : QObject(&window), window_(window), minimum_(minimum) {
    systemTimer_.setSingleShot(true);
    // A window manager places a window it shows, or restores, within a few tens of
    // milliseconds; a second leaves room for a busy desktop, and a player hardly moves
    // the window that soon.
    systemTimer_.setInterval(1000);
    connect(&systemTimer_, &QTimer::timeout, this, [this] { normal_.SystemDone(); });
    window.installEventFilter(this);
}

void TWindowBounds::Apply(const QRect& saved, bool maximized) {
    const QRect wanted(saved.x(), saved.y(), std::max(saved.width(), minimum_.width()),
                       std::max(saved.height(), minimum_.height()));
    QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    // The frame is not known before the window is shown; a usual title bar and border.
    const QMargins frame(4, 30, 4, 4);
    const QRect placed =
        screen == nullptr ? wanted : FitOntoScreen(wanted, frame, screen->availableGeometry(), minimum_);
    applying_ = true;
    window_.setGeometry(placed);
    applying_ = false;
    // Until the player moves or sizes the window, the settings keep the bounds of the last run.
    normal_.Start(saved, placed);
    if (maximized) window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
}

QRect TWindowBounds::Kept() {
    Remember();
    return normal_.Kept();
}

void TWindowBounds::Remember() {
    // Only moves and sizes of the normal window count; maximized or minimized bounds never do.
    if (applying_ || window_.windowState() != Qt::WindowNoState || !window_.isVisible()) return;
    normal_.Moved(window_.geometry());
}

void TWindowBounds::SystemMoves() {
    normal_.SystemMoving();
    systemTimer_.start();
}

bool TWindowBounds::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        Remember();
        break;
    case QEvent::Show:
    case QEvent::WindowStateChange:
        SystemMoves();
        break;
    default:
        break;
    }
    return false;
}

} // namespace sudoku
