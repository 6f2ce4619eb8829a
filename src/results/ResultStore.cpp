/*
 * Every read here opens a snapshot of one statement with bound parameters, and the single write
 * updates the scores of one game. Rows become StoredGame values through storedGame, whose null
 * scores stay empty optionals. firstNumber gives one column of the first row, or nothing when
 * there is no row or the value is null. Lookups that may match several rows take the first by
 * rowid, so repeated calls on unchanged data give the same row.
 */
#include "ResultStore.h"

// Reads by team or player keep their comparisons with 0 off the indexes (a unary plus) and
// join in index order (CROSS JOIN): the engine would otherwise take `joueur>0` as a range and
// read the whole tournament for every team.

namespace qv::results {

using db::Sql;

namespace {

// A null score is a game without a result; any other value is narrowed to 16 bits.
std::optional<std::int16_t> score(db::FieldRef field)
{
    if (field.isNull())
        return std::nullopt;
    return static_cast<std::int16_t>(field.toInt());
}

// Columns are read by name, so any statement that selects equipe_1, equipe_2, score_1 and score_2
// can use it.
StoredGame storedGame(db::Recordset& rs)
{
    return {static_cast<std::int32_t>(rs["equipe_1"].toLong()), static_cast<std::int32_t>(rs["equipe_2"].toLong()),
            score(rs["score_1"]), score(rs["score_2"])};
}

std::optional<StoredGame> firstGame(db::Recordset rs)
{
    if (rs.EOF())
        return std::nullopt;
    return storedGame(rs);
}

QList<StoredGame> games(db::Recordset rs)
{
    QList<StoredGame> found;
    // Every row of the statement, in its order; an empty result gives an empty list.
    for (; !rs.EOF(); rs.MoveNext())
        found.append(storedGame(rs));
    return found;
}

// Null also covers the aggregates: max over no rows gives one row holding null, which becomes
// nullopt here.
std::optional<std::int32_t> firstNumber(db::Recordset rs, const char* column)
{
    if (rs.EOF() || rs[column].isNull())
        return std::nullopt;
    return static_cast<std::int32_t>(rs[column].toLong());
}

}  // namespace

int missingResultCount(db::Database& db, std::int32_t concours, std::int32_t tour)
{
    // count(*) always yields one row, so no EOF check is needed; equipe_2>0 leaves the byes out.
    auto rs = db.OpenSnapshot(Sql("select count(*) as nbparpri from scores where concours=? and tour=?"
                                  " and score_1 is null and equipe_2>0"),
                              {concours, tour});
    return rs["nbparpri"].toInt();
}

std::optional<std::int32_t> highestTournament(db::Database& db)
{
    return firstNumber(db.OpenSnapshot(Sql("select max(concours) as maxc from Concours")), "maxc");
}

QList<std::int32_t> tournamentNumbers(db::Database& db)
{
    QList<std::int32_t> numbers;
    for (auto rs = db.OpenSnapshot(Sql("select concours from Concours order by rowid")); !rs.EOF(); rs.MoveNext())
        numbers.append(static_cast<std::int32_t>(rs["concours"].toLong()));
    return numbers;
}

std::int16_t highestRoundDrawn(db::Database& db, std::int32_t concours)
{
    const auto maxt = firstNumber(
        db.OpenSnapshot(Sql("select max(tour) as maxt from Evolution where concours=?"), {concours}), "maxt");
    // With no Evolution row for the tournament, max is null and the round is 0.
    return static_cast<std::int16_t>(maxt.value_or(0));
}

// When several games share the same first team, the first one stored wins.
std::optional<StoredGame> gameWithFirstTeam(db::Database& db, std::int32_t concours, std::int32_t tour,
                                            std::int32_t team)
{
    return firstGame(db.OpenSnapshot(Sql("select equipe_1, equipe_2, score_1, score_2 from scores"
                                         " where concours=? and tour=? and equipe_1=? order by rowid"),
                                     {concours, tour, team}));
}

std::optional<StoredGame> gameWithSecondTeam(db::Database& db, std::int32_t concours, std::int32_t tour,
                                             std::int32_t team)
{
    return firstGame(db.OpenSnapshot(Sql("select equipe_1, equipe_2, score_1, score_2 from scores"
                                         " where concours=? and tour=? and equipe_2=? order by rowid"),
                                     {concours, tour, team}));
}

QList<StoredGame> gamesWithoutResult(db::Database& db, std::int32_t concours, std::int32_t tour)
{
    // Games sharing a first team keep their stored order through the rowid key.
    return games(db.OpenSnapshot(Sql("select equipe_1, equipe_2, score_1, score_2 from scores"
                                     " where concours=? and tour=? and score_1 is null order by equipe_1, rowid"),
                                 {concours, tour}));
}

QList<StoredGame> gamesRecordedOrByes(db::Database& db, std::int32_t concours, std::int32_t tour)
{
    // A bye is listed here whether or not it has scores, since equipe_2=0 alone selects it.
    return games(db.OpenSnapshot(Sql("select equipe_1, equipe_2, score_1, score_2 from scores"
                                     " where concours=? and tour=? and (score_1 is not null or equipe_2=0)"
                                     " order by equipe_1, rowid"),
                                 {concours, tour}));
}

void writeScores(db::Database& db, std::int32_t concours, std::int32_t tour, std::int32_t team, std::int16_t score1,
                 std::int16_t score2)
{
    // An update that matches no row changes nothing and reports nothing; storeScores in the result
    // window looks the game up first.
    db.Execute(Sql("update scores set score_1=?, score_2=? where concours=? and tour=? and equipe_1=?"),
               {score1, score2, concours, tour, team});
}

std::optional<std::int32_t> drawCodeOfEntry(db::Database& db, std::int32_t concours, std::int32_t numengag)
{
    return firstNumber(db.OpenSnapshot(Sql("select codtirage from Engages where concours=? and numengag=?"
                                           " order by rowid"),
                                       {concours, numengag}),
                       "codtirage");
}

std::optional<std::int32_t> entryOfDrawCode(db::Database& db, std::int32_t concours, std::int32_t codtirage)
{
    // A code of 0 or less is never queried: entries registered after the draw all keep it, so it
    // names no single entry.
    if (codtirage <= 0)
        return std::nullopt;
    return firstNumber(db.OpenSnapshot(Sql("select numengag from Engages where concours=? and codtirage=?"
                                           " order by rowid"),
                                       {concours, codtirage}),
                       "numengag");
}

std::optional<std::int32_t> teamOfPlayer(db::Database& db, std::int32_t concours, std::int32_t tour,
                                         std::int32_t codtirage)
{
    // A code of 0 or less is no player, so it has no team.
    if (codtirage <= 0)
        return std::nullopt;
    return firstNumber(db.OpenSnapshot(Sql("select equipe from Evolution where concours=? and tour=? and joueur=?"
                                           " and +equipe>0 order by rowid"),
                                       {concours, tour, codtirage}),
                       "equipe");
}

QHash<std::int32_t, std::int32_t> entriesOfTeams(db::Database& db, std::int32_t concours, std::int32_t tour)
{
    QHash<std::int32_t, std::int32_t> entries;
    // Joining Joueurs drops entries whose player row is gone, and the rows come by team, then by
    // Evolution rowid, then by Engages rowid.
    for (auto rs =
             db.OpenSnapshot(Sql("select Evolution.equipe as equipe, Engages.numengag as numengag from Evolution"
                                 " cross join Engages cross join Joueurs"
                                 " where Evolution.joueur=Engages.codtirage and Engages.codjoueur=Joueurs.codeJ"
                                 " and Evolution.concours=? and Evolution.tour=? and Engages.concours=?"
                                 " and +Evolution.joueur>0 order by Evolution.equipe, Evolution.rowid, Engages.rowid"),
                             {concours, tour, concours});
         !rs.EOF(); rs.MoveNext()) {
        const auto team = static_cast<std::int32_t>(rs["equipe"].toLong());
        if (!entries.contains(team))  // the team's first row, as a lookup of that team gives it
            entries.insert(team, static_cast<std::int32_t>(rs["numengag"].toLong()));
    }
    return entries;
}

QList<TeamMember> teamMembers(db::Database& db, std::int32_t concours, std::int32_t tour, std::int32_t team)
{
    QList<TeamMember> members;
    // distinct folds rows repeated by the joins; members come out by entry number.
    for (auto rs = db.OpenSnapshot(Sql("select distinct e.concours, e.tour, e.terrain, e.equipe, j.Nom, j.Prenom,"
                                       " g.numengag, g.tireur from Evolution e"
                                       " cross join Engages g cross join Joueurs j"
                                       " where e.joueur=g.codtirage and g.codjoueur=j.codeJ"
                                       " and e.tour=? and e.concours=? and g.concours=? and e.equipe=?"
                                       " and +e.joueur>0 order by g.numengag"),
                                   {tour, concours, concours, team});
         !rs.EOF(); rs.MoveNext())
        members.append({static_cast<std::int32_t>(rs["numengag"].toLong()), rs["Nom"].toText(),
                        rs["Prenom"].isNull() ? QString() : rs["Prenom"].toText(), rs["tireur"].toBool()});
    return members;
}

}  // namespace qv::results
