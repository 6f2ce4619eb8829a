/*
 * Tests the parsing of table-of-games lines. tableLineKind sorts a line by its first non-blank
 * character, and tableColumns splits a line into two trimmed 30-character columns. readTableLines
 * gives each line a unit count: on the first line of a block it is the number of lines that must
 * stay together, and 0 elsewhere.
 */
#include "printing/TableOfGamesLines.h"
#include "TableOfGamesFixture.h"

#include <gtest/gtest.h>

namespace qv::printing {
namespace {

using namespace tablefixture;

TEST(TableOfGamesLines, KindFollowsTheFirstNonBlankCharacter)
{
    // Round titles are the blank-led "TOUR" lines; any ">" line, including a bare ">" and the end
    // marker, is a pitch; the underscores are a separator. Everything else, empty and blank lines
    // included, has two columns.
    const struct {
        QString line;
        TableLineKind kind;
    } cases[] = {
        {roundTitle(3), TableLineKind::RoundTitle},
        {pitchLine(2), TableLineKind::Pitch},
        {QStringLiteral(">Terrain Libre") + blanks(20), TableLineKind::Pitch},
        {QStringLiteral(">"), TableLineKind::Pitch},
        {endMarker(), TableLineKind::Pitch},
        {separator(), TableLineKind::Separator},
        {byesHeading(), TableLineKind::TwoColumns},
        {blanks(30), TableLineKind::TwoColumns},
        {QString(), TableLineKind::TwoColumns},
        {teamsHeader(1, 7), TableLineKind::TwoColumns},
        {playerLine(QStringLiteral("001-TOURNIER"), QStringLiteral("007-MARTIN")), TableLineKind::TwoColumns},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tableLineKind(c.line), c.kind) << c.line.toStdString();
}

TEST(TableOfGamesLines, ColumnsSplitAfterTheThirtiethCharacterAndAreTrimmed)
{
    // The split falls after the 30th character: " 009- DE LA FONTAINE-MONTMORENCY" is 32
    // characters long, so "CY" spills into the right column.
    const struct {
        QString line;
        QString left;
        QString right;
    } cases[] = {
        {teamsHeader(1, 7), QStringLiteral("Equipe 1"), QStringLiteral("Equipe 7")},
        {byesHeading(), QStringLiteral("Exempt(s)"), QString()},
        {playerLine(QStringLiteral("001-TOURNIER"), QStringLiteral("007-MARTIN")), QStringLiteral("001-TOURNIER"),
         QStringLiteral("007-MARTIN")},
        {blanks(30) + QStringLiteral("012-ROUX"), QString(), QStringLiteral("012-ROUX")},
        {QStringLiteral("003-SHORT"), QStringLiteral("003-SHORT"), QString()},
        // a long bye name runs on into the second column
        {byeLine(9, QStringLiteral("DE LA FONTAINE-MONTMORENCY")), QStringLiteral("009- DE LA FONTAINE-MONTMOREN"),
         QStringLiteral("CY")},
    };
    for (const auto& c : cases) {
        const TableColumns columns = tableColumns(c.line);
        EXPECT_EQ(columns.left, c.left) << c.line.toStdString();
        EXPECT_EQ(columns.right, c.right) << c.line.toStdString();
    }
}

// Collects each line's unit count in order.
std::vector<int> unitsOf(const QStringList& lines)
{
    std::vector<int> units;
    for (const TableLine& line : readTableLines(lines))
        units.push_back(line.unitLines);
    return units;
}

TEST(TableOfGamesLines, UnitsKeepAPitchLineWithItsGameAndAGameOrAByeWhole)
{
    const QStringList lines{
        roundTitle(1),         byesHeading(), byeLine(5, QStringLiteral("DUPONT")),
        byeLine(6, QString()), blanks(30),    pitchLine(1),
        teamsHeader(1, 7),     players(1, 7), players(2, 8),
        teamsHeader(3, 9),     players(3, 9), players(4, 10),  // shares the pitch line above
        separator(),           roundTitle(2), pitchLine(2),
        teamsHeader(2, 9),     players(2, 9), players(4, 10),
        endMarker(),
    };
    // Pitch 1 holds 4 lines: itself, a header and two ranks. The second game of that pitch is its
    // own block of 3. The byes heading binds the first bye (2) and bye 6 binds the blank after it
    // (2). Titles, separators and lines inside a block get 0, and the end marker counts 1.
    const std::vector<int> expected{0, 2, 0, 2, 0, 4, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 1};
    EXPECT_EQ(unitsOf(lines), expected);
}

TEST(TableOfGamesLines, TeamsOfOneEntryMakeEveryPlayerLineAGame)
{
    const QStringList lines{
        roundTitle(1),       QStringLiteral(">"), players(1, 4),
        QStringLiteral(">"), players(2, 5),       players(3, 6),  // two games after one marker
        endMarker(),
    };
    // With one-entry teams a bare ">" plus its first rank make 2, and each further rank is a game
    // of 1.
    const std::vector<int> expected{0, 2, 0, 2, 0, 1, 1};
    EXPECT_EQ(unitsOf(lines), expected);
}

}  // namespace
}  // namespace qv::printing
