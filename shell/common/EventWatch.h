// SPDX-License-Identifier: GPL-3.0-or-later
// Calls an action when an object receives an event of one type: for what a widget must
// follow but hears of only through another object's events, or only once.
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

namespace sudoku {

class TEventWatch : public QObject {
public:
    enum class TTimes { Every, FirstOnly };

    // Lives as long as owner. FirstOnly: the action runs once, after the event has been
    // handled (queued), so that for a first paint the paint reaches the screen first.
    TEventWatch(QObject* watched, QEvent::Type type, std::function<void()> action, QObject* owner,
                TTimes times = TTimes::Every)
        : QObject(owner), watched_(watched), type_(type), times_(times), action_(std::move(action)) {
        watched_->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != watched_ || event->type() != type_) return false;
        if (times_ == TTimes::Every) {
            action_();
        } else {
            watched_->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { action_(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QObject* watched_;
    QEvent::Type type_;
    TTimes times_;
    std::function<void()> action_;
};

} // namespace sudoku
