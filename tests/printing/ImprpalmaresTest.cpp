/*
 * Tests imprpalmares, which prints a ranking under a title and writes the same rows to the
 * palmares CSV file in the fixture's folder. A title may hold two lines split at CR LF, and each
 * row has eight cells. The tests cover layout in twips, headings repeated on every page, page
 * breaks, and staying inside the printable area. They also cover the "Equipe" heading for formed
 * teams and the file being replaced on each run. If the file cannot be written whole, a FileError
 * is thrown, the earlier file stays, and no printout starts. The file's bytes come from
 * palmaresFileBytes, tested on its own at the end.
 */
#include "printing/imprpalmares.h"
#include "PrintoutFixture.h"
#include "platform/db/Files.h"
#include "printing/PalmaresFile.h"
#include "support/FileContents.h"
#include "support/FileSizeLimit.h"

#include <QDir>

namespace qv::printing {
namespace {

using print::RecordedText;

const QString twoLineTitle = QStringLiteral("Classements du concours\r\n(Résultats complets)");
const QStringList headings{QStringLiteral("Clt  "),  QStringLiteral("Nom-prénom"), QStringLiteral("Jeux"),
                           QStringLiteral("Gagnés"), QStringLiteral("Perdus"),     QStringLiteral("P.p"),
                           QStringLiteral("P.c"),    QStringLiteral("Dif.")};
// The A4 width in twips, from which the numeric column positions are computed.
constexpr double W = 11906;

QStringList row(int n)
{
    // The name cell is zero-padded to three digits, so row(45) names "045-JOUEUR 45".
    return {QString::number(n),   QStringLiteral("%1-JOUEUR %2").arg(n, 3, 10, QLatin1Char('0')).arg(n),
            QStringLiteral("4"),  QStringLiteral("3"),
            QStringLiteral("1"),  QStringLiteral("52"),
            QStringLiteral("30"), QStringLiteral("22")};
}

std::vector<QStringList> rows(int count)
{
    std::vector<QStringList> all;
    for (int n = 1; n <= count; ++n)
        all.push_back(row(n));
    return all;
}

class Imprpalmares : public PrintoutTest {
protected:
    QString csvPath() const { return folder.file(QString::fromLatin1(palmaresFileName)); }
    QByteArray csv() const { return test::readFile(csvPath()); }
};

TEST_F(Imprpalmares, WithoutAnyGameOnePageUnderTheSingleLineTitleAndAFileWithItsHeaderOnly)
{
    // No rows still print one page with the headings. The file still gets its header line, which
    // heads the name column "Equipe" either way.
    imprpalmares({QStringLiteral("Classement  du concours"), {}});
    ASSERT_EQ(printouts.count(), 1);
    EXPECT_EQ(job().reportName, QStringLiteral("Classement"));
    EXPECT_EQ(job().pages, 1);
    EXPECT_TRUE(job().ended);
    QStringList expected{QStringLiteral("15/06/2026  Pézenas"), QStringLiteral("ORGANISATION : Boule d'Or"),
                         QStringLiteral("Classement  du concours")};
    expected << headings << testFooter;
    EXPECT_EQ(job().textsOn(1), expected);
    EXPECT_EQ(printed(QStringLiteral("Classement  du concours")).x, 3500);
    EXPECT_EQ(csv(), QByteArray("Clt;Equipe;Jeux;Gagn\xE9s;Perdus;Pp;Pc;Dif.\r\n"));
}

TEST_F(Imprpalmares, HeadingsAndRowsStandInTheirColumns)
{
    imprpalmares(
        {twoLineTitle,
         {{QStringLiteral("1"), QStringLiteral("001-Jean-Baptiste DELACROIX"), QStringLiteral("3"), QStringLiteral("3"),
           QStringLiteral("0"), QStringLiteral("39"), QStringLiteral("12"), QStringLiteral("27")},
          {QStringLiteral("-"), QStringLiteral("002-"), QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("0"),
           QStringLiteral("39"), QStringLiteral("12"), QStringLiteral("27")},
          {QStringLiteral("n.c."), QStringLiteral("003-DURAND"), QStringLiteral("0"), QStringLiteral("0"),
           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}}});
    ASSERT_EQ(job().pages, 1) << job().dump();

    // The frame: two title lines, the second 3900 twips in; the rule 150 twips below them.
    const RecordedText first = printed(QStringLiteral("Classements du concours"));
    const RecordedText second = printed(QStringLiteral("(Résultats complets)"));
    EXPECT_EQ(first.x, 3500);
    EXPECT_EQ(second.x, 3900);
    EXPECT_EQ(second.y, first.y + lineHeight(28));
    const double ruleY = second.y + lineHeight(28) + 150;

    const RecordedText clt = printed(QStringLiteral("Clt  "));
    EXPECT_EQ(clt.x, 500);
    EXPECT_EQ(clt.y, ruleY);
    EXPECT_EQ(clt.font, (print::PrinterFont{QStringLiteral("Times New Roman"), 16, true, true}));
    // The name column starts at 500 + 5 × 160 + 50 = 1350. Numeric headings start at W / 7 + an
    // offset + k × W / 11, with an offset of 1200 for k 1 to 3, 1400 for k 5 and 1500 for k 6.
    const double xnom = 500 + 5 * 160 + 50;
    const RecordedText nameHeading = printed(QStringLiteral("Nom-prénom"));
    EXPECT_EQ(nameHeading.x, xnom);
    EXPECT_FALSE(nameHeading.font.italic);
    EXPECT_DOUBLE_EQ(printed(QStringLiteral("Jeux")).x, W / 7 + 1200 + W / 11);
    EXPECT_DOUBLE_EQ(printed(QStringLiteral("Perdus")).x, W / 7 + 1200 + 3 * W / 11);
    EXPECT_DOUBLE_EQ(printed(QStringLiteral("P.c")).x, W / 7 + 1400 + 5 * W / 11);
    const RecordedText dif = printed(QStringLiteral("Dif."));
    EXPECT_DOUBLE_EQ(dif.x, W / 7 + 1500 + 6 * W / 11);
    EXPECT_TRUE(dif.endsLine);
    const double headingsRule = ruleY + lineHeight(16);

    // Rows: 200 twips below the rule under the headings (plus its 50), one line of 16 pt each.
    const double rowY = headingsRule + 50 + 200;
    const RecordedText rank = printed(QStringLiteral("1"));
    EXPECT_EQ(rank.x, 500);
    EXPECT_EQ(rank.y, rowY);
    EXPECT_TRUE(rank.font.italic);
    EXPECT_FALSE(rank.font.bold);
    const RecordedText name = printed(QStringLiteral("001-Jean-Baptis"));
    EXPECT_EQ(name.x, xnom);
    EXPECT_EQ(name.y, rowY);
    EXPECT_EQ(name.font.size, 12);
    EXPECT_FALSE(name.font.italic);
    EXPECT_EQ(printed(QStringLiteral("002-           ")).y, rowY + 200 + lineHeight(16));
    EXPECT_TRUE(printed(QStringLiteral("-")).font.italic);
    const RecordedText unranked = printed(QStringLiteral("n.c."));
    EXPECT_TRUE(unranked.font.italic);
    EXPECT_EQ(unranked.y, rowY + 2 * (200 + lineHeight(16)));
    // Numeric cells at column k stand at W / 7 + 1500 + k × W / 11, at 16 pt.
    const RecordedText pp = printed(QStringLiteral("39"));
    EXPECT_DOUBLE_EQ(pp.x, 4 * W / 11 + W / 7 + 1500);
    EXPECT_EQ(pp.font.size, 16);
    EXPECT_DOUBLE_EQ(printed(QStringLiteral("27")).x, 6 * W / 11 + W / 7 + 1500);

    // A rule under every row, from 400 to W - 500.
    std::vector<double> rules;
    for (const print::RecordedLine& line : job().lines) {
        EXPECT_EQ(line.x1, 400);
        EXPECT_EQ(line.x2, W - 500);
        rules.push_back(line.y1);
    }
    // Row i's rule lies at rowY + 200 × (i − 1) + i × lineHeight(16), below the rules under the
    // title and the headings.
    EXPECT_EQ(rules, (std::vector<double>{ruleY, headingsRule, rowY + lineHeight(16), rowY + 200 + 2 * lineHeight(16),
                                          rowY + 400 + 3 * lineHeight(16)}));

    // The file keeps names whole, unlike the paper.
    EXPECT_EQ(csv(), QByteArray("Clt;Equipe;Jeux;Gagn\xE9s;Perdus;Pp;Pc;Dif.\r\n"
                                "1;001-Jean-Baptiste DELACROIX;3;3;0;39;12;27\r\n"
                                "-;002-;3;3;0;39;12;27\r\n"
                                "n.c.;003-DURAND;0;0;0;0;0;0\r\n"));
}

TEST_F(Imprpalmares, EveryPageCarriesTheHeadingsAndTheFileItsHeaderOnce)
{
    // 45 rows at 20 per page fill pages with rows 1–20, 21–40 and 41–45. Each page repeats the
    // place, the organiser, both title lines and the eight headings, and ends with exactly one
    // footer.
    imprpalmares({twoLineTitle, rows(45)});
    // 20 rows fill a page: after the 20th the text stands past 3000 twips above the foot.
    ASSERT_EQ(job().pages, 3) << job().dump();
    for (int page = 1; page <= 3; ++page) {
        const QStringList texts = job().textsOn(page);
        EXPECT_EQ(texts.mid(2, 2),
                  (QStringList{QStringLiteral("Classements du concours"), QStringLiteral("(Résultats complets)")}));
        EXPECT_EQ(texts.mid(4, 8), headings);
        EXPECT_EQ(texts.last(), testFooter);
        EXPECT_EQ(texts.count(testFooter), 1);
    }
    EXPECT_EQ(printed(QStringLiteral("21")).page, 2);
    EXPECT_EQ(printed(QStringLiteral("45")).page, 3);

    const QList<QByteArray> lines = csv().split('\n');
    // Splitting at '\n' gives 47 pieces: the header, 45 rows and an empty one after the last CR
    // LF.
    ASSERT_EQ(lines.size(), 47);  // the header, 45 rows, nothing after the last CR LF
    EXPECT_EQ(lines.front(), QByteArray("Clt;Equipe;Jeux;Gagn\xE9s;Perdus;Pp;Pc;Dif.\r"));
    EXPECT_EQ(lines[45], QByteArray("45;045-JOUEUR 45;4;3;1;52;30;22\r"));
    EXPECT_TRUE(lines.back().isEmpty());
}

TEST_F(Imprpalmares, TheLastRowBreaksNoPageEvenBelowTheLimit)
{
    // The 20th row would pass the limit, but as the last row it opens no second page.
    imprpalmares({twoLineTitle, rows(20)});
    EXPECT_EQ(job().pages, 1);
    EXPECT_EQ(job().findAll(testFooter).size(), 1u);
}

TEST_F(Imprpalmares, NothingRunsBelowThePrintableArea)
{
    // The second size is a printable area only 9000 twips high. Keeping every text's bottom inside
    // it takes more than two pages for 30 rows.
    printouts.setPaper({{11906, 16838}, {11906, 9000}});
    imprpalmares({twoLineTitle, rows(30)});
    ASSERT_GT(job().pages, 2);
    for (const RecordedText& text : job().texts)
        EXPECT_LE(text.y + lineHeight(text.font.size), 9000) << text.text.toStdString();
}

TEST_F(Imprpalmares, FormedTeamsHeadTheNameColumnEquipeOnPaperAndEverywhereInTheFile)
{
    common::currentTournament().tirage = common::tirageequipes;
    imprpalmares({twoLineTitle, rows(1)});
    EXPECT_TRUE(job().find(QStringLiteral("Equipe")).has_value());
    EXPECT_FALSE(job().find(QStringLiteral("Nom-prénom")).has_value());
    EXPECT_TRUE(csv().startsWith("Clt;Equipe;"));
}

TEST_F(Imprpalmares, PrintingAgainReplacesTheFile)
{
    // The earlier file is much longer, yet after two runs only the last run's bytes remain.
    test::writeFile(csvPath(), QByteArray("an older and much longer file\r\n").repeated(50));
    imprpalmares({twoLineTitle, rows(2)});
    imprpalmares({twoLineTitle, rows(1)});
    EXPECT_EQ(csv(), QByteArray("Clt;Equipe;Jeux;Gagn\xE9s;Perdus;Pp;Pc;Dif.\r\n1;001-JOUEUR 1;4;3;1;52;30;22\r\n"));
}

TEST_F(Imprpalmares, AFileThatCannotBeWrittenWholeIsKeptAsItWasAndNothingIsPrinted)
{
    const QByteArray earlier = "Clt;Equipe;Jeux;Gagn\xE9s;Perdus;Pp;Pc;Dif.\r\n1;earlier\r\n";
    const QString fullDisk = QStringLiteral("Le disque où se trouve %1 est plein.\r\nLibérez de la place sur ce "
                                            "disque, puis recommencez.")
                                 .arg(csvPath());
    {
        test::writeFile(csvPath(), earlier);
        // Within this block writes stop at 1000 bytes, which 60 rows exceed. imprpalmares throws
        // the full-disk message naming the path, the earlier file survives unchanged, and no other
        // file matching "*palmares*", hidden ones included, is left behind.
        test::FileSizeLimit diskFillsUp(1000);
        try {
            imprpalmares({twoLineTitle, rows(60)});
            ADD_FAILURE() << "the printout went on";
        } catch (const db::FileError& e) {
            EXPECT_EQ(e.message(), fullDisk);
        }
    }
    EXPECT_EQ(csv(), earlier);
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*palmares*")}, QDir::Files | QDir::Hidden),
              QStringList{"palmares.csv"});

