/*
 * Drives imprtableau with table-of-games line lists built by the tablefixture helpers, then checks
 * the recorded print job from PrintoutTest: page counts, the header texts on each page, and each
 * text's position and font. Expected positions start at the header rule at 2196 twips and add
 * lineHeight steps (points × 23, rounded). Each two-column line adds a 120-twip gap and a pitch
 * line adds 130. The page-break tests resize the paper through printouts.setPaper so that a game
 * lands exactly at the break limit or just past it.
 */
#include "printing/imprtableau.h"
#include "PrintoutFixture.h"
#include "TableOfGamesFixture.h"

namespace qv::printing {
namespace {

using namespace tablefixture;
using print::RecordedText;

// Adds to PrintoutTest a check that the printed body stays within a given printable height.
class Imprtableau : public PrintoutTest {
protected:
    // Nothing is printed below the printable area.
    void expectInside(double printableHeight) const
    {
        // A text's bottom is its top y plus one line at its own font size; it must not pass the
        // printable height, and a failure names the offending text.
        for (const RecordedText& text : job().texts)
            EXPECT_LE(text.y + lineHeight(text.font.size), printableHeight) << text.text.toStdString();
    }
};

TEST_F(Imprtableau, AnEmptyTablePrintsOnePageWithOnlyTheFooter)
{
    // An empty line list still opens, ends and sends a job to the system printer: one page
    // carrying only the footer.
    const print::PrintOutcome outcome = imprtableau({});
    ASSERT_EQ(printouts.count(), 1);
    EXPECT_EQ(job().reportName, QStringLiteral("Tableau des parties"));
    EXPECT_TRUE(job().ended);
    EXPECT_EQ(job().pages, 1);
    // No round title means no header, so the footer is the page's only text.
    EXPECT_EQ(job().textsOn(1), QStringList{testFooter});
    EXPECT_EQ(outcome.kind, print::PrintOutcome::Kind::SystemPrinter);
}

TEST_F(Imprtableau, EachRoundStartsAPageAndEachKindOfLinePrintsInItsStyle)
{
    const QString lonePlayer = QStringLiteral("010-JOUEUR 10");
    // Mixes every line kind: round titles, a byes heading with a named and an unnamed bye, a blank
    // line, pitch lines, team headers, player ranks, a free pitch, a lone player in the right
    // column, a separator and the end marker.
    imprtableau({
        roundTitle(1),
        byesHeading(),
        byeLine(5, QStringLiteral("DUPONT")),
        byeLine(6, QString()),
        blanks(30),
        pitchLine(1),
        teamsHeader(1, 7),
        players(1, 7),
        players(2, 8),
        QStringLiteral(">Terrain Libre") + blanks(20),
        teamsHeader(3, 9),
        players(3, 9),
        blanks(30) + lonePlayer,
        separator(),
        roundTitle(2),
        pitchLine(2),
        teamsHeader(2, 9),
        players(2, 9),
        players(4, 10),
        endMarker(),
    });

    // Two round titles give two pages, since each round opens its own page.
    ASSERT_EQ(job().pages, 2) << job().dump();
    for (int page = 1; page <= 2; ++page) {
        const QStringList texts = job().textsOn(page);
        ASSERT_GE(texts.size(), 5);
        // The first four texts of each page are the frame header: date and place, organiser,
        // title, and the round as subtitle.
        EXPECT_EQ(texts.mid(0, 4),
                  (QStringList{QStringLiteral("15/06/2026  Pézenas"), QStringLiteral("ORGANISATION : Boule d'Or"),
                               QStringLiteral("TABLEAU DES PARTIES"), QStringLiteral("TOUR N°%1").arg(page)}));
        EXPECT_EQ(texts.last(), testFooter);
        // findAll lists the footers in page order, so the n-th footer must be on page n.
        EXPECT_EQ(job().findAll(testFooter).at(static_cast<std::size_t>(page - 1)).page, page);
    }
    EXPECT_TRUE(job().findAll(separator()).empty());

    // PageFrame puts this rule at 1636 + 460 + 100 = 2196.
    const double ruleY = 2196;  // the header with a subtitle, as the frame prints it
    // Half the A4 width plus 300: 5953 + 300 = 6253.
    const double secondColumn = 11906 / 2.0 + 300;
    const RecordedText byes = printed(QStringLiteral("Exempt(s)"));
    EXPECT_EQ(byes.x, 600);
    EXPECT_EQ(byes.y, ruleY + 120);
    EXPECT_EQ(byes.font.size, 20);
    EXPECT_FALSE(byes.font.bold);
    EXPECT_FALSE(byes.endsLine);  // its second column is empty: the line just ends
    EXPECT_EQ(printed(QStringLiteral("005- DUPONT")).font.size, 20);
    // Bye 6 has no name, so its line trims to "006". It is the third two-column line: 2196 + 120 +
    // 2 × (120 + 460) = 3476.
    EXPECT_EQ(printed(QStringLiteral("006")).y, ruleY + 120 + 2 * (120 + lineHeight(20)));

    const RecordedText pitch = printed(pitchLine(1));  // untrimmed, its ">" kept
    EXPECT_EQ(pitch.x, 400);
    // Four two-column lines (heading, two byes, blank) come before it, then the 130 gap: 2196 + 4
    // × 580 + 130 = 4646.
    EXPECT_EQ(pitch.y, ruleY + 4 * (120 + lineHeight(20)) + 130);
    EXPECT_EQ(pitch.font, (print::PrinterFont{QStringLiteral("Times New Roman"), 16, true, true}));

    const RecordedText team1 = printed(QStringLiteral("Equipe 1"));
    const RecordedText team7 = printed(QStringLiteral("Equipe 7"));
    EXPECT_EQ(team1.x, 600);
    // One 16-point pitch line (368) plus the 120 gap below the pitch.
    EXPECT_EQ(team1.y, pitch.y + lineHeight(16) + 120);
    EXPECT_EQ(team1.font, (print::PrinterFont{QStringLiteral("Times New Roman"), 16, false, false}));
    EXPECT_EQ(team7.x, secondColumn);
    EXPECT_EQ(team7.y, team1.y);

    // printed fails the test when the text is absent, so this asserts the free pitch prints
    // untrimmed.
    printed(QStringLiteral(">Terrain Libre") + blanks(20));
    // A line whose first 30 characters are blank prints only its right column, at the second
    // column's x.
    EXPECT_EQ(printed(lonePlayer).x, secondColumn);

    const RecordedText end = printed(endMarker());
    EXPECT_EQ(end.page, 2);
    EXPECT_EQ(end.font, pitch.font);
    // The end marker is the last text before page 2's footer.
    EXPECT_EQ(job().textsOn(2).at(job().textsOn(2).size() - 2), endMarker());
}

// Games of one entry a side after ">" markers: each game is 986 twips high (130 + 368 for
// the marker, 120 + 368 for its line), the first starting just below the rule at 2196.
QStringList oneEntryGames(int count)
{
    // The round title opens the list and the end marker closes it, with count games in between.
    QStringList lines{roundTitle(1)};
    for (int game = 1; game <= count; ++game)
        lines << QStringLiteral(">") << players(game, game + count);
    return lines << endMarker();
}

TEST_F(Imprtableau, AGameMetPastThePageBreakLimitStartsANewPageUnderTheSameRoundButNotOneMetAtIt)
{
    // The eleventh game's left column as printed: its first 30 characters, trimmed.
    const QString eleventh = players(11, 22).left(30).trimmed();
    // The limit is the sheet height minus 3000. The first case puts it exactly at the eleventh
    // game's top, 2196 + 10 × 986 = 12056, where the strict rule keeps the game. The second case
    // puts the limit one twip higher, so the game moves to page 2.
    const struct {
        double sheetHeight;
        int eleventhGamePage;
    } cases[] = {
        {2196 + 10 * 986 + 3000, 1},      // the 11th game begins exactly at the limit
        {2196 + 10 * 986 + 3000 - 1, 2},  // one twip lower down the page
    };
    for (const auto& c : cases) {
        // Sheet and printable sizes are set equal, so only the break limit decides.
        printouts.setPaper({{11906, c.sheetHeight}, {11906, c.sheetHeight}});
        imprtableau(oneEntryGames(11));
        EXPECT_EQ(printed(eleventh).page, c.eleventhGamePage) << c.sheetHeight;
        // Page 2 exists in both cases, since at least the end marker starts past the limit. It
        // repeats the title and TOUR N°1.
        EXPECT_EQ(job().textsOn(2).mid(2, 2),
                  (QStringList{QStringLiteral("TABLEAU DES PARTIES"), QStringLiteral("TOUR N°1")}));
    }
}

TEST_F(Imprtableau, AGameThatWouldRunPastThePrintableAreaGoesWholeToTheNextPage)
{
    // margins leave 14000 twips of printable height, less than the page-break limit lets run
    printouts.setPaper({{11906, 16838}, {11906, 14000}});
    // Eight games of five lines each: a pitch, a team header and three ranks, entries a to a+2
    // against a+30 to a+32.
    QStringList lines{roundTitle(1)};
    for (int game = 1; game <= 8; ++game) {
        const int a = 3 * game - 2;
        lines << pitchLine(game) << teamsHeader(a, a + 30) << players(a, a + 30) << players(a + 1, a + 31)
              << players(a + 2, a + 32);
    }
    imprtableau(lines << endMarker());

    EXPECT_GE(job().pages, 2);
    // Every text ends within the 14000 printable twips, even though the 13838 break limit alone
    // would let a game run past them.
    expectInside(14000);
    // Each game's three ranks share the page of its pitch line, so no game is split.
    for (int game = 1; game <= 8; ++game) {
        const int a = 3 * game - 2;
        const int page = printed(pitchLine(game)).page;
        for (int rank = 0; rank < 3; ++rank)
            EXPECT_EQ(printed(players(a + rank, 0).left(30).trimmed()).page, page) << "game " << game;
    }
}

TEST_F(Imprtableau, ALongListOfByesBreaksBetweenTwoByeLines)
{
    // Forty bye lines push the single game after them past page 1.
    QStringList lines{roundTitle(1), byesHeading()};
    for (int bye = 1; bye <= 40; ++bye)
        lines << byeLine(bye, QStringLiteral("JOUEUR %1").arg(bye));
    lines << blanks(30) << pitchLine(1) << teamsHeader(41, 42) << players(41, 42) << players(43, 44) << endMarker();
    imprtableau(lines);

    EXPECT_GE(job().pages, 2);
    // The byes break where every text still fits the A4 height.
    expectInside(16838);
    // Page 2 repeats the same round's header; its fourth text is TOUR N°1.
    EXPECT_EQ(job().textsOn(2).at(3), QStringLiteral("TOUR N°1"));
}

}  // namespace
}  // namespace qv::printing
