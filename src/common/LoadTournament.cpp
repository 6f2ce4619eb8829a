#include "LoadTournament.h"

#include "Bdd.h"
#include "TournamentContext.h"
#include "TournamentRow.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Texts.h"

#include <algorithm>
#include <vector>

namespace qv::common {

namespace {

std::vector<void (*)()>& followers()
{
    static std::vector<void (*)()> registered;
    return registered;
}

std::int16_t read16(const db::FieldRef& field) { return vb::CInt(static_cast<double>(field.toLong())); }

// Entries per team in a round: the digit the stored discipline starts with, plus one.
std::int16_t entriesPerTeam(std::int16_t tirage, const QString& storedType)
{
    if (tirage == tirageequipes)
        return 1;
    return vb::CInt(vb::Val(vb::Left(storedType, 1)) + 1);
}

}  // namespace

void chargeconcours(std::int32_t number)
{
    auto concours = seekTournament(bdd(), number);
    if (concours.NoMatch())
        return;

    // The whole row is read before anything is assigned, so that a failure leaves the
    // previous tournament whole rather than a mix of two.
    TournamentContext loaded = currentTournament();
    const QString storedType = concours["type"].toText();
    loaded.numconcours = vb::CLng(static_cast<double>(concours["concours"].toLong()));
    loaded.dateconcours = concours["date"].toDate();
    loaded.lieu = concours["lieu"].toText();
    loaded.typeconcours = vb::Trim(storedType);
    loaded.organisateur = concours["organisateur"].toText();
    loaded.nbparties = read16(concours["nbparties"]);
    loaded.avancement = read16(concours["avancement"]);
    loaded.tirage = read16(concours["tirage"]);
    loaded.fresultats = read16(concours["resultats_13"]) == modeparties ? ResultWindow::EResultats_treize
                                                                        : ResultWindow::EResultats_vespor;
    loaded.nbparequipe = entriesPerTeam(loaded.tirage, storedType);
    loaded.nbterrains = read16(concours["nbterrains"]);
    if (loaded.tirage != tiragemelee)
        loaded.gererompus = rompustours;

    currentTournament() = loaded;
    const auto& registered = followers();
    for (std::size_t i = 0; i < registered.size(); ++i)  // by index: a follower may register another
        registered[i]();
}

void afterTournamentLoaded(void (*follow)())
{
    auto& registered = followers();
    if (std::find(registered.begin(), registered.end(), follow) == registered.end())
        registered.push_back(follow);
}

}  // namespace qv::common
