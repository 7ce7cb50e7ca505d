// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window/ShellAccessible.h"

#include "shell/window/StatusBar.h"
#include "view/ViewAccessible.h"
#include "widgets/AccessibleParts.h"
#include "widgets/Label3DAccessible.h"

#include <QToolBar>

namespace sudoku {

namespace {

// The panel of part index: the three text panels; the first panel holds only the
// progress bar.
TStatusPanel StatusBarPart(int index) {
    // Part 0 is panel 1, part 2 is panel 3. TStatusBar::SetPanelText subtracts the same 1 when it
    // reports a change, so the two must stay in step or the wrong part is announced.
    return static_cast<TStatusPanel>(index + 1);
}

// Keeps no text of its own: each answer is read from the bar when asked for, so it matches what
// the panel holds at that moment.
class TStatusBarAccessible : public TAccessibleParts {
public:
    explicit TStatusBarAccessible(TStatusBar* bar)
        : TAccessibleParts(bar, QAccessible::StatusBar, QStringLiteral("Statuszeile")), bar_(bar) {}

    int PartCount() const override { return 3; }
    QAccessible::Role PartRole(int index) const override {
        return index == 2 ? QAccessible::Notification : QAccessible::StaticText;
    }
    QString PartName(int index) const override {
        const QString text = bar_->PanelText(StatusBarPart(index));
        // An empty panel falls back to a fixed word, so no part is left without a name.
        switch (index) {
        case 0:
            return text.isEmpty() ? QStringLiteral("Punkte") : text;
        case 1:
            return text.isEmpty() ? QStringLiteral("Spielzeit") : text;
        default:
            return text.isEmpty() ? QStringLiteral("keine Meldung") : text;
        }
    }
    QString PartDescription(int index) const override {
        // In the order of the parts; index is not checked here and must be 0 to 2.
        static const char* const what[] = {"Punkte", "Spielzeit", "Meldung"};
        return QString::fromUtf8(what[index]);
    }
    QRect PartRect(int index) const override { return bar_->PanelRect(StatusBarPart(index)); }
    QAccessible::State PartState(int index) const override {
        QAccessible::State s;
        s.readOnly = true;
        // Only the message part disappears when empty; score and time stay visible to the reader.
        if (index == 2 && bar_->PanelText(TStatusPanel::Message).isEmpty()) s.invisible = true;
        return s;
    }

private:
    TStatusBar* bar_;
};

QAccessibleInterface* ShellFactory(const QString&, QObject* object) {
    if (auto* bar = qobject_cast<TStatusBar*>(object)) return new TStatusBarAccessible(bar);
    // A line between groups of buttons, not a control to be named.
    if (object != nullptr && object->isWidgetType() && object->inherits("QToolBarSeparator"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    // Null leaves the object to Qt's other factories and its built-in interfaces.
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(ShellFactory);
    }
    // The flag above covers ShellFactory alone; this call and the next run every time.
    InstallViewAccessibility();
    // The dialogs' 3D labels: the name entry's prompt labels its field.
    InstallLabel3DAccessibility();
}

// An action without a widget on this bar is passed over silently. The name is read as UTF-8.
void NameToolButton(QToolBar* bar, QAction* action, const char* name) {
    if (QWidget* button = bar->widgetForAction(action)) button->setAccessibleName(QString::fromUtf8(name));
}

} // namespace sudoku
