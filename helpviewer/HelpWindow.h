// SPDX-License-Identifier: GPL-3.0-or-later
// The help window of the help viewer "sudoku-help": the game's HTML help pages in an
// embedded browser. It lives in a program of its own, so that the game never loads the
// browser engine; the game starts the viewer for every opening, so every opening shows
// the start page.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWebEngineView;
class QWindow;

namespace sudoku {

// Qt WebEngine refuses to start as root while its sandbox is on, and the viewer may well be
// run as root in containers and CI. Call before the QApplication is constructed: switches
// the sandbox off for root only, leaves a value the user has set alone, and lets the
// engine share its GL context with the widgets.
void PrepareWebEngine();

class THelpWindow : public QDialog {
    Q_OBJECT

public:
    // The window as designed: client area at its design position.
    static constexpr QRect DesignBounds{293, 116, 862, 613};

    explicit THelpWindow(QWidget* parent = nullptr);

    // Points the browser at a page, or explains that the page is missing. The browser is
    // created here, not in the constructor, so a missing page never starts the engine.
    void OpenPage(const QString& file);

    // The client area's bounds, kept within the available area of the screen they lie on
    // (of the primary screen when they lie on none).
    void SetBounds(const QRect& bounds);

    // The window the help window stays above, another program's window known by its id.
    void SetTransientFor(QWindow* window);

    QWebEngineView* WB() const { return wb_; }
    QPushButton* Button1() const { return button1_; }
    // Shown instead of the browser when the start page is missing.
    QLabel* L_Missing() const { return missing_; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();
    void ApplyTransientParent();

    QWebEngineView* wb_ = nullptr;
    QLabel* missing_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPointer<QWindow> transientFor_;
};

} // namespace sudoku
