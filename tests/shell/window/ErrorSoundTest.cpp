// SPDX-License-Identifier: GPL-3.0-or-later
// The error sound never holds the window longer than the sound itself plus 0.2 seconds,
// whatever the sound server does: answering, never reporting the end, stalling while
// the sound starts, stalling while the connection opens, or refusing it.
#include "shell/window/ErrorSound.h"
#include "TestDir.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <fstream>
#include <future>
#include <thread>
#include <vector>

using namespace sudoku;
using namespace std::chrono_literals;

namespace {

enum class TServer { Answers, NeverReportsTheEnd, StallsInPlay, StallsInOpen, Refuses };

// A sound system that behaves as told; its sound lasts Length.
class TFakeBackend : public ISoundBackend {
public:
    TFakeBackend(TServer server, std::chrono::milliseconds length) : server_(server), length_(length) {}

    bool Open() override {
        openCalled = true;
        if (server_ == TServer::StallsInOpen) Forever();
        return server_ != TServer::Refuses;
    }
    bool Play(std::uint32_t id, std::function<void(std::uint32_t)> finished) override {
        ++plays;
        if (server_ == TServer::StallsInPlay) Forever();
        if (server_ == TServer::Answers)
            std::thread([id, finished, length = length_] {
                std::this_thread::sleep_for(length);
                finished(id);
            }).detach();
        return true;
    }
    std::chrono::milliseconds Length() override { return length_; }

    std::atomic<int> plays{0};
    std::atomic<bool> openCalled{false};

private:
    // A server that never answers: the call does not come back while the test runs.
    static void Forever() { std::promise<void>().get_future().wait(); }

    TServer server_;
    std::chrono::milliseconds length_;
};

// Milliseconds one PlayAndWait keeps the caller.
qint64 Wait(TErrorSound& sound, bool* played = nullptr) {
    QElapsedTimer timer;
    timer.start();
    const bool result = sound.PlayAndWait();
    if (played != nullptr) *played = result;
    return timer.elapsed();
}

// Until the sound thread has opened the backend and taken the previous sound, a call plays
// nothing and returns at once; on a busy machine that thread may not have run yet. Asks
// again until the sound plays, and returns how long the call that played kept the caller.
qint64 WaitForPlayedSound(TErrorSound& sound) {
    QElapsedTimer patience;
    patience.start();
    bool played = false;
    qint64 waited = 0;
    while (!played && patience.elapsed() < 30000) {
        waited = Wait(sound, &played);
        if (!played) QTest::qWait(10);
    }
    return played ? waited : -1;
}

// Room for a busy machine's scheduling on top of the promised bound: two cores at a load of
// ten may hold a woken thread back for a second. A wait without a bound never ends at all.
constexpr qint64 Scheduling = 2000;

} // namespace

class ErrorSoundTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void waitIsBounded_data() {
        QTest::addColumn<int>("server");
        QTest::addColumn<bool>("playable");
        QTest::addColumn<bool>("waitsForTheSound");
        QTest::newRow("answers") << int(TServer::Answers) << true << true;
        QTest::newRow("never reports the end") << int(TServer::NeverReportsTheEnd) << true << true;
        QTest::newRow("stalls while the sound starts") << int(TServer::StallsInPlay) << true << false;
        QTest::newRow("stalls while the connection opens") << int(TServer::StallsInOpen) << false << false;
        QTest::newRow("refuses the connection") << int(TServer::Refuses) << false << false;
    }
    void waitIsBounded() {
        QFETCH(int, server);
        QFETCH(bool, playable);
        QFETCH(bool, waitsForTheSound);
        constexpr auto length = 300ms;
        auto backend = std::make_unique<TFakeBackend>(static_cast<TServer>(server), length);
        TFakeBackend* fake = backend.get();
        // Owned by the sound thread from here on; a stalled one lives to the end of the test run.
        auto* sound = new TErrorSound(std::move(backend));
        sound->Start();
        // The connection is opened off this thread.
        QTRY_VERIFY_WITH_TIMEOUT(fake->openCalled, 30000);
        const qint64 bound = length.count() + ErrorSoundSlack.count();
        for (int round = 0; round < 3; ++round) {
            // Every sound plays where the server answers; where it stalls in the first
            // sound, the later ones are bells.
            const bool plays = waitsForTheSound || (playable && round == 0);
            bool played = false;
            const qint64 waited = plays ? WaitForPlayedSound(*sound) : Wait(*sound, &played);
            qInfo("round %d: waited %lld ms", round, waited);
            if (plays) QVERIFY2(waited >= 0, "the sound never played");
            if (!playable) QVERIFY(!played);
            QVERIFY2(waited <= bound + Scheduling, qPrintable(QString::number(waited)));
            // The message shows first and the sound plays to its end before play goes on.
            if (waitsForTheSound) QVERIFY2(waited >= length.count() - 5, qPrintable(QString::number(waited)));
        }
        if (server == int(TServer::StallsInPlay)) QCOMPARE(fake->plays.load(), 1); // the others were bells
        if (!playable) QCOMPARE(fake->plays.load(), 0);
        if (server != int(TServer::StallsInPlay) && server != int(TServer::StallsInOpen)) {
            delete sound;
        } else {
            // Kept reachable, so the leak checker does not count the deliberately stalled ones.
            static auto* stalled = new std::vector<TErrorSound*>;
            stalled->push_back(sound);
        }
    }

    // A sound given up on that ends late does not cut the next one short.
    void lateEndDoesNotEndTheNextSound() {
        // No sound reports its end in time; the first one's end comes as the second starts,
        // while the window waits for that one.
        class TLate : public ISoundBackend {
        public:
            bool Open() override { return true; }
            bool Play(std::uint32_t id, std::function<void(std::uint32_t)> finished) override {
                if (id == 2) finished(1);
                return true;
            }
            std::chrono::milliseconds Length() override { return 200ms; }
        };
        TErrorSound sound(std::make_unique<TLate>());
        sound.Start();
        const qint64 bound = 200 + ErrorSoundSlack.count();
        const qint64 first = WaitForPlayedSound(sound);
        QVERIFY2(first >= bound - 5, qPrintable(QString::number(first)));
        const qint64 second = WaitForPlayedSound(sound);
        QVERIFY2(second >= bound - 5, qPrintable(QString::number(second)));
    }

    // The length of the sound the wait is measured against, from its file.
    void soundFileLength() {
        test::TestDir dir;
        const QByteArray path = (dir.path() + QStringLiteral("/half.wav")).toLocal8Bit();
        {
            // 8000 samples a second, 8 bits, mono: 4000 bytes are half a second.
            std::ofstream out(path.constData(), std::ios::binary);
            auto le32 = [&](std::uint32_t v) {
                for (int i = 0; i < 4; ++i)
                    out.put(static_cast<char>(v >> (8 * i)));
            };
            auto le16 = [&](std::uint16_t v) {
                out.put(static_cast<char>(v));
                out.put(static_cast<char>(v >> 8));
            };
            out << "RIFF";
            le32(36 + 4000);
            out << "WAVEfmt ";
            le32(16);
            le16(1);
            le16(1);
            le32(8000);
            le32(8000);
            le16(1);
            le16(8);
            out << "data";
            le32(4000);
            out << std::string(4000, '\x80');
        }
        QCOMPARE(SoundFileLength(path.constData()).count(), 500);
        QCOMPARE(SoundFileLength("/nonexistent/dialog-error.oga").count(), 0);
        const char* theme = "/usr/share/sounds/freedesktop/stereo/dialog-error.oga";
        if (QFile::exists(QString::fromLatin1(theme))) {
            const auto length = SoundFileLength(theme).count();
            qInfo("dialog-error.oga: %lld ms", static_cast<long long>(length));
            QVERIFY(length > 100 && length < 5000);
        }
    }

    // The desktop's own sound system, whatever this machine has of it: bounded as well.
    void desktopSoundIsBounded() {
        TErrorSound sound(CanberraBackend());
        sound.Start();
        QTest::qWait(300);
        for (int round = 0; round < 2; ++round) {
            const qint64 waited = Wait(sound);
            qInfo("desktop sound: waited %lld ms", waited);
            QVERIFY(waited <= 5000 + ErrorSoundSlack.count() + Scheduling);
        }
    }
};

QTEST_MAIN(ErrorSoundTest)
#include "ErrorSoundTest.moc"
