// SPDX-License-Identifier: GPL-3.0-or-later
// The window benchmark: start-up to the first painted window and resident memory of the
// game against a bare main window, full repaints of the board, one cell change, new
// games through the window against headless generation of the same seeds, and the help
// window's first page. Prints one Markdown table; run it on a display (bench/run.sh uses Xvfb).
#include "Form1Probe.h"
#include "core/Candidates.h"
#include "core/Game.h"
#include "core/GameHost.h"
#include "helpviewer/HelpCommand.h"
#include "shell/app/FileLocations.h"
#include "shell/app/Session.h"
#include "shell/dialogs/Help.h"
#include "shell/window/Form1.h"
#include "view/BoardGeometry.h"
#include "view/BoardView.h"
#include "widgets/ProgBar.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

using namespace sudoku;

namespace {

double NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

struct TStats {
    double Median = 0, Low = 0, High = 0; // median, 10th and 90th percentile
};

TStats Summarize(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    auto at = [&v](double q) {
        return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
    };
    return {at(0.5), at(0.1), at(0.9)};
}

QString Format(const TStats& s, const char* unit, int decimals = 2) {
    const QString median = QString::number(s.Median, 'f', decimals);
    return QStringLiteral("%1 (%2–%3)")
        .arg(*unit != '\0' ? median + QLatin1Char(' ') + QString::fromUtf8(unit) : median)
        .arg(s.Low, 0, 'f', decimals)
        .arg(s.High, 0, 'f', decimals);
}

void Row(const QString& what, const QString& figure, const QString& note = QString()) {
    std::printf("| %s | %s | %s |\n", what.toUtf8().constData(), figure.toUtf8().constData(),
                note.toUtf8().constData());
    std::fflush(stdout);
}

// ---- Start-up ----

struct TStart {
    double Ms = -1;
    double RssMiB = -1;
};

TStart StartOnce(const QString& program, const QString& folder, const QString& hook) {
    const QString out = folder + QStringLiteral("/first-paint.txt");
    QFile::remove(out);
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), hook);
    env.insert(QStringLiteral("SUDOKU_BENCH_OUT"), out);
    env.insert(QStringLiteral("SUDOKU_BENCH_T0"), QString::number(NowNs(), 'f', 0));
    process.setProcessEnvironment(env);
    process.start(program, {});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> fields = file.readAll().trimmed().split(' ');
    return {fields.value(0).toDouble(), fields.value(1).toDouble() / 1024.0};
}

void StartUp(int runs) {
    const QString bin = QStringLiteral(SUDOKU_GAME);
    QTemporaryDir dir;
    // The game keeps its files beside itself: a copy in a folder of its own starts as on a
    // first run every time (the hook ends it before it writes anything).
    const QString game = dir.path() + QStringLiteral("/sudoku");
    QFile::copy(bin, game);
    QFile(game).setPermissions(QFile(bin).permissions());
    std::vector<double> gameMs, bareMs, gameRss, bareRss, ratioMs, ratioRss;
    for (int i = 0; i < runs; ++i) {
        // Alternating, and each pair in turn order, so drift hurts both alike.
        TStart g, b;
        if (i % 2 == 0) {
            g = StartOnce(game, dir.path(), QStringLiteral(SUDOKU_HOOK));
            b = StartOnce(QStringLiteral(SUDOKU_BARE), dir.path(), QStringLiteral(SUDOKU_HOOK));
        } else {
            b = StartOnce(QStringLiteral(SUDOKU_BARE), dir.path(), QStringLiteral(SUDOKU_HOOK));
            g = StartOnce(game, dir.path(), QStringLiteral(SUDOKU_HOOK));
        }
        if (g.Ms < 0 || b.Ms < 0) continue;
        gameMs.push_back(g.Ms);
        bareMs.push_back(b.Ms);
        gameRss.push_back(g.RssMiB);
        bareRss.push_back(b.RssMiB);
        ratioMs.push_back(g.Ms / b.Ms);
        ratioRss.push_back(g.RssMiB / b.RssMiB);
    }
    if (gameMs.empty()) {
        Row(QStringLiteral("start-up"), QStringLiteral("not measured"),
            QStringLiteral("the hook did not report"));
        return;
    }
    const QString n = QStringLiteral("%1 alternating runs").arg(gameMs.size());
    Row(QStringLiteral("start-up to first paint, game"), Format(Summarize(gameMs), "ms", 1), n);
    Row(QStringLiteral("start-up to first paint, bare window"), Format(Summarize(bareMs), "ms", 1), n);
    Row(QStringLiteral("start-up, game ÷ bare (same pair)"), Format(Summarize(ratioMs), "×"),
        QStringLiteral("target ≤ 1.3"));
    Row(QStringLiteral("resident memory at first paint, game"), Format(Summarize(gameRss), "MiB", 1), n);
    Row(QStringLiteral("resident memory at first paint, bare window"), Format(Summarize(bareRss), "MiB", 1),
        n);
    Row(QStringLiteral("resident memory, game ÷ bare (same pair)"), Format(Summarize(ratioRss), "×"),
        QStringLiteral("target ≤ 1.5"));
}

