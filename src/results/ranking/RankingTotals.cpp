/*
 * Folds a list of games, each seen from one entry, into one totals line per draw code. The name
 * text comes from that code's first game. Only games with a result add to the scores. Column 2
 * counts games or sums win points, depending on `modeparties`. The lines come out sorted by text,
 * then entry number.
 */
#include "results/ranking/RankingTotals.h"

#include "common/helpers/AnonymousPlayer.h"
#include "common/helpers/ZeroPadding.h"
#include "platform/vb/Texts.h"

#include <algorithm>
#include <map>

namespace qv::results {

// A win at 13 is worth 3; any other winning score is worth 2.
std::int64_t pointsForWin(std::int64_t winningScore) { return winningScore == 13 ? 3 : 2; }

QString rankingEntryText(std::int32_t numengag, const QString& nom, const QString& prenom)
{
    QString text = common::cadrezero(numengag, 3) + QLatin1Char('-');
    // An anonymous entry keeps only the padded number and the dash.
    if (!common::isAnonymousPlayerName(nom))
        text += vb::Trim(prenom + QLatin1Char(' ') + nom);
    return text;
}

namespace {

void count(RankingEntry& entry, std::int64_t own, std::int64_t opponent, bool modeparties)
{
    entry.pp += own;
    entry.pc += opponent;
    ++entry.games;
    // A draw (own equal to opponent) counts as a loss. Under the games rule column 2 counts every
    // game. Otherwise only wins add: 13–7 adds 3, 11–9 adds 2.
    if (own > opponent) {
        ++entry.won;
        entry.column2 += modeparties ? 1 : pointsForWin(own);
    } else {
        ++entry.lost;
        if (modeparties)
            ++entry.column2;
    }
}

}  // namespace

std::vector<RankingEntry> rankingTotals(const std::vector<GameSeen>& games, bool modeparties)
{
    std::map<std::int32_t, RankingEntry> byCode;
    for (const GameSeen& game : games) {
        // `try_emplace` creates the line only at the first game of a code, so later games with
        // other names don't change its text.
        auto [at, added] = byCode.try_emplace(game.joueur);
        RankingEntry& entry = at->second;
        if (added) {
            entry.joueur = game.joueur;
            entry.numengag = game.numengag;
            entry.text = rankingEntryText(game.numengag, game.nom, game.prenom);
        }
        if (game.own)
            count(entry, *game.own, game.opponent.value_or(0), modeparties);
    }
    std::vector<RankingEntry> entries;
    entries.reserve(byCode.size());
    // The map yields draw-code order; the sort below reorders by display text.
    for (auto& [code, entry] : byCode)
        entries.push_back(std::move(entry));
    std::sort(entries.begin(), entries.end(), [](const RankingEntry& a, const RankingEntry& b) {
        if (a.text != b.text)
            return a.text < b.text;
        return a.numengag < b.numengag;
    });
    return entries;
}

// True when no entry has fewer counted games than `nbparties`; an empty list gives true.
bool resultsComplete(const std::vector<RankingEntry>& entries, std::int16_t nbparties)
{
    return std::none_of(entries.begin(), entries.end(),
                        [nbparties](const RankingEntry& entry) { return entry.games < nbparties; });
}

}  // namespace qv::results