    ASSERT_TRUE(QFile::remove(csvPath()));
    // A directory at the file's path also makes the write fail. The throw comes before any
    // printout has started.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromLatin1(palmaresFileName)));
    EXPECT_THROW(imprpalmares({twoLineTitle, rows(3)}), db::FileError);
    for (int i = 0; i < printouts.count(); ++i)
        EXPECT_FALSE(printouts.at(i).started);
}

TEST(PalmaresFile, QuotesACellHoldingASemicolonOrAQuoteAndEncodesForWindows)
{
    // A cell holding ";" or a quote is wrapped in quotes, with inner quotes doubled. A character
    // the target code page lacks becomes "?". Rows with fewer than eight cells are written as they
    // are.
    EXPECT_EQ(palmaresFileBytes({{QStringLiteral("1"), QStringLiteral("007-Dupont; \"Pépé\""), QStringLiteral("3")},
                                 {QStringLiteral("2"), QStringLiteral("008-Œuvre € ☃"), QStringLiteral("-3")}}),
              QByteArray("Clt;Equipe;Jeux;Gagn\xE9s;Perdus;Pp;Pc;Dif.\r\n"
                         "1;\"007-Dupont; \"\"P\xE9p\xE9\"\"\";3\r\n"
                         "2;008-\x8Cuvre \x80 ?;-3\r\n"));
}

}  // namespace
}  // namespace qv::printing