// ---- Board drawing ----

std::vector<double> TimeMs(int runs, const std::function<void()>& what) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const double t = NowNs();
        what();
        ms.push_back((NowNs() - t) / 1e6);
    }
    return ms;
}

void Repaint(int runs) {
    struct TCase {
        const char* Name;
        int Shape;
        QSize Window;
        bool Candidates;
    };
    const TCase cases[] = {{"25 × 25 with candidates at 1920 × 1080", 7, {1920, 1080}, true},
                           {"9 × 9 at the design size 462 × 455", 1, {462, 455}, false}};
    for (const TCase& c : cases) {
        TNullHost host;
        TGame game(host);
        game.SetSeed(2026);
        game.M_NewClick(c.Shape, 1);
        game.SetShowPossibilities(c.Candidates);
        const int g = game.GridSize();
        const TBoardLayout l = LayoutBoard(g, c.Window.width() - 8, c.Window.height() - 51, 24, 32, 19);
        TBoardView view(game);
        view.setGeometry(0, 0, l.Bounds.Width(), l.Bounds.Height());
        view.show();
        QApplication::processEvents();
        const QString cells = QStringLiteral("cells %1 × %2").arg(l.CellWidth).arg(l.CellHeight);

        view.SetGlyphCacheEnabled(false);
        Row(QStringLiteral("full repaint %1, direct text").arg(QString::fromUtf8(c.Name)),
            Format(Summarize(TimeMs(runs, [&] { view.PBPaintBuffer(); })), "ms", 3), cells);
        view.SetGlyphCacheEnabled(true);
        view.PBPaintBuffer();
        Row(QStringLiteral("full repaint %1, drawing").arg(QString::fromUtf8(c.Name)),
            Format(Summarize(TimeMs(runs, [&] { view.PBPaintBuffer(); })), "ms", 3),
            c.Shape == 7 ? QStringLiteral("target ≤ 3 ms") : cells);
        Row(QStringLiteral("full repaint %1, on screen").arg(QString::fromUtf8(c.Name)),
            Format(Summarize(TimeMs(runs, [&] { view.repaint(); })), "ms", 3),
            QStringLiteral("paint event and flush to the display"));

        // One cell change: a number entered into an empty cell and taken out again, with
        // the candidates recomputed, then the whole board drawn again.
        int row = 0, column = 0;
        for (int r = 0; r < g; ++r)
            for (int k = 0; k < g; ++k)
                if (game.Cells()[r][k].Value == -1 && game.Cells()[r][k].Candidates.Bits() != 0)
                    row = r, column = k;
        const int number = __builtin_ctz(game.Cells()[row][column].Candidates.Bits()) + 1;
        game.SelectCell(column, row);
        std::vector<double> change;
        for (int i = 0; i < runs; ++i) {
            game.EnterNumber(number, true);
            const double t = NowNs();
            view.PBPaintBuffer();
            change.push_back((NowNs() - t) / 1e6);
        }
        Row(QStringLiteral("one cell change %1, drawing").arg(QString::fromUtf8(c.Name)),
            Format(Summarize(change), "ms", 3), c.Shape == 7 ? QStringLiteral("target ≤ 3 ms") : QString());
    }
}

// ---- New games ----

// Counts the paint events of the widgets it watches.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

// The main window with a stopwatch on the progress bar's setters. A report that carries
// the progress reaches the window in three parts, in the order in which the window
// handles the kinds of one report: the kinds before the progress, the progress alone,
// the kinds after it. The middle part runs the bar's two setters and nothing else, and it
// is the one timed; the bar's synchronous repaint happens inside it.
class TTimedForm : public TForm1 {
public:
    using TForm1::TForm1;

