// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CaptionAccessible.h"

#include "widgets/Symbol.h"
#include "widgets/ZepCaption.h"

#include <QAccessibleWidget>

namespace sudoku {

namespace {

// Makes the caption bar and its title buttons readable and the buttons pressable for a screen
// reader. Once installed, the factory wraps a TSymbol or a TZepCaption in the matching interface
// and returns null for other objects. Both interfaces work out the name at each request, so it
// follows the current caption and the form's state, and both let an accessible name set on the
// widget take precedence.
class TSymbolAccessible : public QAccessibleWidget {
public:
    explicit TSymbolAccessible(TSymbol* symbol) : QAccessibleWidget(symbol, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return SymbolAccessibleName(*static_cast<TSymbol*>(widget()));
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        // The press comes first, ahead of the actions that Qt offers for the widget anyway.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        // Only the press is handled here; the base class must get the other names, since
        // actionNames() lists its actions too.
        if (actionName == pressAction())
            static_cast<TSymbol*>(widget())->Click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

class TCaptionAccessible : public QAccessibleWidget {
public:
    explicit TCaptionAccessible(TZepCaption* caption) : QAccessibleWidget(caption, QAccessible::TitleBar) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        const QString caption = static_cast<TZepCaption*>(widget())->Caption();
        return caption.isEmpty() ? QStringLiteral("Titelleiste") : caption;
    }
};

// The class name goes unused: the casts decide, and they accept subclasses as well.
QAccessibleInterface* CaptionFactory(const QString&, QObject* object) {
    if (auto* symbol = qobject_cast<TSymbol*>(object)) return new TSymbolAccessible(symbol);
    if (auto* caption = qobject_cast<TZepCaption*>(object)) return new TCaptionAccessible(caption);
    return nullptr;
}

} // namespace

// A maximize button without an owner form reads "Maximieren". A kind without a case gives an empty
// name.
QString SymbolAccessibleName(const TSymbol& symbol) {
    switch (symbol.SymbolKind()) {
    case TSymbol::skClose:
        return QStringLiteral("Schließen");
    case TSymbol::skMaximize:
        return symbol.OwnerForm() != nullptr && symbol.OwnerForm()->isMaximized()
                   ? QStringLiteral("Wiederherstellen")
                   : QStringLiteral("Maximieren");
    case TSymbol::skMinimize:
        return QStringLiteral("Minimieren");
    case TSymbol::skHelp:
        return QStringLiteral("Hilfe");
    case TSymbol::skInfo:
        return QStringLiteral("Info");
    }
    return {};
}

void InstallCaptionAccessibility() {
    // Makes later calls do nothing, so several installers may call this.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(CaptionFactory);
}

} // namespace sudoku
