#include "StoredDrawTables.h"

#include <QFile>
#include <stdexcept>

namespace qv::draws {

using db::Sql;

namespace {

// `melee2` or `melee3`, named by the team size, which only these two values may take.
int checkedTeamSize(int nbparequipe)
{
    if (!hasStoredDraws(nbparequipe))
        throw std::invalid_argument("no stored draws for this team size");
    return nbparequipe;
}

QString tableName(int nbparequipe) { return QStringLiteral("melee%1").arg(checkedTeamSize(nbparequipe)); }

std::string readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Impossible de lire %1 : %2").arg(path, file.errorString()).toStdString());
    return file.readAll().toStdString();
}

}  // namespace

QString storedDrawFileName(int nbparequipe) { return QStringLiteral("melee_%1.csv").arg(checkedTeamSize(nbparequipe)); }

std::vector<StoredRow> readStoredRows(db::Database& db, int nbparequipe, int nbj)
{
    // Read by position: njoueurs, notour, J1 to J6, t.
    auto rs = db.OpenSnapshot(
        Sql("select * from melee") << checkedTeamSize(nbparequipe) << " where njoueurs=? order by rowid", {nbj});
    std::vector<StoredRow> rows;
    for (; !rs.EOF(); rs.MoveNext()) {
        StoredRow row;
        row.njoueurs = rs[0].toInt();
        row.notour = rs[1].toInt();
        for (int j = 0; j < 6; ++j)
            row.J[static_cast<std::size_t>(j)] = rs[2 + j].toInt();
        row.t = rs[8].toInt();
        rows.push_back(row);
    }
    return rows;
}

int majmelee(db::Database& db, int nbparequipe, const QString& path, int nbj)
{
    const StoredDrawFile file = parseStoredDrawFile(readWholeFile(path));
    if (!file.ok())
        return file.badLine;
    static const char* const columns[] = {"J1", "J2", "J3", "J4", "J5", "J6"};
    auto transaction = db.BeginTrans();
    auto table = db.OpenTable(tableName(nbparequipe));
    for (const auto& [notour, rows] : storedRoundsToImport(file, nbj)) {
        db.Execute(Sql("delete from melee") << checkedTeamSize(nbparequipe) << " where njoueurs=? and notour=?",
                   {nbj, notour});
        for (const StoredRow& row : rows) {
            table.AddNew();
            table["njoueurs"] = row.njoueurs;
            table["notour"] = row.notour;
            for (std::size_t j = 0; j < row.J.size(); ++j)
                table[columns[j]] = row.J[j];
            table["t"] = row.t;
            table.Update();
        }
    }
    transaction.commit();
    return 0;
}

}  // namespace qv::draws