    // Watches the bar's paints and those of the rest of the window.
    void WatchPaints() {
        QWidget* bar = test::Parts(*this).PBar;
        bar->installEventFilter(&barPaints_);
        for (QWidget* widget : findChildren<QWidget*>())
            if (widget != bar) widget->installEventFilter(&otherPaints_);
        installEventFilter(&otherPaints_);
    }

    // Since the last Reset: the time inside the bar's setters, the reports timed and the
    // bar's repaints among them.
    double BarNs = 0;
    int Reports = 0;
    int BarRepaints = 0;
    void Reset() {
        BarNs = 0;
        Reports = 0;
        BarRepaints = 0;
        lastStepEnd_ = -1;
    }
    // How long each repaint of the bar took: the first of a new game, which also draws the
    // window as the generation begins (the board hidden, the toolbar and the commands taken
    // away); the last, which also draws the new board, the toolbar and the number panel; and
    // those in between, during the generation, with how many of them drew more than the bar.
    std::vector<double> BeginUs, StepUs, EndUs;
    int StepsWithOthers = 0;
    // The pauses between two steps of the bar during a generation: from the end of one
    // repaint to the start of the next.
    std::vector<double> PausesUs;

    void GameChanged(const TGame& game, TChanges changes) override {
        if (!changes.Has(TChange::Progress)) {
            TForm1::GameChanged(game, changes);
            return;
        }
        static const TChanges Before = KindsBeside(false), After = KindsBeside(true);
        const TChanges before = changes & Before, after = changes & After;
        if (!before.Empty()) TForm1::GameChanged(game, before);
        const int bar = barPaints_.Paints, others = otherPaints_.Paints;
        const double t = NowNs();
        TForm1::GameChanged(game, TChange::Progress);
        const double ns = NowNs() - t;
        BarNs += ns;
        ++Reports;
        if (barPaints_.Paints != bar) {
            ++BarRepaints;
            if (changes.Has(TChange::NewGameBegins)) {
                BeginUs.push_back(ns / 1e3);
            } else if (changes.Has(TChange::NewGameEnds)) {
                EndUs.push_back(ns / 1e3);
            } else {
                StepUs.push_back(ns / 1e3);
                if (otherPaints_.Paints != others) ++StepsWithOthers;
                if (lastStepEnd_ >= 0) PausesUs.push_back((t - lastStepEnd_) / 1e3);
                lastStepEnd_ = t + ns;
            }
        }
        if (!after.Empty()) TForm1::GameChanged(game, after);
    }

private:
    // Every kind the window handles before the progress (after: false) or after it.
    static TChanges KindsBeside(bool after) {
        constexpr std::uint32_t progress = static_cast<std::uint32_t>(TChange::Progress);
        TChanges kinds;
        for (std::uint32_t bit = 1; bit != 0; bit <<= 1)
            if (bit != progress && (bit > progress) == after) kinds |= static_cast<TChange>(bit);
        return kinds;
    }

    TPaintCounter barPaints_, otherPaints_;
    double lastStepEnd_ = -1;
};

// Out of line, so that a profile of the benchmark tells the headless games from the
// window's (valgrind --tool=callgrind --toggle-collect=*HeadlessNewGame*).
[[gnu::noinline]] double HeadlessNewGame(int shape, int seed) {
    TNullHost host;
    TGame game(host);
    game.SetSeed(static_cast<std::uint64_t>(seed));
    const double t = NowNs();
    game.M_NewClick(shape, 1);
    return (NowNs() - t) / 1e6;
}

