/*
 * Inserts rows into the Concours, Joueurs and Engages tables to prepare tournaments for tests. New
 * keys (codeJ, concours) are read between AddNew and Update, and the code relies on the key being
 * set by then. addEntries makes one player per entry and links the entry to it by that codeJ. It
 * numbers entries upwards from first and commits them together in one transaction.
 */
#include "support/rows/TournamentRows.h"

#include <QStringList>

namespace qv::test {

namespace {

std::int32_t writePlayer(db::Recordset& joueurs, const PlayerRow& player)
{
    joueurs.AddNew();
    // The new player's key is read before Update, so it can be returned and used to link the
    // entry.
    const auto codeJ = static_cast<std::int32_t>(joueurs["codeJ"].toLong());
    joueurs["Nom"] = player.nom;
    joueurs["Prenom"] = player.prenom;
    joueurs["licence"] = player.licence;
    joueurs["societe"] = player.societe;
    joueurs["tireur"] = player.tireur;
    joueurs.Update();
    return codeJ;
}

void writeEntry(db::Recordset& engages, const EntryRow& entry)
{
    engages.AddNew();
    engages["concours"] = entry.concours;
    engages["numengag"] = entry.numengag;
    engages["codjoueur"] = entry.codjoueur;
    engages["tireur"] = entry.tireur;
    engages["codtirage"] = entry.codtirage;
    engages.Update();
}

}  // namespace

// Only the type and tirage 0 are set; every other setting keeps the default of TournamentSettings.
TournamentSettings formedTeams(const QString& type)
{
    TournamentSettings settings;
    settings.type = type;
    settings.tirage = 0;
    return settings;
}

std::int32_t addTournament(db::Database& db, const TournamentSettings& settings)
{
    auto rs = db.OpenTable("Concours");
    rs.AddNew();
    const auto number = static_cast<std::int32_t>(rs["concours"].toLong());
    rs["date"] = settings.date;
    rs["lieu"] = settings.lieu;
    rs["organisateur"] = settings.organisateur;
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

std::int32_t addPlayer(db::Database& db, const PlayerRow& player)
{
    auto joueurs = db.OpenTable("Joueurs");
    return writePlayer(joueurs, player);
}

void addEntry(db::Database& db, const EntryRow& entry)
{
    auto engages = db.OpenTable("Engages");
    writeEntry(engages, entry);
}

// Both tables stay open for the whole loop and commit runs only once, after the last entry.
void addEntries(db::Database& db, std::int32_t concours, const std::vector<EntrySpec>& entries, int first)
{
    auto transaction = db.BeginTrans();
    auto joueurs = db.OpenTable("Joueurs");
    auto engages = db.OpenTable("Engages");
    int numengag = first - 1;
    for (const EntrySpec& spec : entries) {
        ++numengag;
        // An anonymous entry's name is its number padded to four digits (7 gives "0007"), the form
        // rankingEntryText shows as empty. A spec without a name gets "Joueur 7".
        const QString nom = spec.anonymous       ? QStringLiteral("%1").arg(numengag, 4, 10, QLatin1Char('0'))
                            : spec.nom.isEmpty() ? QStringLiteral("Joueur %1").arg(numengag)
                                                 : spec.nom;
        const std::int32_t codeJ = writePlayer(joueurs, {.nom = nom, .tireur = spec.tireur});
        // The entry repeats the player's tireur flag and carries the spec's codtirage.
        writeEntry(engages, {concours, numengag, codeJ, spec.tireur, spec.codtirage});
    }
    transaction.commit();
}

void addEntries(db::Database& db, std::int32_t concours, int count, int first)
{
    // Each default EntrySpec has no name and is not anonymous, so the entries are named "Joueur
    // <number>".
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
    auto transaction = db.BeginTrans();
    auto joueurs = db.OpenTable("Joueurs");
    // Names cycle through the 30 surnames with n appended, so every name differs. Licences count
    // up from 10000000, clubs repeat every 200 players, and every third player, from n = 0, is a
    // tireur.
    for (int n = 0; n < count; ++n)
        writePlayer(joueurs, {.nom = QStringLiteral("%1 %2").arg(surnames[n % surnames.size()]).arg(n),
                              .licence = QString::number(10000000 + n),
                              .societe = QStringLiteral("Club %1").arg(n % 200),
                              .tireur = n % 3 == 0});
    transaction.commit();
}

}  // namespace qv::test
