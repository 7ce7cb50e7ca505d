// SPDX-License-Identifier: GPL-3.0-or-later
// The accessibility events a widget sent, recorded for the tests: the offscreen platform
// cannot switch on a screen reader, so the widgets' event sink is pointed at Record.
#pragma once

#include <QAccessible>
#include <QString>

#include <vector>

namespace sudoku::test {

struct TSeen {
    QAccessible::Event type;
    int child;
    QString name;
    QString description;
    QObject* object = nullptr;
};

inline std::vector<TSeen> seen;

inline void Record(QAccessibleEvent* event) {
    QString name, description;
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        name = iface->text(QAccessible::Name);
        description = iface->text(QAccessible::Description);
    }
    seen.push_back({event->type(), event->child(), name, description, event->object()});
}

} // namespace sudoku::test