void NewGames(int seeds) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    TTimedForm form(folder, SaveFilesOf(PrepareFileLocations(folder)));
    form.SetErrorSound([] {});
    // The window as a first run opens it, 462 x 455.
    form.show();
    QApplication::processEvents();
    form.WatchPaints();
    double pauseUs = 0; // of the last shape, 25 x 25
    for (int shape : {1, 7}) {
        const int g = Shapes[shape].BoxHeight * Shapes[shape].BoxWidth;
        std::vector<double> window, bar, rest, headless, ratio, restRatio, repaints, reports;
        double attempts = 0;
        form.BeginUs.clear();
        form.StepUs.clear();
        form.EndUs.clear();
        form.StepsWithOthers = 0;
        form.PausesUs.clear();
        for (int seed = 1; seed <= seeds; ++seed) {
            test::Parts(form).Game.SetSeed(static_cast<std::uint64_t>(seed));
            form.Reset();
            double t = NowNs();
            form.NewGame(shape, 1);
            const double w = (NowNs() - t) / 1e6;
            const double b = form.BarNs / 1e6;
            attempts += static_cast<double>(form.Game().LastGeneratorStats().Attempts);
            repaints.push_back(form.BarRepaints);
            reports.push_back(form.Reports);
            QApplication::processEvents();

            const double h = HeadlessNewGame(shape, seed);
            window.push_back(w);
            bar.push_back(b);
            rest.push_back(w - b);
            headless.push_back(h);
            ratio.push_back(w / h);
            restRatio.push_back((w - b) / h);
        }
        const QString name =
            QStringLiteral("%1 × %1 (\"%2\")")
                .arg(g)
                .arg(QString::fromUtf8(Shapes[shape].Caption.data(),
                                       static_cast<qsizetype>(Shapes[shape].Caption.size())));
        const QString n =
            QStringLiteral("seeds 1–%1, %2 attempts on average").arg(seeds).arg(attempts / seeds, 0, 'f', 0);
        Row(QStringLiteral("new game %1 through the window").arg(name), Format(Summarize(window), "ms"), n);
        Row(QStringLiteral("new game %1 through the window, inside the progress bar's position setter")
                .arg(name),
            Format(Summarize(bar), "ms"),
            QStringLiteral("repaints of the bar %1 in %2 progress reports")
                .arg(Format(Summarize(repaints), "", 0), Format(Summarize(reports), "", 0)));
        Row(QStringLiteral("new game %1 through the window without the bar's repaints").arg(name),
            Format(Summarize(rest), "ms"),
            QStringLiteral("the time inside the setter taken out, game by game"));
        Row(QStringLiteral("new game %1 headless").arg(name), Format(Summarize(headless), "ms"), n);
        Row(QStringLiteral("new game %1, window without the bar's repaints ÷ headless (same seed)").arg(name),
            Format(Summarize(restRatio), "×"), QStringLiteral("target ≤ 1.1"));
        Row(QStringLiteral("new game %1, window ÷ headless (same seed)").arg(name),
            Format(Summarize(ratio), "×"), QStringLiteral("the bar's repaints included"));
        Row(QStringLiteral("new game %1, the bar's first repaint, with the window as the generation begins")
                .arg(name),
            Format(Summarize(form.BeginUs), "µs", 1), QStringLiteral("%1 games").arg(form.BeginUs.size()));
        Row(QStringLiteral("new game %1, a step of the bar during the generation").arg(name),
            Format(Summarize(form.StepUs), "µs", 1),
            QStringLiteral("%1 steps, %2 of them drew more than the bar")
                .arg(form.StepUs.size())
                .arg(form.StepsWithOthers));
        Row(QStringLiteral("new game %1, the pause between two steps of the bar").arg(name),
            Format(Summarize(form.PausesUs), "µs", 1), QStringLiteral("the generator's work in between"));
        pauseUs = Summarize(form.PausesUs).Median;
        Row(QStringLiteral("new game %1, the bar's last repaint, with the new board").arg(name),
            Format(Summarize(form.EndUs), "µs", 1), QStringLiteral("%1 games").arg(form.EndUs.size()));
    }
    // The stopwatch's own cost: two readings of the clock for each progress report.
    std::vector<double> reading;
    for (int i = 0; i < 20000; ++i) {
        const double t = NowNs();
        reading.push_back(NowNs() - t);
    }
    Row(QStringLiteral("one reading of the clock"), Format(Summarize(reading), "ns", 0),
        QStringLiteral("the stopwatch reads it twice for each progress report"));
    // What letting pending events run costs when none are waiting.
    std::vector<double> idle;
    for (int i = 0; i < 20000; ++i) {
        const double t = NowNs();
        form.ProcessPendingEvents();
        idle.push_back((NowNs() - t) / 1e3);
    }
    Row(QStringLiteral("letting pending events run, none waiting"), Format(Summarize(idle), "µs", 3),
        QStringLiteral("once before every attempt"));
    // One step of the progress bar that moves it by a pixel: a repaint at once. Alone, 200
    // in a row; then each after a pause as long as those between the steps of the 25 x 25
    // games, once idling on the processor and once recomputing the candidates of a 25 x 25
    // board as the generator does, which also takes the processor's caches.
    TNullHost host;
    TGame game(host);
    game.SetSeed(2026);
    game.M_NewClick(7, 1);
    TBoard board = game.Cells();
    const auto steps = [&form](const std::function<void()>& pause) {
        std::vector<double> us;
        test::Parts(form).PBar->SetMax(100);
        for (int i = 0; i < 200; ++i) {
            pause();
            const double t = NowNs();
            test::Parts(form).PBar->SetPosition(i % 2 == 0 ? 10 : 20);
            us.push_back((NowNs() - t) / 1e3);
        }
        return Format(Summarize(us), "µs", 1);
    };
    Row(QStringLiteral("progress bar step alone"), steps([] {}),
        QStringLiteral("painted and shown before the setter returns, 200 in a row"));
    Row(QStringLiteral("progress bar step alone, each after %1 µs idling").arg(pauseUs, 0, 'f', 0),
        steps([pauseUs] {
            const double end = NowNs() + pauseUs * 1e3;
            while (NowNs() < end) {
            }
        }),
        QStringLiteral("the pause between the steps of the 25 × 25 games"));
    Row(QStringLiteral(
            "progress bar step alone, each after %1 µs recomputing the candidates of a 25 × 25 board")
            .arg(pauseUs, 0, 'f', 0),
        steps([pauseUs, &board] {
            const double end = NowNs() + pauseUs * 1e3;
            do {
                std::int32_t status = 0;
                UpdateCandidates(board, 5, 5, true, status);
            } while (NowNs() < end);
        }),
        QStringLiteral("as the generator does between two steps"));
    form.close();
}

