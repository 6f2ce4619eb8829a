#pragma once
#include <QDateTime>
#include <QString>

namespace qv::print {

// "Tableau des parties 2026-12-15 17h40.pdf"; attempt 2 and later add " (2)", " (3)"...
// so that no earlier printout is overwritten. Characters a file name cannot hold become "-".
QString pdfFileName(const QString& reportName, const QDateTime& time, int attempt = 1);

}  // namespace qv::print
