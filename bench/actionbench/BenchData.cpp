/*
 * Builds the bench's tournaments in the database. For each of the seven case styles and each
 * requested size, it adds a tournament, sets its scoring rules and imports stored rounds for
 * stored-draw styles. It then draws the tournament through the test engine, scores every round
 * before benchRounds, and copies its entries into a second, undrawn tournament. Any refusal along
 * the way throws, so a case list is returned only when every tournament was built.
 */
#include "BenchData.h"

#include "draws/StoredDrawTables.h"
#include "draws/StoredDrawText.h"

#include <QFile>
#include <stdexcept>
#include <string_view>

namespace qv::bench {

namespace {

struct CaseStyle {
    const char* style;
    bool byPoints;
};

// There are seven cases, and doublettes appears twice: won at 13 and by points. Each style name
// must match a name in benchStyles, or styleNamed throws.
constexpr CaseStyle caseStyles[] = {
    {"doublettes", false}, {"doublettes", true}, {"triplettes", false}, {"equipes", false},
    {"super-2", false},    {"stored-2", false},  {"doub+tc", false},
};

const BenchStyle& styleNamed(std::string_view name)
{
    for (const BenchStyle& style : benchStyles)
        if (name == style.name)
            return style;
    throw std::logic_error("no bench style of that name");
}

void setRules(db::Database& db, std::int32_t concours, const BenchCase& c)
{
    // resultats_13 is 1 when results are won at 13 and 0 when they are by points;
    // tour_complementaire follows the style's extra round.
    db.Execute(db::Sql("update Concours set resultats_13=?, tour_complementaire=? where concours=?"),
               {c.byPoints ? 0 : 1, c.style->tourcompl ? 1 : 0, concours});
}

void scoreAllButLastRound(db::Database& db, std::int32_t concours)
{
    // Only games with a positive equipe_2 are scored. The second score is derived from the round
    // and the first team: tour 2 and equipe_1 5 give (14+5)%13 = 6. The result lies in 0 to 12,
    // never 13, so every scored game has a winner.
    db.Execute(db::Sql("update scores set score_1=13, score_2=(tour*7+equipe_1)%13"
                       " where concours=? and tour<? and equipe_2>0"),
               {concours, benchRounds});
}

// The stored rounds of a stored draw for that many players, imported once.
void importStoredRounds(db::Database& db, const QString& folder, const BenchCase& c, int nbterrains)
{
    const int nbparequipe = c.style->nbparequipe;
    // If rows are already held for this team size and player count, an earlier case imported them.
    // The file is written and imported only when none are held.
    if (!draws::readStoredRows(db, nbparequipe, c.players()).empty())
        return;
    const QString path = folder + QStringLiteral("/bench-stored.csv");
    const std::string text = test::storedDrawText(c.players(), nbparequipe, benchRounds, nbterrains);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0)
        throw std::runtime_error("cannot write the stored file");
    file.close();
    if (draws::majmelee(db, nbparequipe, path, c.players()) != 0)
        throw std::runtime_error("the bench's stored file does not import");
}

// A tournament as `concours`, with the same players entered under the same numbers.
std::int32_t sameEntries(db::Database& db, std::int32_t concours)
{
    auto transaction = db.BeginTrans();
    db.Execute(db::Sql("insert into Concours (date, lieu, organisateur, type, nbparties, nbterrains, resultats_13,"
                       " tour_complementaire, tirage) select date, lieu, organisateur, type, nbparties, nbterrains,"
                       " resultats_13, tour_complementaire, tirage from Concours where concours=?"),
               {concours});
    // The copy's number is taken as the largest concours, read inside the same transaction as the
    // insert.
    const auto number =
        static_cast<std::int32_t>(db.OpenSnapshot(db::Sql("select max(concours) as n from Concours"))["n"].toLong());
    db.Execute(db::Sql("insert into Engages (concours, numengag, codjoueur, tireur)"
                       " select ?, numengag, codjoueur, tireur from Engages where concours=? order by numengag"),
               {number, concours});
    transaction.commit();
    return number;
}

}  // namespace

std::string BenchCase::name() const { return byPoints ? std::string("doub-pts") : std::string(style->name); }

std::vector<BenchCase> addBenchCases(db::Database& db, const QString& folder, const std::vector<int>& sizes)
{
    std::vector<BenchCase> cases;
    for (const CaseStyle& caseStyle : caseStyles) {
        for (const int entries : sizes) {
            BenchCase c{&styleNamed(caseStyle.style), caseStyle.byPoints, entries};
            c.concours = addBenchTournament(db, *c.style, c.players(), benchRounds);
            setRules(db, c.concours, c);
            const int nbterrains = pitchesOf(db, c.concours);
            if (isStoredDraw(*c.style))
                importStoredRounds(db, folder, c, nbterrains);
            if (!test::drawTournament(db, c.concours, drawSettingsOf(*c.style, benchRounds, nbterrains)))
                throw std::runtime_error("the engine refuses a bench tournament");
            scoreAllButLastRound(db, c.concours);
            c.toDraw = sameEntries(db, c.concours);
            cases.push_back(c);
        }
    }
    return cases;
}

int knownPlayers(db::Database& db)
{
    return db.OpenSnapshot(db::Sql("select count(*) as n from Joueurs"))["n"].toInt();
}

int entriesHeld(db::Database& db) { return db.OpenSnapshot(db::Sql("select count(*) as n from Engages"))["n"].toInt(); }

}  // namespace qv::bench