// ---- Help ----

// From the command that starts the viewer, as "Hilfe" does, to the viewer's word that its
// first page has loaded; every run is a fresh viewer process.
void Help(int runs) {
    const QString gameDir = QFileInfo(QStringLiteral(SUDOKU_GAME)).absolutePath();
    const QString viewer = gameDir + QStringLiteral("/sudoku-help");
    const QString what = QStringLiteral("help window, first page after the command");
    if (!QFileInfo::exists(viewer)) {
        Row(what, QStringLiteral("not measured"), QStringLiteral("no sudoku-help beside the game"));
        return;
    }
    THelpCommand command;
    command.Page = HelpStartPage((gameDir + QLatin1Char('/')).toStdString());
    command.EndWithStdin = true;
    std::vector<double> loaded;
    QString failure;
    for (int i = 0; i < runs && failure.isEmpty(); ++i) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SUDOKU_HELP_REPORT_LOADED"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const double t = NowNs();
        process.start(viewer, HelpCommandArguments(command));
        QByteArray line;
        while (!line.contains('\n') && process.waitForReadyRead(20000))
            line += process.readAllStandardOutput();
        if (line.startsWith("geladen"))
            loaded.push_back((NowNs() - t) / 1e6);
        else
            failure = line.isEmpty() ? QStringLiteral("no answer from the viewer")
                                     : QString::fromUtf8(line).trimmed();
        process.closeWriteChannel();
        if (!process.waitForFinished(10000)) process.kill();
        process.waitForFinished(1000);
    }
    if (!failure.isEmpty()) {
        Row(what, QStringLiteral("not measured"), failure);
        return;
    }
    Row(what, Format(Summarize(loaded), "ms", 0),
        QStringLiteral("%1 fresh viewers, until the page has loaded; target ≤ 1000 ms").arg(runs));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool quick = args.contains(QStringLiteral("--quick"));
    std::printf("| measurement | median (10th–90th percentile) | note |\n|---|---|---|\n");
    if (!args.contains(QStringLiteral("--no-start"))) StartUp(quick ? 4 : 20);
    if (!args.contains(QStringLiteral("--no-repaint"))) Repaint(quick ? 20 : 200);
    if (!args.contains(QStringLiteral("--no-new-games"))) NewGames(quick ? 5 : 30);
    if (!args.contains(QStringLiteral("--no-help"))) Help(quick ? 3 : 10);
    return 0;
}
