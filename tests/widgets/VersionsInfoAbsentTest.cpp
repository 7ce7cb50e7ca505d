// SPDX-License-Identifier: GPL-3.0-or-later
// A program built without a version stamp gets an empty version text.
#include "widgets/VersionsInfo.h"

#include <QtTest>

using namespace sudoku;

class VersionsInfoAbsentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void programWithoutVersionGivesEmptyText() {
        TVersionsInfo info;
        QVERIFY(info.Version().isEmpty());
        QCOMPARE(QStringLiteral("Build: ") + info.Version(), QStringLiteral("Build: "));
    }
};

QTEST_GUILESS_MAIN(VersionsInfoAbsentTest)
#include "VersionsInfoAbsentTest.moc"
