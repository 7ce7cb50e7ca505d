// SPDX-License-Identifier: GPL-3.0-or-later
// Screen-reader access to the parts of a widget that have no widget of their own: the
// cells of the board, the buttons of the number panel, the panels of the status bar.
// The widget's interface lists them as children; each part is named and placed on
// request, so what a screen reader hears is always what the widget shows.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QRect>

#include <functional>

namespace sudoku {

class TAccessibleParts;

// One part: its name, place, state and the actions it offers (a button's press) come from
// the widget's interface.
class TAccessiblePart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TAccessiblePart(QWidget* widget, int index) : widget_(widget), index_(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    int Index() const { return index_; }

protected:
    const TAccessibleParts* Owner() const;

private:
    QPointer<QWidget> widget_;
    int index_;
};

// The widget's own interface, with its parts as children.
class TAccessibleParts : public QAccessibleWidget {
public:
    TAccessibleParts(QWidget* widget, QAccessible::Role role, const QString& name = QString());
    ~TAccessibleParts() override;

    int childCount() const override { return PartCount(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    virtual int PartCount() const = 0;
    virtual QAccessible::Role PartRole(int index) const = 0;
    virtual QString PartName(int index) const = 0;
    virtual QString PartDescription(int) const { return {}; }
    // In the widget's coordinates.
    virtual QRect PartRect(int index) const = 0;
    virtual QAccessible::State PartState(int) const { return {}; }
    // The actions part index offers (QAccessibleActionInterface's names, such as
    // pressAction()); none by default.
    virtual QStringList PartActionNames(int) const { return {}; }
    // Does what the action stands for, the way the matching click does; only called for an
    // action the part offers, while its widget is enabled.
    virtual void DoPartAction(int, const QString&) const {}

    // Forgets every part's interface, when the parts themselves changed (a new board).
    void ResetParts();

protected:
    // The interface of part index; the default is a plain TAccessiblePart.
    virtual QAccessibleInterface* MakePart(int index) const;

private:
    QString name_;
    mutable QHash<int, QAccessible::Id> parts_;
};

// Whether anybody listens: a screen reader, or a test's sink.
bool AccessibilityListening();
// Hands an event to the screen reader, or to the sink when one is set.
void SendAccessibleEvent(QAccessibleEvent* event);
// Tells a screen reader that part index of the widget changed (its name, by default).
void NotifyPartChanged(QWidget* widget, int index, QAccessible::Event event = QAccessible::NameChanged);
// For the tests, which run without a screen reader: every event goes to sink instead.
void SetAccessibleEventSink(std::function<void(QAccessibleEvent*)> sink);

} // namespace sudoku
