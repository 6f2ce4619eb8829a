/*
 * Reads tab-separated reference files into memory and adds their rows to a table. readTsv decodes
 * the file as UTF-8, strips carriage returns and trailing blank lines, and takes the first line as
 * the column names. Every other line must have exactly one cell per column, and each cell is
 * unescaped. loadRows then adds each row through a table recordset, skips empty cells, and rewraps
 * any database error with the table file and row number.
 */
#include "ReferenceRows.h"

#include <QFile>

namespace qv::mkdb {
namespace {

QString unescape(const QString& cell)
{
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        // Pairs are read left to right, so the cell text a\\n becomes a backslash followed by "n",
        // not a line break. A backslash at the end, or before any other character, is kept as it
        // is.
        if (cell[i] == u'\\' && i + 1 < cell.size()) {
            const QChar next = cell[i + 1];
            if (next == u'n') {
                out += u'\n';
                ++i;
                continue;
            }
            if (next == u't') {
                out += u'\t';
                ++i;
                continue;
            }
            if (next == u'\\') {
                out += u'\\';
                ++i;
                continue;
            }
        }
        out += cell[i];
    }
    return out;
}

}  // namespace

TsvFile readTsv(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("cannot read %1: %2").arg(path, f.errorString()));
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // Dropping trailing empty lines stops a final newline from becoming a ragged row. A blank line
    // in the middle splits into one empty cell and passes only with a single column.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        throw db::DbError(QStringLiteral("%1 has no header line").arg(path));
    TsvFile file;
    file.columns = lines.takeFirst().split(u'\t');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringList cells = lines[n].split(u'\t');
        if (cells.size() != file.columns.size())
            throw db::DbError(QStringLiteral("%1 line %2: %3 cells for %4 columns")
                                  .arg(path)
                                  .arg(n + 2)
                                  .arg(cells.size())
                                  .arg(file.columns.size()));
        QStringList row;
        for (const QString& cell : cells)
            row << unescape(cell);
        file.rows.push_back(row);
    }
    return file;
}

void loadRows(db::Database& db, const QString& table, const TsvFile& file)
{
    db::Recordset rs = db.OpenTable(table);
    for (std::size_t n = 0; n < file.rows.size(); ++n) {
        rs.AddNew();
        try {
            for (qsizetype c = 0; c < file.columns.size(); ++c)
                if (!file.rows[n][c].isEmpty())
                    rs[file.columns[c]] = file.rows[n][c];
            rs.Update();
        } catch (const db::DbError& e) {
            // n + 1 numbers data rows only, so it is one less than the file line.
            throw db::DbError(QStringLiteral("%1.tsv row %2: %3").arg(table).arg(n + 1).arg(e.message()));
        }
    }
}

}  // namespace qv::mkdb
