/*
 * Checks tableOfGamesLines, which turns a TableOfGames (pitch count, players per team, player
 * rows, game rows and bye rows) into the text lines of the printed table of games. Helpers build
 * tables in memory, and each test compares all the lines or a chosen part of them. The expected
 * lines show the layout: a "TOUR N°" heading per round, a round's byes before its games, pitches
 * below zero shown as "Terrain Libre" ahead of numbered ones, a 30-column left side and a closing
 * ">>>>>>>>>><Fin du tableau><<<<<<<<<<" line.
 */
#include "draws/TableOfGames.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv::draws {
namespace {

using Lines = QStringList;

// Builds a player row from its round, pitch, team, entry number, name and first name. The final
// field stays false here and is true only in anonymous.
TablePlayer player(int tour, int terrain, int equipe, int numengag, const char* nom, const char* prenom,
                   bool tireur = false)
{
    return {tour, terrain, equipe, numengag, QString::fromUtf8(nom), QString::fromUtf8(prenom), tireur, false};
}

// An anonymous row has "0000" as its name and no first name. The expected lines print it as its
// number and a dash alone, so entry 5 becomes "005-".
TablePlayer anonymous(int tour, int terrain, int equipe, int numengag)
{
    return {tour, terrain, equipe, numengag, QStringLiteral("0000"), QString(), false, true};
}

// Two rounds of doublettes on 4 pitches, the second with a named and an anonymous bye and a
// game without a pitch of its own. The rows come in no particular order.
TableOfGames twoRoundsOfDoublettes()
{
    TableOfGames table;
    table.nbterrains = 4;
    table.nbparequipe = 2;
    table.players = {
        player(2, 1, 3, 12, "GIRARD", "Léa"),
        player(2, 1, 3, 15, "FAURE", "Marc"),
        anonymous(2, 1, 11, 4),
        player(2, 1, 11, 9, "BLANC", "Eva"),
        player(2, -2, 6, 1, "DUPONT", "Jean"),
        player(2, -2, 6, 8, "MARTIN", "Paul"),
        player(2, -2, 2, 3, "GARCIA", "Ana"),
        player(2, -2, 2, 6, "BERNARD-ROUSSEAU DE LA FONTAINE", "Marie"),
        player(1, 1, 1, 8, "MARTIN", "Paul"),
        player(1, 1, 1, 1, "DUPONT", "Jean", true),
        player(1, 1, 4, 2, "LEFÈVRE", "Hélène"),
        anonymous(1, 1, 4, 5),
        player(1, 2, 2, 3, "GARCIA", "Ana"),
        player(1, 2, 2, 6, "BERNARD-ROUSSEAU DE LA FONTAINE", "Marie"),
        player(1, 2, 5, 1005, "PETIT", "Luc"),
        player(1, 2, 5, 7, "ROUX", ""),
    };
    // Each game gives its round and its two teams. Round 2 stores {6, 2}, yet the expected lines
    // put team 2 on the left.
    table.games = {{1, 1, 4}, {1, 2, 5}, {2, 3, 11}, {2, 6, 2}};
    // Each bye row gives a round, a number, a name and a flag. The named one prints as " 007-
    // ROUX" and the flagged one as " 020" alone.
    table.byes = {{2, 7, QStringLiteral("ROUX"), false}, {2, 20, QStringLiteral("0020"), true}};
    return table;
}

TEST(TableOfGames, RoundsWithByesPitchesTeamsAndPlayers)
{
    // In round 1 the shooter DUPONT comes before MARTIN, though MARTIN's row is first. Entry 1005
    // prints as "005", and the long name is cut to fit the 30-column left side. Round 2 lists its
    // byes, then pitch -2 as "Terrain Libre", and only then pitch 1.
    const Lines expected = {
        "                    TOUR N°1",
        ">Terrain N° 1                    ",
        "  Equipe 1                      Equipe 4",
        "001-DUPONT Jean               002-LEFÈVRE Hélène",
        "008-MARTIN Paul               005-",
        ">Terrain N° 2                    ",
        "  Equipe 2                      Equipe 5",
        "003-GARCIA Ana                005-PETIT Luc",
        "006-BERNARD-ROUSSEAU DE LA FO 007-ROUX ",
        "___________________________________________________",
        "                    TOUR N°2",
        "Exempt(s)                              ",
        " 007- ROUX                              ",
        " 020                              ",
        "                              ",
        ">Terrain Libre                    ",
        "  Equipe 2                      Equipe 6",
        "003-GARCIA Ana                001-DUPONT Jean",
        "006-BERNARD-ROUSSEAU DE LA FO 008-MARTIN Paul",
        ">Terrain N° 1                    ",
        "  Equipe 3                      Equipe 11",
        "012-GIRARD Léa                004-",
        "015-FAURE Marc                009-BLANC Eva",
        ">>>>>>>>>><Fin du tableau><<<<<<<<<<",
    };
    EXPECT_EQ(tableOfGamesLines(twoRoundsOfDoublettes()), expected);
}

TEST(TableOfGames, NoDrawnPlayerGivesNoLineAtAll)
{
    TableOfGames table = twoRoundsOfDoublettes();
    // Only the players are cleared, and the games and byes stay. Yet no line comes out, not even a
    // round heading or the closing line.
    table.players.clear();
    EXPECT_TRUE(tableOfGamesLines(table).empty());
}

TEST(TableOfGames, UnnumberedPitchesMarkEveryGame)
{
    TableOfGames table = twoRoundsOfDoublettes();
    // With no pitches declared, every game header is a bare ">", free pitches included. The four
    // games and the closing line are therefore the five lines that start with '>'.
    table.nbterrains = 0;
    Lines markers;
    for (const QString& line : tableOfGamesLines(table))
        if (line.startsWith(QLatin1Char('>')))
            markers.push_back(line);
    EXPECT_EQ(markers, (Lines{">", ">", ">", ">", ">>>>>>>>>><Fin du tableau><<<<<<<<<<"}));
}

// Builds a round-1 table with one player per team. Game g puts both of its teams on pitches[g], so
// pitches needs a value for every game. Team t gets entry t + 100 and the first name 'A' + t - 1,
// so team 7 prints as "107-EQUIPE G".
TableOfGames formedTeams(int nbterrains, std::vector<TableGame> games, const std::vector<int>& pitches)
{
    TableOfGames table;
    table.nbterrains = nbterrains;
    table.nbparequipe = 1;
    table.games = std::move(games);
    for (std::size_t g = 0; g < table.games.size(); ++g)
        for (const int team : {table.games[g].equipe_1, table.games[g].equipe_2})
            table.players.push_back(player(1, pitches[g], team, team + 100, "EQUIPE",
                                           std::string(1, static_cast<char>('A' + team - 1)).c_str()));
    return table;
}

TEST(TableOfGames, FormedTeamsHaveOneLinePerGameAndFreePitchesComeFirst)
{
    const auto table =
        formedTeams(4, {{1, 1, 7}, {1, 2, 8}, {1, 3, 9}, {1, 4, 10}, {1, 5, 11}, {1, 6, 12}}, {1, 2, 3, 4, -5, -6});
    // With one player per team no "Equipe" header is printed, so each game is a single line. The
    // free pitches come first, -6 before -5, then pitches 1 to 4.
    const Lines expected = {
        "                    TOUR N°1",
        ">Terrain Libre                    ",
        "106-EQUIPE F                  112-EQUIPE L",
        ">Terrain Libre                    ",
        "105-EQUIPE E                  111-EQUIPE K",
        ">Terrain N° 1                    ",
        "101-EQUIPE A                  107-EQUIPE G",
        ">Terrain N° 2                    ",
        "102-EQUIPE B                  108-EQUIPE H",
        ">Terrain N° 3                    ",
        "103-EQUIPE C                  109-EQUIPE I",
        ">Terrain N° 4                    ",
        "104-EQUIPE D                  110-EQUIPE J",
        ">>>>>>>>>><Fin du tableau><<<<<<<<<<",
    };
    EXPECT_EQ(tableOfGamesLines(table), expected);
}

// Games are read from the scores rows: two games on one pitch keep their own opponents, and
// the lower team number is on the left.
TEST(TableOfGames, GamesSharingAPitchKeepTheirOpponents)
{
    // Both games are on pitch 1, and one is stored as {4, 1}. They share one pitch header, and
    // each line pairs a team with the opponent its own game row gives.
    const auto table = formedTeams(2, {{1, 4, 1}, {1, 2, 3}}, {1, 1});
    const Lines expected = {
        "                    TOUR N°1",
        ">Terrain N° 1                    ",
        "101-EQUIPE A                  104-EQUIPE D",
        "102-EQUIPE B                  103-EQUIPE C",
        ">>>>>>>>>><Fin du tableau><<<<<<<<<<",
    };
    EXPECT_EQ(tableOfGamesLines(table), expected);
}

TEST(TableOfGames, EachRoundShowsThePitchOfItsFirstGame)
{
    auto table = formedTeams(1, {{1, 1, 2}}, {1});
    auto second = formedTeams(1, {{2, 1, 2}}, {1});
    // The copied players move to round 2, so the merged table has one pitch-1 game in each of two
    // rounds, and the header prints once per round.
    for (TablePlayer& p : second.players)
        p.tour = 2;
    table.players.insert(table.players.end(), second.players.begin(), second.players.end());
    table.games.push_back(second.games.front());
    const auto lines = tableOfGamesLines(table);
    EXPECT_EQ(lines.count(QStringLiteral(">Terrain N° 1                    ")), 2);
}

TEST(TableOfGames, UnevenSidesShortTeamsAndShootersFirst)
{
    TableOfGames table;
    table.nbterrains = 0;
    table.nbparequipe = 3;
    table.players = {
        player(1, -1, 1, 1, "A", "a"),        player(1, -1, 1, 11, "K", "k"), player(1, -1, 4, 4, "D", "d"),
        player(1, -1, 1, 10, "J", "j", true), player(1, -1, 4, 14, "N", "n"), player(1, -2, 2, 2, "B", "b"),
        player(1, -2, 2, 12, "L", "l"),       player(1, -2, 5, 5, "E", "e"),  player(1, -2, 5, 13, "M", "m"),
        player(1, -2, 5, 15, "O", "o"),       player(1, -3, 3, 3, "C", "c"),  player(1, -3, 9, 9, "I", "i"),
    };
    // Team 6 has no drawn player; team 9 is in no game. Unnumbered games list from the highest.
    table.games = {{1, 1, 4}, {1, 2, 5}, {1, 3, 6}};
    // Blocks follow pitches -3, -2 and -1. Team 6 keeps its header but has an empty column, and
    // team 9, in no game, gets a block with no opponent header. Within a team the shooter comes
    // first, then entry numbers rising, so J (10), A (1), K (11). A longer right side pads its
    // extra line with 30 blank columns.
    const Lines expected = {
        "                    TOUR N°1",
        ">",
        "  Equipe 3                      Equipe 6",
        "003-C c                       ",
        ">",
        "  Equipe 9                    ",
        "009-I i                       ",
        ">",
        "  Equipe 2                      Equipe 5",
        "002-B b                       005-E e",
        "012-L l                       013-M m",
        "                              015-O o",
        ">",
        "  Equipe 1                      Equipe 4",
        "010-J j                       004-D d",
        "001-A a                       014-N n",
        "011-K k                       ",
        ">>>>>>>>>><Fin du tableau><<<<<<<<<<",
    };
    EXPECT_EQ(tableOfGamesLines(table), expected);
}

// A stored game whose second team is 0: its team has a bye, shown by the bye word.
TEST(TableOfGames, AByeGameShowsItsTeamAgainstNobody)
{
    TableOfGames table;
    table.nbterrains = 2;
    table.nbparequipe = 2;
    table.players = {
        player(1, 1, 1, 1, "A", "a"), player(1, 1, 1, 5, "E", "e"), player(1, 1, 3, 3, "C", "c"),
        player(1, 1, 3, 7, "G", "g"), player(1, 2, 2, 2, "B", "b"), player(1, 2, 2, 6, "F", "f"),
    };
    // The second game stores 0 as its second team, so its header shows "Exempt" on the right and
    // the right column stays empty.
    table.games = {{1, 1, 3}, {1, 2, 0}};
    const Lines expected = {
        "                    TOUR N°1",
        ">Terrain N° 1                    ",
        "  Equipe 1                      Equipe 3",
        "001-A a                       003-C c",
        "005-E e                       007-G g",
        ">Terrain N° 2                    ",
        "  Equipe 2                      Exempt",
        "002-B b                       ",
        "006-F f                       ",
        ">>>>>>>>>><Fin du tableau><<<<<<<<<<",
    };
    EXPECT_EQ(tableOfGamesLines(table), expected);
}

}  // namespace
}  // namespace qv::draws
