// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages as shipped: every page present and copied beside the game, German UTF-8,
// nothing loaded from outside, every link leading to an existing page and anchor, every
// page reachable from the start page, and the tables agreeing with the game's rules.
#include "core/Board.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

#include <algorithm>

using namespace sudoku;

namespace {

// Checks the help as plain text, with regular expressions over the raw HTML instead of a browser.
// Small readers load a file and pull out its references, ids and table cells; the test slots
// compare these with the file lists, the build's list of pictures and the rules in the game's
// core. Text is read from the source directory, while the copy directory serves for the byte
// comparison and for the drawn pictures. The patterns are literal, so the pages have to keep the
// spelling of tags and attributes that they expect.
const QString SourceDir = QStringLiteral(SUDOKU_HELP_SOURCE_DIR);
// The pictures are looked for only here, because they are drawn by the build and are not part of
// the source pages.
const QString CopyDir = QStringLiteral(SUDOKU_HELP_DIR);

// A new page has to be listed here, be reachable by links from "home.htm" and link back to it; the
// tests below check all three.
const QStringList Pages = {
    QStringLiteral("home.htm"),   QStringLiteral("spielregeln.htm"),  QStringLiteral("bedienung.htm"),
    QStringLiteral("punkte.htm"), QStringLiteral("spielstaende.htm"),
};
// Must stay below Pages: constants of one source file are initialised from top to bottom, and this
// one copies the list.
const QStringList Files = Pages + QStringList{QStringLiteral("style.css")};
// The pictures the build draws into "bilder" beside the pages.
const QStringList Pictures = QStringLiteral(SUDOKU_HELP_PICTURES).split(QLatin1Char(','));

// The name of a picture drawn at twice the density: "x.png" → "x@2x.png".
QString Double(QString picture) {
    // Works on its own copy of the name and goes by the last dot, so further dots in the name do
    // no harm.
    return picture.insert(picture.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

// A file that cannot be opened reads as empty, with no other sign of the failure; callers who need
// to know must check for that.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// fromUtf8 quietly replaces bytes that are not valid, which is why pagesAreGermanUtf8 decodes the
// bytes itself.
QString ReadPage(const QString& name) {
    return QString::fromUtf8(ReadBytes(SourceDir + QLatin1Char('/') + name));
}

// The values of every href and src attribute of a page or style sheet, of url(...), and the
// addresses a srcset offers.
QStringList References(const QString& text) {
    // The list is in the order of the three patterns, not of the page, and keeps duplicates.
    QStringList refs;
    // Does not catch srcset, as "src" must be followed by the equals sign, blanks aside; srcset
    // has a pattern of its own below.
    static const QRegularExpression attribute(QStringLiteral("\\b(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cssUrl(QStringLiteral("url\\(\\s*['\"]?([^'\")]*)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Both patterns have the value in their first group, so one loop serves them.
    for (const auto& re : {attribute, cssUrl})
        for (auto it = re.globalMatch(text); it.hasNext();)
            refs << it.next().captured(1);
    static const QRegularExpression srcset(QStringLiteral("\\bsrcset\\s*=\\s*\"([^\"]*)\""),
                                           QRegularExpression::CaseInsensitiveOption);
    for (auto it = srcset.globalMatch(text); it.hasNext();)
        for (const QString& candidate : it.next().captured(1).split(QLatin1Char(',')))
            refs << candidate.trimmed().section(QLatin1Char(' '), 0, 0);
    return refs;
}

QSet<QString> Ids(const QString& page) {
    // A set is enough, since callers only ask whether an anchor exists.
    QSet<QString> ids;
    static const QRegularExpression id(QStringLiteral("\\bid\\s*=\\s*\"([^\"]*)\""));
    for (auto it = id.globalMatch(page); it.hasNext();)
        ids.insert(it.next().captured(1));
    return ids;
}

// The text of a cell: tags dropped, entities and the typographic minus made plain.
QString CellText(QString html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.remove(tag);
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    // Signed writes the plain hyphen of QString::number, so a cell with the typographic minus
    // would never be equal to it.
    html.replace(QChar(0x2212), QLatin1Char('-'));
    // Lets a cell "3 × 3" match the "3 x 3" that the tests build.
    html.replace(QChar(0x00D7), QLatin1Char('x'));
    // Also turns line breaks and runs of blanks inside a cell into single blanks, so the layout of
    // the HTML source does not matter.
    return html.simplified();
}

// The rows of the table with the given id, each a list of cell texts.
QList<QStringList> Table(const QString& page, const QString& id) {
    // Stays empty when the table is not found, so callers compare the number of rows before they
    // index any.
    QList<QStringList> rows;
    // The id must be the table's only attribute. The lazy match stops at the first closing tag,
    // and the dot has to match line breaks because a table spans several lines.
    const QRegularExpression table(QStringLiteral("<table id=\"%1\">(.*?)</table>").arg(id),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = table.match(page);
    if (!match.hasMatch()) return rows;
    // Rows are found only when written as a plain tr tag; one with attributes would be left out
    // and show up as a wrong row count.
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    // Takes heading and data cells alike, so a row's caption is at index 0 and its values start at
    // 1.
    static const QRegularExpression cell(QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    for (auto r = row.globalMatch(match.captured(1)); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            cells << CellText(c.next().captured(1));
        rows << cells;
    }
    return rows;
}

QString Signed(int value) {
    // Zero gets no sign: 5 gives "+5", -3 gives "-3" and 0 gives "0".
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

} // namespace

// The slots share no state; each reads the files it needs anew, so any of them can be run alone.
class HelpPagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filesAreCopiedBesideTheGame_data() {
        QTest::addColumn<QString>("name");
        // One row per file, so a failure names the file and the remaining files are still checked.
        for (const QString& name : Files)
            QTest::newRow(qPrintable(name)) << name;
    }
    void filesAreCopiedBesideTheGame() {
        QFETCH(QString, name);
        const QByteArray source = ReadBytes(SourceDir + QLatin1Char('/') + name);
        // Without this, a file missing in both directories would pass, as two empty arrays are
        // equal.
        QVERIFY2(!source.isEmpty(), qPrintable(name));
        QCOMPARE(ReadBytes(CopyDir + QLatin1Char('/') + name), source);
    }

    // A page added to the folder but not to the build would be missing beside the game.
    void noUnlistedFiles() {
        // Lists plain files only, sorted by name like the copy below, so the order in Files is
        // free.
        QStringList present = QDir(SourceDir).entryList(QDir::Files, QDir::Name);
        QStringList listed = Files;
        listed.sort();
        QCOMPARE(present, listed);
    }

    void pagesAreGermanUtf8_data() {
        QTest::addColumn<QString>("name");
        // The style sheet is left out because the test asks for HTML tags.
        for (const QString& name : Pages)
            QTest::newRow(qPrintable(name)) << name;
    }
    void pagesAreGermanUtf8() {
        QFETCH(QString, name);
        const QByteArray bytes = ReadBytes(SourceDir + QLatin1Char('/') + name);
        // Stateless makes a character cut off at the end of the file an error; otherwise the
        // decoder would wait for the rest of it.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Decoding happens when the result is converted to a QString. With auto in its place,
        // hasError would be asked before anything had been decoded.
        const QString text = decoder(bytes);
        QVERIFY2(!decoder.hasError(), "not valid UTF-8");
        // Looks at the raw bytes because the decoder drops a leading mark by itself.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF")); // no byte order mark
        QVERIFY(text.contains(QStringLiteral("<html lang=\"de\">")));
        QVERIFY(text.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(text.contains(QStringLiteral("<link rel=\"stylesheet\" href=\"style.css\">")));
        static const QRegularExpression title(QStringLiteral("<title>Sudoku – [^<]+</title>"));
        QVERIFY(title.match(text).hasMatch());
        // Umlauts are written as themselves, not as entities.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("[äöüÄÖÜß]"))));
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("&[aouAOU]uml;|&szlig;"))));
    }

    // Nothing is fetched from outside: no scripts, frames, remote or inline-data resources.
    void nothingFromOutside_data() {
        QTest::addColumn<QString>("name");
        // Includes the style sheet, which could load something through url or an import.
        for (const QString& name : Files)
            QTest::newRow(qPrintable(name)) << name;
    }
    void nothingFromOutside() {
        QFETCH(QString, name);
        const QString text = ReadPage(name);
        for (const QString& ref : References(text)) {
            // The colon rules out every address with a scheme, such as "https:" or "data:". An
            // address starting with two slashes has none and takes over that of the page, so it
            // needs the second condition.
            QVERIFY2(!ref.contains(QLatin1Char(':')) && !ref.startsWith(QStringLiteral("//")),
                     qPrintable(name + QStringLiteral(": ") + ref));
        }
        // Covers what References does not return: script and frame tags, handlers such as
        // "onclick=", and an import without url. Outside addresses in running text are refused
        // only if they end like a resource, for example in ".css" or ".png".
        static const QRegularExpression forbidden(
            QStringLiteral("<script|<iframe|<object|<embed|@import|\\bon[a-z]+\\s*=|https?://"
                           "[^\"<\\s]*\\.(?:css|js|png|jpe?g|gif|svg|woff2?)"),
            QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!forbidden.match(text).hasMatch(), qPrintable(forbidden.match(text).captured()));
        // Every src and href is quoted, so the reference check above sees them all.
        static const QRegularExpression unquoted(QStringLiteral("\\b(?:href|src)\\s*=\\s*[^\"\\s]"),
                                                 QRegularExpression::CaseInsensitiveOption);
        // Single quotes are refused too, as References reads only values in double quotes.
        QVERIFY(!unquoted.match(text).hasMatch());
    }

    void everyLinkResolves_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : Pages)
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyLinkResolves() {
        QFETCH(QString, name);
        const QString text = ReadPage(name);
        const QStringList refs = References(text);
        // Also fails for a page that could not be read, since its text is empty and has no links.
        QVERIFY(!refs.isEmpty());
        for (const QString& ref : refs) {
            // Three forms occur: "punkte.htm" has no anchor, "punkte.htm#fristen" has both parts,
            // and "#fristen" has an empty file part and means the page itself.
            const qsizetype hash = ref.indexOf(QLatin1Char('#'));
            const QString file = hash < 0 ? ref : ref.left(hash);
            const QString anchor = hash < 0 ? QString() : ref.mid(hash + 1);
            const QString target = file.isEmpty() ? name : file;
            if (target.startsWith(QStringLiteral("bilder/"))) {
                // Cuts off "bilder/", which is seven characters long.
                const QString picture = target.mid(7);
                QVERIFY2(std::any_of(Pictures.begin(), Pictures.end(),
                                     [&](const QString& p) { return picture == p || picture == Double(p); }),
                         qPrintable(name + QStringLiteral(" shows ") + ref));
                // Pictures are not in Files, so the checks below would report them as missing.
                continue;
            }
            QVERIFY2(Files.contains(target), qPrintable(name + QStringLiteral(" links to missing ") + ref));
            // Ids are compared with their exact case, on the page the link leads to and not on the
            // one it stands on.
            if (!anchor.isEmpty())
                QVERIFY2(Ids(ReadPage(target)).contains(anchor),
                         qPrintable(name + QStringLiteral(" links to missing anchor ") + ref));
        }
        // Every page leads back to the start.
        if (name != QStringLiteral("home.htm")) QVERIFY(refs.contains(QStringLiteral("home.htm")));
    }

    // Every picture the build draws is shown on a page, with a text for readers who cannot
    // see it; the pages name no sizes, so a picture may change with the game. Each is offered
    // at twice the density too, for screens with a scale factor of 2, where a picture twice
    // as wide and high takes the place of the ordinary one.
    void everyPictureIsShown() {
        // The back reference ties all three addresses to the same picture, so a srcset that offers
        // a different picture than src does not match. The alternative text must not be empty.
        static const QRegularExpression image(
            QStringLiteral("<img (?:class=\"doppelt\" )?src=\"bilder/([^\"]+)\\.png\" "
                           "srcset=\"bilder/\\1\\.png 1x, bilder/\\1@2x\\.png 2x\" alt=\"[^\"]+\">"));
        // Collected over all pages, because a picture only has to appear on one of them.
        QSet<QString> shown;
        for (const QString& page : Pages) {
            const QString text = ReadPage(page);
            // Counts the image tags of any form against those that match fully; an image written
            // differently would otherwise be skipped unnoticed by the loop below.
            QCOMPARE(text.count(QStringLiteral("<img")), text.count(image));
            for (auto it = image.globalMatch(text); it.hasNext();) {
                const QString name = it.next().captured(1) + QStringLiteral(".png");
                const QImage picture(CopyDir + QStringLiteral("/bilder/") + name);
                const QImage twice(CopyDir + QStringLiteral("/bilder/") + Double(name));
                // Both null checks come before the sizes: two unreadable pictures are 0 x 0 and
                // would pass the comparison.
                QVERIFY2(!picture.isNull(), qPrintable(name));
                QVERIFY2(!twice.isNull(), qPrintable(Double(name)));
                QCOMPARE(twice.size(), picture.size() * 2);
                shown.insert(name);
            }
        }
        for (const QString& picture : Pictures)
            QVERIFY2(shown.contains(picture), qPrintable(picture));
    }

    void everyPageReachableFromTheStartPage() {
        // Follows the links breadth-first. A page is put into the set before it is queued, so
        // pages that link to each other are read only once.
        QSet<QString> reached{QStringLiteral("home.htm")};
        QStringList queue{QStringLiteral("home.htm")};
        while (!queue.isEmpty()) {
            const QString page = queue.takeFirst();
            for (const QString& ref : References(ReadPage(page))) {
                // Drops the anchor. A link within the same page leaves an empty name, which the
                // ending check below sorts out.
                const QString file = ref.section(QLatin1Char('#'), 0, 0);
                if (file.endsWith(QStringLiteral(".htm")) && !reached.contains(file)) {
                    reached.insert(file);
                    queue << file;
                }
            }
        }
        for (const QString& page : Pages)
            QVERIFY2(reached.contains(page), qPrintable(page));
    }

    // The help's tables say what the game does.
    void scoringTableMatchesTheRules() {
        const QList<QStringList> rows =
            Table(ReadPage(QStringLiteral("punkte.htm")), QStringLiteral("punktetabelle"));
        // The heading and seven events; Table returns no rows when the id is not found, and this
        // stops the test before any row is indexed.
        QCOMPARE(rows.size(), 8);
        QCOMPARE(rows[0],
                 (QStringList{QStringLiteral("Ereignis"), QStringLiteral("leicht"), QStringLiteral("mittel"),
                              QStringLiteral("schwer"), QStringLiteral("leer")}));
        for (int mode = 0; mode < LevelCount; ++mode) {
            // The whole column follows from this one value, so a changed move value calls for
            // changes in several rows of the page.
            const int move = MoveValueOf(mode);
            // Column 0 holds the event, which shifts the levels by one. The caption is passed with
            // its length, so it need not end in a null.
            QCOMPARE(rows[0][mode + 1],
                     QString::fromUtf8(Levels[mode].Caption.data(), Levels[mode].Caption.size()));
            QCOMPARE(rows[1][mode + 1], Signed(move));        // accepted
            QCOMPARE(rows[2][mode + 1], QStringLiteral("0")); // accepted while candidates are shown
            QCOMPARE(rows[3][mode + 1], Signed(-move));       // taken back
            // Divides first and negates afterwards, in whole numbers: a move value of 12 would
            // give "-2" here and "-6" in the idle row. A value below 5 would give "0", without a
            // sign.
            QCOMPARE(rows[4][mode + 1], Signed(-(move / 5))); // rejected
            QCOMPARE(rows[5][mode + 1], Signed(-(move / 2))); // idle
            QCOMPARE(rows[6][mode + 1], QStringLiteral("0")); // filled cell
            QCOMPARE(rows[7][mode + 1], QStringLiteral("0")); // marks
        }
    }

    void idleTableMatchesTheRules() {
        const QList<QStringList> rows =
            Table(ReadPage(QStringLiteral("punkte.htm")), QStringLiteral("fristen"));
        QCOMPARE(rows.size(), 1 + ShapeCount);
        for (int size = 0; size < ShapeCount; ++size) {
            const QStringList& row = rows[size + 1];
            // Makes sure the level columns exist before the loop reads them.
            QCOMPARE(row.size(), 1 + LevelCount);
            // Row 0 is the heading, so the rows must stand in the order of Shapes.
            QCOMPARE(row[0], QString::fromLatin1(Shapes[size].Caption.data(), Shapes[size].Caption.size()));
            for (int mode = 0; mode < LevelCount; ++mode)
                QCOMPARE(row[mode + 1], QString::number(IdleThreshold(size, mode)));
        }
    }

    void shapeTableMatchesTheBoards() {
        const QList<QStringList> rows =
            Table(ReadPage(QStringLiteral("spielregeln.htm")), QStringLiteral("groessentabelle"));
        QCOMPARE(rows.size(), 1 + ShapeCount);
        for (int size = 0; size < ShapeCount; ++size) {
            const TShape& shape = Shapes[size];
            // The side of the grid is also its highest number: boxes of 3 rows and 3 columns give
            // 9.
            const int grid = shape.BoxHeight * shape.BoxWidth;
            const QStringList& row = rows[size + 1];
            QCOMPARE(row[0], QString::fromLatin1(shape.Caption.data(), shape.Caption.size()));
            QCOMPARE(row[1],
                     QStringLiteral("%1 Zeilen x %2 Spalten").arg(shape.BoxHeight).arg(shape.BoxWidth));
            // One arg call fills both places, since it replaces every occurrence of the same
            // marker.
            QCOMPARE(row[2], QStringLiteral("%1 x %1").arg(grid));
            // The digits end at 9 at the latest. A grid of 9 gives "1 bis 9", one of 10 "1 bis 9,
            // A", and a larger one adds a range from A to its last glyph.
            QString numbers = QStringLiteral("1 bis %1").arg(QChar::fromLatin1(GlyphOf(std::min(grid, 9))));
            // With 10 the A is first and last letter at once, so no range is written.
            if (grid == 10) numbers += QStringLiteral(", A");
            if (grid > 10) numbers += QStringLiteral(", A bis %1").arg(QChar::fromLatin1(GlyphOf(grid)));
            QCOMPARE(row[3], numbers);
        }
    }

    void levelTableMatchesTheGenerator() {
        const QList<QStringList> rows =
            Table(ReadPage(QStringLiteral("spielregeln.htm")), QStringLiteral("stufentabelle"));
        QCOMPARE(rows.size(), 1 + LevelCount);
        for (int mode = 0; mode < LevelCount; ++mode) {
            const QStringList& row = rows[mode + 1];
            QCOMPARE(row[0], QString::fromUtf8(Levels[mode].Caption.data(), Levels[mode].Caption.size()));
            // Only the percent sign followed by a digit is a marker, the second one stays as text:
            // 40 gives "40 %".
            QCOMPARE(row[1], QStringLiteral("%1 %").arg(Levels[mode].KeepPercent));
            const int kept = KeepCount(1, mode); // the "3 x 3" example
            // With nothing kept, the page says so in words instead of "0 Vorgaben", and the cell
            // may go on after that beginning.
            if (kept > 0)
                QCOMPARE(row[2], QStringLiteral("%1 Vorgaben").arg(kept));
            else
                QVERIFY(row[2].startsWith(QStringLiteral("keine Vorgaben")));
        }
    }
};

// No window is opened, and QImage reads files without a GUI application, so the test runs without
// a display.
QTEST_GUILESS_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
