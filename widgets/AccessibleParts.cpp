// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/AccessibleParts.h"

#include <QWidget>

namespace sudoku {

// Gives the parts a widget paints itself accessible interfaces of their own. A part keeps only a
// guarded widget pointer and an index; for its name, place, role, state and actions it asks the
// widget's interface at each call, and once the widget is gone it answers with empty values. The
// widget's interface makes a part on first request, registers it with Qt and remembers its id
// until ResetParts. Changes go out through SendAccessibleEvent, to the sink if one is set and
// otherwise to Qt.
bool TAccessiblePart::isValid() const {
    return widget_ != nullptr && index_ < Owner()->PartCount();
}

QWindow* TAccessiblePart::window() const {
    return widget_ != nullptr ? widget_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TAccessiblePart::parent() const {
    return widget_ != nullptr ? QAccessible::queryAccessibleInterface(widget_) : nullptr;
}

// The cast is unchecked, so a widget with parts must have a TAccessibleParts as its registered
// interface. Callers test widget_ first, because parent() is null without it.
const TAccessibleParts* TAccessiblePart::Owner() const {
    return static_cast<const TAccessibleParts*>(parent());
}

QString TAccessiblePart::text(QAccessible::Text t) const {
    if (widget_ == nullptr) return {};
    if (t == QAccessible::Name) return Owner()->PartName(index_);
    if (t == QAccessible::Description) return Owner()->PartDescription(index_);
    return {};
}

QRect TAccessiblePart::rect() const {
    if (widget_ == nullptr) return {};
    const QRect local = Owner()->PartRect(index_);
    return QRect(widget_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role TAccessiblePart::role() const {
    return widget_ != nullptr ? Owner()->PartRole(index_) : QAccessible::NoRole;
}

QAccessible::State TAccessiblePart::state() const {
    QAccessible::State s;
    if (widget_ == nullptr) {
        s.invalid = true;
        return s;
    }
    // The widget's own condition is added on top of the part's flags, so PartState need not report
    // a hidden or disabled widget.
    s = Owner()->PartState(index_);
    if (!widget_->isVisible()) s.invisible = true;
    if (!widget_->isEnabled()) s.disabled = true;
    return s;
}

void* TAccessiblePart::interface_cast(QAccessible::InterfaceType type) {
    // The action interface is the second base class, so the cast has to shift the pointer before
    // it becomes void*.
    if (type == QAccessible::ActionInterface && !actionNames().isEmpty())
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList TAccessiblePart::actionNames() const {
    return widget_ != nullptr ? Owner()->PartActionNames(index_) : QStringList();
}

void TAccessiblePart::doAction(const QString& actionName) {
    // A screen reader may hold on to a part longer than the widget lets it be used.
    if (widget_ == nullptr || !widget_->isEnabled()) return;
    // The actions are asked for anew, so a name the part has stopped offering is ignored.
    if (!actionNames().contains(actionName)) return;
    Owner()->DoPartAction(index_, actionName);
}

TAccessibleParts::TAccessibleParts(QWidget* widget, QAccessible::Role role, const QString& name)
    : QAccessibleWidget(widget, role), name_(name) {}

// The parts are registered with Qt under their own ids, so they are removed here explicitly.
TAccessibleParts::~TAccessibleParts() {
    ResetParts();
}

void TAccessibleParts::ResetParts() {
    for (QAccessible::Id id : std::as_const(parts_))
        QAccessible::deleteAccessibleInterface(id);
    parts_.clear();
}

QAccessibleInterface* TAccessibleParts::MakePart(int index) const {
    return new TAccessiblePart(widget(), index);
}

// Returns the same interface for an index until ResetParts. If Qt no longer knows the stored id, a
// new part is made and its id replaces the old one.
QAccessibleInterface* TAccessibleParts::child(int index) const {
    if (index < 0 || index >= PartCount()) return nullptr;
    if (const auto found = parts_.constFind(index); found != parts_.cend())
        if (QAccessibleInterface* part = QAccessible::accessibleInterface(*found)) return part;
    QAccessibleInterface* part = MakePart(index);
    parts_.insert(index, QAccessible::registerAccessibleInterface(part));
    return part;
}

// Gives -1 for null, for a foreign interface, for a part of another widget and for a part whose
// index lies beyond a count that has since shrunk.
int TAccessibleParts::indexOfChild(const QAccessibleInterface* child) const {
    const auto* part = dynamic_cast<const TAccessiblePart*>(child);
    if (part == nullptr || part->parent() != this) return -1;
    return part->Index() < PartCount() ? part->Index() : -1;
}

// Where rectangles overlap the lowest index wins; a point between the parts gives null.
QAccessibleInterface* TAccessibleParts::childAt(int x, int y) const {
    const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < PartCount(); ++i)
        if (PartRect(i).contains(local)) return child(i);
    return nullptr;
}

QString TAccessibleParts::text(QAccessible::Text t) const {
    // An accessible name set on the widget itself wins over name_.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && !name_.isEmpty()) return name_;
    return QAccessibleWidget::text(t);
}

namespace {

std::function<void(QAccessibleEvent*)>& Sink() {
    static std::function<void(QAccessibleEvent*)> sink;
    return sink;
}

} // namespace

bool AccessibilityListening() {
    return Sink() != nullptr || QAccessible::isActive();
}

// The event is only lent: NotifyPartChanged passes one from its stack, so a sink must not keep the
// pointer.
void SendAccessibleEvent(QAccessibleEvent* event) {
    if (Sink())
        Sink()(event);
    else
        QAccessible::updateAccessibility(event);
}

// An empty function sends the events to Qt again.
void SetAccessibleEventSink(std::function<void(QAccessibleEvent*)> sink) {
    Sink() = std::move(sink);
}

void NotifyPartChanged(QWidget* widget, int index, QAccessible::Event event) {
    // Only parts that a screen reader can ask for (the interfaces are installed).
    if (!AccessibilityListening() ||
        dynamic_cast<TAccessibleParts*>(QAccessible::queryAccessibleInterface(widget)) == nullptr)
        return;
    QAccessibleEvent change(widget, event);
    // Without the child index the event would concern the widget as a whole.
    change.setChild(index);
    SendAccessibleEvent(&change);
}

} // namespace sudoku
