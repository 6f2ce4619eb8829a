/*
 * Builds the repeated-pairings report of a tournament. Its Evolution and scores rows are read and
 * passed to repeatedPairings. Each repeated teammate and each repeated opponent becomes one
 * semicolon-separated line, teammates first. ecritdoublons then writes those lines as UTF-8 into
 * one file, each line ending in CR LF.
 */
#include "DoublonsFile.h"

#include "common/helpers/ZeroPadding.h"
#include "draws/engine/RepeatedPairings.h"
#include "platform/db/Files.h"

namespace qv::draws {

using db::Sql;

namespace {

// Every round's teams and games of the tournament, as written by its draw.
RepeatedPairings readRepeatedPairings(db::Database& db, std::int32_t numconcours)
{
    std::vector<EvolutionRow> places;
    for (auto rs = db.OpenSnapshot(Sql("select tour, equipe, joueur from Evolution where concours=") << numconcours);
         !rs.EOF(); rs.MoveNext())
        places.push_back({rs[0].toInt(), rs[1].toInt(), rs[2].toInt(), 0});
    std::vector<ScoresRow> games;
    for (auto rs = db.OpenSnapshot(Sql("select tour, equipe_1, equipe_2 from scores where concours=") << numconcours);
         !rs.EOF(); rs.MoveNext())
        games.push_back({rs[0].toInt(), rs[1].toInt(), rs[2].toInt()});
    // The rows are passed in the order the queries return them, since neither query asks for an
    // ordering.
    return repeatedPairings(std::move(places), games);
}

void addLines(const std::vector<RepeatedPair>& pairs, const QString& mark, QStringList& lines)
{
    for (const RepeatedPair& pair : pairs)
        lines << QStringLiteral("Tour -> ;") + common::cadrezero(pair.tour, 3) + QStringLiteral(";  ")
                     + common::cadrezero(pair.joueur, 3) + mark + common::cadrezero(pair.other, 3);
}

}  // namespace

QStringList doublonsLines(db::Database& db, std::int32_t numconcours)
{
    const RepeatedPairings repeated = readRepeatedPairings(db, numconcours);
    QStringList lines;
    // The mark A flags a repeated teammate, and C flags a repeated opponent.
    addLines(repeated.mates, QStringLiteral("; A ;"), lines);
    addLines(repeated.opponents, QStringLiteral("; C ;"), lines);
    return lines;
}

void ecritdoublons(db::Database& db, std::int32_t numconcours, const QString& path)
{
    QByteArray bytes;
    // With no repeated pairs, the byte array stays empty and is still written.
    for (const QString& line : doublonsLines(db, numconcours))
        bytes += (line + QStringLiteral("\r\n")).toUtf8();
    db::WriteFileWhole(path, bytes);
}

}  // namespace qv::draws
