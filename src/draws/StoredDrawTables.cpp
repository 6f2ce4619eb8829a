/*
 * Reads and imports the stored draws kept per team size in the tables melee2 and melee3.
 * readStoredRows loads the rows for one entry count, by column position and in rowid order.
 * majmelee streams an import file line by line into StoredDrawImport. Only when that import has no
 * refusal does it replace, in one transaction, each round the file gives for that count.
 */
#include "StoredDrawTables.h"

#include <QFile>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::draws {

using db::Sql;

namespace {

// `melee2` or `melee3`, named by the team size, which only these two values may take.
int checkedTeamSize(int nbparequipe)
{
    // Any other team size throws before a table or file name is built from it.
    if (!hasStoredDraws(nbparequipe))
        throw std::invalid_argument("no stored draws for this team size");
    return nbparequipe;
}

QString tableName(int nbparequipe) { return QStringLiteral("melee%1").arg(checkedTeamSize(nbparequipe)); }

[[noreturn]] void cannotRead(const QFile& file)
{
    throw std::runtime_error(
        QStringLiteral("Impossible de lire %1 : %2").arg(file.fileName(), file.errorString()).toStdString());
}

// Hands the file's lines (without their '\n') to `take`, reading a block at a time, until it
// returns false: memory holds a block and the longest line, never the whole file.
template <class Take>
void readLines(const QString& path, Take take)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        cannotRead(file);
    // Blocks of 65536 bytes.
    std::vector<char> block(std::size_t{1} << 16);
    std::string partial;  // a line that runs on into the next block
    for (;;) {
        const qint64 got = file.read(block.data(), static_cast<qint64>(block.size()));
        if (got < 0)
            cannotRead(file);
        if (got == 0)
            break;
        std::string_view rest(block.data(), static_cast<std::size_t>(got));
        // Each full line in the block goes to take; whatever follows the block's last '\n' is kept
        // in partial for the next block.
        for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
            std::string_view line = rest.substr(0, end);
            // A line that began in an earlier block is completed from partial, so take sees whole
            // lines.
            if (!partial.empty()) {
                partial.append(line);
                line = partial;
            }
            const bool more = take(line);
            partial.clear();
            if (!more)
                return;
        }
        partial.append(rest);
    }
    // A last line with no final '\n' is still handed over; its return value is ignored because
    // reading ends anyway.
    if (!partial.empty())
        take(std::string_view(partial));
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

int majmelee(db::Database& db, int nbparequipe, const QString& path, int nbj, StoredDrawImportReport* report)
{
    StoredDrawImport file(nbj);
    readLines(path, [&](std::string_view line) { return file.take(line); });
    // On a refusal the refused line's number is returned and nothing is written; a return of 0
    // means the import succeeded.
    if (StoredFileRefusal refused = file.refusal(checkedTeamSize(nbparequipe)); refused.refused()) {
        const int line = refused.line;
        if (report)
            report->refusal = std::move(refused);
        return line;
    }
    static const char* const columns[] = {"J1", "J2", "J3", "J4", "J5", "J6"};
    auto transaction = db.BeginTrans();
    auto table = db.OpenTable(tableName(nbparequipe));
    // Each round in the file replaces that round's earlier rows for nbj; rounds the file lacks are
    // left as they were.
    for (const auto& [notour, lines] : file.rounds()) {
        db.Execute(Sql("delete from melee") << checkedTeamSize(nbparequipe) << " where njoueurs=? and notour=?",
                   {nbj, notour});
        for (const StoredLine& line : lines) {
            const StoredRow& row = line.row;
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
    // The report lists the rounds in the order that file.rounds() gives them.
    if (report)
        for (const auto& [notour, lines] : file.rounds())
            report->rounds.push_back(notour);
    return 0;
}

}  // namespace qv::draws
