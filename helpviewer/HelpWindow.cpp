// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpviewer/HelpWindow.h"

#include "helpviewer/HelpCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QWindow>

#include <unistd.h>

namespace sudoku {

namespace {

// The window as designed: client area and the distances the anchors keep.
constexpr int BrowserLeft = 8;
constexpr int BrowserTop = 8;
constexpr int BrowserRightGap = 5;   // 862 - (8 + 849)
constexpr int BrowserBottomGap = 44; // 613 - (8 + 561)
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonRightGap = 9;  // 862 - (778 + 75)
constexpr int ButtonBottomGap = 9; // 613 - (579 + 25)

} // namespace

void PrepareWebEngine() {
    static const char* const Variable = "QTWEBENGINE_DISABLE_SANDBOX";
    if (geteuid() == 0 && !qEnvironmentVariableIsSet(Variable)) qputenv(Variable, "1");
    // The web engine shares its GL context with the widgets, which only works when this is
    // set before the application object exists.
    if (QCoreApplication::instance() == nullptr) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("THelp"));
    setWindowTitle(QStringLiteral("Help"));
    setSizeGripEnabled(true);
    setMinimumSize(240, 160);

    button1_ = new QPushButton(QStringLiteral("Schließen"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setDefault(true);
    connect(button1_, &QPushButton::clicked, this, &QDialog::accept);
    // Button1 is the cancel button as well. The browser keeps the keys it is given, so
    // Escape is taken as a shortcut of the window before the page sees it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QDialog::reject);

    missing_ = new QLabel(this);
    missing_->setObjectName(QStringLiteral("L_Missing"));
    missing_->setTextFormat(Qt::PlainText);
    missing_->setWordWrap(true);
    missing_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    missing_->setMargin(12);
    missing_->setFrameShape(QFrame::StyledPanel);
    missing_->setAutoFillBackground(true);
    QPalette palette = missing_->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    missing_->setPalette(palette);
    missing_->hide();

    move(DesignBounds.topLeft());
    resize(DesignBounds.size());
    Arrange();
}

void THelpWindow::OpenPage(const QString& page) {
    if (!QFileInfo(page).isFile()) {
        missing_->setText(QStringLiteral("Die Hilfeseiten wurden nicht gefunden.\n\n"
                                         "Die Hilfe erwartet ihre Startseite in der Datei\n%1\n\n"
                                         "Bitte kopieren Sie den Ordner \u201Ehelp\u201C aus dem "
                                         "Programmpaket in das Verzeichnis des Spiels oder "
                                         "installieren Sie das Spiel neu.")
                              .arg(QDir::toNativeSeparators(page)));
        missing_->show();
        if (wb_ != nullptr) wb_->hide();
        return;
    }
    missing_->hide();
    if (wb_ == nullptr) {
        wb_ = new QWebEngineView(this);
        wb_->setObjectName(QStringLiteral("WB"));
        // Just the page: no context menu, no bars.
        wb_->setContextMenuPolicy(Qt::NoContextMenu);
        // Pages may carry background sounds and videos that start by themselves.
        wb_->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        Arrange();
    }
    wb_->show();
    // A page named relative to the working folder (the viewer started by hand) loads too.
    wb_->setUrl(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
}

void THelpWindow::SetBounds(const QRect& bounds) {
    QScreen* screen = QGuiApplication::screenAt(bounds.center());
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    setGeometry(screen != nullptr ? HelpBoundsWithin(bounds, screen->availableGeometry()) : bounds);
}

void THelpWindow::SetTransientFor(QWindow* window) {
    transientFor_ = window;
    winId();
    ApplyTransientParent();
}

bool THelpWindow::event(QEvent* event) {
    // The browser switches the window to a GL surface when it first shows, which gives the
    // window a new native window: the new one must stay above the game as well.
    if (event->type() == QEvent::WinIdChange) ApplyTransientParent();
    return QDialog::event(event);
}

void THelpWindow::ApplyTransientParent() {
    if (transientFor_ != nullptr && windowHandle() != nullptr)
        windowHandle()->setTransientParent(transientFor_);
}

void THelpWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Arrange();
}

void THelpWindow::Arrange() {
    const QRect browser(BrowserLeft, BrowserTop, width() - BrowserLeft - BrowserRightGap,
                        height() - BrowserTop - BrowserBottomGap);
    if (wb_ != nullptr) wb_->setGeometry(browser);
    missing_->setGeometry(browser);
    button1_->setGeometry(width() - ButtonRightGap - ButtonWidth, height() - ButtonBottomGap - ButtonHeight,
                          ButtonWidth, ButtonHeight);
}

} // namespace sudoku
