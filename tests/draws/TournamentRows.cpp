/*
 * Writes tournament rows straight into a test database and reads back what a draw left in them.
 * addTournament creates the Concours row and returns its number. The addEntries overloads and
 * addKnownPlayers then add Joueurs rows, with Engages rows for entries only. drawRowCounts and
 * drawDump read the Evolution, scores, tabexempts, Engages and Concours rows of one tournament, so
 * a test can compare them before and after a draw.
 */
#include "TournamentRows.h"

#include <QDate>
#include <QStringList>

namespace qv::test {

using db::Sql;

std::int32_t addTournament(db::Database& db, const TournamentSettings& settings)
{
    // The date, place and organiser are fixed; only the fields of TournamentSettings vary between
    // tests.
    auto rs = db.OpenTable("Concours");
    rs.AddNew();
    // The number is read right after AddNew and before Update, so the caller gets the key of the
    // row being written without querying for it afterwards.
    const auto number = static_cast<std::int32_t>(rs["concours"].toLong());
    rs["date"] = QDate(2024, 6, 15);
    rs["lieu"] = QStringLiteral("Sète");
    rs["organisateur"] = QStringLiteral("La Boule Bleue");
    rs["type"] = settings.type;
    rs["nbparties"] = settings.nbparties;
    rs["nbterrains"] = settings.nbterrains;
    rs["resultats_13"] = settings.resultats13;
    rs["tour_complementaire"] = settings.tourComplementaire;
    rs["tirage"] = settings.tirage;
    rs["avancement"] = settings.avancement;
    rs.Update();
    return number;
}

void addEntries(db::Database& db, std::int32_t concours, const std::vector<EntrySpec>& entries, int first)
{
    auto joueurs = db.OpenTable("Joueurs");
    auto engages = db.OpenTable("Engages");
    // Starts one below `first` because the loop increments before use: with first = 5 and three
    // specs, the entries are numbered 5, 6 and 7.
    int numengag = first - 1;
    for (const EntrySpec& spec : entries) {
        ++numengag;
        joueurs.AddNew();
        // The new player's codeJ is read before Update so the Engages row below can point at it
        // through codjoueur.
        const auto codeJ = joueurs["codeJ"].toLong();
        // An anonymous entry 7 is named "0007" (four digits, zero-padded), an empty nom gives
        // "Joueur 7", and otherwise nom is used as given.
        joueurs["Nom"] = spec.anonymous       ? QStringLiteral("%1").arg(numengag, 4, 10, QLatin1Char('0'))
                         : spec.nom.isEmpty() ? QStringLiteral("Joueur %1").arg(numengag)
                                              : spec.nom;
        joueurs["tireur"] = spec.tireur;
        joueurs.Update();
        engages.AddNew();
        engages["concours"] = concours;
        engages["numengag"] = numengag;
        engages["codjoueur"] = static_cast<long long>(codeJ);
        // The shooter flag is written on both the player and the entry row.
        engages["tireur"] = spec.tireur;
        engages.Update();
    }
}

void addEntries(db::Database& db, std::int32_t concours, int count, int first)
{
    // Default EntrySpecs give `count` pointers named "Joueur n", numbered from `first`.
    addEntries(db, concours, std::vector<EntrySpec>(static_cast<std::size_t>(count)), first);
}

void addKnownPlayers(db::Database& db, int count)
{
    static const QStringList surnames = {
        QStringLiteral("Martin"),   QStringLiteral("Bernard"), QStringLiteral("Dubois"),  QStringLiteral("Thomas"),
        QStringLiteral("Robert"),   QStringLiteral("Richard"), QStringLiteral("Petit"),   QStringLiteral("Durand"),
        QStringLiteral("Leroy"),    QStringLiteral("Moreau"),  QStringLiteral("Simon"),   QStringLiteral("Laurent"),
        QStringLiteral("Lefebvre"), QStringLiteral("Michel"),  QStringLiteral("Garcia"),  QStringLiteral("David"),
        QStringLiteral("Bertrand"), QStringLiteral("Roux"),    QStringLiteral("Vincent"), QStringLiteral("Fournier"),
        QStringLiteral("Morel"),    QStringLiteral("Girard"),  QStringLiteral("André"),   QStringLiteral("Lefèvre"),
        QStringLiteral("Mercier"),  QStringLiteral("Dupont"),  QStringLiteral("Lambert"), QStringLiteral("Bonnet"),
        QStringLiteral("François"), QStringLiteral("Martinez")};
    // All rows go in one transaction, committed only after the last one; these players get no
    // Engages rows.
    auto transaction = db.BeginTrans();
    auto joueurs = db.OpenTable("Joueurs");
    for (int n = 0; n < count; ++n) {
        joueurs.AddNew();
        // Surnames repeat every 30 players, and the number keeps names distinct: n = 31 gives
        // "Bernard 31".
        joueurs["Nom"] = QStringLiteral("%1 %2").arg(surnames[n % surnames.size()]).arg(n);
        joueurs["licence"] = QString::number(10000000 + n);
        joueurs["societe"] = QStringLiteral("Club %1").arg(n % 200);
        // Players 0, 3, 6 and so on are shooters, one in three.
        joueurs["tireur"] = n % 3 == 0;
        joueurs.Update();
    }
    transaction.commit();
}

namespace {

// Reads column "n" of the snapshot's first row, so each query below aliases its single value as n.
int count(db::Database& db, const Sql& sql) { return db.OpenSnapshot(sql)["n"].toInt(); }

}  // namespace

DrawRowCounts drawRowCounts(db::Database& db, std::int32_t concours)
{
    DrawRowCounts counts;
    counts.evolution = count(db, Sql("select count(*) as n from Evolution where concours=") << concours);
    counts.scores = count(db, Sql("select count(*) as n from scores where concours=") << concours);
    counts.tabexempts = count(db, Sql("select count(*) as n from tabexempts where concours=") << concours);
    counts.codesGiven =
        count(db, Sql("select count(*) as n from Engages where codtirage<>0 and concours=") << concours);
    // The same helper reads the tournament's avancement through the alias n, then narrows it to
    // the struct's 16-bit field.
    counts.avancement =
        static_cast<std::int16_t>(count(db, Sql("select avancement as n from Concours where concours=") << concours));
    return counts;
}

QString drawDump(db::Database& db, std::int32_t concours)
{
    QString dump;
    const auto add = [&](const Sql& sql) {
        // Each row becomes its fields in column order, each followed by a space, with "Null" for a
        // null field, and ends with a newline.
        for (auto rs = db.OpenSnapshot(sql); !rs.EOF(); rs.MoveNext()) {
            for (int i = 0; i < rs.FieldCount(); ++i)
                dump += rs[i].isNull() ? QStringLiteral("Null") : rs[i].toText(), dump += u' ';
            dump += u'\n';
        }
        // The "--" after each query keeps the tables apart, so an empty table still leaves a mark
        // and rows cannot seem to move from one table to the next.
        dump += QStringLiteral("--\n");
    };
    // The order by rowid or numengag makes the text the same on every read of unchanged rows, so
    // two dumps can be compared as strings.
    add(Sql("select tour, equipe, joueur, terrain from Evolution where concours=") << concours << " order by rowid");
    add(Sql("select tour, equipe_1, equipe_2, score_1, score_2 from scores where concours=")
        << concours << " order by rowid");
    add(Sql("select tour, exempt from tabexempts where concours=") << concours << " order by rowid");
    add(Sql("select numengag, codtirage from Engages where concours=") << concours << " order by numengag");
    add(Sql("select avancement from Concours where concours=") << concours);
    return dump;
}

}  // namespace qv::test
