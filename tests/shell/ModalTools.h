// Helpers for tests of modal windows: answer error boxes as they come up, and make sure
// a failing test cannot leave a modal loop waiting for input forever.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace sudoku::test {

// While it lives, every error box that opens is read and closed with OK.
class ErrorBoxCatcher {
public:
    ErrorBoxCatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            Texts << box->text();
            Icons << box->icon();
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }

    QStringList Texts;
    QList<QMessageBox::Icon> Icons;

private:
    QTimer timer_;
};

// Runs step inside the next modal loop, with the modal window of that moment; a
// window that is still open after step and a grace period is closed by force.
template <typename Dialog> void InModal(std::function<void(Dialog*)> step) {
    QTimer::singleShot(0, [step] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (auto* any = qobject_cast<QDialog*>(QApplication::activeModalWidget())) any->done(-1);
            return;
        }
        step(dialog);
        QTimer::singleShot(2000, dialog, [dialog] {
            if (dialog->isVisible()) dialog->done(-1);
        });
    });
}

} // namespace sudoku::test
