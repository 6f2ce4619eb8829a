/*
 * Tests imprinscrits, which prints the registration grid in twips. The grid is a list of string
 * rows whose first row holds the headings. gridOf builds such a grid with numbered entries. The
 * tests fix several things: the footer and page number on every page, the header's vertical
 * layout, fixed column starts, cutting at each column's end, the four-column layout for formed
 * teams, and the rule that decides when a row starts a new page.
 */
#include "printing/imprinscrits.h"
#include "PrintoutFixture.h"

namespace qv::printing {
namespace {

using print::RecordedText;

const QStringList fiveHeadings{QStringLiteral("N°"), QStringLiteral("Nom"), QStringLiteral("Licence"),
                               QStringLiteral("Société"), QString()};

// Each entry row is cut to as many cells as there are headings, so a grid with four headings drops
// the "Pointeur" cell.
QList<QStringList> gridOf(int entries, const QStringList& headings = fiveHeadings)
{
    QList<QStringList> rows{headings};
    for (int entry = 1; entry <= entries; ++entry) {
        QStringList row{QString::number(entry), QStringLiteral("JOUEUR %1").arg(entry),
                        QStringLiteral("L%1").arg(entry), QStringLiteral("Club"), QStringLiteral("Pointeur")};
        rows << row.mid(0, headings.size());
    }
    return rows;
}

using Imprinscrits = PrintoutTest;

TEST_F(Imprinscrits, AGridWithoutEntriesPrintsOnlyTheFooterOfPageOne)
{
    imprinscrits(gridOf(0));
    ASSERT_EQ(printouts.count(), 1);
    EXPECT_EQ(job().reportName, QStringLiteral("Liste des inscriptions"));
    EXPECT_EQ(job().pages, 1);
    EXPECT_TRUE(job().ended);
    // Even with no entries, page 1 gets the footer at x 400, 1100 twips above the 16838 sheet
    // foot. "Page  1", with two spaces, goes 2200 twips in from the 11906 width.
    EXPECT_EQ(job().textsOn(1), (QStringList{testFooter, QStringLiteral("Page  1")}));
    const RecordedText footer = printed(testFooter);
    EXPECT_EQ(footer.x, 400);
    EXPECT_EQ(footer.y, 16838 - 1100);
    EXPECT_EQ(footer.font.size, 10);
    const RecordedText page = printed(QStringLiteral("Page  1"));
    EXPECT_EQ(page.x, 11906 - 2200);
    EXPECT_EQ(page.y, footer.y);
}

TEST_F(Imprinscrits, TheHeaderDescribesTheTournamentAndTheRowsFollowTheGridOrderAtFixedColumns)
{
    QList<QStringList> rows = gridOf(3);
    // Swapping rows 1 and 3 gives the order 3, 2, 1, and the printout keeps it as given.
    std::swap(rows[1], rows[3]);  // sorted by a right click: 3, 2, 1
    imprinscrits(rows);

    EXPECT_EQ(job().pages, 1);
    const RecordedText line = printed(QStringLiteral("15/06/2026  4 parties doublettes mêlées "));
    EXPECT_EQ(line.x, 400);
    EXPECT_EQ(line.y, 300);
    EXPECT_EQ(line.font.size, 12);
    const RecordedText title = printed(QStringLiteral("Liste des inscriptions"));
    EXPECT_EQ(title.x, 2800);
    EXPECT_EQ(title.y, 300 + lineHeight(12) + 200);
    EXPECT_EQ(title.font, (print::PrinterFont{QStringLiteral("Times New Roman"), 24, true, false}));

    // Everything below the title is chained from it. The first rule is 130 below the 24 pt title
    // line. The headings are 120 below that rule. The second rule is a 12 pt line plus 120 below
    // the headings. Row n then stands at secondRule + 150 + 300 × (n − 1).
    const double firstRule = title.y + lineHeight(24) + 130;
    const double headingsY = firstRule + 120;
    const double secondRule = headingsY + lineHeight(12) + 120;
    ASSERT_EQ(job().lines.size(), 2u);
    EXPECT_EQ(job().lines[0].y1, firstRule);
    EXPECT_EQ(job().lines[1].y1, secondRule);
    EXPECT_EQ(job().lines[1].x2, 11906 - 500);

    // The fifth column, whose heading is empty, starts at 9800, where "Pointeur" appears.
    const int columnX[] = {400, 800, 4500, 6300};
    for (int column = 0; column < 4; ++column) {
        const RecordedText heading = printed(fiveHeadings[column]);
        EXPECT_EQ(heading.x, columnX[column]);
        EXPECT_EQ(heading.y, headingsY);
        EXPECT_TRUE(heading.font.bold);
        EXPECT_EQ(heading.font.size, 12);
    }

    const QStringList order{QStringLiteral("JOUEUR 3"), QStringLiteral("JOUEUR 2"), QStringLiteral("JOUEUR 1")};
    for (int row = 0; row < 3; ++row) {
        const RecordedText name = printed(order[row]);
        EXPECT_EQ(name.x, 800);
        EXPECT_EQ(name.y, secondRule + 150 + 300 * row);
        EXPECT_EQ(name.font, (print::PrinterFont{QStringLiteral("Times New Roman"), 8, false, false}));
    }
    const auto roles = job().findAll(QStringLiteral("Pointeur"));
    ASSERT_EQ(roles.size(), 3u);
    EXPECT_EQ(roles[0].x, 9800);
}

TEST_F(Imprinscrits, EveryHeadingAndTextStaysInsideItsColumn)
{
    const QList<QStringList> rows{
        {QStringLiteral("N° engag"), QStringLiteral("Nom"), QStringLiteral("Licence"), QStringLiteral("Société"),
         QString()},
        {QStringLiteral("1234"), QStringLiteral("BOULANGER-DUPONTEL Jean-Marie"),
         QStringLiteral("12345678901234567890"), QStringLiteral("Amicale Boulistes St"), QStringLiteral("Pointeur")},
    };
    imprinscrits(rows);
    // Column n runs from the end of the previous column (400 for the first) to ends[n]. The last
    // column ends 500 twips before the sheet's width.
    const double ends[] = {800, 4500, 6300, 9800, 11906 - 500};
    int inColumns = 0;
    for (const RecordedText& text : job().texts) {
        for (std::size_t column = 0; column < std::size(ends); ++column) {
            const double x = column == 0 ? 400 : ends[column - 1];
            if (text.x != x || text.y == 300 || text.font.size > 12 || text.text == testFooter)
                continue;  // the header line, the title and the footer are not in columns
            ++inColumns;
            EXPECT_LE(text.right(), ends[column]) << text.text.toStdString();
        }
    }
    EXPECT_EQ(inColumns, 9) << job().dump();
    // "N° engag" does not fit between 400 and 800, so it is cut to "N°".
    EXPECT_TRUE(job().find(QStringLiteral("N°")).has_value()) << "the heading is cut at its column";
    EXPECT_TRUE(job().find(QStringLiteral("BOULANGER-DUPONTEL Jean-Marie")).has_value());
}

TEST_F(Imprinscrits, FormedTeamsPrintFourColumnsUnderFourHeadings)
{
    // With formed teams of one player, the header reads "round robin" with no team word. The four
    // headings leave no "Pointeur" column, so nothing reaches x 9800.
    common::currentTournament().tirage = common::tirageequipes;
    common::currentTournament().nbparequipe = 1;
    imprinscrits(gridOf(2, fiveHeadings.mid(0, 4)));

    printed(QStringLiteral("15/06/2026  4 parties round robin "));
    EXPECT_TRUE(job().findAll(QStringLiteral("Pointeur")).empty());
    for (const RecordedText& text : job().texts)
        EXPECT_LT(text.x, 9800) << text.text.toStdString();
}

// A row moves to a new page only when the y it is met at lies past the sheet height minus 3000.
// With a height of 1974 + 12000 + 3000, row 41 is met at exactly 1974 + 300 × 40 and stays on page
// 1, while row 42 moves to page 2. One twip less also sends row 41 over. Page 2 repeats the header
// line, the title, the headings and both rules, and the row that moved sits 150 below page 2's
// second rule.
TEST_F(Imprinscrits, ARowMetPastThePageBreakLimitStartsAPageWithTheWholeHeaderButNotOneMetAtIt)
{
    // before row n the text stands at 1974 + 300 x (n - 1) twips (the second rule is at 1974)
    const struct {
        double sheetHeight;
        int rows;
        int pages;
    } cases[] = {
        {1974 + 300 * 40 + 3000, 41, 1},  // row 41 met exactly at the limit
        {1974 + 300 * 40 + 3000, 42, 2},
        {1974 + 300 * 40 + 3000 - 1, 41, 2},
    };
    for (const auto& c : cases) {
        // The sheet and the printable area both get the case's height.
        printouts.setPaper({{11906, c.sheetHeight}, {11906, c.sheetHeight}});
        imprinscrits(gridOf(c.rows));
        ASSERT_EQ(job().pages, c.pages) << c.sheetHeight << " " << c.rows;
        if (c.pages == 2) {
            const QStringList page1 = job().textsOn(1);
            const QStringList page2 = job().textsOn(2);
            EXPECT_EQ(page1.mid(page1.size() - 2), (QStringList{testFooter, QStringLiteral("Page  1")}));
            EXPECT_EQ(page2.mid(0, 2), (QStringList{QStringLiteral("15/06/2026  4 parties doublettes mêlées "),
                                                    QStringLiteral("Liste des inscriptions")}));
            EXPECT_EQ(page2.mid(2, 4), fiveHeadings.mid(0, 4));
            EXPECT_EQ(page2.last(), QStringLiteral("Page  2"));
            EXPECT_EQ(job().linesOn(2).size(), 2u);
            const QString lastRow = QStringLiteral("JOUEUR %1").arg(c.rows);
            EXPECT_EQ(printed(lastRow).page, 2);
            EXPECT_EQ(printed(lastRow).y, job().linesOn(2)[1].y1 + 150);
        }
    }
}

}  // namespace
}  // namespace qv::printing
