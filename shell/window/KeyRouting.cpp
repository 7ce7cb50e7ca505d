// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/KeyRouting.h"

#include "core/BoardKeys.h"
#include "core/Game.h"
#include "shell/window/KeyCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace sudoku {

TKeyRouting::TKeyRouting(QWidget& window, TGame& game, std::function<bool()> panicKeyActive)
    : QObject(&window), window_(window), game_(game), panicKeyActive_(std::move(panicKeyActive)) {
    qApp->installEventFilter(this);
}

TKeyRouting::~TKeyRouting() {
    qApp->removeEventFilter(this);
}

bool TKeyRouting::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Keys that come up in another window never reach us.
    if (watched == &window_ && type == QEvent::ActivationChange && !window_.isActiveWindow()) {
        ctrlDown_ = false;
        pressedKeys_.clear();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_ || !window_.isActiveWindow()) return false;
    // Each key event reaches the filter once per widget it passes; take it at the window.
    if (widget != QApplication::focusWidget() &&
        !(QApplication::focusWidget() == nullptr && widget == &window_))
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyPress) return Press(key);
    Release(key);
    return false;
}

bool TKeyRouting::Press(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Control) ctrlDown_ = true;
    // A number typed with Ctrl enters a value. Ctrl counts when it was held as the key
    // went down, as with a Ctrl latched by StickyKeys or let go a moment early, or when it
    // is still held as the key comes up.
    const bool ctrl = ctrlDown_ || key.modifiers().testFlag(Qt::ControlModifier);
    if (!key.isAutoRepeat() || !pressedKeys_.contains(key.key())) pressedKeys_.insert(key.key(), ctrl);
    if (key.key() == Qt::Key_Tab && key.modifiers() == Qt::NoModifier) {
        game_.ToggleValueActive();
        return true;
    }
    if (FormKeyDown(game_, GameKeyCode(key), panicKeyActive_()) == TKeyDownResult::CloseWindow)
        QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
    return false;
}

void TKeyRouting::Release(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Control) ctrlDown_ = false;
    if (key.isAutoRepeat()) return;
    // A key whose press ran a shortcut (Ctrl+C, Ctrl+V) never reached us; its release
    // must not enter a number too ("C" is 12 on the larger boards).
    const auto pressed = pressedKeys_.constFind(key.key());
    if (pressed == pressedKeys_.cend()) return;
    const bool ctrlAtPress = pressed.value();
    pressedKeys_.erase(pressed);
    FormKeyUp(game_, GameKeyCode(key),
              ctrlAtPress || ctrlDown_ || key.modifiers().testFlag(Qt::ControlModifier));
}

} // namespace sudoku
