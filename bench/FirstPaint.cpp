// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a Qt program with LD_PRELOAD by the window benchmark: Qt calls
// qt_startup_hook when the application object exists. The hook waits for the first paint
// of a window, lets it finish, then writes the milliseconds since the benchmark started
// the process (SUDOKU_BENCH_T0, CLOCK_MONOTONIC nanoseconds) and the resident memory in
// KiB to the file SUDOKU_BENCH_OUT, and ends the process at once.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void Report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double t0 = std::atof(qgetenv("SUDOKU_BENCH_T0").constData());
    const double ms = (static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec) - t0) / 1e6;
    if (FILE* out = std::fopen(qgetenv("SUDOKU_BENCH_OUT").constData(), "w")) {
        std::fprintf(out, "%.3f %ld\n", ms, ResidentKiB());
        std::fclose(out);
    }
    std::_Exit(0);
}

class TFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // Queued: runs once this paint and the flush to the screen are done.
            QMetaObject::invokeMethod(this, &Report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

extern "C" Q_DECL_EXPORT void qt_startup_hook() {
    QCoreApplication::instance()->installEventFilter(new TFirstPaint);
}
