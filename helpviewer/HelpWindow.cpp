// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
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

    m_button1 = new QPushButton(QStringLiteral("Schließen"), this);
    m_button1->setObjectName(QStringLiteral("Button1"));
    m_button1->setDefault(true);
    connect(m_button1, &QPushButton::clicked, this, &QDialog::accept);
    // Button1 is the cancel button as well. The browser keeps the keys it is given, so
    // Escape is taken as a shortcut of the window before the page sees it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QDialog::reject);

    m_missing = new QLabel(this);
    m_missing->setObjectName(QStringLiteral("L_Missing"));
    m_missing->setTextFormat(Qt::PlainText);
    m_missing->setWordWrap(true);
    m_missing->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_missing->setMargin(12);
    m_missing->setFrameShape(QFrame::StyledPanel);
    m_missing->setAutoFillBackground(true);
    QPalette palette = m_missing->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    m_missing->setPalette(palette);
    m_missing->hide();

    move(DesignBounds.topLeft());
    resize(DesignBounds.size());
    Arrange();
}

void THelpWindow::OpenPage(const QString& page) {
    if (!QFileInfo(page).isFile()) {
        m_missing->setText(QStringLiteral("Die Hilfeseiten wurden nicht gefunden.\n\n"
                                          "Die Hilfe erwartet ihre Startseite in der Datei\n%1\n\n"
                                          "Bitte kopieren Sie den Ordner \u201Ehelp\u201C aus dem "
                                          "Programmpaket in das Verzeichnis des Spiels oder "
                                          "installieren Sie das Spiel neu.")
                               .arg(QDir::toNativeSeparators(page)));
        m_missing->show();
        if (m_wb != nullptr) m_wb->hide();
        return;
    }
    m_missing->hide();
    if (m_wb == nullptr) {
        m_wb = new QWebEngineView(this);
        m_wb->setObjectName(QStringLiteral("WB"));
        // Just the page: no context menu, no bars.
        m_wb->setContextMenuPolicy(Qt::NoContextMenu);
        // Pages may carry background sounds and videos that start by themselves.
        m_wb->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        Arrange();
    }
    m_wb->show();
    m_wb->setUrl(QUrl::fromLocalFile(page));
}

void THelpWindow::SetTransientFor(QWindow* window) {
    m_transientFor = window;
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
    if (m_transientFor != nullptr && windowHandle() != nullptr) windowHandle()->setTransientParent(m_transientFor);
}

void THelpWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Arrange();
}

void THelpWindow::Arrange() {
    const QRect browser(BrowserLeft, BrowserTop, width() - BrowserLeft - BrowserRightGap,
                        height() - BrowserTop - BrowserBottomGap);
    if (m_wb != nullptr) m_wb->setGeometry(browser);
    m_missing->setGeometry(browser);
    m_button1->setGeometry(width() - ButtonRightGap - ButtonWidth, height() - ButtonBottomGap - ButtonHeight,
                           ButtonWidth, ButtonHeight);
}

} // namespace sudoku
