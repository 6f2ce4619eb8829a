/*
 * Finds the game to show after Enter in the first team box. findGame chooses a player search when
 * the box starts with the prefix's first character, an entry search when teams have one player,
 * and a team search otherwise. Each search looks the number up in the chosen round, fills both
 * team boxes and the scores, and names the game found. An unreadable number leaves everything as
 * it was, with gameKept set. A number that reads but leads to no game empties the first team box
 * and returns focus to it.
 */
#include "GameSearch.h"

#include "results/BoxNumbers.h"
#include "results/ResultStore.h"

namespace qv::results {

namespace {

// Empty text when the value is missing, for instance a draw code that no entry holds.
QString number(std::optional<std::int32_t> value) { return value ? QString::number(*value) : QString(); }

void showScores(GameBoxes& boxes, const StoredGame& game)
{
    // Without a first score both score boxes are emptied, even when a second score is stored.
    if (!game.score1) {
        boxes.score1.clear();
        boxes.score2.clear();
        return;
    }
    boxes.score1 = QString::number(*game.score1);
    boxes.score2 = game.score2 ? QString::number(*game.score2) : QString();
}

SearchResult unchanged(const SearchRequest& request)
{
    // gameKept set: the window keeps the game it already showed.
    return {request.boxes, SearchFocus::Equipe1, true, std::nullopt};
}

// The game team n plays in the round; `typed` stands for n in its box when the user typed n.
void cherchepartie(db::Database& db, const SearchRequest& request, std::int32_t team, const QString* typed,
                   SearchResult& result)
{
    // A team search shows exactly what was typed ("07" stays "07"); a player search shows the team
    // number.
    const QString shownTeam = typed ? *typed : QString::number(team);
    if (const auto game = gameWithFirstTeam(db, request.concours, request.tour, team)) {
        result.boxes.equipe1 = shownTeam;
        result.boxes.equipe2 = QString::number(game->equipe2);
        showScores(result.boxes, *game);
        result.game = ShownGame{request.tour, game->equipe1, game->equipe2};
    } else if (const auto second = gameWithSecondTeam(db, request.concours, request.tour, team)) {
        result.boxes.equipe2 = shownTeam;
        result.boxes.equipe1 = QString::number(second->equipe1);
        showScores(result.boxes, *second);
        result.game = ShownGame{request.tour, second->equipe1, second->equipe2};
    } else {
        result.boxes.equipe1.clear();
        result.focus = SearchFocus::Equipe1;  // nothing to score: the number is typed again
    }
}

SearchResult playerSearch(db::Database& db, const SearchRequest& request)
{
    // mid(1) drops the prefix character: with prefix "P", "P12" reads entry 12.
    const auto numengag = wholeNumber(request.boxes.equipe1.mid(1), 0, highestTeamNumber);
    const auto code = numengag ? drawCodeOfEntry(db, request.concours, *numengag) : std::nullopt;
    const auto team = code ? teamOfPlayer(db, request.concours, request.tour, *code) : std::nullopt;
    if (!team)
        return unchanged(request);  // no such entry, or the player sits out the round
    // Focus stays on the first team box after a player search, even when a game is found.
    SearchResult result{request.boxes, SearchFocus::Equipe1, false, std::nullopt};
    cherchepartie(db, request, *team, nullptr, result);
    return result;
}

SearchResult entrySearch(db::Database& db, const SearchRequest& request)
{
    const auto numengag = wholeNumber(request.boxes.equipe1, 0, highestTeamNumber);
    if (!numengag)
        return unchanged(request);
    SearchResult result{request.boxes, SearchFocus::Score1, false, std::nullopt};
    const auto code = drawCodeOfEntry(db, request.concours, *numengag);
    if (!code) {
        result.boxes.equipe1.clear();
        result.boxes.equipe2.clear();
        result.focus = SearchFocus::Equipe1;
        return result;
    }
    // A draw code of 0 or less skips both lookups and ends in the no-game branch.
    const auto game = *code > 0 ? gameWithFirstTeam(db, request.concours, request.tour, *code) : std::nullopt;
    const auto second =
        *code > 0 && !game ? gameWithSecondTeam(db, request.concours, request.tour, *code) : std::nullopt;
    if (game) {
        // The boxes show entry numbers, so the opponent's draw code is turned back into its entry.
        result.boxes.equipe2 = number(entryOfDrawCode(db, request.concours, game->equipe2));
        showScores(result.boxes, *game);
        result.game = ShownGame{request.tour, game->equipe1, game->equipe2};
    } else if (second) {
        // The typed entry moves to the second box because it is the game's second team.
        result.boxes.equipe2 = request.boxes.equipe1;
        result.boxes.equipe1 = number(entryOfDrawCode(db, request.concours, second->equipe1));
        showScores(result.boxes, *second);
        result.game = ShownGame{request.tour, second->equipe1, second->equipe2};
    } else {
        result.boxes.equipe1.clear();  // the entry plays no game in the round
        result.focus = SearchFocus::Equipe1;
    }
    return result;
}

SearchResult teamSearch(db::Database& db, const SearchRequest& request)
{
    const auto team = wholeNumber(request.boxes.equipe1, 0, highestTeamNumber);
    if (!team)
        return unchanged(request);
    SearchResult result{request.boxes, SearchFocus::Score1, false, std::nullopt};
    cherchepartie(db, request, *team, &request.boxes.equipe1, result);
    return result;
}

}  // namespace

SearchResult findGame(db::Database& db, const SearchRequest& request)
{
    // The prefix is tested first, so a leading prefix character means a player search whatever the
    // team size.
    if (!request.prejoueur.isEmpty() && request.boxes.equipe1.startsWith(request.prejoueur.at(0)))
        return playerSearch(db, request);
    if (request.nbparequipe == 1)
        return entrySearch(db, request);
    return teamSearch(db, request);
}

}  // namespace qv::results
