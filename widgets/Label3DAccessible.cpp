// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Label3DAccessible.h"

#include "widgets/CustomLabel3D.h"
#include "widgets/TextEffects.h"

#include <QAccessibleWidget>

namespace sudoku {

namespace {

// Presents a 3D label to assistive tools as static text. Qt calls Label3DFactory for an object,
// which wraps labels in this class; the class then answers from the label's current text, caption
// and focus control, keeping no copy. InstallLabel3DAccessibility has to run before Qt can find
// the factory.
class TLabel3DAccessible : public QAccessibleWidget {
public:
    explicit TLabel3DAccessible(TCustomLabel3D* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    // The cast holds because the constructor accepts nothing but a TCustomLabel3D.
    const TCustomLabel3D& Label() const { return *static_cast<const TCustomLabel3D*>(widget()); }

    // The text as the label shows it: its lines, or else its caption without the
    // accelerator's mark.
    QString text(QAccessible::Text t) const override {
        // An accessible name set on the widget takes precedence over the shown text.
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        if (!Label().Text().isEmpty()) return Label().Text().join(QLatin1Char('\n'));
        return Label().ShowAccelChar() ? StripMnemonics(Label().Caption()) : Label().Caption();
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override {
        auto found = QAccessibleWidget::relations(match);
        // The control may have no interface of its own; then only the base class's relations are
        // returned.
        if ((match & QAccessible::Label) && Label().FocusControl() != nullptr)
            if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Label().FocusControl()))
                found.append({control, QAccessible::Label});
        return found;
    }
};

QAccessibleInterface* Label3DFactory(const QString&, QObject* object) {
    // Matches derived labels too. Null tells Qt to go on to other factories.
    if (auto* label = qobject_cast<TCustomLabel3D*>(object)) return new TLabel3DAccessible(label);
    return nullptr;
}

} // namespace

void InstallLabel3DAccessibility() {
    // Repeated calls register the factory once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Label3DFactory);
}

} // namespace sudoku
