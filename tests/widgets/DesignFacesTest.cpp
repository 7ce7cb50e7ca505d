// SPDX-License-Identifier: GPL-3.0-or-later
// Where the design face "Tahoma" comes from: by family where the desktop lists it, from the
// files fontconfig names where only fontconfig knows it, from the wine folder as the last
// resort, and nowhere on a desktop without it. One program, run once per kind of desktop:
// the environment sets the desktop up (see CMakeLists.txt) and names the expected source.
#include "widgets/DesignFaces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

#include <fontconfig/fontconfig.h>

using namespace sudoku;

namespace {

const QString Tahoma = QStringLiteral("Tahoma");

TDesignFace Expected(bool* known) {
    const QString name = qEnvironmentVariable("SUDOKU_TEST_EXPECTED_FACE");
    const std::pair<const char*, TDesignFace> names[] = {
        {"Listed", TDesignFace::Listed},
        {"Fontconfig", TDesignFace::Fontconfig},
        {"WineFolder", TDesignFace::WineFolder},
        {"Missing", TDesignFace::Missing},
    };
    for (const auto& [text, face] : names)
        if (name == QLatin1String(text)) {
            *known = true;
            return face;
        }
    *known = false;
    return TDesignFace::Missing;
}

} // namespace

class DesignFacesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void faceComesFromWhereTheDesktopHasIt() {
        bool known = false;
        const TDesignFace expected = Expected(&known);
        QVERIFY2(known, "SUDOKU_TEST_EXPECTED_FACE names no source");
        if (qEnvironmentVariableIsSet("SUDOKU_TEST_FACE_FOLDER"))
            SetDesignFaceFolder(qEnvironmentVariable("SUDOKU_TEST_FACE_FOLDER"));

        if (expected == TDesignFace::Fontconfig) {
            // Qt has read its font list; only then does fontconfig learn of the wine folder.
            QVERIFY(!QFontDatabase::families().contains(Tahoma));
            QVERIFY(
                FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>("/usr/share/wine/fonts")));
        }

        const TDesignFace found = LoadDesignFaces();
        QCOMPARE(int(found), int(expected));
        // Files are loaded only where the desktop's list lacks the face: the first file the
        // game added, if any, holds it.
        const QStringList added = QFontDatabase::applicationFontFamilies(0);
        if (expected == TDesignFace::Fontconfig || expected == TDesignFace::WineFolder)
            QCOMPARE(added, QStringList{Tahoma});
        else
            QVERIFY2(added.isEmpty(), qPrintable(added.join(QLatin1Char(','))));

        // What a text in the face is drawn with.
        QFont font(Tahoma);
        font.setPointSize(8);
        const QFontInfo used(font);
        if (expected == TDesignFace::Missing) {
            QVERIFY2(used.family() != Tahoma, qPrintable(used.family()));
            QVERIFY(!used.exactMatch());
        } else {
            QCOMPARE(used.family(), Tahoma);
            font.setBold(true);
            QVERIFY(QFontInfo(font).bold());
        }

        // Asked again, the answer stands and nothing more is loaded.
        const int nextId = expected == TDesignFace::Fontconfig || expected == TDesignFace::WineFolder ? 2 : 0;
        QCOMPARE(int(LoadDesignFaces()), int(expected));
        QVERIFY(QFontDatabase::applicationFontFamilies(nextId).isEmpty());
    }
};

QTEST_MAIN(DesignFacesTest)
#include "DesignFacesTest.moc"
