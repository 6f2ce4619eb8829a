#pragma once
// "palmares.csv": the ranking as printed, for a spreadsheet on the organisers' Windows
// machines: a header line, then one line per ranking row, ";" between the cells.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace qv::printing {

inline constexpr char palmaresFileName[] = "palmares.csv";

// The whole file: Windows-1252, CR LF after every line, the last one included; a cell
// holding ";" or a quote is quoted (its quotes doubled).
QByteArray palmaresFileBytes(const std::vector<QStringList>& rows);

// Writes the file whole: a failure leaves the earlier file as it was and raises db::FileError,
// which names the file and the cause.
void ecritpalmares(const std::vector<QStringList>& rows, const QString& path);

}  // namespace qv::printing
