#include "DoublonsFile.h"

#include "common/ZeroPadding.h"

#include <QSaveFile>
#include <stdexcept>

namespace qv::draws {

using db::Sql;

namespace {

void addLines(db::Recordset rs, const char* other, const QString& mark, QStringList& lines)
{
    for (; !rs.EOF(); rs.MoveNext())
        lines << QStringLiteral("Tour -> ;") + common::cadrezero(rs["tour"].toLong(), 3) + QStringLiteral(";  ")
                     + common::cadrezero(rs["joueur"].toLong(), 3) + mark + common::cadrezero(rs[other].toLong(), 3);
}

}  // namespace

QStringList doublonsLines(db::Database& db, std::int32_t numconcours)
{
    db.SetCurrentTournament(numconcours);
    QStringList lines;
    addLines(db.OpenSnapshot(Sql("select * from [Doublons_Associés]")), "equipier", QStringLiteral("; A ;"), lines);
    addLines(db.OpenSnapshot(Sql("select * from [Doublons_opposés]")), "opposant", QStringLiteral("; C ;"), lines);
    return lines;
}

void ecritdoublons(db::Database& db, std::int32_t numconcours, const QString& path)
{
    const QStringList lines = doublonsLines(db, numconcours);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(
            QStringLiteral("Impossible d'écrire %1 : %2").arg(path, file.errorString()).toStdString());
    for (const QString& line : lines)
        file.write((line + QStringLiteral("\r\n")).toUtf8());
    if (!file.commit())
        throw std::runtime_error(
            QStringLiteral("Impossible d'écrire %1 : %2").arg(path, file.errorString()).toStdString());
}

}  // namespace qv::draws
