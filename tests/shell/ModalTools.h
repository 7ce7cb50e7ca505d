// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests of modal windows: answer the boxes a test expects, fail at once on any
// other, and make sure a failing test cannot leave a modal loop waiting for input forever.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace sudoku::test {

// While it lives, every message box that opens is read and closed with OK (or its first
// button, when it has no OK). Its timer ends with it, so nothing outlives the test.
class ErrorBoxCatcher {
public:
    ErrorBoxCatcher() {
        ++Expecting();
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            Texts << box->text();
            Icons << box->icon();
            Titles << box->windowTitle();
            Buttons << (box->buttons().isEmpty() ? QString() : box->buttons().value(0)->text());
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->done(0);
        });
        timer_.start();
    }
    ~ErrorBoxCatcher() { --Expecting(); }
    ErrorBoxCatcher(const ErrorBoxCatcher&) = delete;
    ErrorBoxCatcher& operator=(const ErrorBoxCatcher&) = delete;

    // How many catchers live now; while any does, a box is expected.
    static int& Expecting() {
        static int count = 0;
        return count;
    }

    QStringList Texts;
    QList<QMessageBox::Icon> Icons;
    QStringList Titles;
    QStringList Buttons; // the first button of each box

private:
    QTimer timer_;
};

// While it lives, a message box that no ErrorBoxCatcher expects fails the running test at
// once with the box's text, and is closed so the test does not sit in its modal loop.
class UnexpectedBoxGuard {
public:
    UnexpectedBoxGuard() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (ErrorBoxCatcher::Expecting() > 0) return;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            const QString text =
                QStringLiteral("unexpected message box \"%1\": %2").arg(box->windowTitle(), box->text());
            box->done(0);
            QTest::qFail(qPrintable(text), __FILE__, __LINE__);
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// Runs step inside the next modal loop, with the modal window of that moment; a
// window that is still open after step and a grace period is closed by force. The
// returned object owns the timer: keep it until the modal call returns, so that a loop
// that never starts cannot hand the step to a later test.
template <typename Dialog> [[nodiscard]] std::unique_ptr<QObject> InModal(std::function<void(Dialog*)> step) {
    auto owner = std::make_unique<QObject>();
    QTimer::singleShot(0, owner.get(), [step] {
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
    return owner;
}

} // namespace sudoku::test
