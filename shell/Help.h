// The help window: the game's HTML help pages from the folder "help" beside the program,
// shown in an embedded browser, always starting at the start page.
#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

#include <string>

class QLabel;
class QPushButton;
class QWebEngineView;

namespace sudoku {

// Qt WebEngine refuses to start as root while its sandbox is on, and the game may well be
// run as root in containers and CI. Call before the QApplication is constructed: switches
// the sandbox off for root only, and leaves a value the user has set alone.
void PrepareWebEngine();

// The start page of the help for a program folder (with or without a trailing separator).
QString HelpStartPage(const std::string& appDir);
QUrl HelpStartUrl(const std::string& appDir);

class THelp : public QDialog {
    Q_OBJECT

public:
    explicit THelp(const std::string& appDir, QWidget* parent = nullptr);

    // Opens the start page and shows the window modally; returns when it is closed.
    void ShowHelp();

    // The browser exists only after the first ShowHelp that found the help pages, so that
    // starting the game does not pay for starting the web engine.
    QWebEngineView* WB() const { return m_wb; }
    QPushButton* Button1() const { return m_button1; }
    // Shown instead of the browser when the start page is missing.
    QLabel* L_Missing() const { return m_missing; }

    // What ShowHelp does before it goes modal: point the browser at the start page, or
    // explain that the help pages are missing.
    void OpenStartPage();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();

    std::string m_appDir;
    QWebEngineView* m_wb = nullptr;
    QLabel* m_missing = nullptr;
    QPushButton* m_button1 = nullptr;
};

} // namespace sudoku
