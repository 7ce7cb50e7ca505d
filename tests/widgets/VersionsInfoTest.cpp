// SPDX-License-Identifier: GPL-3.0-or-later
// The version text of a program stamped with 3.1.4.159, and the formatting of versions.
#include "widgets/VersionsInfo.h"

#include <QtTest>

using namespace sudoku;

// Checks the version text read from the running test program itself, then the static FormatVersion
// with hand-packed numbers, which needs no stamp.
class VersionsInfoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheStampOfTheRunningProgram() {
        TVersionsInfo info;
        QCOMPARE(info.Version(), QStringLiteral("3.1.4.159"));
        // Reads the same text by property name through Qt's meta-object system.
        QCOMPARE(info.property("Version").toString(), QStringLiteral("3.1.4.159"));
    }

    void formatsFourDecimalParts_data() {
        QTest::addColumn<uint>("ms");
        QTest::addColumn<uint>("ls");
        QTest::addColumn<QString>("text");
        // Each argument packs two 16-bit parts, the high half first: 3 and 1 in ms, 4 and 159 in
        // ls. All bits set must give 65535 four times, not negative numbers.
        QTest::newRow("3.1.4.159") << ((3u << 16) | 1u) << ((4u << 16) | 159u) << QStringLiteral("3.1.4.159");
        QTest::newRow("single zeros") << (2u << 16) << 0u << QStringLiteral("2.0.0.0");
        QTest::newRow("largest parts")
            << 0xFFFFFFFFu << 0xFFFFFFFFu << QStringLiteral("65535.65535.65535.65535");
    }
    void formatsFourDecimalParts() {
        QFETCH(uint, ms);
        QFETCH(uint, ls);
        QFETCH(QString, text);
        QCOMPARE(TVersionsInfo::FormatVersion(ms, ls), text);
    }
};

QTEST_GUILESS_MAIN(VersionsInfoTest)
#include "VersionsInfoTest.moc"
