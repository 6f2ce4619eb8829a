/*
 * Builds the ranking export as semicolon-separated text under a fixed header line, encodes it to
 * Windows-1252 and writes it in one whole-file write.
 */
#include "printing/PalmaresFile.h"

#include "common/Windows1252.h"
#include "platform/db/Files.h"

namespace qv::printing {

namespace {

QString field(const QString& cell)
{
    // Example: the cell a;b is written "a;b" and the cell 5"x is written "5""x"; any other cell is
    // written as it stands.
    if (!cell.contains(QLatin1Char(';')) && !cell.contains(QLatin1Char('"')))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString line(const QStringList& cells)
{
    QStringList fields;
    fields.reserve(cells.size());
    for (const QString& cell : cells)
        fields << field(cell);
    return fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

}  // namespace

QByteArray palmaresFileBytes(const std::vector<QStringList>& rows)
{
    QString text = QStringLiteral("Clt;Equipe;Jeux;Gagnés;Perdus;Pp;Pc;Dif.\r\n");
    for (const QStringList& row : rows)
        text += line(row);
    return common::toWindows1252(text);
}

void ecritpalmares(const std::vector<QStringList>& rows, const QString& path)
{
    db::WriteFileWhole(path, palmaresFileBytes(rows));
}

}  // namespace qv::printing
