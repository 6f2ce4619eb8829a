/*
 * Turns the decimal schedule files into packed rows of usys_t2 and usys_t3, and checks the stored
 * tables back. loadSchedules requires the exact column header, places each row's codes into the
 * team slots of a draws::Game, packs it with packScheduleGame and stores it under the key built
 * from G and t. checkTable reads the stored rows grouped by key in key and partie order, and lets
 * unpackScheduleRound judge each key's round; describe turns the reported problem into text.
 * Packed strings pass between std::string and QString through Latin-1, one character per byte.
 */
#include "ScheduleRows.h"

#include "draws/engine/CodeNum.h"
#include "draws/engine/ScheduleRow.h"

#include <map>
#include <string>
#include <vector>

namespace qv::mkdb {
namespace {

using db::DbError;
using db::Recordset;

// Latin-1 maps each character up to 255 to a single byte and back, so control characters and
// quotes in the packed text keep their exact values.
std::string bytesOf(const QString& packed) { return packed.toLatin1().toStdString(); }
QString textOf(const std::string& packed)
{
    return QString::fromLatin1(packed.data(), static_cast<qsizetype>(packed.size()));
}

// The round-table columns of each team size, in the order of the file.
std::vector<QString> codeColumns(int nbparequipe)
{
    // Teams of two use c1, c2, c4 and c5; c3 and c6 have no column.
    if (nbparequipe == 2)
        return {"c1", "c2", "c4", "c5"};
    return {"c1", "c2", "c3", "c4", "c5", "c6"};
}

int number(const QString& cell, std::size_t row)
{
    bool ok = false;
    // toInt refuses "3x", "3.5", an empty cell and any value beyond int, so each of these raises
    // with the data row number.
    const int value = cell.toInt(&ok);
    if (!ok)
        throw DbError(QStringLiteral("schedule row %1: \"%2\" is not a number").arg(row + 1).arg(cell));
    return value;
}

QString describe(const draws::ScheduleProblem& problem, int games)
{
    using Kind = draws::ScheduleProblem::Kind;
    switch (problem.kind) {
    case Kind::GameCount:
        return QStringLiteral("%1 games instead of %2").arg(problem.value).arg(games);
    case Kind::BadField:
        return QStringLiteral("game %1 is badly packed").arg(problem.value);
    case Kind::OutOfOrder:
        return QStringLiteral("its games are not numbered 1 on");
    case Kind::CodeOutOfRange:
        return QStringLiteral("code %1 is not a player of the round").arg(problem.value);
    case Kind::CodeTwice:
        return QStringLiteral("code %1 is placed twice").arg(problem.value);
    case Kind::PointerLeads:
        return QStringLiteral("code %1 leads a team").arg(problem.value);
    case Kind::ShooterBehind:
        return QStringLiteral("code %1 does not lead its team").arg(problem.value);
    case Kind::ExtraPlayer:
        return QStringLiteral("a player beyond the team size");
    // None gives an empty text; checkTable calls describe only when there is a problem.
    case Kind::None:
        break;
    }
    return {};
}

void checkTable(db::Database& db, int nbparequipe, QStringList& problems)
{
    const QString table = nbparequipe == 2 ? QStringLiteral("usys_t2") : QStringLiteral("usys_t3");
    Recordset rs = nbparequipe == 2
                       ? db.OpenSnapshot("SELECT cle, premier, suite, partie FROM usys_t2 ORDER BY cle, partie")
                       : db.OpenSnapshot("SELECT cle, premier, suite, partie FROM usys_t3 ORDER BY cle, partie");
    // The std::map orders keys by bytes, and each key's games keep the partie order of the query.
    std::map<std::string, std::vector<draws::StoredGame>> keys;
    for (; !rs.EOF(); rs.MoveNext())
        keys[bytesOf(rs["cle"].toText())].push_back(
            {bytesOf(rs["premier"].toText()), bytesOf(rs["suite"].toText()), rs["partie"].toInt()});
    for (const auto& [key, rows] : keys) {
        // A key of any length other than four is reported and its games are not unpacked.
        // Otherwise the first two characters decode to the number of games and the last two to t.
        if (key.size() != 4) {
            problems << QStringLiteral("%1: a key of %2 characters").arg(table).arg(key.size());
            continue;
        }
        const int games = draws::decodenum(key.substr(0, 2));
        const int t = draws::decodenum(key.substr(2, 2));
        const draws::ScheduleProblem problem = draws::unpackScheduleRound(rows, games, nbparequipe).problem;
        if (problem.kind != draws::ScheduleProblem::Kind::None)
            problems
                << QStringLiteral("%1 key G=%2 t=%3: %4").arg(table).arg(games).arg(t).arg(describe(problem, games));
    }
}

}  // namespace

void loadSchedules(db::Database& db, int nbparequipe, const TsvFile& file)
{
    const std::vector<QString> codes = codeColumns(nbparequipe);
    QStringList expected = {"G", "t", "partie"};
    for (const QString& column : codes)
        expected << column;
    // The names and their order must match exactly: for teams of three,
    // G,t,partie,c1,c2,c3,c4,c5,c6.
    if (file.columns != expected)
        throw DbError(QStringLiteral("schedules of teams of %1: columns %2, expected %3")
                          .arg(nbparequipe)
                          .arg(file.columns.join(u','), expected.join(u',')));
    Recordset rs = db.OpenTable(nbparequipe == 2 ? QStringLiteral("usys_t2") : QStringLiteral("usys_t3"));
    for (std::size_t n = 0; n < file.rows.size(); ++n) {
        const QStringList& cells = file.rows[n];
        draws::Game game;
        // Slots follow the code columns. For teams of two, c1 and c2 fill team1[0] and team1[1],
        // and c4 and c5 fill team2[0] and team2[1]. For three, c1 to c3 fill team1 and c4 to c6
        // fill team2.
        std::vector<int*> places = {&game.team1[0], &game.team1[1]};
        if (nbparequipe == 3)
            places.push_back(&game.team1[2]);
        for (int k = 0; k < nbparequipe; ++k)
            places.push_back(&game.team2[static_cast<std::size_t>(k)]);
        for (std::size_t c = 0; c < places.size(); ++c) {
            *places[c] = number(cells[static_cast<qsizetype>(3 + c)], n);
            // A code must lie between 0 and largestSevenBitPacked before it is packed.
            if (*places[c] < 0 || *places[c] > draws::largestSevenBitPacked)
                throw DbError(QStringLiteral("schedule row %1: code %2 out of range").arg(n + 1).arg(*places[c]));
        }
        const draws::ScheduleRow row = draws::packScheduleGame(game, nbparequipe);
        rs.AddNew();
        // The G and t cells are read as numbers here, for the key; a non-numeric cell raises with
        // the row number.
        rs["cle"] = textOf(draws::scheduleKey(number(cells[0], n), number(cells[1], n)));
        rs["premier"] = textOf(row.premier);
        rs["suite"] = textOf(row.suite);
        rs["partie"] = number(cells[2], n);
        rs.Update();
    }
}

QStringList checkSchedules(db::Database& db)
{
    QStringList problems;
    // Both tables are always checked, and problems of teams of two come first.
    checkTable(db, 2, problems);
    checkTable(db, 3, problems);
    return problems;
}

}  // namespace qv::mkdb
