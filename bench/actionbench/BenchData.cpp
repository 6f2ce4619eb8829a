#include "BenchData.h"

#include <stdexcept>
#include <string_view>

namespace qv::bench {

namespace {

const BenchStyle& styleNamed(std::string_view name)
{
    for (const BenchStyle& style : benchStyles)
        if (name == style.name)
            return style;
    throw std::logic_error("no bench style of that name");
}

void scoreAllButLastRound(db::Database& db, std::int32_t concours)
{
    db.Execute(db::Sql("update scores set score_1=13, score_2=(tour*7+equipe_1)%13"
                       " where concours=? and tour<? and equipe_2>0"),
               {concours, benchRounds});
    db.Execute(db::Sql("update Concours set resultats_13=1 where concours=?"), {concours});
}

}  // namespace

std::vector<BenchCase> addDrawnTournaments(db::Database& db, const std::vector<int>& sizes)
{
    std::vector<BenchCase> cases;
    for (const char* name : {"doublettes", "equipes", "super-2"}) {
        const BenchStyle& style = styleNamed(name);
        for (const int entries : sizes) {
            const std::int32_t concours = addBenchTournament(db, style, entries, benchRounds);
            if (!test::drawTournament(db, concours, drawSettingsOf(style, benchRounds, pitchesOf(db, concours))))
                throw std::runtime_error("the engine refuses a bench tournament");
            scoreAllButLastRound(db, concours);
            cases.push_back({&style, entries, concours});
        }
    }
    return cases;
}

int knownPlayers(db::Database& db)
{
    return db.OpenSnapshot(db::Sql("select count(*) as n from Joueurs"))["n"].toInt();
}

}  // namespace qv::bench
