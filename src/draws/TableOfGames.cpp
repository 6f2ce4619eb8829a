/*
 * Turns a TableOfGames into the lines of the table. Players are grouped once by (round, team),
 * with shooters moved first. For each round that has a drawn player, its games are matched to
 * those groups, teams in no game are added, and everything is sorted by pitch and lower team
 * number. The lines are the title, the byes, then pitch lines and games in two 30-character
 * columns, and an end marker closes the list. Listed games point into the team map, which in turn
 * points into the players.
 */
#include "TableOfGames.h"

#include "common/helpers/ZeroPadding.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace qv::draws {

namespace {

// Width of the left column; blanks30 fills it when the left side has no player left, and it pads
// the bye lines.
constexpr int columnWidth = 30;
const QString blanks30(columnWidth, QLatin1Char(' '));

using TeamKey = std::pair<int, int>;  // round, team number
using TeamPlayers = std::vector<const TablePlayer*>;

// A team in no game gets only `left`: right 0, rightPlayers null and bye false, so its header
// names no opponent.
struct ListedGame {
    int terrain = 0;
    int left = 0;
    int right = 0;
    const TeamPlayers* leftPlayers = nullptr;
    const TeamPlayers* rightPlayers = nullptr;  // null when the team has no opponent listed
    bool bye = false;                           // a bye game: the team has no opponent (team 0)
};

// The map holds pointers into `players`, so the vector must outlive it. stable_partition keeps the
// read order within shooters and within the others: A, B (shooter), C becomes B, A, C.
std::map<TeamKey, TeamPlayers> teamsOf(const std::vector<TablePlayer>& players)
{
    std::map<TeamKey, TeamPlayers> teams;
    for (const TablePlayer& player : players)
        teams[{player.tour, player.equipe}].push_back(&player);
    for (auto& [key, members] : teams)
        std::stable_partition(members.begin(), members.end(), [](const TablePlayer* p) { return p->tireur; });
    return teams;
}

// Null when no player of that team was drawn in that round.
const TeamPlayers* find(const std::map<TeamKey, TeamPlayers>& teams, int tour, int equipe)
{
    const auto it = teams.find({tour, equipe});
    return it == teams.end() ? nullptr : &it->second;
}

// The games of a round that have a drawn player, and any drawn team that is in no game.
std::vector<ListedGame> gamesOf(int tour, const std::vector<TableGame>& games,
                                const std::map<TeamKey, TeamPlayers>& teams)
{
    // Stands in for a side with no drawn player: it lists no one, but being non-null it keeps that
    // team's number in the header.
    static const TeamPlayers nobody;
    std::vector<ListedGame> listed;
    std::set<int> inGame;
    for (const TableGame& game : games) {
        if (game.tour != tour)
            continue;
        ListedGame shown;
        // Either side at 0 is a bye game, and max takes the real team: equipe_1 0 and equipe_2 5
        // gives left 5. If that team has no drawn player, the game is dropped.
        if (game.equipe_1 == 0 || game.equipe_2 == 0) {
            shown.left = std::max(game.equipe_1, game.equipe_2);
            const TeamPlayers* team = find(teams, tour, shown.left);
            if (!team)
                continue;
            shown.leftPlayers = team;
            shown.bye = true;
            // front() is safe here: every group in the map was created by a push_back.
            shown.terrain = team->front()->terrain;
            inGame.insert(shown.left);
            listed.push_back(shown);
            continue;
        }
        shown.left = std::min(game.equipe_1, game.equipe_2);
        shown.right = std::max(game.equipe_1, game.equipe_2);
        const TeamPlayers* left = find(teams, tour, shown.left);
        const TeamPlayers* right = find(teams, tour, shown.right);
        // A game in which neither team has a drawn player is not listed.
        if (!left && !right)
            continue;
        shown.leftPlayers = left ? left : &nobody;
        shown.rightPlayers = right ? right : &nobody;
        // The pitch comes from the first listed player of the lower team, or of the higher team if
        // the lower one has none.
        shown.terrain = (left ? left : right)->front()->terrain;
        inGame.insert(shown.left);
        inGame.insert(shown.right);
        listed.push_back(shown);
    }
    // lower_bound with the smallest team number finds the round's first team; the walk stops at
    // the next round.
    for (auto it = teams.lower_bound({tour, std::numeric_limits<int>::min()});
         it != teams.end() && it->first.first == tour; ++it) {
        if (!inGame.contains(it->first.second))
            listed.push_back({it->second.front()->terrain, it->first.second, 0, &it->second, nullptr});
    }
    // stable_sort keeps the scores order for games on the same pitch with the same left team.
    std::stable_sort(listed.begin(), listed.end(), [](const ListedGame& a, const ListedGame& b) {
        return std::tie(a.terrain, a.left) < std::tie(b.terrain, b.left);
    });
    return listed;
}

QString playerText(const TablePlayer& player)
{
    // Entry number through cadrezero with width 3, then a dash; "nom prenom" is cut to 25
    // characters, and an anonymous entry ends at the dash.
    QString text = common::cadrezero(player.numengag, 3) + QStringLiteral("-");
    if (!player.anonymous)
        text += (player.nom + QStringLiteral(" ") + player.prenom).left(25);
    return text;
}

void addByes(QStringList& lines, int tour, const std::vector<TableBye>& byes)
{
    bool any = false;
    for (const TableBye& bye : byes) {
        if (bye.tour != tour)
            continue;
        // The "Exempt(s)" header goes only before the round's first bye, and a blank line follows
        // the last one.
        if (!any)
            lines.push_back(QStringLiteral("Exempt(s)") + blanks30);
        any = true;
        QString line = QStringLiteral(" ") + common::cadrezero(bye.numengag, 3);
        if (!bye.anonymous)
            line += QStringLiteral("- ") + bye.nom;
        lines.push_back(line + blanks30);
    }
    if (any)
        lines.push_back(blanks30);
}

void addPitchLine(QStringList& lines, int nbterrains, const ListedGame& game, const ListedGame* before)
{
    // Unnumbered pitches give a bare ">" before every game. Otherwise a pitch line appears only
    // when the pitch changes from the previous game, and a negative pitch reads "Terrain Libre".
    if (nbterrains == 0)
        lines.push_back(QStringLiteral(">"));
    else if (!before || before->terrain != game.terrain)
        lines.push_back((game.terrain < 0 ? QStringLiteral(">Terrain Libre")
                                          : QStringLiteral(">Terrain N° ") + QString::number(game.terrain))
                        + QString(20, QLatin1Char(' ')));
}

void addGame(QStringList& lines, int nbparequipe, const ListedGame& game)
{
    // Team headers only for teams of two or more; the left part is padded to the column width.
    if (nbparequipe > 1) {
        QString header = (QStringLiteral("  Equipe ") + QString::number(game.left)).leftJustified(columnWidth);
        if (game.rightPlayers)
            header += QStringLiteral("  Equipe ") + QString::number(game.right);
        else if (game.bye)
            header += QStringLiteral("  Exempt");
        lines.push_back(header);
    }
    const TeamPlayers& left = *game.leftPlayers;
    const std::size_t rightCount = game.rightPlayers ? game.rightPlayers->size() : 0;
    // Row count is the larger side; rows past the left team's players start with blanks.
    for (std::size_t k = 0; k < std::max(left.size(), rightCount); ++k) {
        QString line = k < left.size() ? playerText(*left[k]).leftJustified(columnWidth) : blanks30;
        if (k < rightCount)
            line += playerText(*(*game.rightPlayers)[k]);
        lines.push_back(line);
    }
}

}  // namespace

QStringList tableOfGamesLines(const TableOfGames& table)
{
    QStringList lines;
    // With no drawn player, even a draw with byes gives an empty list with no end marker.
    if (table.players.empty())
        return lines;
    const auto teams = teamsOf(table.players);
    // Rounds come from the players alone: a round with only byes or games gets no lines.
    std::set<int> rounds;
    for (const TablePlayer& player : table.players)
        rounds.insert(player.tour);

    for (const int tour : rounds) {
        // The separator goes before every round except the first.
        if (!lines.empty())
            lines.push_back(QString(51, QLatin1Char('_')));
        lines.push_back(QString(20, QLatin1Char(' ')) + QStringLiteral("TOUR N°") + QString::number(tour));
        addByes(lines, tour, table.byes);
        const auto games = gamesOf(tour, table.games, teams);
        for (std::size_t i = 0; i < games.size(); ++i) {
            addPitchLine(lines, table.nbterrains, games[i], i == 0 ? nullptr : &games[i - 1]);
            addGame(lines, table.nbparequipe, games[i]);
        }
    }
    lines.push_back(QStringLiteral(">>>>>>>>>><Fin du tableau><<<<<<<<<<"));
    return lines;
}

}  // namespace qv::draws
